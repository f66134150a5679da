#pragma once
// Formula shapes that several function kinds share.

#include "components/kit/ElementWise.h"
#include "core/Int32.h"

#include <cmath>

namespace tnw {

// For a kind that computes real values only: complex values pass through, and a real element
// x gives f(x), truncated in the long slot.
template <typename M, typename F> M RealValuesOnly(const InWires& in, F f) {
    if constexpr (IsComplexMatrix<M>) {
        return PassThroughElements<M>(in);
    } else {
        using T = ElementType<M>;
        return ElementLoop<M>(in, [f](const Element<T>& x) -> Element<T> {
            return {elem::FromDouble<T>(f(static_cast<double>(x.Re)))};
        });
    }
}

// Every part by the same rule, the two parts of a complex element each on its own; the rule
// gives a double, truncated in the long slots.
template <typename M, typename F> M EachPart(const InWires& in, F rule) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [rule](const Element<T>& x) -> Element<T> {
        if constexpr (IsComplexMatrix<M>)
            return {elem::FromDouble<T>(rule(x.Re)), elem::FromDouble<T>(rule(x.Im))};
        else
            return {elem::FromDouble<T>(rule(x.Re))};
    });
}

// Rounding toward zero: floor(v) above 0, otherwise -floor(-v) (a 32-bit part negated in 32
// bits, so every 32-bit value comes back as it was).
template <typename T> double FixValue(T v) {
    if (v > 0) return std::floor(static_cast<double>(v));
    if constexpr (elem::IsLong<T>)
        return -1.0 * std::floor(static_cast<double>(WrapNeg(v)));
    else
        return -1.0 * std::floor(-v);
}

} // namespace tnw
