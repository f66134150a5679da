#include "components/functions/FunctionTable.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

using S = Slot;

const FunctionCase kCases[] = {
    {"Sine", S::RealDouble, "[0 1.5707963267948966]", "", "[0 1]"},
    {"Sine", S::RealDouble, "[1 2; 3 4; 5 6]", "",
     "[0.8414709848078965 0.9092974268256817; 0.1411200080598672 -0.7568024953079282; "
     "-0.9589242746631385 -0.27941549819892586]"},
    {"Sine", S::RealLong, "[1 2 -2]", "", "[0 0 0]"},
    {"Sine", S::ComplexDouble, "[0+1i]", "", "[0+1.1752011936438014i]"},
    {"Sine", S::ComplexLong, "[2+1i]", "", "[1+0i]"},
    // Parts between 2^31 and 2^32 wrap to that value minus 2^32.
    {"Sine", S::ComplexLong, "[1+23i]", "", "[-194982620-1662397410i]"},
};

class Trigonometric : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Trigonometric, ElementValuesAndMessages) {
    EXPECT_EQ(RunCase(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Table, Trigonometric, ::testing::ValuesIn(kCases));

} // namespace
} // namespace tnw::test
