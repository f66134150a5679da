/*
 * Splits complex elements into magnitude and angle, one per output pin. Compute serves one output
 * per call and picks the element function by pin number, so an evaluation of both outputs takes
 * two calls.
 */
#include "components/functions/ToPolar.h"

#include "components/functions/Polar.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

ToPolarComp::ToPolarComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 2, rows, cols);
    // Pin setters count outputs from 0, whereas Compute receives them from 1: index 1 here, Phase,
    // is outPin 2 there.
    SetOutPinName(0, "Magnitude");
    SetOutPinPosition(0, 2, 36);
    SetOutPinName(1, "Phase");
    SetOutPinPosition(1, 66, 36);
    SetNames(instanceName, "ToPolar", "Default", "Default",
             "This component converts the input matrix elements to polar form"
             " Output Out1 is the magnitude and output Out2 is the phase. ");
}

template <typename M> M ToPolarComp::Compute(int outPin, const InWires& in) {
    using T = ElementType<M>;
    if constexpr (IsComplexMatrix<M>) {
        if (outPin == 2)
            return ElementLoop<M>(in, [](const Element<T>& z) { return AngleElement(z); });
        return ElementLoop<M>(in, [](const Element<T>& z) { return MagnitudeElement(z); });
    } else {
        // For real types, 7 gives 7 on output 1 and 0 on output 2.
        if (outPin == 2) return ZeroSlot<M>(in);
        return PassThroughElements<M>(in);
    }
}

template class TypedKind<ToPolarComp>;

} // namespace tnw
