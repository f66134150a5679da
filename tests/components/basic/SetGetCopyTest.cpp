/*
 * Tests three components that work on positions in a matrix: one replaces an element, one extracts
 * an element and one copies a block into a second matrix. The typed tests set the public position
 * fields, run the component on wires from the fixture and compare the result and the messages,
 * with much attention to positions outside the matrix and near the 32-bit limits. The later tests
 * cover the setup files that store those fields, where a missing file is handled differently from
 * a malformed one.
 */
#include "support/KindTestSupport.h"

#include "components/basic/Copy.h"
#include "components/basic/Get.h"
#include "components/basic/Set.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tnw::test {
namespace {

// The wire makers return a new wire for each call, so a test can ask for the same matrix
// repeatedly without sharing it.
template <typename M> class SetGetCopy : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
    Wire* Scalar(double v) { return wires.Add(Mat<M>(1, 1, {v})); }
    // The element at row r and column c is 3r + c + 1, which makes it easy to tell where a value
    // in a result came from.
    Wire* In1() { return wires.Add(Mat<M>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})); }
    Wire* Zeros() { return wires.Add(Mat<M>(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0})); }
    // The word that the messages about illegal elements use for the type under test.
    static std::string Word() { return IsComplexMatrix<M> ? "Complex" : "Real"; }
};
TYPED_TEST_SUITE(SetGetCopy, AllMatrixTypes);

TYPED_TEST(SetGetCopy, SetReplacesTheChosenElement) {
    using M = TypeParam;
    SetComp set("X", 2, 2);
    // Positions count from 0: row 1, column 2 is the sixth element, so the 6 becomes 7.
    set.Row = 1;
    set.Column = 2;
    // The value comes on the first wire and the matrix on the second; the output takes the size of
    // the second.
    EXPECT_EQ(Text(Solve<M>(set, {this->Scalar(7), this->In1()})),
              Expect<M>(3, 3, {1, 2, 3, 4, 5, 7, 7, 8, 9}));
    EXPECT_EQ(OutSize(set), "3x3");
    // Only element (0, 0) of In1 is used.
    EXPECT_EQ(Text(Solve<M>(set, {this->wires.Add(Mat<M>(2, 2, {-4, 1, 1, 1})), this->In1()})),
              Expect<M>(3, 3, {1, 2, 3, 4, 5, -4, 7, 8, 9}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(SetGetCopy, SetOutsideTheMatrixReturnsItUnchanged) {
    using M = TypeParam;
    SetComp set("X", 2, 2);
    struct Case {
        std::int32_t row, col;
        std::string message;
    };
    // Row 3 is the first one past the end. A row of -1 gets a different message from the smallest
    // 32-bit integer, so the two negative cases are not interchangeable. That integer is written
    // as a subtraction because 2147483648 on its own does not fit in an int.
    const Case cases[] = {
        {3, 0, "Attempt to access an element not in the range"},
        {0, 2147483647, "Attempt to access an element not in the range"},
        {-1, 0, this->Word() + " Matrix element cannot be set"},
        {-2147483647 - 1, 0, "Attempt to access an element not in the range"},
    };
    for (const Case& c : cases) {
        this->rec.Clear();
        set.Row = c.row;
        set.Column = c.col;
        // An element that cannot be set leaves the matrix as it came, so a wrong position costs a
        // message but no data.
        EXPECT_EQ(Text(Solve<M>(set, {this->Scalar(7), this->In1()})),
                  Expect<M>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(this->rec.Errors(), Errors({c.message.c_str()}));
    }
}

TYPED_TEST(SetGetCopy, GetReturnsOneElement) {
    using M = TypeParam;
    GetComp get("X", 2, 2);
    // A new component points at row 0, column 0, hence the 1.
    EXPECT_EQ(Text(Solve<M>(get, {this->In1()})), Expect<M>(1, 1, {1}));
    EXPECT_EQ(OutSize(get), "1x1");
    // Row 2, column 1 holds 3 * 2 + 1 + 1 = 8.
    get.Row = 2;
    get.Column = 1;
    EXPECT_EQ(Text(Solve<M>(get, {this->In1()})), Expect<M>(1, 1, {8}));
    EXPECT_TRUE(this->rec.Errors().empty());

    // Out of range: one message per part read, and 0.
    const int parts = IsComplexMatrix<M> ? 2 : 1;
    // Row 3 is one past the end. A complex element is read as two parts, so the same message is
    // expected twice there and once for real types.
    get.Row = 3;
    EXPECT_EQ(Text(Solve<M>(get, {this->In1()})), Expect<M>(1, 1, {0}));
    EXPECT_EQ(
        this->rec.Errors(),
        std::vector<std::string>(parts, "error: Attempt to access an element not in the range"));
    this->rec.Clear();
    // A negative row has its own wording, which names the kind of matrix.
    get.Row = -1;
    EXPECT_EQ(Text(Solve<M>(get, {this->In1()})), Expect<M>(1, 1, {0}));
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(parts, "error: Cannot get Illegal " + this->Word() +
                                                  " Matrix element"));
}

TYPED_TEST(SetGetCopy, CopyWritesTheSourceBlockAtTargetStartPlusSourceIndex) {
    using M = TypeParam;
    // The positions stand in the order in which the loop assigns them: source start row and
    // column, source end row and column, then target start row and column.
    struct Case {
        std::int32_t ssr, ssc, ser, sec, tsr, tsc;
        std::initializer_list<double> out;
    };
    // Ends are inclusive, and each element goes to the target start plus its index in the source,
    // not its index within the block. In the second case the 5 at (1, 1) moves to (2, 2). In the
    // fifth, row 2 plus a start of -2 gives row 0, so 7, 8, 9 land on top.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0, 1, 1, 1, 1, {0, 0, 0, 0, 1, 2, 0, 4, 5}},
        // Lands at the source's own positions when the target starts at 0.
        {1, 1, 2, 2, 0, 0, {0, 0, 0, 0, 5, 6, 0, 8, 9}},
        {0, 0, 2, 2, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 0, 2, 2, -2, 0, {7, 8, 9, 0, 0, 0, 0, 0, 0}},
        // Ends below starts copy nothing.
        {1, 0, 0, 2, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 2, 2, 1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // One component serves all cases because each pass sets all six positions. The target end
    // fields stay at their starting values and do not limit the block, as the full 3 x 3 copy
    // shows.
    CopyComp copy("X", 2, 2);
    for (const Case& c : cases) {
        copy.SourceStartRow = c.ssr;
        copy.SourceStartColumn = c.ssc;
        copy.SourceEndRow = c.ser;
        copy.SourceEndColumn = c.sec;
        copy.TargetStartRow = c.tsr;
        copy.TargetStartColumn = c.tsc;
        // A new zero matrix for each case keeps earlier copies out of the result.
        EXPECT_EQ(Text(Solve<M>(copy, {this->In1(), this->Zeros()})), Text(Mat<M>(3, 3, c.out)));
        EXPECT_EQ(OutSize(copy), "3x3");
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(SetGetCopy, CopyReportsEachElementOutsideEitherMatrix) {
    using M = TypeParam;
    const int parts = IsComplexMatrix<M> ? 2 : 1;
    CopyComp copy("X", 2, 2);
    // Source rows 2 and 3 of a 3-row In1, written one row down: row 2 lands at 3 (outside),
    // row 3 reads as 0 and lands outside too.
    copy.SourceStartRow = 2;
    copy.SourceEndRow = 3;
    // With a target start of 0 a row keeps its number: source row 2 is written to row 2, which
    // gives the 7 at the bottom, and row 3 lies outside both matrices.
    copy.TargetStartRow = 0;
    copy.SourceEndColumn = 0;
    Wire* small = this->wires.Add(Mat<M>(3, 1, {0, 0, 0}));
    EXPECT_EQ(Text(Solve<M>(copy, {this->In1(), small})), Expect<M>(3, 1, {0, 0, 7}));
    // Reading row 3 gives one message for each part, and writing it gives one more: two messages
    // for real types and three for complex ones.
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(parts + 1,
                                       "error: Attempt to access an element not in the range"));
    // Target positions beyond 32 bits are outside, never wrapped back into the matrix.
    this->rec.Clear();
    // Source row 1 exists, so only the write is reported. Its target is 1 + 2147483647 =
    // 2147483648, which 32-bit arithmetic would turn into a negative row.
    copy.SourceStartRow = copy.SourceEndRow = 1;
    copy.TargetStartRow = 2147483647;
    // The 7 from the first copy is absent, so the component worked on its own copy and left the
    // wire unchanged.
    EXPECT_EQ(Text(Solve<M>(copy, {this->In1(), small})), Expect<M>(3, 1, {0, 0, 0}));
    EXPECT_EQ(this->rec.Errors(), Errors({"Attempt to access an element not in the range"}));
}

// An end of 2147483647 would make a 32-bit loop counter overflow; an abort ends both loops.
TYPED_TEST(SetGetCopy, CopyEndsAtTheLargestEndAndAtOnceOnAbort) {
    using M = TypeParam;
    CopyComp copy("X", 2, 2);
    // Start equals end, so exactly one element is visited and the loop must stop after the largest
    // value a 32-bit integer can hold.
    copy.SourceStartRow = copy.SourceEndRow = 2147483647;
    copy.SourceStartColumn = copy.SourceEndColumn = 2147483647;
    // The smallest 32-bit integer as target start gives 2147483647 - 2147483648 = -1, which is
    // outside, so the target stays zero.
    copy.TargetStartRow = copy.TargetStartColumn = -2147483647 - 1;
    EXPECT_EQ(Text(Solve<M>(copy, {this->In1(), this->Zeros()})),
              Expect<M>(3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}));

    this->rec.Clear();
    // Makes the reporter answer the first error with Cancel. The messages of the part above are
    // cleared beforehand because they are not what is being counted.
    this->rec.cancelErrorNumbers = {1};
    // The source ends are still 2147483647, so without the abort the loops would go on for
    // billions of elements.
    copy.SourceStartRow = copy.SourceStartColumn = 0;
    copy.TargetStartRow = copy.TargetStartColumn = 0;
    // The lambda limits the RunScope to this single evaluation; the result is produced before the
    // scope ends.
    const M out = [&] {
        RunScope run;
        return Solve<M>(copy, {this->In1(), this->Zeros()});
    }();
    // Row 0 was copied up to the first element outside In1, where Cancel was pressed.
    EXPECT_EQ(Text(out), Expect<M>(3, 3, {1, 2, 3, 0, 0, 0, 0, 0, 0}));
    // Exactly one error, even for complex types: after the cancel neither the second part nor the
    // write adds another.
    EXPECT_EQ(this->rec.Errors().size(), 1u);
}

TEST(SetGetCopyNames, GetCarriesTheComponentNameOfSet) {
    GetComp get("X", 2, 2);
    // ComponentName cannot be used to tell the two components apart.
    EXPECT_EQ(get.ComponentName, "Set");
    EXPECT_EQ(get.ModelName, "Set");
}

// ---- Setup files

std::string ReadAll(const std::string& path) {
    // Binary mode, because the expected texts spell out "\r\n".
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class SetupFiles : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto& p : paths)
            std::remove(p.c_str());
    }
    // Remembers the path for TearDown. Repeated calls with one name give the same path, which the
    // missing file test relies on.
    std::string Path(const std::string& name) {
        paths.push_back(
            (std::filesystem::temp_directory_path() / ("tnw_setgetcopy_" + name)).string());
        return paths.back();
    }
    RecordingReporter rec;
    std::vector<std::string> paths;
};

TEST_F(SetupFiles, SetAndGetWriteRowAndColumn) {
    SetComp set("X", 2, 2);
    set.Row = 4;
    set.Column = -2;
    GetComp get("X", 2, 2);
    // The largest 32-bit integer has to survive the trip through text.
    get.Row = 2147483647;
    get.Column = 0;
    const std::string a = Path("set.sup");
    const std::string b = Path("get.sup");
    EXPECT_EQ(set.WriteSetup(a), 1);
    EXPECT_EQ(get.WriteSetup(b), 1);
    EXPECT_EQ(ReadAll(a), "Row\r\n4\r\nColumn\r\n-2\r\n");
    EXPECT_EQ(ReadAll(b), "Row\r\n2147483647\r\nColumn\r\n0\r\n");

    SetComp set2("X", 2, 2);
    GetComp get2("X", 2, 2);
    EXPECT_EQ(set2.ReadSetup(a), 1);
    EXPECT_EQ(get2.ReadSetup(b), 1);
    EXPECT_EQ(set2.Row, 4);
    EXPECT_EQ(set2.Column, -2);
    EXPECT_EQ(get2.Row, 2147483647);
    const std::string a2 = Path("set2.sup");
    const std::string b2 = Path("get2.sup");
    set2.WriteSetup(a2);
    get2.WriteSetup(b2);
    EXPECT_EQ(ReadAll(a2), ReadAll(a));
    EXPECT_EQ(ReadAll(b2), ReadAll(b));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(SetupFiles, CopyWritesItsEightPositions) {
    CopyComp copy("X", 2, 2);
    // Eight different values, one of them negative, so that swapped fields or a lost sign change
    // the text.
    copy.SourceStartRow = 1;
    copy.SourceStartColumn = 2;
    copy.SourceEndRow = 3;
    copy.SourceEndColumn = 4;
    copy.TargetStartRow = 5;
    copy.TargetStartColumn = 6;
    copy.TargetEndRow = 7;
    copy.TargetEndColumn = -8;
    const std::string a = Path("copy.sup");
    EXPECT_EQ(copy.WriteSetup(a), 1);
    EXPECT_EQ(ReadAll(a), "Source start row\r\n1\r\nSource start column\r\n2\r\n"
                          "Source end row\r\n3\r\nSource end column\r\n4\r\n"
                          "Target start row\r\n5\r\nTarget start column\r\n6\r\n"
                          "Target end row\r\n7\r\nTarget end column\r\n-8\r\n");
    CopyComp back("X", 2, 2);
    EXPECT_EQ(back.ReadSetup(a), 1);
    // Comparing the second file with the first checks all eight fields at once, as each has its
    // own line.
    const std::string b = Path("copy2.sup");
    back.WriteSetup(b);
    EXPECT_EQ(ReadAll(b), ReadAll(a));
    EXPECT_EQ(back.TargetEndColumn, -8);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(SetupFiles, MissingFileIsReportedOnceAndStillCountsAsRead) {
    CopyComp copy("X", 2, 2);
    copy.SourceEndRow = 3;
    SetComp set("X", 2, 2);
    set.Row = 2;
    GetComp get("X", 2, 2);
    get.Column = 5;
    // A missing file is reported, yet ReadSetup returns 1 in these three components, unlike Scale
    // and Input, which return 0. A caller learns of the failure from the message and not from the
    // return value.
    EXPECT_EQ(copy.ReadSetup(Path("missing.sup")), 1);
    EXPECT_EQ(set.ReadSetup(Path("missing.sup")), 1);
    EXPECT_EQ(get.ReadSetup(Path("missing.sup")), 1);
    // Values set beforehand stay, and untouched ones keep their default of 0.
    EXPECT_EQ(copy.SourceEndRow, 3);
    EXPECT_EQ(copy.SourceStartRow, 0);
    EXPECT_EQ(set.Row, 2);
    EXPECT_EQ(get.Column, 5);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(3, FileError("Cannot open setup file for read",
                                                                  Path("missing.sup"))));
}

TEST_F(SetupFiles, FailedWriteReturnsZero) {
    SetComp set("X", 2, 2);
    GetComp get("X", 2, 2);
    CopyComp copy("X", 2, 2);
    // The parent directory does not exist, so opening the file fails for all three components.
    const std::string bad = Path("no_such_dir/x.sup");
    EXPECT_EQ(set.WriteSetup(bad), 0);
    EXPECT_EQ(get.WriteSetup(bad), 0);
    EXPECT_EQ(copy.WriteSetup(bad), 0);
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_EQ(copy.WriteSetup("/dev/full"), 0);
    }
    // Both error texts are accepted because the device case runs only where /dev/full exists.
    for (const std::string& e : rec.Errors())
        EXPECT_TRUE(e == FileError("Cannot open setup file for write", bad) ||
                    e == FileError("Cannot open setup file for write", "/dev/full"))
            << e;
    // One message for each failed open is the minimum; the device may add to it.
    EXPECT_GE(rec.Errors().size(), 3u);
}

TEST_F(SetupFiles, MalformedValueStopsTheReadWithEarlierValuesKept) {
    const std::string a = Path("bad.sup");
    std::ofstream(a, std::ios::binary) << "Source start row\n9\nSource start column\nx\n";
    CopyComp copy("X", 2, 2);
    copy.SourceStartColumn = 4;
    // Values are stored as they are converted: the start row is already 9 when "x" throws, while
    // the start column keeps its 4.
    EXPECT_THROW(copy.ReadSetup(a), ConversionError);
    EXPECT_EQ(copy.SourceStartRow, 9);
    EXPECT_EQ(copy.SourceStartColumn, 4);
}

} // namespace
} // namespace tnw::test
