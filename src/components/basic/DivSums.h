#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A+B/c+d": (A + B) / (c + d), by the first elements of c and d in the real types.
class DivSumsComp : public CompoundArithmetic {
public:
    DivSumsComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
