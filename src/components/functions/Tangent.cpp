#include "components/functions/Tangent.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

TangentComp::TangentComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Tangent", "Tangent", "Math",
             "This component computes the Tangent of a matrix, vector, or scalar variables."
             "Types allowed: All. Angle must be in radians"
             "A matrix or vector is computed term-by-term");
}

template <typename M> M TangentComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        const double a = z.Re;
        if constexpr (IsComplexMatrix<M>) {
            // Integer sines and cosines would leave a zero divisor for almost every element, so
            // the long slot too forms both parts in double and truncates them at the end.
            const double b = z.Im;
            const double s = std::sin(a);
            const double c = std::cos(a);
            const double p = std::sinh(b);
            const double q = std::cosh(b);
            const double d = c * c * q * q + s * s * p * p;
            return {elem::FromDouble<T>((s * c * q * q - s * c * p * p) / d),
                    elem::FromDouble<T>((c * c * p * q + s * s * q * p) / d)};
        } else {
            return {elem::FromDouble<T>(std::tan(a))};
        }
    });
}

template class TypedKind<TangentComp>;

} // namespace tnw
