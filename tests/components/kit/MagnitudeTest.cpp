#include "components/kit/Magnitude.h"

#include <gtest/gtest.h>

namespace tnw {
namespace {

TEST(Magnitude, DoublePartsGiveTheRootOfTheSumOfSquares) {
    EXPECT_EQ(Magnitude(3.0, 4.0), 5.0);
    EXPECT_EQ(Magnitude(-3.0, 0.0), 3.0);
    EXPECT_EQ(Magnitude(0.0, 0.0), 0.0);
}

// Sums beyond 32 bits, and beyond the doubles' 53 bits, still give the true truncated root.
TEST(Magnitude, LongPartsGiveTheTruncatedRootOfTheWholeSum) {
    struct Case {
        std::int32_t re, im;
        std::int64_t magnitude;
    };
    const Case cases[] = {
        {3, 4, 5},
        {1, 1, 1},
        {-5, 0, 5},
        {0, 0, 0},
        {65536, 0, 65536},                // the sum wraps to 0 in 32 bits
        {46341, 46341, 65536},            // wraps to a small value in 32 bits
        {-2147483647 - 1, 0, 2147483648}, // no 32-bit magnitude
        {-2147483647 - 1, -2147483647 - 1, 3037000499},
        {2147483647, 2039895374, 2961901272}, // the double root rounds up to 2961901273
    };
    for (const Case& c : cases)
        EXPECT_EQ(Magnitude(c.re, c.im), c.magnitude) << c.re << " " << c.im;
}

} // namespace
} // namespace tnw
