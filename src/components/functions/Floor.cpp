#include "components/functions/Floor.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

FloorComp::FloorComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Floor", "Floor", "Math",
             "This component computes the Floor(rounded down value) of a matrix, vector, or scalar "
             "variable."
             " Types allowed: Real,Imaginary."
             " A matrix or vector is computed term-by-term");
}

template <typename M> M FloorComp::Compute(int, const InWires& in) {
    return EachPart<M>(in, [](auto v) { return std::floor(static_cast<double>(v)); });
}

template class TypedKind<FloorComp>;

} // namespace tnw
