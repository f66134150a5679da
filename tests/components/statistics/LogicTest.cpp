#include "components/statistics/StatisticsTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

const std::string kSizes = "error: Matrix sizes must be equal";

// Every kind in every slot: V = [0 0 1 -2] and A = [0 3 0 4], as complex V = [0+1i 2+0i] and
// A = [0+0i 3+4i], tested part by part.
TEST(Logic, EveryKindInEverySlot) {
    struct Row {
        const char* kind;
        const char* real;
        const char* complex;
    };
    const Row rows[] = {
        {"&", "[0 0 0 1]", "[0+0i 1+0i]"},
        {"|", "[0 1 1 1]", "[0+1i 1+1i]"},
        {"~", "[1 1 0 0]", "[1+0i 0+1i]"},
    };
    for (const Row& r : rows) {
        const bool unary = std::string(r.kind) == "~";
        ExpectInEverySlot(r.kind, {"[0 0 1 -2]", unary ? "" : "[0 3 0 4]", r.real},
                          {"[0+1i 2+0i]", unary ? "" : "[0+0i 3+4i]", r.complex});
    }
}

const SizedCase kCases[] = {
    {{"&", S::RealDouble, "[0 2.5; -1 0]", "[1 1; 0 0]", "[0 1; 0 0]"}},
    {{"|", S::RealDouble, "[0 2.5; -1 0]", "[1 1; 0 0]", "[1 1; 1 0]"}},
    {{"|", S::ComplexLong, "[0+3i]", "[0+0i]", "[0+1i]"}},
    {{"&", S::ComplexLong, "[0+3i]", "[0+0i]", "[0+0i]"}},
    {{"~", S::RealLong, "[0 5; -3 0]", "", "[1 0; 0 1]"}},
    {{"~", S::ComplexDouble, "[0+2i 0+0i]", "", "[1+0i 1+1i]"}},
    // Exact tests against zero.
    {{"~", S::RealDouble, "[0.4 -1e-300 0]", "", "[0 0 1]"}},
    // Sizes that differ: the message once, then A's size; V beyond A is not read.
    {{"&", S::RealDouble, "[1 1 1; 1 0 1]", "[1 1; 1 1]", "[1 1; 1 0]", {kSizes}}, "2x2"},
    // V smaller than A: each read outside V reports and counts as false.
    {{"|",
      S::RealDouble,
      "[1 0; 0 0]",
      "[0 0 5; 0 0 0]",
      "[1 0 1; 0 0 0]",
      {kSizes, kOutOfRange, kOutOfRange}},
     "2x3"},
    {{"|",
      S::ComplexDouble,
      "[1+0i]",
      "[0+0i 0+2i]",
      "[1+0i 0+1i]",
      {kSizes, kOutOfRange, kOutOfRange}},
     "1x2"},
    {{"&", S::RealLong, "[1 1; 1 1; 1 1]", "[1 0; 1 1]", "[1 0; 1 1]", {kSizes}}, "2x2"},
    // A of another type: the reader's message at every read, each read as 0.
    {{"|", S::RealLong, "[0 1]", "[1 1]", "[0 1]",
      std::vector<std::string>(2, "error: No valid Real Long matrix"), 1, S::RealDouble}},
};

class LogicCases : public SizedCases {};

TEST_P(LogicCases, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam().c, GetParam().outSize), "");
}

INSTANTIATE_TEST_SUITE_P(Table, LogicCases, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tnw::test
