/*
 * Gives the logical opposite of a matrix, in the input's own element type: Compute supplies the
 * rule for one element and ElementLoop applies it.
 */
#include "components/statistics/Not.h"

#include "components/kit/TypedKindImpl.h"

namespace tnw {

NotComp::NotComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Not", "Not", "Math",
             "This component will Negate the input matrix A ."
             " If a term is not zero it will be set to one. If it is non-zero"
             " it will be set to zero. Types allowed:Real, Complex"
             " For complex numbers the real and imaginary parts are treated separatly.");
}

template <typename M> M NotComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    // T{} is zero, so 0 gives 1 while -3 gives 0; a NaN is unequal to zero and gives 0. Applied to
    // each part, 0+2i becomes 1+0i.
    const auto negated = [](T x) { return x == T{} ? T{1} : T{0}; };
    return ElementLoop<M>(in, [&](const Element<T>& x) -> Element<T> {
        if constexpr (IsComplexMatrix<M>)
            return {negated(x.Re), negated(x.Im)};
        else
            return {negated(x.Re)};
    });
}

template class TypedKind<NotComp>;

} // namespace tnw
