#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A+B+C": (A + B) + C.
class SumThreeComp : public CompoundArithmetic {
public:
    SumThreeComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
