/*
 * Applies the base-e logarithm to real elements, leaving the loop and the complex case to
 * RealValuesOnly.
 */
#include "components/functions/logNatural.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

logNaturalComp::logNaturalComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "logNatural", "logNatural", "Math",
             "This component computes the base e(natural) logarithm of matrix, vector, or scalar "
             "variables."
             "Types allowed: Real"
             "A matrix or vector is computed term-by-term");
}

template <typename M> M logNaturalComp::Compute(int, const InWires& in) {
    // Defined for positive input: 1 gives 0, while std::log returns negative infinity for 0 and
    // NaN for a negative value, with no check here before the call.
    return RealValuesOnly<M>(in, [](double x) { return std::log(x); });
}

template class TypedKind<logNaturalComp>;

} // namespace tnw
