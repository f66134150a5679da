#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "(A+B)*(C+D)": (A + B) * (C + D).
class ProdSumComp : public CompoundArithmetic {
public:
    ProdSumComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
