#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A+B+C+D": ((A + B) + C) + D.
class SumFourComp : public CompoundArithmetic {
public:
    SumFourComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
