/*
 * Reduces a real matrix to a single variance over all its elements, whatever its shape; complex
 * input goes to PassThroughValue instead.
 */
#include "components/statistics/Variance.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Moments.h"

namespace tnw {

VarianceComp::VarianceComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Variance", "Variance", "Math",
             "This component computes the variance of a vector or matrix."
             " Types supported:Real");
}

bool VarianceComp::Propagate(int outPin, const InWires& in) {
    // Whole here has to match the grouping in Compute, which yields one value: a 3 x 4 real matrix
    // gives 1 x 1.
    return PropagateGroups(*this, outPin, *in[0], Grouping::Whole);
}

template <typename M> M VarianceComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return PassThroughValue<M>(in);
    else
        return RowOf<M>(MomentsOf<M>(in, Grouping::Whole, true).Variances);
}

template class TypedKind<VarianceComp>;

} // namespace tnw
