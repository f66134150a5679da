/*
 * Tests the constant component, a source that holds one matrix for each element type and hands out
 * the one asked for. Values are followed from the setters to the output, and then through two text
 * files: a setup file with the sizes and type flags, and a data file with the elements of the
 * selected type. Opening needs the setup file first, because the data file is read by the size and
 * type it gave. File failures are checked both by return value and by the error recorded.
 */
#include "components/basic/Constant.h"
#include "core/Report.h"
#include "model/Factory.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <utility>

using namespace tnw;
using namespace tnw::test;

namespace {

// Each test starts with an empty recorder, its own directory helper and a 2 x 2 constant.
class ConstantTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    TempDir dir;
    ConstantComp k{"X", 2, 2};
};

TEST_F(ConstantTest, NewConstantIsOnesInEveryType) {
    // Built by kind name and used through the base class, so the factory entry is tested along
    // with the defaults.
    std::unique_ptr<Component> placed = MakeComponent("Constant", "X");
    Component& c = *placed;
    EXPECT_TRUE(c.IsSource);
    EXPECT_EQ(c.GetNumInputs(), 0);
    EXPECT_EQ(c.GetOutPinName(0), "Out");
    EXPECT_EQ(c.ModelName, "Generic");
    EXPECT_EQ(c.LibraryName, "default");
    EXPECT_EQ(c.Description, "This component provides constant matrix, vector, or scalar data. "
                             "The properties dialog provides many options.");
    // A source has no inputs, so the input arguments are null here and in the other evaluations.
    auto rd = c.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    auto rl = c.EvaluateRealLong(5, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    auto cd = c.EvaluateComplexDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    auto cl = c.EvaluateComplexLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    for (std::uint32_t r = 0; r < 2; ++r)
        for (std::uint32_t col = 0; col < 2; ++col) {
            EXPECT_EQ(rd.GetElement(r, col), 1.0);
            EXPECT_EQ(rl.GetElement(r, col), 1);
            EXPECT_EQ(cd.GetReal(r, col), 1.0);
            // A complex one is 1 + 1i: the imaginary part is filled as well.
            EXPECT_EQ(cd.GetImag(r, col), 1.0);
            EXPECT_EQ(cl.GetImag(r, col), 1);
        }
    EXPECT_TRUE(rec.messages.empty());
}

// The value handed to a wire shares the constant's storage until either side writes it; then
// the other keeps its value.
TEST_F(ConstantTest, HandedValueIsSharedUntilWritten) {
    RealMatrix<double> held(3, 2);
    held.Fill(5);
    // Moved in, since held is not used again and would otherwise be another holder of the same
    // storage.
    k.SetValueRealDouble(std::move(held), 3, 2, 0);
    auto out = k.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    // std::as_const picks the read-only access, so that asking for the pointer is not itself a
    // write that ends the sharing.
    EXPECT_EQ(std::as_const(out).Data(), k.Held<RealMatrix<double>>().Data());
    out.SetElement(1, 1, 7);
    EXPECT_EQ(k.Held<RealMatrix<double>>().GetElement(1, 1), 5);
    // Now the other direction: the constant is written while an output still shares its storage,
    // and that output has to keep the 5.
    auto again = k.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    k.Value.Of<RealMatrix<double>>().SetElement(2, 0, 9);
    EXPECT_EQ(again.GetElement(2, 0), 5);
    EXPECT_EQ(k.Held<RealMatrix<double>>().GetElement(2, 0), 9);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ConstantTest, SetValueTakesTheMatrixAndItsSize) {
    RealMatrix<std::int32_t> v(1, 4);
    // Fills 0, 3, 6, 9, so the last element checked below is 9.
    for (std::uint32_t c = 0; c < 4; ++c)
        v.SetElement(0, c, static_cast<std::int32_t>(c) * 3);
    EXPECT_TRUE(k.SetValueRealLong(v, 1, 4, 0));
    EXPECT_EQ(k.GetValueRows(), 1);
    EXPECT_EQ(k.GetValueCols(), 4);
    // Setting a value also resizes the out pin, which began as 2 x 2.
    EXPECT_EQ(k.GetOutPinRows(0), 1);
    EXPECT_EQ(k.GetOutPinCols(0), 4);
    auto out = k.EvaluateRealLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(out.GetElement(0, 3), 9);
    // The constant keeps its own copy.
    v.SetElement(0, 3, 100);
    EXPECT_EQ(
        k.EvaluateRealLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1).GetElement(0, 3), 9);
    EXPECT_EQ(k.Held<RealMatrix<double>>().GetRows(), 2u); // other types untouched
}

TEST_F(ConstantTest, BitsAndSignednessChangeNothing) {
    const std::string before = dir.File("a.sup"), after = dir.File("b.sup");
    k.WriteSetup(before);
    // Both setters report success although they leave the setup text and the value as they were.
    EXPECT_TRUE(k.SetBits(8));
    EXPECT_TRUE(k.SetSigned(true));
    k.WriteSetup(after);
    EXPECT_EQ(TempDir::Read(before), TempDir::Read(after));
    EXPECT_EQ(
        k.EvaluateRealLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1).GetElement(1, 1), 1);
}

TEST_F(ConstantTest, SetupFileHoldsSizesAndType) {
    ConstantComp col("X", 3, 1);
    const std::string file = dir.File("d.X1.sup");
    EXPECT_EQ(col.WriteSetup(file), 1);
    // Each entry is a label line followed by a value line. The flags 1, 0, 1 show that a new
    // constant is real double.
    EXPECT_EQ(TempDir::Read(file), "Rows\r\n3\r\nColumns\r\n1\r\nDoubleType\r\n1\r\nIntegerType\r\n"
                                   "0\r\nRealType\r\n1\r\n");
    // Read back: sizes and type; the held values become ones of that size, and so does the
    // output, which a data file that is not read leaves.
    TempDir::Write(file, "a\n4\nb\n5\nc\n0\nd\n1\ne\n0\n");
    // The labels here are just a to e and the lines end without a carriage return, yet the read
    // succeeds: entries go by position, not by label.
    EXPECT_EQ(k.ReadSetup(file), 1);
    EXPECT_EQ(k.GetValueRows(), 4);
    EXPECT_EQ(k.GetValueCols(), 5);
    EXPECT_FALSE(k.IsDouble);
    EXPECT_TRUE(k.IsLong);
    EXPECT_FALSE(k.IsReal);
    EXPECT_EQ(k.GetOutPinRows(0), 4);
    EXPECT_EQ(k.GetOutPinCols(0), 5);
    EXPECT_EQ(k.Held<ComplexMatrix<std::int32_t>>().GetRows(), 4u);
    // (3, 4) is the last element of a 4 x 5 matrix, so the whole of the new size is filled.
    EXPECT_EQ(k.Held<ComplexMatrix<std::int32_t>>().GetImag(3, 4), 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ConstantTest, SetupFileThatCannotBeOpened) {
    EXPECT_EQ(k.ReadSetup(dir.File("missing.sup")), 0);
    // The directories in this path do not exist, so the file cannot be created.
    EXPECT_EQ(k.WriteSetup(dir.File("no/such/dir.sup")), 0);
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{
                  FileError("Cannot open setup file for read", dir.File("missing.sup")),
                  FileError("Cannot open setup file for write", dir.File("no/such/dir.sup"))}));
}

// Sizes no value could have are refused like an unreadable file, and nothing changes.
TEST_F(ConstantTest, SetupSizesMustBePositiveAndBounded) {
    struct Case {
        const char* rows;
        const char* cols;
        bool accepted;
    };
    // The limit is on the number of elements: 4096 x 4096 and 16777216 x 1 both make 16777216 and
    // pass, and one more is refused. 2147483647 x 2 would wrap to -2 in signed 32 bits, so the
    // check must not be fooled by a product that small.
    for (Case c :
         {Case{"0", "3", false}, Case{"-1", "1", false}, Case{"3", "-2", false},
          Case{"5000", "5000", false}, Case{"2147483647", "2", false}, Case{"4096", "4096", true},
          Case{"16777216", "1", true}, Case{"16777217", "1", false}}) {
        // A new constant for each case, because an accepted case changes the sizes that a refused
        // one must leave alone.
        ConstantComp fresh("X", 2, 2);
        rec.Clear();
        const std::string file = dir.File("s.sup");
        // The flags ask for real long, the opposite of the default double, so the type shows
        // whether the file was applied.
        TempDir::Write(file, std::string("Rows\r\n") + c.rows + "\r\nColumns\r\n" + c.cols +
                                 "\r\nDoubleType\r\n0\r\nIntegerType\r\n1\r\nRealType\r\n1\r\n");
        EXPECT_EQ(fresh.ReadSetup(file), c.accepted ? 1 : 0) << c.rows << "x" << c.cols;
        if (c.accepted) {
            EXPECT_TRUE(rec.messages.empty());
            EXPECT_TRUE(fresh.IsLong);
        } else {
            EXPECT_EQ(rec.Errors(),
                      std::vector<std::string>{FileError("Cannot open setup file for read", file)});
            // A refusal is complete: neither the sizes nor the type may be taken from the file.
            EXPECT_EQ(fresh.GetValueRows(), 2);
            EXPECT_EQ(fresh.GetValueCols(), 2);
            EXPECT_TRUE(fresh.IsDouble);
        }
    }
}

TEST_F(ConstantTest, SetupValueThatIsNotANumberAbandonsTheRead) {
    const std::string file = dir.File("bad.sup");
    TempDir::Write(file, "Rows\r\n3\r\nColumns\r\nthree\r\n");
    EXPECT_THROW(k.ReadSetup(file), ConversionError);
    // The row count 3 was read before the bad entry, yet it has not been stored.
    EXPECT_EQ(k.GetValueRows(), 2);
}

} // namespace

namespace {

// Adds nothing to the fixture; it only gives the data file tests a suite name of their own.
class ConstantDataTest : public ConstantTest {};

TEST_F(ConstantDataTest, RealDoubleColumnRoundTrip) {
    ConstantComp col("X", 3, 1);
    RealMatrix<double> v(3, 1);
    v.SetElement(0, 0, 1.5);
    v.SetElement(1, 0, -2);
    v.SetElement(2, 0, 0.1);
    col.SetValueRealDouble(v, 3, 1, 0);
    const std::string setup = dir.File("d.X1.sup"), data = dir.File("d.X1.dat");
    col.WriteSetup(setup);
    EXPECT_EQ(col.WriteData(data), 1);
    // A tab follows every element, the last of a row included, and each row ends with a carriage
    // return and a line feed.
    EXPECT_EQ(TempDir::Read(data), "1.5\t\r\n-2\t\r\n0.1\t\r\n");

    // Opening: setup first, then data; the other types hold ones of the same size.
    ConstantComp opened("X", 2, 2);
    EXPECT_EQ(opened.ReadSetup(setup), 1);
    EXPECT_EQ(opened.ReadData(data), 1);
    EXPECT_EQ(opened.GetOutPinRows(0), 3);
    EXPECT_EQ(opened.GetOutPinCols(0), 1);
    auto rd = opened.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(rd.GetElement(1, 0), -2);
    // Compared exactly: 0.1 must come back as the same double after passing through text.
    EXPECT_EQ(rd.GetElement(2, 0), 0.1);
    auto cl = opened.Held<ComplexMatrix<std::int32_t>>();
    EXPECT_EQ(cl.GetRows(), 3u);
    EXPECT_EQ(cl.GetImag(2, 0), 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ConstantDataTest, EachTypeRoundTrips) {
    struct Type {
        bool isDouble, isReal;
    };
    for (Type t : {Type{true, true}, Type{false, true}, Type{true, false}, Type{false, false}}) {
        ConstantComp a("X", 2, 3);
        // The flags choose which held matrix is written. IsDouble and IsLong are separate fields,
        // so they have to be set as opposites by hand.
        a.IsDouble = t.isDouble;
        a.IsLong = !t.isDouble;
        a.IsReal = t.isReal;
        // Three types get a value of their own in every pass, so writing the wrong one would show
        // after reading back.
        ComplexMatrix<double> cd(2, 3);
        cd.SetElement(1, 2, 2.5, -0.25);
        a.SetValueComplexDouble(cd, 2, 3, 0);
        ComplexMatrix<std::int32_t> cl(2, 3);
        cl.SetElement(1, 2, 7, -9);
        a.SetValueComplexLong(cl, 2, 3, 0);
        RealMatrix<std::int32_t> rl(2, 3);
        rl.SetElement(1, 2, -4);
        a.SetValueRealLong(rl, 2, 3, 0);
        const std::string setup = dir.File("t.sup"), data = dir.File("t.dat");
        a.WriteSetup(setup);
        a.WriteData(data);
        ConstantComp b("X", 1, 1);
        b.ReadSetup(setup);
        b.ReadData(data);
        if (t.isReal && !t.isDouble) {
            EXPECT_EQ(b.Held<RealMatrix<std::int32_t>>().GetElement(1, 2), -4);
        } else if (t.isReal) {
            // No real double value was set above, so the file carries the ones the constant was
            // made with.
            EXPECT_EQ(b.Held<RealMatrix<double>>().GetElement(1, 2), 1.0);
        } else if (t.isDouble) {
            EXPECT_EQ(b.Held<ComplexMatrix<double>>().GetImag(1, 2), -0.25);
        } else {
            EXPECT_EQ(b.Held<ComplexMatrix<std::int32_t>>().GetImag(1, 2), -9);
        }
        EXPECT_EQ(b.GetOutPinCols(0), 3);
    }
    EXPECT_TRUE(rec.messages.empty());
}

// A missing data file leaves the held values and the output of the size the setup file gave.
TEST_F(ConstantDataTest, MissingDataFile) {
    const std::string setup = dir.File("m.sup");
    ConstantComp("X", 3, 1).WriteSetup(setup);
    k.ReadSetup(setup);
    // Unlike ReadSetup, this returns 1 even when the file cannot be opened; only the recorded
    // error tells of the failure.
    EXPECT_EQ(k.ReadData(dir.File("m.dat")), 1);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{
                                FileError("Cannot open data file for read", dir.File("m.dat"))});
    EXPECT_EQ(k.GetOutPinRows(0), 3);
    EXPECT_EQ(k.Held<RealMatrix<double>>().GetRows(), 3u);
    EXPECT_EQ(k.Held<RealMatrix<double>>().GetColumns(), 1u);
    rec.Clear();
    // Writing follows the same rule: 1 is returned and the error is recorded.
    EXPECT_EQ(k.WriteData(dir.File("no/dir.dat")), 1);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open data file for write",
                                                               dir.File("no/dir.dat"))});
}

// What Save writes reopens: the sizes saved are those of the value saved, also after a data
// file that was not read.
TEST_F(ConstantDataTest, SavedSizesAreThoseOfTheSavedValue) {
    const std::string setup = dir.File("m.sup");
    ConstantComp("X", 3, 3).WriteSetup(setup);
    // One pass saves straight after the setup file, the other after a data file that could not be
    // opened.
    for (bool dataRead : {false, true}) {
        ConstantComp opened("X", 2, 2);
        opened.ReadSetup(setup);
        if (dataRead) opened.ReadData(dir.File("missing.dat"));
        const std::string copySetup = dir.File("c.sup"), copyData = dir.File("c.dat");
        opened.WriteSetup(copySetup);
        opened.WriteData(copyData);
        // The first 21 characters are the two size entries: 6 + 3 for the rows and 9 + 3 for the
        // columns.
        EXPECT_EQ(TempDir::Read(copySetup).substr(0, 21), "Rows\r\n3\r\nColumns\r\n3\r\n");

        // Drops the error that the missing data file left, so that only the reopening is judged.
        rec.Clear();
        ConstantComp copy("X", 1, 1);
        EXPECT_EQ(copy.ReadSetup(copySetup), 1);
        // If the saved sizes were larger than the saved value, the numbers would run out and the
        // read would throw.
        EXPECT_NO_THROW(copy.ReadData(copyData));
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(rec.messages.empty()) << rec.messages.front();
        EXPECT_EQ(copy.GetOutPinRows(0), 3);
        EXPECT_EQ(copy.Held<RealMatrix<double>>().GetElement(2, 2), 1.0);
    }
}

TEST_F(ConstantDataTest, ShortDataFileAbandonsTheRead) {
    const std::string data = dir.File("short.dat");
    // Two numbers for a constant of 2 x 2, which needs four.
    TempDir::Write(data, "1\t2\t\r\n");
    EXPECT_THROW(k.ReadData(data), ConversionError);
}

} // namespace
