/*
 * Picks the larger of A and B at each position through the shared element-wise selection.
 */
#include "components/statistics/MaxElements.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Extremes.h"

#include <functional>

namespace tnw {

MaxElementsComp::MaxElementsComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B"}, 1, rows, cols);
    SetNames(instanceName, "Compare", "Compare", "Math", kCompareHelp);
}

// A = [1 5] and B = [4 2] give [4 5].
template <typename M> M MaxElementsComp::Compute(int, const InWires& in) {
    return PickedElements<M>(in, std::greater<>());
}

template class TypedKind<MaxElementsComp>;

} // namespace tnw
