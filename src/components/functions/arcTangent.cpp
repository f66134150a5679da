/*
 * Applies the single-argument arc tangent to real elements through the shared RealValuesOnly rule.
 */
#include "components/functions/arcTangent.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

arcTangentComp::arcTangentComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "arcTangent", "arcTangent", "Math",
             "This component computes the arcTangent of a matrix, vector, or scalar variables."
             " Types allowed: Real."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M arcTangentComp::Compute(int, const InWires& in) {
    // Accepts any magnitude, with results between -pi/2 and pi/2. One argument cannot tell
    // opposite quadrants apart; arcTangent2Comp takes Y and X separately for that.
    return RealValuesOnly<M>(in, [](double x) { return std::atan(x); });
}

template class TypedKind<arcTangentComp>;

} // namespace tnw
