#include "components/statistics/StatisticsTable.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Every kind in every slot on a 2 x 2 matrix, column by column: real [1 2; 3 -4], complex
// [1+1i 2+0i; 1-1i 0+1i] (sums part by part, products as complex numbers).
TEST(Sums, EveryKindInEverySlot) {
    struct Row {
        const char* kind;
        const char* real;
        const char* complex;
        const char* outSize;
    };
    const Row rows[] = {
        {"Sum", "[4 -2]", "[2+0i 2+1i]", "1x2"},
        {"Prod", "[3 -8]", "[2+0i 0+2i]", "1x2"},
        {"CumSum", "[1 2; 4 -2]", "[1+1i 2+0i; 2+0i 2+1i]", "2x2"},
    };
    for (const Row& r : rows)
        ExpectInEverySlot(r.kind, {"[1 2; 3 -4]", "", r.real},
                          {"[1+1i 2+0i; 1-1i 0+1i]", "", r.complex}, r.outSize);
}

const SizedCase kCases[] = {
    // A vector reduces to 1 x 1, a matrix to one value per column.
    {{"Sum", S::RealDouble, "[1 2 3]", "", "[6]"}, "1x1"},
    {{"Sum", S::RealDouble, "[1; 2; 3]", "", "[6]"}, "1x1"},
    {{"Sum", S::RealDouble, "[1 2 3; 4 5 6]", "", "[5 7 9]"}, "1x3"},
    {{"Sum", S::ComplexLong, "[1+2i 3-1i]", "", "[4+1i]"}, "1x1"},
    {{"Sum", S::RealLong, "[2147483647 1]", "", "[-2147483648]"}, "1x1"},
    {{"Prod", S::RealDouble, "[2 3 4]", "", "[24]"}, "1x1"},
    {{"Prod", S::RealDouble, "[1 2; 3 4]", "", "[3 8]"}, "1x2"},
    {{"Prod", S::RealDouble, "[5]", "", "[5]"}, "1x1"},
    {{"Prod", S::ComplexLong, "[2+1i; -1+0i]", "", "[-2-1i]"}, "1x1"},
    // Long products wrap in 32 bits.
    {{"Prod", S::RealLong, "[65536 65536]", "", "[0]"}, "1x1"},
    {{"Prod", S::RealLong, "[46341 46341]", "", "[-2147479015]"}, "1x1"},
    {{"Prod", S::ComplexDouble, "[1+1i 1+1i]", "", "[0+2i]"}, "1x1"},
    {{"Prod", S::ComplexDouble, "[0+1i 0+1i 0+1i]", "", "[0-1i]"}, "1x1"},
    {{"Prod", S::ComplexLong, "[2+1i 2-1i]", "", "[5+0i]"}, "1x1"},
    // Each complex long step is formed in double and truncated to 32 bits.
    {{"Prod", S::ComplexLong, "[46341+0i 46341+0i]", "", "[-2147479015+0i]"}, "1x1"},
    {{"CumSum", S::RealDouble, "[1 2 3 4]", "", "[1 3 6 10]"}},
    {{"CumSum", S::RealDouble, "[1; 2; 3]", "", "[1; 3; 6]"}},
    {{"CumSum", S::RealDouble, "[1 2; 3 4; 5 6]", "", "[1 2; 4 6; 9 12]"}},
    {{"CumSum", S::ComplexDouble, "[1+1i 2-3i]", "", "[1+1i 3-2i]"}},
    {{"CumSum", S::RealLong, "[2147483647 1]", "", "[2147483647 -2147483648]"}},
};

class SumCases : public SizedCases {};

TEST_P(SumCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam().c, GetParam().outSize), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SumCases, ::testing::ValuesIn(kCases));

// A value smaller than in1's size: each read outside it reports and counts as 0, and the sums
// run on as usual.
template <typename M> class SumsOfAShortValue : public ::testing::Test {};
TYPED_TEST_SUITE(SumsOfAShortValue, AllMatrixTypes);

TYPED_TEST(SumsOfAShortValue, ReadsOutsideTheValueReportAndCountAsZero) {
    using M = TypeParam;
    const std::size_t perElement = IsComplexMatrix<M> ? 2 : 1;
    for (const char* kind : {"Sum", "CumSum"}) {
        RecordingReporter rec;
        WireSet wires;
        std::unique_ptr<Component> c = MakeComponent(kind, "X");
        Wire* in = wires.Add(Mat<M>(1, 2, {1, 2}));
        in->Rows = 2;
        const M got = Solve<M>(*c, {in});
        EXPECT_EQ(Text(got), std::string(kind) == "Sum" ? Expect<M>(1, 2, {1, 2})
                                                        : Expect<M>(2, 2, {1, 2, 1, 2}))
            << kind;
        EXPECT_EQ(rec.Errors(), std::vector<std::string>(2 * perElement, kOutOfRange)) << kind;
    }
}

} // namespace
} // namespace tnw::test
