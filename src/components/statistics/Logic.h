#pragma once
// What And and Or share: V on the left input and A on the right tested against zero element
// by element, complex elements part by part.

#include "components/kit/ElementWise.h"
#include "core/Report.h"

namespace tnw {

// The result has A's size and loops over A; V is read in the slot's type at A's positions. The
// sizes are tested first, and a difference is shown and the loop goes on.
template <typename M, typename Combine> M CombinedTruths(const InWires& in, Combine combine) {
    using T = ElementType<M>;
    if (in[0]->Rows != in[1]->Rows || in[0]->Cols != in[1]->Cols)
        ReportError("Matrix sizes must be equal");
    const auto truth = [combine](T v, T a) { return combine(v != T{}, a != T{}) ? T{1} : T{0}; };
    // The loop follows the first wire it is given, so A comes first; V is still read first.
    return ElementLoop<M>(
        {in[1], in[0]},
        [&](const Element<T>& v, const Element<T>& a) -> Element<T> {
            if constexpr (IsComplexMatrix<M>)
                return {truth(v.Re, a.Re), truth(v.Im, a.Im)};
            else
                return {truth(v.Re, a.Re)};
        },
        Operand{.Pin = 1}, Operand{.Pin = 0});
}

// Output pin outPin takes A's size.
inline bool PropagateSecondInputSize(Component& c, int outPin, const InWires& in) {
    c.SetOutPinRows(outPin - 1, in[1]->Rows);
    c.SetOutPinCols(outPin - 1, in[1]->Cols);
    return true;
}

} // namespace tnw
