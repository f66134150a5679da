/*
 * Reduces a vector or matrix to its smallest element by handing the shared extreme search a "less"
 * test; the output is 1 x 1 whatever the input size.
 */
#include "components/statistics/Min.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Extremes.h"
#include "components/statistics/Reductions.h"

#include <functional>

namespace tnw {

MinComp::MinComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    SetNames(instanceName, "Min", "Min", "Math",
             "This component computes the minimum element in a vector or matrix."
             "Types supported: Real, Complex");
}

bool MinComp::Propagate(int outPin, const InWires&) {
    return SetOutputSize(*this, outPin, 1, 1);
}

// Complex elements compare by magnitude: of 3+4i (5) and 0-2i (2), the second is output whole.
template <typename M> M MinComp::Compute(int, const InWires& in) {
    return ExtremeElement<M>(in, std::less<>());
}

template class TypedKind<MinComp>;

} // namespace tnw
