/*
 * Runs the same input through two delay sums, one per coefficient column, and divides the first by
 * the second element by element. Both sums take input samples only, so an output value never feeds
 * a later row.
 */
#include "components/signal/IIR.h"

#include "components/kit/TypedKindImpl.h"
#include "components/signal/DelaySum.h"

namespace tnw {

IIRComp::IIRComp(const std::string& instanceName, int rows, int cols)
    : CoefficientFilter(
          "IIR", instanceName, rows, cols,
          std::string("This component computes the responce of a IIR filter."
                      " The input pin must be a nx2 matrix."
                      " Each row of the matrix defines the a multiplier in the"
                      " first column and the b multiplier in the second column."
                      " a is the numerator and b is the denominator coefficients in the FIR"
                      " responce."
                      " The first row is the multiplier for zero delay. The"
                      " second row is for one delay, ect.")) {}

template <typename M> M IIRComp::Compute(int, const InWires& in) {
    const M input = in[0]->Get<M>();
    // With 2, 1 in column 0, 1, 0 in column 1 and input rows 2, 4 in a floating type, output row 1
    // is (2 * 4 + 1 * 2) / (1 * 4) = 2.5.
    M numerator = DelaySum(input, ReadTaps(CoefficientsFor<M>(), ValueRows, 0), false);
    M denominator = DelaySum(input, ReadTaps(CoefficientsFor<M>(), ValueRows, 1), false);
    // Element by element; a zero denominator is the division's to report.
    return numerator / std::move(denominator);
}

template class TypedKind<IIRComp>;

} // namespace tnw
