/*
 * Declares the difference formula that the two-input base is specialised with.
 */
#pragma once

#include "components/basic/TwoInputArithmetic.h"

namespace tnw {

// Type "-": In1 - In2.
class SubtractorComp : public TwoInputArithmetic<SubtractorComp> {
public:
    SubtractorComp(const std::string& instanceName, int rows, int cols);

private:
    // Lets the base call the private Formula.
    friend class TwoInputArithmetic<SubtractorComp>;
    template <typename M> static M Formula(M& left, const M& right);
};

} // namespace tnw
