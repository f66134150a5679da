#include "components/functions/Cosine.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

CosineComp::CosineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Cosine", "Cosine", "Math",
             "This component computes the Cosine of a matrix, vector, or scalar variables."
             " Types allowed: Real,Imaginary. Angle must be in radians"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M CosineComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        const double a = z.Re;
        if constexpr (IsComplexMatrix<M>) {
            const double b = z.Im;
            return {elem::FromDouble<T>(std::cos(a) * std::cosh(b)),
                    elem::FromDouble<T>(-1.0 * std::sin(a) * std::sinh(b))};
        } else {
            return {elem::FromDouble<T>(std::cos(a))};
        }
    });
}

template class TypedKind<CosineComp>;

} // namespace tnw
