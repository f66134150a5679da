#include "components/functions/Square.h"

#include "components/kit/TypedKindImpl.h"

namespace tnw {

SquareComp::SquareComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Square", "Square", "Math",
             "This component squares a matrix,vector,or scalar variables."
             "Types allowed: Real,Imaginary."
             "A matrix or vector is squared term-by-term");
}

template <typename M> M SquareComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        if constexpr (IsComplexMatrix<M>)
            return {elem::Sub(elem::Mul(z.Re, z.Re), elem::Mul(z.Im, z.Im)),
                    elem::Mul(elem::Mul(T{2}, z.Re), z.Im)};
        else
            return {elem::Mul(z.Re, z.Re)};
    });
}

template class TypedKind<SquareComp>;

} // namespace tnw
