/*
 * Computes the angle of the point (X, Y) from two inputs, pairing their elements, and handles real
 * and complex types in one loop body.
 */
#include "components/functions/arcTangent2.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

arcTangent2Comp::arcTangent2Comp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Y", "X"}, 1, rows, cols);
    SetInPinPosition(0, 34, 2);
    SetNames(instanceName, "arcTangent2", "arcTangent2", "Math",
             "This component computes the four quadrent arc Tangent(y/x)."
             " y and x are SCALAR variables."
             " y is the left input pin and x is the right input pin."
             " Types allowed: Real amd Imaginary.");
}

template <typename M> M arcTangent2Comp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    constexpr bool complex = IsComplexMatrix<M>;
    // The Read settings must name the same parts the lambda uses: Re of Y, and Im of X for complex
    // types. Y = 1 with X = -1 gives about 2.356, where atan(y / x) would give -0.785; X = 0 needs
    // no special case.
    return ElementLoop<M>(
        in,
        [](const Element<T>& y, const Element<T>& x) -> Element<T> {
            const double abscissa = complex ? x.Im : x.Re;
            return {elem::FromDouble<T>(std::atan2(static_cast<double>(y.Re), abscissa)), T{}};
        },
        Operand{.Read = Parts::Real},
        Operand{.Pin = 1, .Read = complex ? Parts::Imag : Parts::Real});
}

template class TypedKind<arcTangent2Comp>;

} // namespace tnw
