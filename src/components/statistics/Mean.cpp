/*
 * Averages all elements of the input into one value for the real types, using the shared moments
 * code, and hands complex input through unchanged.
 */
#include "components/statistics/Mean.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Moments.h"

namespace tnw {

MeanComp::MeanComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Mean", "Mean", "Math",
             "This component calculates the mean of a vectror or matrix"
             " The mean is computed over the entire matrix."
             " Type supported:Real.");
}

bool MeanComp::Propagate(int outPin, const InWires& in) {
    return PropagateGroups(*this, outPin, *in[0], Grouping::Whole);
}

// The false skips the variance pass. For [1 2 4] the sum is 7 and the count 3: a long type gives
// 2, a floating type about 2.33.
template <typename M> M MeanComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return PassThroughValue<M>(in);
    else
        return RowOf<M>(MomentsOf<M>(in, Grouping::Whole, false).Means);
}

template class TypedKind<MeanComp>;

} // namespace tnw
