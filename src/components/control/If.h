#pragma once

#include "components/kit/TypedKind.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "If": element by element, True where A compared with B meets the condition, False where
// it does not; complex elements compare by magnitude.
class IfComp : public TypedKind<IfComp> {
public:
    IfComp(const std::string& instanceName, int rows, int cols);

    static constexpr OutputSize kOutputSize = SizeOfInput(2);
    template <typename M> M Compute(int outPin, const InWires& in);

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    // 0 "A<B", 1 "A<=B", 2 "A=B", 3 "A>=B", 4 "A>B"; any other value takes True everywhere.
    std::int32_t Condition = 0;
};

// True when the condition takes False for the compared quantities a and b. The tests are
// written so that a NaN takes True for conditions 0 to 2 and False for 3 and 4.
template <typename T> bool IfTakesFalse(std::int32_t condition, T a, T b) {
    switch (condition) {
    case 0:
        return a >= b;
    case 1:
        return a > b;
    case 2:
        return a < b || a > b;
    case 3:
        return !(a >= b);
    case 4:
        return !(a > b);
    default:
        return false;
    }
}

} // namespace tnw
