/*
 * Applies the hyperbolic tangent to real elements, with RealValuesOnly running the loop around the
 * function given here.
 */
#include "components/functions/hypTangent.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

hypTangentComp::hypTangentComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(
        instanceName, "hypTangent", "hypTangent", "Math",
        "This component computes the hyperbolic Tangent of a matrix, vector, or scalar variables."
        " Types allowed: Real. Angle must be in radians"
        " A matrix or vector is computed term-by-term");
}

template <typename M> M hypTangentComp::Compute(int, const InWires& in) {
    // Results stay within -1 to 1 and large inputs level off instead of overflowing, so a 32-bit
    // result can only be -1, 0 or 1.
    return RealValuesOnly<M>(in, [](double x) { return std::tanh(x); });
}

template class TypedKind<hypTangentComp>;

} // namespace tnw
