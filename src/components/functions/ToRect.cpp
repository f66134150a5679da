/*
 * Builds complex elements from a magnitude matrix and a phase matrix by multiplying the magnitude
 * by the cosine and the sine of the phase. Real types skip the trigonometry and pass through.
 */
#include "components/functions/ToRect.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

ToRectComp::ToRectComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Magnitude", "Phase"}, 1, rows, cols);
    SetNames(instanceName, "ToRect", "Default", "Default",
             "This component converts the input magnitude and phase matrix to rectangular form"
             " Input In1 is the magnitude and input In2 is the phase. The output"
             " is a common Tarnwright complex value in rectangular form."
             " The inputs must be complex numbers with the imaginary part set to zero."
             " The phase must be in radians");
}

template <typename M> M ToRectComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    if constexpr (IsComplexMatrix<M>) {
        return ElementLoop<M>(
            in,
            [](const Element<T>& magnitude, const Element<T>& phase) -> Element<T> {
                // Both parts are computed in double and converted to T last: magnitude 10 and
                // phase 1 give about 5.40 and 8.41 before conversion. With 32-bit elements the
                // phase itself can only be whole radians.
                const double m = magnitude.Re;
                const double f = phase.Re;
                return {elem::FromDouble<T>(std::cos(f) * m), elem::FromDouble<T>(std::sin(f) * m)};
            },
            Operand{.Read = Parts::Real}, Operand{.Pin = 1, .Read = Parts::Real});
    } else {
        return PassThroughElements<M>(in);
    }
}

template class TypedKind<ToRectComp>;

} // namespace tnw
