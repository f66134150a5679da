/*
 * Applies the arc sine to real elements; the element rule does the looping and this class supplies
 * only the function and its pins.
 */
#include "components/functions/arcSine.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

arcSineComp::arcSineComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "arcSine", "arcSine", "Math",
             "This component computes the arcSine of a matrix, vector, or scalar variables."
             " Types allowed: Real."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M arcSineComp::Compute(int, const InWires& in) {
    // Results lie between -pi/2 and pi/2, so 1 gives about 1.5708; beyond -1 to 1 std::asin
    // returns NaN.
    return RealValuesOnly<M>(in, [](double x) { return std::asin(x); });
}

template class TypedKind<arcSineComp>;

} // namespace tnw
