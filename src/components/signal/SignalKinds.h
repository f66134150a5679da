#pragma once
// The factory rows of the signal-processing family.

#include "model/Factory.h"

#include <vector>

namespace tnw {

std::vector<FactoryRow> SignalKinds();

} // namespace tnw
