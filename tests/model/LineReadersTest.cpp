/*
 * Checks the readers that take a text stream one line at a time, as a string, an integer or a
 * floating-point number. Position alone decides what a line means, so calls must follow the order
 * of the lines, with SkipLine passing over labels. Text that does not convert throws, while a
 * string read past the end just gives an empty string.
 */
#include "model/LineReaders.h"
#include "core/Report.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tnw;

namespace {

TEST(LineReaders, LineEndsWithOrWithoutCarriageReturn) {
    std::istringstream crlf("2.5\r\n7\n"), lf("2.5\n");
    EXPECT_DOUBLE_EQ(LineReaders::ReadDouble(crlf), 2.5);
    EXPECT_EQ(LineReaders::ReadInt(crlf), 7);
    EXPECT_DOUBLE_EQ(LineReaders::ReadDouble(lf), 2.5);
}

TEST(LineReaders, LabelsAreSkippedUncompared) {
    std::istringstream in("anything at all\r\n12\r\nRows\r\n-3\r\n");
    LineReaders::SkipLine(in);
    EXPECT_EQ(LineReaders::ReadInt(in), 12);
    LineReaders::SkipLine(in);
    EXPECT_EQ(LineReaders::ReadInt(in), -3);
}

// Long lines are taken whole, so nothing after them is read out of step.
TEST(LineReaders, LinesOfAnyLengthAreReadWhole) {
    const std::string longLine(5000, 'a');
    std::istringstream in(longLine + "\r\n" + std::string(40, '0') + "42\r\nlabel\r\n" + "1." +
                          std::string(60, '0') + "\r\nnext\r\n");
    EXPECT_EQ(LineReaders::ReadString(in), longLine);
    EXPECT_EQ(LineReaders::ReadInt(in), 42);
    LineReaders::SkipLine(in);
    EXPECT_DOUBLE_EQ(LineReaders::ReadDouble(in), 1.0);
    EXPECT_EQ(LineReaders::ReadString(in), "next");
}

// A number line converts only when the whole line is one number; integers only within 32 bits.
TEST(LineReaders, NumberLinesMustBeOneWholeNumber) {
    // 2147483648 and -2147483649 lie one step outside the 32-bit range. The others begin with a
    // valid integer, such as 3 in "3.5", which must not be accepted alone.
    for (const char* text : {"3.5", "12abc", "0x10", "2147483648", "-2147483649", "1 2", "1,5"}) {
        std::istringstream in(std::string(text) + "\r\n");
        EXPECT_THROW(LineReaders::ReadInt(in), ConversionError) << text;
    }
    for (const char* text : {"1.5x", "0x1p3", "1,5", "--1", "e5"}) {
        // "0x1p3" is 8 in C's hexadecimal notation, but only decimal forms count here; "e5" has an
        // exponent without digits before it.
        std::istringstream in(std::string(text) + "\r\n");
        EXPECT_THROW(LineReaders::ReadDouble(in), ConversionError) << text;
    }
    std::istringstream in("2147483647\r\n-2147483648\n+7\r\n-1.5e-3\r\n");
    EXPECT_EQ(LineReaders::ReadInt(in), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
    // literal would give a wider type.
    EXPECT_EQ(LineReaders::ReadInt(in), -2147483647 - 1);
    EXPECT_EQ(LineReaders::ReadInt(in), 7);
    EXPECT_DOUBLE_EQ(LineReaders::ReadDouble(in), -1.5e-3);
}

TEST(LineReaders, PastTheEndEveryLineIsEmpty) {
    std::istringstream in("only\n");
    EXPECT_EQ(LineReaders::ReadString(in), "only");
    // An empty result does not tell the end of input from an empty line.
    EXPECT_EQ(LineReaders::ReadString(in), "");
    EXPECT_EQ(LineReaders::ReadString(in), "");
    EXPECT_THROW(LineReaders::ReadInt(in), ConversionError);
    EXPECT_THROW(LineReaders::ReadDouble(in), ConversionError);
}

TEST(LineReaders, TextThatIsNotANumberFails) {
    std::istringstream in("abc\n\n3.5\n");
    EXPECT_THROW(LineReaders::ReadInt(in), ConversionError);
    EXPECT_THROW(LineReaders::ReadDouble(in), ConversionError); // the empty line
    EXPECT_THROW(LineReaders::ReadInt(in), ConversionError);    // not a whole number
}

} // namespace
