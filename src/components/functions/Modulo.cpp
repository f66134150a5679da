#include "components/functions/Modulo.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

ModuloComp::ModuloComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Y", "N"}, 1, rows, cols);
    SetNames(instanceName, "Modulo", "Modulo", "Math",
             "This component computes Y(Input pin In1)modulo N(input pin In2)."
             " Y is matrix, vector, or scalar variable."
             " N must be a scalar. Types allowed: Real, Complex. A matrix or vector is computed "
             "term-by-term"
             " For complex numbers the real and imaginary parts are each computed modulo N");
}

template <typename M> M ModuloComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(
        in,
        [](const Element<T>& y, const Element<T>& n) -> Element<T> {
            const double divisor = n.Re;
            // Tested first: fmod by 0 would give NaN.
            const auto part = [divisor](T v) {
                return divisor == 0
                           ? T{}
                           : elem::FromDouble<T>(std::fmod(static_cast<double>(v), divisor));
            };
            if constexpr (IsComplexMatrix<M>)
                return {part(y.Re), part(y.Im)};
            else
                return {part(y.Re)};
        },
        Operand{}, Operand{.Pin = 1, .Read = Parts::Real, .Scalar = true});
}

template class TypedKind<ModuloComp>;

} // namespace tnw
