/*
 * Applies the base-10 logarithm to real elements, leaving the loop and the complex case to
 * RealValuesOnly.
 */
#include "components/functions/logbase10.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

logbase10Comp::logbase10Comp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "logbase10", "logbase10", "Math",
             "This component computes the base 10 logarithm of matrix, vector, or scalar variables."
             "Types allowed: Real"
             "A matrix or vector is computed term-by-term");
}

template <typename M> M logbase10Comp::Compute(int, const InWires& in) {
    // 1000 gives 3 and 0.01 gives -2; std::log10 returns negative infinity for 0 and NaN for a
    // negative value.
    return RealValuesOnly<M>(in, [](double x) { return std::log10(x); });
}

template class TypedKind<logbase10Comp>;

} // namespace tnw
