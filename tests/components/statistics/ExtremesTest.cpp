#include "components/statistics/StatisticsTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Every kind in every slot, on keys without ties: real [2 -7 5; 9 0 -1] (whole-matrix kinds),
// A = [1 5] and B = [3 2] (element kinds); complex elements ordered by magnitude.
TEST(Extremes, EveryKindInEverySlot) {
    struct Row {
        const char* kind;
        const char* real;
        const char* complex;
    };
    const Row rows[] = {
        {"Max", "[9]", "[0-6i]"},
        {"Min", "[-7]", "[1+0i]"},
        {"MaxElements", "[3 5]", "[0-6i 3+4i]"},
        {"MinElements", "[1 2]", "[2+0i 1+0i]"},
    };
    for (const Row& r : rows) {
        if (std::string(r.kind).find("Elements") != std::string::npos)
            ExpectInEverySlot(r.kind, {"[1 5]", "[3 2]", r.real},
                              {"[2+0i 3+4i]", "[0-6i 1+0i]", r.complex});
        else
            ExpectInEverySlot(r.kind, {"[2 -7 5; 9 0 -1]", "", r.real},
                              {"[2+0i 3+4i; 0-6i 1+0i]", "", r.complex}, "1x1");
    }
}

const SizedCase kCases[] = {
    {{"Max", S::RealLong, "[5 1 3]", "", "[5]"}, "1x1"},
    {{"Min", S::RealLong, "[5 1 3]", "", "[1]"}, "1x1"},
    {{"Max", S::RealDouble, "[3 7; 7 1]", "", "[7]"}, "1x1"},
    {{"Min", S::RealDouble, "[4 -2; 0 9]", "", "[-2]"}, "1x1"},
    {{"Max", S::RealDouble, "[4; -2; 8]", "", "[8]"}, "1x1"},
    {{"Max", S::ComplexLong, "[-3-3i]", "", "[-3-3i]"}, "1x1"},
    // Of equal keys the first in row-major order wins.
    {{"Max", S::ComplexDouble, "[3+4i 0+5i 1+1i]", "", "[3+4i]"}, "1x1"},
    {{"Min", S::ComplexDouble, "[3+4i 0+5i 1+1i]", "", "[1+1i]"}, "1x1"},
    {{"Min", S::ComplexDouble, "[5+0i 1+1i; 1-1i 4+3i]", "", "[1+1i]"}, "1x1"},
    // Complex long keys are truncated roots: 1 + 1i and 1 + 0i both have key 1.
    {{"Max", S::ComplexLong, "[1+0i 1+1i]", "", "[1+0i]"}, "1x1"},
    {{"Min", S::ComplexLong, "[1+1i 1+0i]", "", "[1+1i]"}, "1x1"},
    // Keys of large complex long elements are their true magnitudes (no 32-bit wrap).
    {{"Max", S::ComplexLong, "[50000+0i 46341+46341i 3+0i]", "", "[46341+46341i]"}, "1x1"},
    {{"Min", S::ComplexLong, "[-2147483648+0i 70000+0i]", "", "[70000+0i]"}, "1x1"},
    {{"MaxElements", S::RealDouble, "[1 5; -2 0]", "[3 2; -1 0]", "[3 5; -1 0]"}},
    {{"MinElements", S::RealDouble, "[1 5; -2 0]", "[3 2; -1 0]", "[1 2; -2 0]"}},
    // On equal keys B's element is output.
    {{"MaxElements", S::ComplexDouble, "[3+4i]", "[0+5i]", "[0+5i]"}},
    {{"MinElements", S::ComplexDouble, "[3+4i]", "[0+5i]", "[0+5i]"}},
    {{"MinElements", S::ComplexDouble, "[0.1+1.3i]", "[0.7+1.1i]", "[0.7+1.1i]"}},
    {{"MinElements", S::ComplexLong, "[1+1i]", "[1+0i]", "[1+0i]"}},
    {{"MaxElements", S::ComplexLong, "[1+1i]", "[1+0i]", "[1+0i]"}},
    {{"MaxElements", S::ComplexLong, "[65536+0i -46341-46341i]", "[3+0i 60000+0i]",
      "[65536+0i -46341-46341i]"}},
    // B smaller than A: each read outside B reports and counts as 0.
    {{"MaxElements", S::RealLong, "[1 -2; 3 -4]", "[5]", "[5 0; 3 0]",
      std::vector<std::string>(3, kOutOfRange)}},
    {{"MinElements", S::ComplexDouble, "[1+1i 0-2i]", "[3+0i]", "[1+1i 0+0i]",
      std::vector<std::string>(2, kOutOfRange)}},
    // B of another type: the reader's message at every read.
    {{"MinElements", S::RealDouble, "[1 -1]", "[0 0]", "[0 -1]",
      std::vector<std::string>(2, "error: No valid Real Double matrix"), 1, S::RealLong}},
};

class ExtremeCases : public SizedCases {};

TEST_P(ExtremeCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam().c, GetParam().outSize), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ExtremeCases, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tnw::test
