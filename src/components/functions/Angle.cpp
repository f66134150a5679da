#include "components/functions/Angle.h"

#include "components/functions/Polar.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

AngleComp::AngleComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Angle", "Angle", "Math",
             "This component computes the Angle of a complex number for a matrix,"
             " vector, or scalar variable. Types allowed: Real,Complex. Angle is in radians"
             " A matrix or vector is computed term-by-term"
             " Angle is the real part of the result. The angle of a Real returns 0.");
}

template <typename M> M AngleComp::Compute(int, const InWires& in) {
    if constexpr (IsComplexMatrix<M>)
        return ElementLoop<M>(in, [](const Element<ElementType<M>>& z) { return AngleElement(z); });
    else
        return ZeroSlot<M>(in);
}

template class TypedKind<AngleComp>;

} // namespace tnw
