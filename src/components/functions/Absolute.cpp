#include "components/functions/Absolute.h"

#include "components/functions/Polar.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

AbsoluteComp::AbsoluteComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Absolute", "Absolute", "Math",
             "This component computes the Absolute value of a matrix, vector, or scalar variable."
             " Types allowed: Real,Complex. For complex numbers the magnitude is calculated"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M AbsoluteComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        if constexpr (IsComplexMatrix<M>)
            return MagnitudeElement(z);
        else if constexpr (elem::IsLong<T>)
            return {z.Re < 0 ? WrapNeg(z.Re) : z.Re}; // -2147483648 stays as it is
        else
            return {std::fabs(z.Re)};
    });
}

template class TypedKind<AbsoluteComp>;

} // namespace tnw
