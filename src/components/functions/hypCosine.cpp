/*
 * Applies the hyperbolic cosine to real elements through the shared RealValuesOnly rule, which
 * receives the function as a lambda on doubles.
 */
#include "components/functions/hypCosine.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

hypCosineComp::hypCosineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(
        instanceName, "hypCosine", "hypCosine", "Math",
        "This component computes the hyperbolic Cosine of a matrix, vector, or scalar variables."
        " Types allowed: Real. Angle must be in radians"
        " A matrix or vector is computed term-by-term");
}

template <typename M> M hypCosineComp::Compute(int, const InWires& in) {
    // The result is at least 1 and the same for x and -x; beyond a magnitude of about 710 it
    // overflows to infinity.
    return RealValuesOnly<M>(in, [](double x) { return std::cosh(x); });
}

template class TypedKind<hypCosineComp>;

} // namespace tnw
