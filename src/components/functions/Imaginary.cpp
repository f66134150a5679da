#include "components/functions/Imaginary.h"

#include "components/kit/TypedKindImpl.h"

namespace tnw {

ImaginaryComp::ImaginaryComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Imaginary", "Imaginary", "Math",
             "This component computes the Imaginary part of a matrix, vector, or scalar variable."
             " Types allowed: Real,Complex. The real part is set to zero"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M ImaginaryComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    if constexpr (IsComplexMatrix<M>)
        return ElementLoop<M>(
            in,
            [](const Element<T>& z) {
                return Element<T>{T{}, z.Im};
            },
            Operand{.Read = Parts::Imag});
    else
        return ZeroSlot<M>(in);
}

template class TypedKind<ImaginaryComp>;

} // namespace tnw
