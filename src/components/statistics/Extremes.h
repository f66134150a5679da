#pragma once
// What the extremes share: the element of in1 whose key beats all others (Max, Min), and the
// element of A or B whose key beats the other's (MaxElements, MinElements). Elements are
// chosen whole, both parts of a complex one together.

#include "components/kit/ElementWise.h"
#include "components/statistics/OrderKey.h"

namespace tnw {

// The help of MaxElements and MinElements, which share their component name "Compare".
inline constexpr char kCompareHelp[] =
    "This component performs a term by term comparison of the data "
    " A(In1) to data B(In2). The comparioson options are"
    " given in the property dialog. The result is output."
    " An example is to output the minimum of A and B. ";

// A 1 x 1 result: element (0, 0), replaced in row-major order (element (0, 0) visited again) by
// each element whose key strictly beats the best so far, so the first of equal extremes wins.
template <typename M, typename Beats> M ExtremeElement(const InWires& in, Beats beats) {
    using T = ElementType<M>;
    M result(1, 1);
    Element<T> best;
    best.Re = ReadPart<M>(*in[0], 0, 0, Part::Re);
    if constexpr (IsComplexMatrix<M>) best.Im = ReadPart<M>(*in[0], 0, 0, Part::Im);
    SetAt(result, 0, 0, best);
    auto bestKey = OrderKey<M>(best);
    VisitElements<M>(in, [&](int, int, const Element<T>& e) {
        const auto key = OrderKey<M>(e);
        if (beats(key, bestKey)) {
            SetAt(result, 0, 0, e);
            bestKey = key;
        }
    });
    return result;
}

// Element by element, A's element where its key strictly beats B's, else B's: on equal keys B
// wins.
template <typename M, typename Beats> M PickedElements(const InWires& in, Beats beats) {
    using T = ElementType<M>;
    return ElementLoop<M>(
        in,
        [&](const Element<T>& a, const Element<T>& b) {
            return beats(OrderKey<M>(a), OrderKey<M>(b)) ? a : b;
        },
        Operand{}, Operand{.Pin = 1});
}

} // namespace tnw
