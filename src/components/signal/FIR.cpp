/*
 * Filters the input by summing delayed copies of it, each weighted by a tap from column 0 of the
 * coefficients, which CoefficientsFor supplies for the matrix type being evaluated.
 */
#include "components/signal/FIR.h"

#include "components/kit/TypedKindImpl.h"
#include "components/signal/DelaySum.h"

namespace tnw {

FIRComp::FIRComp(const std::string& instanceName, int rows, int cols)
    : CoefficientFilter("FIR", instanceName, rows, cols,
                        std::string("This component computes the responce of a FIR filter."
                                    " The left input must be a nx1 vector."
                                    " Each row of the matrix is the multipler for a delay."
                                    " The first row is the multiplier for zero delay. The"
                                    " second row is for one delay, ect.")) {}

// With coefficient rows 1 and 0.5, output row 5 is input row 5 plus half of input row 4.
template <typename M> M FIRComp::Compute(int, const InWires& in) {
    const M input = in[0]->Get<M>();
    // An abort (Cancel on a message) ends the filtering.
    return DelaySum(input, ReadTaps(CoefficientsFor<M>(), ValueRows, 0), true);
}

template class TypedKind<FIRComp>;

} // namespace tnw
