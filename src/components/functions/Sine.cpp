#include "components/functions/Sine.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

SineComp::SineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Sine", "Sine", "Math",
             "This component computes the sine of a matrix, vector, or scalar variables."
             " Types allowed: Real,Imaginary. Angle must be in radians"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M SineComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        const double a = z.Re;
        if constexpr (IsComplexMatrix<M>) {
            const double b = z.Im;
            return {elem::FromDouble<T>(std::sin(a) * std::cosh(b)),
                    elem::FromDouble<T>(std::cos(a) * std::sinh(b))};
        } else {
            return {elem::FromDouble<T>(std::sin(a))};
        }
    });
}

template class TypedKind<SineComp>;

} // namespace tnw
