#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "*": In1 x In2.
class MultiplierComp : public TwoInputArithmetic {
public:
    MultiplierComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
