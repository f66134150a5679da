/*
 * Declares the product formula that the two-input base is specialised with.
 */
#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "*": In1 x In2.
class MultiplierComp : public TwoInputArithmetic<MultiplierComp> {
public:
    MultiplierComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TwoInputArithmetic<MultiplierComp>;
    // A 2 x 3 input times a 3 x 4 input gives 2 x 4, unlike the term-by-term kinds.
    static constexpr bool kMatrixProduct = true;
    template <typename M> static M Formula(M& left, const M& right);
};

} // namespace tnw
