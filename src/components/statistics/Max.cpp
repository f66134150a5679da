/*
 * Reduces a vector or matrix to its largest element by handing the shared extreme search a
 * "greater" test; the output is 1 x 1 whatever the input size.
 */
#include "components/statistics/Max.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Extremes.h"
#include "components/statistics/Reductions.h"

#include <functional>

namespace tnw {

MaxComp::MaxComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Max", "Max", "Math",
             "This component computes the maximum element in a vector or matrix."
             "Types supported: Real, Complex");
}

bool MaxComp::Propagate(int outPin, const InWires&) {
    return SetOutputSize(*this, outPin, 1, 1);
}

// The test is strict, so in [3 7 7] the second 7 does not replace the first.
template <typename M> M MaxComp::Compute(int, const InWires& in) {
    return ExtremeElement<M>(in, std::greater<>());
}

template class TypedKind<MaxComp>;

} // namespace tnw
