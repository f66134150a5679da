#include "components/statistics/StatisticsTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Every kind in every slot on [1 2; 3 6]: the real types compute (a long mean and every long
// division truncate), the complex types hand their input back at its own size while the output
// pin is announced as the reduced size.
TEST(Moments, EveryKindInEverySlot) {
    struct Row {
        const char* kind;
        const char* realDouble;
        const char* realLong;
        const char* outSize;
    };
    const Row rows[] = {
        {"Mean", "[3]", "[3]", "1x1"},
        {"MeanCol", "[2 4]", "[2 4]", "1x2"},
        {"Variance", "[4.666666666666667]", "[4]", "1x1"},
        {"StdDiv", "[2.160246899469287]", "[2]", "1x1"},
        {"StdDivCol", "[1.4142135623730951 2.8284271247461903]", "[1 2]", "1x2"},
    };
    const char* complex = "[1+1i 2+0i; 3+0i 6-1i]";
    for (const Row& r : rows)
        ExpectInEverySlot(r.kind, {"[1 2; 3 6]", "", r.realDouble, r.realLong},
                          {complex, "", complex}, r.outSize);
}

const SizedCase kCases[] = {
    // Rows, columns and matrices alike for the whole-matrix kinds.
    {{"Mean", S::RealDouble, "[1 2 3 4]", "", "[2.5]"}, "1x1"},
    {{"Mean", S::RealDouble, "[1; 2; 3; 4]", "", "[2.5]"}, "1x1"},
    {{"Mean", S::RealDouble, "[1 2; 3 4]", "", "[2.5]"}, "1x1"},
    {{"Mean", S::RealDouble, "[7]", "", "[7]"}, "1x1"},
    {{"Mean", S::RealDouble, "[1 2 3; 5 6 7]", "", "[4]"}, "1x1"},
    // Long means truncate toward zero, after a sum that wraps.
    {{"Mean", S::RealLong, "[1 2]", "", "[1]"}, "1x1"},
    {{"Mean", S::RealLong, "[-1 -2]", "", "[-1]"}, "1x1"},
    {{"Mean", S::RealLong, "[2147483647 1]", "", "[-1073741824]"}, "1x1"},
    // Sample statistics: divisor N - 1.
    {{"Variance", S::RealDouble, "[1 2 3 4]", "", "[1.6666666666666667]"}, "1x1"},
    {{"StdDiv", S::RealDouble, "[1 2 3 4]", "", "[1.2909944487358056]"}, "1x1"},
    {{"Variance", S::RealLong, "[1 2 3 4]", "", "[2]"}, "1x1"},
    {{"StdDiv", S::RealLong, "[1 2 3 4]", "", "[1]"}, "1x1"},
    // Deviations from the truncated mean 1.
    {{"Variance", S::RealLong, "[1 2]", "", "[1]"}, "1x1"},
    {{"StdDiv", S::RealLong, "[1 2]", "", "[1]"}, "1x1"},
    {{"StdDiv", S::RealDouble, "[2 4 4 4 5 5 7 9]", "", "[2.138089935299395]"}, "1x1"},
    {{"StdDiv", S::RealLong, "[2 4 4 4 5 5 7 9]", "", "[2]"}, "1x1"},
    // The column kinds: a vector whole, a matrix column by column.
    {{"MeanCol", S::RealDouble, "[1 2 3; 5 6 7]", "", "[3 4 5]"}, "1x3"},
    {{"StdDivCol", S::RealDouble, "[1 2 3; 5 6 7]", "",
      "[2.8284271247461903 2.8284271247461903 2.8284271247461903]"},
     "1x3"},
    {{"MeanCol", S::RealDouble, "[1; 2; 3]", "", "[2]"}, "1x1"},
    {{"StdDivCol", S::RealDouble, "[1 2 3 4]", "", "[1.2909944487358056]"}, "1x1"},
    {{"StdDivCol", S::RealLong, "[1 2; 4 7]", "", "[2 3]"}, "1x2"},
    // One element: no divisor N - 1, the sample statistics are 0.
    {{"Variance", S::RealDouble, "[5]", "", "[0]"}, "1x1"},
    {{"StdDiv", S::RealDouble, "[5]", "", "[0]"}, "1x1"},
    {{"StdDivCol", S::RealDouble, "[5]", "", "[0]"}, "1x1"},
    {{"Variance", S::RealLong, "[-3]", "", "[0]"}, "1x1"},
    {{"StdDiv", S::RealLong, "[-3]", "", "[0]"}, "1x1"},
    {{"StdDivCol", S::RealLong, "[9]", "", "[0]"}, "1x1"},
    // A long variance that wraps below zero has no root: 0.
    {{"Variance", S::RealLong, "[0 65537]", "", "[-2147418111]"}, "1x1"},
    {{"StdDiv", S::RealLong, "[0 65537]", "", "[0]"}, "1x1"},
    // A 1 x 1 complex input passes unchanged.
    {{"Mean", S::ComplexDouble, "[3+4i]", "", "[3+4i]"}, "1x1"},
    {{"StdDivCol", S::ComplexLong, "[-3+4i]", "", "[-3+4i]"}, "1x1"},
};

class MomentCases : public SizedCases {};

TEST_P(MomentCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam().c, GetParam().outSize), "");
}

INSTANTIATE_TEST_SUITE_P(Table, MomentCases, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tnw::test
