#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A*B*C*D": ((A * B) * C) * D.
class ProdFourComp : public CompoundArithmetic {
public:
    ProdFourComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
