#include "components/functions/Fix.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

FixComp::FixComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Fix", "Fix", "Math",
             "This component computes the Fix(round toward zero) of a matrix, vector, or scalar "
             "variable."
             " Types allowed: Real,Complex. "
             " A matrix or vector is computed term-by-term");
}

template <typename M> M FixComp::Compute(int, const InWires& in) {
    return EachPart<M>(in, [](auto v) { return FixValue(v); });
}

template class TypedKind<FixComp>;

} // namespace tnw
