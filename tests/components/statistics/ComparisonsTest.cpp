#include "components/statistics/StatisticsTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

// Every relation in every slot on the same inputs: Y = [1 2 3] against X = [2 2 2], and as
// complex Y = [1+3i 2+2i 3+1i] against X = [2+2i 2+2i 2+2i], part by part.
TEST(Comparisons, EveryRelationInEverySlot) {
    struct Row {
        const char* kind;
        const char* real;
        const char* complex;
    };
    const Row rows[] = {
        {"==", "[0 1 0]", "[0+0i 1+1i 0+0i]"}, {"!=", "[1 0 1]", "[1+1i 0+0i 1+1i]"},
        {"<", "[1 0 0]", "[1+0i 0+0i 0+1i]"},  {"<=", "[1 1 0]", "[1+0i 1+1i 0+1i]"},
        {">", "[0 0 1]", "[0+1i 0+0i 1+0i]"},  {">=", "[0 1 1]", "[0+1i 1+1i 1+0i]"},
    };
    for (const Row& r : rows)
        ExpectInEverySlot(r.kind, {"[1 2 3]", "[2 2 2]", r.real},
                          {"[1+3i 2+2i 3+1i]", "[2+2i 2+2i 2+2i]", r.complex});
}

const FunctionCase kCases[] = {
    // Exact: no tolerance.
    {"==", S::RealDouble, "[0.30000000000000004]", "[0.3]", "[0]"},
    {"!=", S::RealDouble, "[0.30000000000000004]", "[0.3]", "[1]"},
    {"<", S::ComplexDouble, "[1+5i]", "[2+3i]", "[1+0i]"},
    {"!=", S::ComplexLong, "[3+4i]", "[3-4i]", "[0+1i]"},
    // ">=" compares element by element like the other five.
    {">=", S::RealDouble, "[1 2; 3 4]", "[2 9; 9 9]", "[0 0; 0 0]"},
    {">=", S::RealLong, "[1 9; 3 4]", "[2 9; 1 9]", "[0 1; 1 0]"},
    {"<=", S::RealDouble, "[1 2; 3 4]", "[2 9; 9 9]", "[1 1; 1 1]"},
    {">=", S::ComplexDouble, "[1+0i 2+0i; 3+0i 4+0i]", "[2+0i 9+0i; 9+0i 9+0i]",
     "[0+1i 0+1i; 0+1i 0+1i]"},
    // A 1 x 1 X is a threshold for ">=" in the real types: no message.
    {">=", S::RealLong, "[1 5 3; 4 2 6]", "[3]", "[0 1 1; 1 0 1]"},
    {">=", S::RealDouble, "[0.5 -1]", "[0.5]", "[1 0]"},
    // The other comparisons, and ">=" in the complex types, read X at every place.
    {">", S::RealLong, "[1 5 3; 4 2 6]", "[3]", "[0 1 1; 1 1 1]",
     std::vector<std::string>(5, kOutOfRange)},
    {">=", S::ComplexDouble, "[1+1i -2+2i]", "[1+1i]", "[1+1i 0+1i]",
     std::vector<std::string>(2, kOutOfRange)},
    // A larger X is read only over Y's size.
    {"<", S::RealLong, "[1 2; 3 4]", "[2 2 0; 2 2 0; 0 0 0]", "[1 0; 0 0]"},
    // X of another type: the reader's message at every read, each read as 0.
    {"==", S::RealLong, "[1 0]", "[1 0]", "[0 1]",
     std::vector<std::string>(2, "error: No valid Real Long matrix"), 1, S::RealDouble},
    {">=", S::RealLong, "[1 -1]", "[5]", "[1 0]",
     std::vector<std::string>(2, "error: No valid Real Long matrix"), 1, S::RealDouble},
    {"<", S::ComplexDouble, "[-1-1i]", "[5+5i]", "[1+1i]",
     std::vector<std::string>(2, "error: No valid Complex Double matrix"), 1, S::ComplexLong},
};

class ComparisonCases : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(ComparisonCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ComparisonCases, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tnw::test
