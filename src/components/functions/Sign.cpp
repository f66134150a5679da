#include "components/functions/Sign.h"

#include "components/kit/Magnitude.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

SignComp::SignComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Sign", "Sign", "Math",
             "This component computes the Sign of a matrix, vector, or scalar variables."
             " A positive number is replaced by 1. Zero becomes zero"
             " A negative number is replaced with -1. Types allowed: Real,Imaginary."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M SignComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    return ElementLoop<M>(in, [](const Element<T>& z) -> Element<T> {
        if constexpr (IsComplexMatrix<M>) {
            // A long magnitude is a 64-bit whole number, never a wrapped 0.
            const auto m = Magnitude(z.Re, z.Im);
            if (m == 0) return {};
            return {static_cast<T>(z.Re / m), static_cast<T>(z.Im / m)};
        } else {
            return {static_cast<T>(z.Re > 0 ? 1 : z.Re == 0 ? 0 : -1)};
        }
    });
}

template class TypedKind<SignComp>;

} // namespace tnw
