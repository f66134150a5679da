#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "+": In1 + In2.
class AdderComp : public TwoInputArithmetic {
public:
    AdderComp(const std::string& instanceName, int rows, int cols);
};

} // namespace tnw
