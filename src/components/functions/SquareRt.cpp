/*
 * Takes square roots of real matrices through the shared element loop, using each element's
 * magnitude so a negative input still gives a real number. The loop's lambda records in one flag
 * that a negative was met, and Compute turns that flag into one warning after the loop.
 */
#include "components/functions/SquareRt.h"

#include "components/kit/TypedKindImpl.h"

#include <cmath>
#include <cstdint>

namespace tnw {

SquareRtComp::SquareRtComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "SquareRt", "SquareRt", "Math",
             "This component calculates the SquareRoot of a matrix,vector,or scalar variables. "
             "Types allowed: Real. "
             "A matrix or vector is calculated term-by-term");
}

template <typename M> M SquareRtComp::Compute(int, const InWires& in) {
    // Complex values have no root here; like the other real-only kinds they pass through.
    if constexpr (IsComplexMatrix<M>) {
        return PassThroughElements<M>(in);
    } else {
        using T = ElementType<M>;
        // Captured by reference, so it gathers over the whole loop; warning inside the lambda
        // would repeat the message for each negative element.
        bool negative = false;
        M result = ElementLoop<M>(in, [&negative](const Element<T>& x) -> Element<T> {
            double magnitude = 0;
            if constexpr (elem::IsLong<T>) {
                // In 64 bits, so that -2147483648 has a magnitude too.
                std::int64_t v = x.Re;
                if (v < 0) {
                    v = -v;
                    negative = true;
                }
                magnitude = static_cast<double>(v);
            } else {
                // An element of -9.0 becomes 9.0 and yields 3.0 with the flag set; -0.0 and NaN
                // fail the comparison, so they raise no warning.
                magnitude = x.Re;
                if (magnitude < 0.0) {
                    magnitude = magnitude * -1.0;
                    negative = true;
                }
            }
            return {elem::FromDouble<T>(std::sqrt(magnitude))};
        });
        if (negative) ReportWarning("Warning", "Attempt to perform square root of negative number");
        result.SetCheckRange(false);
        return result;
    }
}

template class TypedKind<SquareRtComp>;

} // namespace tnw
