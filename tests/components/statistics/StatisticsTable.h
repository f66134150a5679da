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

// The inputs of a case and its result, for the two real or the two complex slots.
struct SlotPair {
    const char* in1;
    const char* in2; // "" for a kind with one input
    const char* expected;
    const char* expectedLong = nullptr; // when a long slot's differs
};

// The kind in every slot: the real pair in the real slots, the complex pair in the complex ones.
inline void ExpectInEverySlot(const char* kind, const SlotPair& real, const SlotPair& complex,
                              const char* outSize = "") {
    for (Slot s : kAllSlots) {
        const SlotPair& p = IsComplexSlot(s) ? complex : real;
        const bool isLong = s == Slot::RealLong || s == Slot::ComplexLong;
        const FunctionCase c{kind, s, p.in1, p.in2,
                             isLong && p.expectedLong ? p.expectedLong : p.expected};
        EXPECT_EQ(RunCase(c, outSize), "") << c;
    }
}

} // namespace tnw::test
