#include "components/statistics/StatisticsTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Every slot: each column on its own into ascending order of its keys, the elements whole.
TEST(Sort, EverySlotSortsEachColumn) {
    ExpectInEverySlot(
        "Sort", {"[4 1; 2 3; -6 0]", "", "[-6 0; 2 1; 4 3]"},
        {"[0+5i 1+0i; 2+0i 0-3i; -1+0i 2+2i]", "", "[-1+0i 1+0i; 2+0i 2+2i; 0+5i 0-3i]"});
}

const FunctionCase kCases[] = {
    {"Sort", S::RealDouble, "[3; 1; 2]", "", "[1; 2; 3]"},
    {"Sort", S::RealDouble, "[4 1; 2 3]", "", "[2 1; 4 3]"},
    // Rows are not sorted.
    {"Sort", S::RealDouble, "[3 1 2]", "", "[3 1 2]"},
    {"Sort", S::RealLong, "[0; -5; 7; -5]", "", "[-5; -5; 0; 7]"},
    {"Sort", S::ComplexDouble, "[3+4i; 1+0i; 0+2i]", "", "[1+0i; 0+2i; 3+4i]"},
    // Not stable: 5 + 0i and 3 + 4i (both of magnitude 5) end in the opposite order.
    {"Sort", S::ComplexDouble, "[5+0i; 3+4i; 1+0i]", "", "[1+0i; 3+4i; 5+0i]"},
    // Complex long keys are truncated roots: 1 + 1i and 1 + 0i are equal keys.
    {"Sort", S::ComplexLong, "[1+1i; 1+0i]", "", "[1+1i; 1+0i]"},
    {"Sort", S::ComplexDouble, "[1+1i; 1+0i]", "", "[1+0i; 1+1i]"},
    // Large complex long elements sort by their true magnitudes.
    {"Sort", S::ComplexLong, "[65536+0i; 3+0i; 60000+60000i; -50000+0i]", "",
     "[3+0i; -50000+0i; 65536+0i; 60000+60000i]"},
    {"Sort", S::ComplexLong, "[7-7i]", "", "[7-7i]"},
};

class SortCases : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(SortCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SortCases, ::testing::ValuesIn(kCases));

// The input wire keeps its value.
TEST(Sort, TheInputIsNotChanged) {
    RecordingReporter rec;
    WireSet wires;
    std::unique_ptr<Component> sort = MakeComponent("Sort", "X");
    Wire* in = wires.Add(Parse<RealDouble>("[2; 1]"));
    EXPECT_EQ(Text(Solve<RealDouble>(*sort, {in})), "[1; 2]");
    EXPECT_EQ(Text(in->ValueOf<RealDouble>()), "[2; 1]");
    EXPECT_TRUE(rec.Errors().empty());
}

} // namespace
} // namespace tnw::test
