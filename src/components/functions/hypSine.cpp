/*
 * Applies the hyperbolic sine to real elements; looping and type handling are left to the shared
 * RealValuesOnly rule.
 */
#include "components/functions/hypSine.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

hypSineComp::hypSineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "hypSine", "hypSine", "Math",
             "This component computes the hyperbolic Sine of a matrix, vector, or scalar variables."
             " Types allowed: Real. Angle must be in radians"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M hypSineComp::Compute(int, const InWires& in) {
    // The result keeps the sign of x, with 0 giving 0; beyond a magnitude of about 710 it
    // overflows to an infinity of that sign.
    return RealValuesOnly<M>(in, [](double x) { return std::sinh(x); });
}

template class TypedKind<hypSineComp>;

} // namespace tnw
