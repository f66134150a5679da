#include "components/functions/Remainder.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

RemainderComp::RemainderComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"X", "Y"}, 1, rows, cols);
    SetNames(instanceName, "Remainder", "Remainder", "Math",
             "This component computes the Remainder of a matrix, vector, or scalar variable."
             " Types allowed: Real,Complex. Input pin In1 is X, input pin In2 is pin Y"
             " A matrix or vector is computed term-by-term");
}

namespace {

template <typename T> T RemainderPart(T x, T y) {
    if constexpr (elem::IsLong<T>) {
        // No integer quotient by 0: the part keeps x. -2147483648 / -1 wraps.
        if (y == 0) return x;
        return WrapSub(x, WrapMul(y, WrapDiv(x, y)));
    } else {
        return x - y * FixValue(x / y);
    }
}

} // namespace

template <typename M> M RemainderComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(
        in,
        [](const Element<T>& x, const Element<T>& y) -> Element<T> {
            if constexpr (IsComplexMatrix<M>)
                return {RemainderPart(x.Re, y.Re), RemainderPart(x.Im, y.Im)};
            else
                return {RemainderPart(x.Re, y.Re)};
        },
        Operand{}, Operand{.Pin = 1});
}

template class TypedKind<RemainderComp>;

} // namespace tnw
