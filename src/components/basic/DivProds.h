#pragma once

#include "components/basic/CompoundArithmetic.h"

namespace tnw {

// Type "A*B/c*d": (A * B) / (c * d), by the first elements of c and d in the real types.
class DivProdsComp : public CompoundArithmetic {
public:
    DivProdsComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
