/*
 * Adds up a vector, or each column of a matrix, into a row of sums. Propagate and Compute both
 * group by ColumnGrouping, which keeps the announced size equal to the computed one.
 */
#include "components/statistics/Sum.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Reductions.h"

namespace tnw {

SumComp::SumComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Sum", "Sum", "Math",
             "This component computes the sum of all elements for a vector."
             " For a matrix each column is computed and returned in the"
             " column of a row vector. Types supported: Real, Complex.");
}

bool SumComp::Propagate(int outPin, const InWires& in) {
    return PropagateGroups(*this, outPin, *in[0], ColumnGrouping(*in[0]));
}

template <typename M> M SumComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    std::vector<Element<T>> sums;
    // The first-element flag goes unused because FoldElements starts its accumulators at zero,
    // which a sum can build on. The columns (1, 2) and (3, 4) give the row 3, 7.
    FoldElements<M>(in, ColumnGrouping(*in[0]), sums,
                    [](std::size_t, Element<T>& s, const Element<T>& e, bool) {
                        s.Re = elem::Add(s.Re, e.Re);
                        if constexpr (IsComplexMatrix<M>) s.Im = elem::Add(s.Im, e.Im);
                    });
    return RowOf<M>(sums);
}

template class TypedKind<SumComp>;

} // namespace tnw
