#include "components/functions/Round.h"

#include "components/functions/ElementRules.h"
#include "components/kit/TypedKindImpl.h"

#include <cmath>

namespace tnw {

RoundComp::RoundComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Round", "Round", "Math",
             "This component computes the Round of a matrix, vector, or scalar variables."
             " If greater than 0.5 round up. Less that 0.5 round down."
             " Types allowed: Real,Imaginary. Integer returns number passed"
             " A matrix or vector is computed term-by-term");
}

template <typename M> M RoundComp::Compute(int, const InWires& in) {
    if constexpr (elem::IsLong<ElementType<M>>) {
        return PassThroughElements<M>(in);
    } else {
        return EachPart<M>(in, [](double v) {
            const double sign = v < 0 ? -1.0 : 1.0;
            const double magnitude = std::fabs(v);
            // Whole part kept in double, so magnitudes of 2^31 and more round too.
            const double whole = std::trunc(magnitude);
            return sign * (magnitude - whole > 0.5 ? whole + 1 : whole);
        });
    }
}

template class TypedKind<RoundComp>;

} // namespace tnw
