/*
 * Computes the exponential of each element, real or complex, in double, converting to the element
 * type only when the result is stored.
 */
#include "components/functions/epowerx.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

epowerxComp::epowerxComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(
        instanceName, "epowerx", "epowerx", "Math",
        "This component computes e raised to a power for a matrix, vector, or scalar variables."
        " Types allowed: All"
        " A matrix or vector is computed term-by-term");
}

template <typename M> M epowerxComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        const double a = z.Re;
        // For complex z = a + ib, e^a scales the unit vector at angle b radians: a = 0 and b = 1
        // give about 0.540 and 0.841. In double, an a above about 709.78 overflows std::exp to
        // infinity.
        if constexpr (IsComplexMatrix<M>) {
            const double b = z.Im;
            return {elem::FromDouble<T>(std::exp(a) * std::cos(b)),
                    elem::FromDouble<T>(std::exp(a) * std::sin(b))};
        } else {
            return {elem::FromDouble<T>(std::exp(a))};
        }
    });
}

template class TypedKind<epowerxComp>;

} // namespace tnw
