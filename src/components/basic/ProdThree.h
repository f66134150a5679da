#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A*B*C": (A * B) * C.
class ProdThreeComp : public CompoundArithmetic {
public:
    ProdThreeComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
