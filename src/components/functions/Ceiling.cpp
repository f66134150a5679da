#include "components/functions/Ceiling.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

CeilingComp::CeilingComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Ceiling", "Ceiling", "Math",
             "This component computes the Ceiling(rounded up value) of a matrix, vector, or scalar "
             "variable."
             " Types allowed: Real,Imaginary."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M CeilingComp::Compute(int, const InWires& in) {
    return EachPart<M>(in, [](auto v) { return std::ceil(static_cast<double>(v)); });
}

template class TypedKind<CeilingComp>;

} // namespace tnw
