#include "components/functions/Conjugate.h"

#include "components/kit/TypedKindImpl.h"

namespace tnw {

ConjugateComp::ConjugateComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Conjugate", "Conjugate", "Math",
             "This component complex the conjuagate of a complex number"
             " for a matrix, vector, or scalar variable. A real number is returned"
             " Types allowed: Real,Complex."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M ConjugateComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    if constexpr (IsComplexMatrix<M>) {
        return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
            if constexpr (elem::IsLong<T>)
                return {z.Re, WrapNeg(z.Im)};
            else
                return {z.Re, -1.0 * z.Im};
        });
    } else {
        return PassThroughElements<M>(in);
    }
}

template class TypedKind<ConjugateComp>;

} // namespace tnw
