#include "components/kit/HeldValues.h"
#include "components/basic/Constant.h"
#include "support/KindTestSupport.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tnw;
using test::RecordingReporter;
using test::TempDir;

namespace {

// Ones are made for a type only when it is read; until then the slot holds nothing.
TEST(HeldValuesTest, OnesOfATypeAreMadeWhenItIsFirstRead) {
    RecordingReporter rec;
    HeldValues held;
    held.GiveOnes(3, 2);
    EXPECT_FALSE(held.Made<RealDouble>() || held.Made<RealLong>() || held.Made<ComplexDouble>() ||
                 held.Made<ComplexLong>());
    EXPECT_EQ(held.RowsOf<ComplexLong>(), 3u);
    EXPECT_EQ(held.ColumnsOf<ComplexLong>(), 2u);
    EXPECT_FALSE(held.Made<ComplexLong>());

    const ComplexDouble& ones = held.Of<ComplexDouble>();
    EXPECT_TRUE(held.Made<ComplexDouble>());
    EXPECT_FALSE(held.Made<RealDouble>());
    ASSERT_EQ(ones.GetRows(), 3u);
    for (std::uint32_t r = 0; r < 3; ++r)
        for (std::uint32_t c = 0; c < 2; ++c) {
            EXPECT_EQ(ones.GetReal(r, c), 1.0);
            EXPECT_EQ(ones.GetImag(r, c), 1.0);
        }
    RealLong value(1, 4);
    held.Take(value);
    EXPECT_TRUE(held.Made<RealLong>());
    EXPECT_EQ(held.Of<RealLong>().GetColumns(), 4u);
    EXPECT_TRUE(rec.messages.empty());
}

// A size no matrix can have gives every type's messages at once, in the order of the types.
TEST(HeldValuesTest, OnesOfAnImpossibleSizeReportAtOnce) {
    RecordingReporter rec;
    HeldValues held;
    held.GiveOnes(0, 2);
    EXPECT_EQ(
        rec.Errors(),
        (std::vector<std::string>{
            "error: Number of Rows or Columns was negative", "error: Cannot fill Real Matrix",
            "error: Number of Rows or Columns was negative", "error: Cannot fill Real Matrix",
            "error: Number of Rows or Columns was negative", "error: Cannot fill Complex Matrix",
            "error: Number of Rows or Columns was negative", "error: Cannot fill Complex Matrix"}));
}

// A constant read from its files holds its own type only; the others still read as ones of the
// data file's size, and a save writes what it read.
TEST(HeldValuesTest, AConstantReadFromItsFilesHoldsItsOwnTypeOnly) {
    RecordingReporter rec;
    TempDir dir;
    const std::string data = dir.Put("d.X1.dat", "1\t2\t\r\n3\t4\t\r\n5\t6\t\r\n");
    ConstantComp k("X1", 2, 2);
    k.ValueRows = 3;
    k.ValueCols = 2;
    EXPECT_EQ(k.ReadData(data), 1);
    EXPECT_TRUE(k.Value.Made<RealDouble>());
    EXPECT_FALSE(k.Value.Made<RealLong>() || k.Value.Made<ComplexDouble>() ||
                 k.Value.Made<ComplexLong>());
    EXPECT_EQ(k.WriteData(dir.File("again.dat")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("again.dat")), TempDir::Read(data));
    EXPECT_FALSE(k.Value.Made<ComplexLong>());
    EXPECT_EQ(k.Held<ComplexLong>().GetRows(), 3u);
    EXPECT_EQ(k.Held<ComplexLong>().GetImag(2, 1), 1);
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
