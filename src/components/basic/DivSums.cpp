/*
 * Computes the quotient of two sums, (A + B) / (c + d). Compute only picks the two operations and
 * passes them to the shared compound helper, which reads the four inputs.
 */
#include "components/basic/DivSums.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

DivSumsComp::DivSumsComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "c", "d"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "DivSums";
    ModelName = "A+B/c+d";
    LibraryName = "Default";
    Description = std::string("This component computes a division of sums. Input In1(A)"
                              " is added to input In2(B). The result is divided"
                              " by the sum of input In3(c) and input In4(d). A and B"
                              " can be a matrix,vector, or scalar. Inputs c and d are"
                              " scalars taken from the first element if c and d are a matrix"
                              " or vector.");
}

// Both sums are formed before the division: the scalars 6, 4, 2 and 3 give 10 / 5 = 2, not 11.
template <typename M> M DivSumsComp::Compute(int, const InWires& in) {
    return compound::QuotientOf<M>(in, compound::Sum<M>, elem::Add<ElementType<M>>);
}

template class TypedKind<DivSumsComp>;

} // namespace tnw
