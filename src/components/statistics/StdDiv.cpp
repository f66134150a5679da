/*
 * Reduces a real matrix to one standard deviation, the root of its variance over all elements, and
 * hands complex input to PassThroughValue.
 */
#include "components/statistics/StdDiv.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Moments.h"

namespace tnw {

StdDivComp::StdDivComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "StdDiv", "StdDiv", "Math", kStdDivHelp);
}

bool StdDivComp::Propagate(int outPin, const InWires& in) {
    return PropagateGroups(*this, outPin, *in[0], Grouping::Whole);
}

template <typename M> M StdDivComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return PassThroughValue<M>(in);
    else
        return RowOf<M>(Roots(MomentsOf<M>(in, Grouping::Whole, true).Variances));
}

template class TypedKind<StdDivComp>;

} // namespace tnw
