#pragma once
// Case tables of the statistics family: the element-wise cases, with the output pin's size
// where it is not in1's (reductions, And and Or).

#include "components/functions/FunctionTable.h"

#include <ostream>
#include <string>

namespace tnw::test {

inline constexpr Slot kAllSlots[] = {Slot::RealDouble, Slot::RealLong, Slot::ComplexDouble,
                                     Slot::ComplexLong};

inline bool IsComplexSlot(Slot s) {
    return s == Slot::ComplexDouble || s == Slot::ComplexLong;
}

inline const std::string kOutOfRange = "error: Attempt to access an element not in the range";

struct SizedCase {
    FunctionCase c;
    const char* outSize = ""; // "1x3"; empty for in1's size
};

inline std::ostream& operator<<(std::ostream& os, const SizedCase& s) {
    return os << s.c;
}

class SizedCases : public ::testing::TestWithParam<SizedCase> {};

} // namespace tnw::test
