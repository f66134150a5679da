#pragma once
// The factory rows of the element-wise function family.

#include "model/Factory.h"

#include <vector>

namespace tnw {

std::vector<FactoryRow> FunctionKinds();

} // namespace tnw
