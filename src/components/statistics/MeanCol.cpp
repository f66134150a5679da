/*
 * Averages each group of elements chosen by the input's shape, using the shared moments code, and
 * hands complex input through unchanged.
 */
#include "components/statistics/MeanCol.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Moments.h"

namespace tnw {

MeanColComp::MeanColComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Mean", "Mean", "Math",
             "This component calculates the mean of a vectror or matrix."
             " The mean is computed column by column."
             " Type supported:Real.");
}

// The grouping must be the one Compute uses, or the announced size would not match the result.
bool MeanColComp::Propagate(int outPin, const InWires& in) {
    return PropagateGroups(*this, outPin, *in[0], ColumnGrouping(*in[0]));
}

// For the rows [1 2] and [3 6] the column sums 4 and 8 are divided by 2 rows, giving [2 4].
template <typename M> M MeanColComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return PassThroughValue<M>(in);
    else
        return RowOf<M>(MomentsOf<M>(in, ColumnGrouping(*in[0]), false).Means);
}

template class TypedKind<MeanColComp>;

} // namespace tnw
