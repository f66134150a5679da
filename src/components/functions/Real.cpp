#include "components/functions/Real.h"

#include "components/kit/TypedKindImpl.h"

namespace tnw {

RealComp::RealComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Real", "Real", "Math",
             "This returns the Real part of a matrix, vector, or scalar variable."
             "Types allowed: Real,Complex. The imaginary part is zero."
             "A matrix or vector is computed term-by-term");
}

template <typename M> M RealComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    if constexpr (IsComplexMatrix<M>)
        return ElementLoop<M>(
            in,
            [](const Element<T>& z) {
                return Element<T>{z.Re, T{}};
            },
            Operand{.Read = Parts::Real});
    else
        return PassThroughElements<M>(in);
}

template class TypedKind<RealComp>;

} // namespace tnw
