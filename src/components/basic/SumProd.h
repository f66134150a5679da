#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "(A*B)+(C*D)": (A * B) + (C * D).
class SumProdComp : public CompoundArithmetic {
public:
    SumProdComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
