#pragma once
// The factory rows of the basic family: arithmetic, constants, ports and matrix structure.

#include "model/Factory.h"

#include <vector>

namespace tnw {

std::vector<FactoryRow> BasicKinds();

} // namespace tnw
