#pragma once
// The factory rows of the control-flow family.

#include "model/Factory.h"

#include <vector>

namespace tnw {

std::vector<FactoryRow> ControlKinds();

} // namespace tnw
