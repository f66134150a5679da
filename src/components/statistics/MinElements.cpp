/*
 * Picks the smaller of A and B at each position through the shared element-wise selection.
 */
#include "components/statistics/MinElements.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/Extremes.h"

#include <functional>

namespace tnw {

MinElementsComp::MinElementsComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B"}, 1, rows, cols);
    SetNames(instanceName, "Compare", "Compare", "Math", kCompareHelp);
}

// A = [1 5] and B = [4 2] give [1 2].
template <typename M> M MinElementsComp::Compute(int, const InWires& in) {
    return PickedElements<M>(in, std::less<>());
}

template class TypedKind<MinElementsComp>;

} // namespace tnw
