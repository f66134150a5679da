#pragma once
// Magnitude and angle of a complex element as an element of its own type, the real part
// holding the value: what Absolute, Angle and ToPolar give.

#include "components/kit/ElementAccess.h"
#include "components/kit/Magnitude.h"
#include "matrix/ElementOps.h"

#include <cmath>

namespace tnw {

template <typename T> Element<T> MagnitudeElement(const Element<T>& z) {
    return {elem::FromDouble<T>(static_cast<double>(Magnitude(z.Re, z.Im))), T{}};
}

// atan2(b, a); long parts give whole radians.
template <typename T> Element<T> AngleElement(const Element<T>& z) {
    return {elem::FromDouble<T>(std::atan2(static_cast<double>(z.Im), static_cast<double>(z.Re))),
            T{}};
}

} // namespace tnw
