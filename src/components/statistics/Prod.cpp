/*
 * Multiplies the elements of a vector, or of each matrix column, into one product per group.
 * Propagate and Compute both take their groups from ColumnGrouping, so the announced size and the
 * row built by RowOf agree; a change of grouping has to be made in both.
 */
#include "components/statistics/Prod.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Reductions.h"
#include "matrix/ElementOps.h"

namespace tnw {

ProdComp::ProdComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Prod", "Prod", "Math",
             "This component computes the Product of all elements for a vector."
             " For a matrix each column is computed and returned in the"
             " column of a row vector. Types supported: Real, Complex.");
}

bool ProdComp::Propagate(int outPin, const InWires& in) {
    // A 3 x 4 input announces 1 x 4; a 1 x 5 or a 5 x 1 input announces 1 x 1.
    return PropagateGroups(*this, outPin, *in[0], ColumnGrouping(*in[0]));
}

template <typename M> M ProdComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    std::vector<Element<T>> products;
    FoldElements<M>(in, ColumnGrouping(*in[0]), products,
                    [](std::size_t, Element<T>& p, const Element<T>& e, bool first) {
                        // The first element is copied in, not multiplied, so the accumulator's
                        // starting zero never reaches the product.
                        if (first) {
                            p = e;
                        } else if constexpr (IsComplexMatrix<M>) {
                            // Both parts in double from the previous running value; long parts
                            // are then truncated, step by step.
                            double re = 0;
                            double im = 0;
                            // With p = 1+2i and e = 3+4i, re is 3-8 = -5 and im is 4+6 = 10.
                            celem::Mul<double>(p.Re, p.Im, e.Re, e.Im, re, im);
                            p = {elem::FromDouble<T>(re), elem::FromDouble<T>(im)};
                        } else {
                            p.Re = elem::Mul(p.Re, e.Re);
                        }
                    });
    return RowOf<M>(products);
}

template class TypedKind<ProdComp>;

} // namespace tnw
