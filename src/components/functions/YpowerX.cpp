/*
 * Raises each real element of the first input to one shared exponent from the second, computing in
 * double whatever the element type; complex values pass through.
 */
#include "components/functions/YpowerX.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

YpowerXComp::YpowerXComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Y", "X"}, 1, rows, cols);
    SetNames(
        instanceName, "YpowerX", "YpowerX", "Math",
        "This component computes Y(left input pin)raised to the power X(right input pin)."
        " Y is matrix, vector, or scalar variable."
        " X must be a scalar. Types allowed: Real. A matrix or vector is computed term-by-term");
}

template <typename M> M YpowerXComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>) {
        return PassThroughElements<M>(in);
    } else {
        using T = ElementType<M>;
        // The second operand is marked Scalar, so X(0, 0) serves for every element of Y. With X =
        // -1, an element 2 gives 0.5 before conversion to T; a negative Y with a fractional X
        // gives NaN.
        return ElementLoop<M>(
            in,
            [](const Element<T>& y, const Element<T>& x) -> Element<T> {
                return {elem::FromDouble<T>(
                    std::pow(static_cast<double>(y.Re), static_cast<double>(x.Re)))};
            },
            Operand{}, Operand{.Pin = 1, .Scalar = true});
    }
}

template class TypedKind<YpowerXComp>;

} // namespace tnw
