/*
 * Checks the component that computes k x - b for each element, with k in ScaleFactor and b in
 * Offset. The typed tests show what holds for all matrix types, and the value tests work through
 * rounding, defaults and size propagation with concrete numbers. The remaining tests write and
 * read setup files in the temporary directory, including files that are missing, cannot be written
 * or hold a malformed number.
 */
#include "support/KindTestSupport.h"

#include "components/basic/Scale.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tnw::test {
namespace {

// Binary mode keeps "\r\n" as it is on disk, which the line ending checks depend on. A file that
// cannot be opened gives an empty string, so it shows up as a failed comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight away.
void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Only builds the name; nothing is created, so the result also serves for files that must be
// missing.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("tnw_scale_" + name)).string();
}

template <typename M> class ScaleEvaluation : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
};
TYPED_TEST_SUITE(ScaleEvaluation, AllMatrixTypes);

TYPED_TEST(ScaleEvaluation, NewInstanceCopiesItsInput) {
    using M = TypeParam;
    ScaleComp scale("X", 2, 2);
    Wire* in = this->wires.Add(Mat<M>(2, 3, {1, -2, 3, 4, 5, -6}));
    EXPECT_EQ(Text(Solve<M>(scale, {in})), Expect<M>(2, 3, {1, -2, 3, 4, 5, -6}));
    EXPECT_EQ(OutSize(scale), "2x3");
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ScaleEvaluation, OutputPinNumberPlaysNoPart) {
    using M = TypeParam;
    ScaleComp scale("X", 2, 2);
    scale.ScaleFactor = 2;
    Wire* in = this->wires.Add(Mat<M>(1, 1, {3}));
    // Pin 2 is answered like pin 1, with no message: 3 * 2 - 0 = 6.
    EXPECT_EQ(Text(Evaluate<M>(scale, 2, {in})), Expect<M>(1, 1, {6}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

// k x - b per element: integers truncate k x and b each, the offset meets the real part only.
TEST(ScaleValues, EachTypeScalesAndOffsetsAsItsOwn) {
    RecordingReporter rec;
    WireSet wires;
    ScaleComp scale("X", 2, 2);

    // Real: 2 * 1 - 1 = 1 up to 2 * 4 - 1 = 7. Complex: 1 + 2i becomes (2 - 1) + 4i, as the offset
    // leaves the imaginary part alone.
    scale.ScaleFactor = 2;
    scale.Offset = 1;
    EXPECT_EQ(Text(Solve<RealDouble>(scale, {wires.Add(Mat<RealDouble>(2, 2, {1, 2, 3, 4}))})),
              "[1 3; 5 7]");
    EXPECT_EQ(Text(Solve<ComplexDouble>(scale, {wires.Add(Cx<ComplexDouble>(1, 1, {{1, 2}}))})),
              "[1+4i]");

    // 0.5 * 3 = 1.5 is cut to 1 and 0.7 to 0, giving 1; cutting only the final 0.8 would give 0.
    // With the offset -1.5, cut to -1, the result is 1 + 1 = 2, where a single cut at the end
    // would give 3.
    scale.ScaleFactor = 0.5;
    scale.Offset = 0.7;
    Wire* three = wires.Add(Mat<RealLong>(1, 1, {3}));
    EXPECT_EQ(Text(Solve<RealLong>(scale, {three})), "[1]");
    scale.Offset = -1.5;
    EXPECT_EQ(Text(Solve<RealLong>(scale, {three})), "[2]");

    // The real part is 7.5 cut to 7, minus 1.9 cut to 1, which is 6. The imaginary part is -12.5
    // cut toward zero to -12; rounding down would give -13.
    scale.ScaleFactor = 2.5;
    scale.Offset = 1.9;
    EXPECT_EQ(Text(Solve<ComplexLong>(scale, {wires.Add(Cx<ComplexLong>(1, 1, {{3, -5}}))})),
              "[6-12i]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(ScaleValues, ConstructorSetsRealDoubleAndDefaults) {
    ScaleComp scale("X7", 3, 1);
    EXPECT_EQ(scale.ScaleFactor, 1.0);
    EXPECT_EQ(scale.Offset, 0.0);
    EXPECT_TRUE(scale.IsReal && scale.IsDouble && !scale.IsLong);
    EXPECT_EQ(scale.LibraryName, "Default");
    EXPECT_EQ(OutSize(scale), "3x1");
}

TEST(ScaleValues, SizePropagationCopiesNoBitWidth) {
    WireSet wires;
    ScaleComp scale("X", 2, 2);
    Wire* in = wires.Add(Mat<RealDouble>(1, 4, {1, 2, 3, 4}));
    // Both values differ from those of the out wire, so a copy would be noticed.
    in->Bits = 8;
    in->Signed = true;
    Wire out(1, 4, true, true, false);
    out.Signed = false;
    // The out wire is attached by hand so that PropagateSize has one it could change.
    scale.AddOutWire(1);
    scale.SetOutWire(0, &out, 1);
    EXPECT_TRUE(scale.PropagateSize(1, in, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(OutSize(scale), "1x4");
    // Nothing in this test sets Bits on the out wire; 32 shows that the 8 of the input did not
    // arrive.
    EXPECT_EQ(out.Bits, 32);
    EXPECT_FALSE(out.Signed);
}

class ScaleSetup : public ::testing::Test {
protected:
    // Runs after a failed assertion as well. Paths that were never created, or were listed twice,
    // do no harm because the result of remove is ignored.
    void TearDown() override {
        for (const auto& p : paths)
            std::remove(p.c_str());
    }
    // Notes the path for TearDown before returning it, so files made through this method do not
    // pile up in the temporary directory.
    std::string Path(const std::string& name) {
        paths.push_back(TempPath(name));
        return paths.back();
    }
    RecordingReporter rec;
    std::vector<std::string> paths;
};

TEST_F(ScaleSetup, WritesFourLinesAndReadsThemBackUnchanged) {
    struct Case {
        double k, b;
        const char* text;
    };
    // Numbers are written with just enough digits to read back as the same double: 0.1 stays
    // short, while 0.1 + 0.2 needs 0.30000000000000004. That is why the values are compared with
    // EXPECT_EQ and no tolerance.
    const Case cases[] = {
        {2.5, 0.1, "k\r\n2.5\r\nb\r\n0.1\r\n"},
        {1.23456789, -3, "k\r\n1.23456789\r\nb\r\n-3\r\n"},
        {1, 0, "k\r\n1\r\nb\r\n0\r\n"},
        {1e-300, 0.1 + 0.2, "k\r\n1e-300\r\nb\r\n0.30000000000000004\r\n"},
    };
    for (const Case& c : cases) {
        ScaleComp scale("X", 2, 2);
        scale.ScaleFactor = c.k;
        scale.Offset = c.b;
        const std::string path = Path("a.sup");
        EXPECT_EQ(scale.WriteSetup(path), 1);
        EXPECT_EQ(ReadAll(path), c.text);

        ScaleComp back("X", 2, 2);
        EXPECT_EQ(back.ReadSetup(path), 1);
        EXPECT_EQ(back.ScaleFactor, c.k);
        EXPECT_EQ(back.Offset, c.b);
        // Writing the values just read must give the same bytes again, so repeated saving does not
        // alter a file.
        const std::string again = Path("b.sup");
        back.WriteSetup(again);
        EXPECT_EQ(ReadAll(again), c.text);
    }
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(ScaleSetup, LabelsAreSkippedUnread) {
    const std::string path = Path("labels.sup");
    // Values are found by position, on the second and fourth lines, whatever the labels say. Plain
    // "\n" endings are accepted although WriteSetup produces "\r\n".
    WriteAll(path, "scale\n-2\noffset\n4.5\n");
    ScaleComp scale("X", 2, 2);
    EXPECT_EQ(scale.ReadSetup(path), 1);
    EXPECT_EQ(scale.ScaleFactor, -2);
    EXPECT_EQ(scale.Offset, 4.5);
}

TEST_F(ScaleSetup, MissingFileReportsAndAsksForTheOtherName) {
    ScaleComp scale("X", 2, 2);
    // 3 is not the default, so its survival shows that a failed read changes nothing.
    scale.ScaleFactor = 3;
    EXPECT_EQ(scale.ReadSetup(TempPath("missing.sup")), 0);
    EXPECT_EQ(scale.ScaleFactor, 3);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open setup file for read",
                                                               TempPath("missing.sup"))});
}

TEST_F(ScaleSetup, FailedWriteIsNotReportedAsDone) {
    ScaleComp scale("X", 2, 2);
    EXPECT_EQ(scale.WriteSetup(TempPath("no_such_dir/x.sup")), 0);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open setup file for write",
                                                               TempPath("no_such_dir/x.sup"))});
    // The file opens but takes no bytes.
    if (std::filesystem::exists("/dev/full")) {
        rec.Clear();
        // Opening this device succeeds and the write fails, so a return of 0 requires a check
        // after the text is flushed, not just after opening. The message is the same as for a
        // failed open.
        EXPECT_EQ(scale.WriteSetup("/dev/full"), 0);
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{
                                    FileError("Cannot open setup file for write", "/dev/full")});
    }
}

TEST_F(ScaleSetup, MalformedOffsetKeepsTheNewFactor) {
    const std::string path = Path("bad.sup");
    WriteAll(path, "k\n3\nb\nabc\n");
    ScaleComp scale("X", 2, 2);
    scale.Offset = 7;
    // The factor is stored before the offset is converted, and the exception leaves ReadSetup, so
    // the component ends up with the new 3 and the old 7.
    EXPECT_THROW(scale.ReadSetup(path), ConversionError);
    EXPECT_EQ(scale.ScaleFactor, 3);
    EXPECT_EQ(scale.Offset, 7);
}

} // namespace
} // namespace tnw::test
