/*
 * Reduces real input to one standard deviation per group, a vector being one group and a matrix
 * one per column; complex input goes to PassThroughValue.
 */
#include "components/statistics/StdDivCol.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Moments.h"

namespace tnw {

StdDivColComp::StdDivColComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "StdDiv", "StdDiv", "Math", kStdDivHelp);
}

bool StdDivColComp::Propagate(int outPin, const InWires& in) {
    // Same grouping as in Compute: a 3 x 2 matrix gives 1 x 2, a vector 1 x 1.
    return PropagateGroups(*this, outPin, *in[0], ColumnGrouping(*in[0]));
}

template <typename M> M StdDivColComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return PassThroughValue<M>(in);
    else
        return RowOf<M>(Roots(MomentsOf<M>(in, ColumnGrouping(*in[0]), true).Variances));
}

template class TypedKind<StdDivColComp>;

} // namespace tnw
