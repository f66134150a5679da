/*
 * Applies the arc cosine to real elements by handing a double-to-double function to
 * RealValuesOnly, the rule shared by the real-only functions.
 */
#include "components/functions/arcCosine.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

arcCosineComp::arcCosineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "arcCosine", "arcCosine", "Math",
             "This component computes the arc Cosine of a matrix, vector, or scalar variables."
             " Types allowed: Real."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M arcCosineComp::Compute(int, const InWires& in) {
    // Results lie between 0 and pi, so -1 gives about 3.14159; an input outside -1 to 1 gives NaN
    // from std::acos.
    return RealValuesOnly<M>(in, [](double x) { return std::acos(x); });
}

template class TypedKind<arcCosineComp>;

} // namespace tnw
