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

TEST(LineReaders, StringLinesTakeAtMost131Characters) {
    const std::string longLine(140, 'a');
    std::istringstream in(longLine + "\r\nnext\r\n");
    EXPECT_EQ(LineReaders::ReadString(in), std::string(131, 'a'));
    EXPECT_EQ(LineReaders::ReadString(in), std::string(9, 'a'));
    EXPECT_EQ(LineReaders::ReadString(in), "next");
    std::istringstream exact(std::string(131, 'b') + "\r\nnext\r\n");
    EXPECT_EQ(LineReaders::ReadString(exact), std::string(131, 'b'));
    EXPECT_EQ(LineReaders::ReadString(exact), ""); // the line end left over
    EXPECT_EQ(LineReaders::ReadString(exact), "next");
}

// An integer line of 15 or more characters leaves its end to the next read, so the label skip
// takes it and every later value is read one line late.
TEST(LineReaders, FourteenDigitsStillFitButFifteenDoNot) {
    std::istringstream ok("00000000000042\r\nlabel\r\n7\r\n");
    EXPECT_EQ(LineReaders::ReadInt(ok), 42);
    LineReaders::SkipLine(ok);
    EXPECT_EQ(LineReaders::ReadInt(ok), 7);

    std::istringstream shifted("000000000000042\r\nlabel\r\n7\r\n");
    EXPECT_EQ(LineReaders::ReadInt(shifted), 42);
    LineReaders::SkipLine(shifted);                               // takes the left-over line end
    EXPECT_THROW(LineReaders::ReadInt(shifted), ConversionError); // reads "label"
}

TEST(LineReaders, DoubleLinesTakeAtMost31Characters) {
    std::istringstream in("1.00000000000000000000000000000\r\n"); // 31 characters
    EXPECT_DOUBLE_EQ(LineReaders::ReadDouble(in), 1.0);
    EXPECT_EQ(LineReaders::ReadString(in), "");
}

TEST(LineReaders, PastTheEndEveryLineIsEmpty) {
    std::istringstream in("only\n");
    EXPECT_EQ(LineReaders::ReadString(in), "only");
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
