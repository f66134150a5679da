/*
 * Checks the text in which results are shown: at most four significant digits for doubles and both
 * complex types, eight for real long values, with an exponent form when plain digits will not do.
 * Each test runs a table of values through one formatter, and the last one drives FormatGeneral
 * directly with a chosen digit count.
 */
#include "core/ResultFormat.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tnw;

// The form is picked after rounding: 9999.7 becomes 10000 and so 1E4, while 0.0000099996 becomes
// 0.00001 and stays plain. Halves go away from zero, so 1234.5 gives 1235. A size of 1e-12 or less
// shows as 0, without a sign.
TEST(ResultFormat, RealDoubleFourSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.14159, "3.142"},
        {2.5, "2.5"},
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-7, "-7"},
        {10, "10"},
        {100.5, "100.5"},
        {1234, "1234"},
        {1234.4, "1234"},
        {1234.6, "1235"},
        {1234.5, "1235"},
        {-1234.5, "-1235"},
        {9999, "9999"},
        {9999.4, "9999"},
        {9999.7, "1E4"},
        {-9999.7, "-1E4"},
        {10000, "1E4"},
        {12345, "1.235E4"},
        {123456, "1.235E5"},
        {1e100, "1E100"},
        {0.1, "0.1"},
        {0.00001, "0.00001"},
        {0.0000123456, "0.00001235"},
        {0.000009, "9E-6"},
        {0.0000099996, "0.00001"},
        {1e-11, "1E-11"},
        {-1e-11, "-1E-11"},
        {1e-13, "0"},
        {-1e-13, "0"},
        {1e-12, "0"},
        {1.5e-12, "1.5E-12"},
        {0.333333, "0.3333"},
        {-2.25, "-2.25"},
        {1e-300, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatRealDouble(c.value), c.text);
    }
    EXPECT_EQ(FormatRealDouble(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatRealDouble(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatRealDouble(-std::numeric_limits<double>::infinity()), "-INF");
}

// The limit is on digits: 99999999 has eight and is plain, while 123456789 has nine and is rounded
// to eight.
TEST(ResultFormat, RealLongPlainUpToEightDigits) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {123456, "123456"},
        {-5, "-5"},
        {12345678, "12345678"},
        {99999999, "99999999"},
        {-99999999, "-99999999"},
        {100000000, "1E8"},
        {123456789, "1.2345679E8"},
        {2147483647, "2.1474836E9"},
        {min, "-2.1474836E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatRealLong(c.value), c.text);
    }
}

// Only an imaginary part still above zero after the cut to 0 gets a plus, so 1e-13 gives "-i 0".
TEST(ResultFormat, ComplexSignFollowsImaginaryPart) {
    const struct {
        double re, im;
        const char* text;
    } cases[] = {
        {1.5, 2, "1.5 +i 2"},
        {3, -0.25, "3 -i 0.25"},
        {4, 0, "4 -i 0"},
        {4, -1e-13, "4 -i 0"},
        {4, 1e-13, "4 -i 0"},
        {1e-13, 1, "0 +i 1"},
        {-1, -1e-11, "-1 -i 1E-11"},
        {123456, 9999.7, "1.235E5 +i 1E4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatComplexDouble(c.re, c.im), c.text);
    }
}

// 12345 is shortened here, although FormatRealLong would write it in full. The row with min needs
// a magnitude of 2147483648, which a 32-bit value cannot hold.
TEST(ResultFormat, ComplexLongUsesTheFourDigitForm) {
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t re, im;
        const char* text;
    } cases[] = {
        {1, 2, "1 +i 2"},
        {7, -2, "7 -i 2"},
        {0, 0, "0 -i 0"},
        {12345, 1, "1.235E4 +i 1"},
        {9999, -10000, "9999 -i 1E4"},
        {min, min, "-2.147E9 -i 2.147E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatComplexLong(c.re, c.im), c.text);
    }
}

// 9.5 at one digit rounds to 10, which no longer fits one digit, hence 1E1.
TEST(ResultFormat, GeneralFormRoundsOnceToTheDigits) {
    EXPECT_EQ(FormatGeneral(0.5, 1), "0.5");
    EXPECT_EQ(FormatGeneral(9.5, 1), "1E1");
    EXPECT_EQ(FormatGeneral(99999999.6, 8), "1E8");
    EXPECT_EQ(FormatGeneral(1.0 / 3, 8), "0.33333333");
}
