/*
 * Exercises the blocks that read a file, write a file or pick one of several inputs, checking
 * exact file text, wire values, pin sizes and reported errors. Most runs build a small net:
 * constants put matrices on wires, RunDesign carries them through the block under test, and the
 * test then reads the wire or the file. Other tests call a component or WriteFileOutValue
 * directly, which isolates reading and writing from a run. The fixture near the end runs whole
 * sheets through a workspace, where state left from one run can affect the next. A recorder
 * collects the messages, and is cleared wherever earlier ones would blur a check.
 */
#include "components/control/Case.h"
#include "components/control/ControlExtension.h"
#include "components/control/FileIO.h"
#include "model/Factory.h"
#include "model/RunCommand.h"
#include "model/Simulator.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RunDesign.h"
#include "support/SheetFixture.h"
#include "support/TempDir.h"
#include "support/WireValues.h"

#include <sys/stat.h>

#include <filesystem>

namespace tnw::test {
namespace {

// The working directory changed for the test's time.
struct WorkingDirectory {
    // Member initializers run before the constructor's body, so this holds the old directory by
    // the time the body changes it.
    std::filesystem::path previous = std::filesystem::current_path();
    explicit WorkingDirectory(const std::string& dir) { std::filesystem::current_path(dir); }
    ~WorkingDirectory() { std::filesystem::current_path(previous); }
};

// Places a Constant whose type flags follow the matrix type, so that exactly one of IsDouble and
// IsLong is set. The matrix is taken by value and moved into the component.
template <typename M> Component* PlaceConstant(NetBuilder& net, M value) {
    Component* c = net.Place("Constant");
    c->IsReal = MatrixTraits<M>::Real;
    c->IsDouble = MatrixTraits<M>::Double;
    c->IsLong = !MatrixTraits<M>::Double;
    // The size is read into locals first: within one call the order of evaluating arguments is
    // unspecified, so reading it beside the move could see an emptied matrix.
    const int rows = static_cast<int>(value.GetRows());
    const int cols = static_cast<int>(value.GetColumns());
    MatrixTraits<M>::SetValue(*c, std::move(value), rows, cols, 0);
    return c;
}

// What a FileInComp built as 2 x 2 gives before any read has succeeded. Comparing with it shows
// that a failed read left the value alone.
std::string OnesText() {
    return Text(Mat<RealDouble>(2, 2, {1, 1, 1, 1}));
}

TEST(FileOutAndFileIn, AMatrixGoesOutAndComesBackInTheNextRun) {
    RecordingReporter rec;
    TempDir dir;
    {
        // This net ends with its block, so the second run shares nothing with the first but the
        // file on disk.
        NetBuilder net;
        Component* constant =
            PlaceConstant(net, Reals<RealDouble>(2, 3, {1, 0.5, -2.25, 1234567.8, 1e-5, 0}));
        Component* out = net.Place("FileOut");
        out->FileName = dir.File("m.dat");
        net.Connect(constant, 1, out, 1);
        ASSERT_TRUE(RunDesign(net.Nets).simulated);
    }
    // Each cell is followed by a tab, the last of a row too, and each row ends in CR LF. 1234567.8
    // needs eight digits; the six of a default stream would give 1.23457e+06.
    EXPECT_EQ(TempDir::Read(dir.File("m.dat")), "1\t0.5\t-2.25\t\r\n1234567.8\t1e-05\t0\t\r\n");
    // A FileIn feeding a FileOut is a design that runs.
    NetBuilder net;
    Component* in = net.Place("FileIn");
    in->FileName = dir.File("m.dat");
    Component* out = net.Place("FileOut");
    out->FileName = dir.File("copy.dat");
    Wire* wire = net.Connect(in, 1, out, 1);
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(Text(wire->Get<RealDouble>()), "[1 0.5 -2.25; 1234567.8 1e-05 0]");
    EXPECT_EQ(TempDir::Read(dir.File("copy.dat")), TempDir::Read(dir.File("m.dat")));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(FileOut, WritesItsWireInTheWiresOwnType) {
    RecordingReporter rec;
    TempDir dir;
    NetBuilder net;
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int
    // literal. It is the edge case for a text that puts the sign before the i and the magnitude
    // after it: -i2147483648.
    Component* constant = PlaceConstant(net, Cx<ComplexLong>(1, 2, {{7, -2147483647 - 1}, {0, 3}}));
    Component* out = net.Place("FileOut");
    out->FileName = dir.File("c.dat");
    net.Connect(constant, 1, out, 1);
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(TempDir::Read(dir.File("c.dat")), "7-i2147483648\t0+i3\t\r\n");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(FileOut, OnlyAPlainFileIsWritten) {
    RecordingReporter rec;
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    WireSet w;
    Wire* value = w.Add(Reals<RealDouble>(1, 1, {4}));
    // A pipe without a reader would hold the open forever.
    for (const char* name : {"folder", "pipe", "missing/m.dat"}) {
        rec.Clear();
        // Called without a net or a run, so the one error expected comes from the write itself.
        WriteFileOutValue(dir.File(name), *value);
        EXPECT_EQ(rec.Errors(), Errors({"Cannot open file out data"})) << name;
    }
    // A refused write must also leave what stood at the path, not replace it with a plain file.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe")));
    rec.Clear();
    // The old text has 23 characters and the new one 4 bytes, so a file that was not truncated
    // would show the old tail.
    WriteFileOutValue(dir.Put("old.dat", "old text that is longer"), *value);
    EXPECT_EQ(TempDir::Read(dir.File("old.dat")), "4\t\r\n");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(FileIn, AFileThatCannotBeReadIsReportedAndKeepsTheValue) {
    RecordingReporter rec;
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    dir.Put("empty.dat", "");
    // Tabs end the cells, so this text has no columns at all. It is refused with the same error as
    // a file that cannot be opened, not with a conversion error.
    dir.Put("no_tabs.dat", "1 2\r\n3 4\r\n");
    // 1000 columns by 1001 rows scanned from some two thousand bytes.
    dir.Put("oversized.dat", std::string(1000, '\t') + std::string(1000, '\n'));
    FileInComp comp("X1", 2, 2);
    for (const char* name :
         {"missing.dat", "folder", "pipe", "empty.dat", "no_tabs.dat", "oversized.dat"}) {
        rec.Clear();
        comp.FileName = dir.File(name);
        // These failures come back as false with one error naming the component, while text that
        // is no number throws, as the next test shows.
        EXPECT_FALSE(comp.ReadFile()) << name;
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Cannot open data file for read: " +
                                                         comp.FileName + " (X1)"})
            << name;
        EXPECT_EQ(OutSize(comp), "2x2") << name;
        EXPECT_EQ(Text(comp.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1)),
                  OnesText());
    }
    // What an earlier read gave stays when the file goes.
    comp.FileName = dir.Put("row.dat", "1\t2\t3\t\n");
    EXPECT_TRUE(comp.ReadFile());
    comp.FileName = dir.File("missing.dat");
    // Sizing with the file gone must keep the 1 x 3 of the last good read and not return to the 2
    // x 2 of construction. The null wires are fine here because a FileIn has no inputs.
    comp.PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(OutSize(comp), "1x3");
    EXPECT_EQ(comp.ValueRows, 1);
    EXPECT_EQ(comp.ValueCols, 3);
    EXPECT_EQ(Text(comp.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1)),
              "[1 2 3]");
}

TEST(FileIn, TextThatIsNoNumberChangesNothing) {
    RecordingReporter rec;
    TempDir dir;
    FileInComp comp("X1", 2, 2);
    // A complex file read as real double.
    comp.FileName = dir.Put("complex.dat", "1+i2\t3-i4\t\r\n");
    EXPECT_THROW(comp.ReadFile(), ConversionError);
    // The file holds one row of two cells, so a size stored before the conversion succeeded would
    // show here as 1x2.
    EXPECT_EQ(OutSize(comp), "2x2");
    EXPECT_EQ(comp.ValueRows, 2);
    EXPECT_EQ(Text(comp.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1)),
              OnesText());
}

TEST(FileInAndFileOut, ConstructionSetupFilesAndRelativeNames) {
    RecordingReporter rec;
    TempDir dir;
    std::unique_ptr<Component> in = MakeComponent("FileIn", "X");
    std::unique_ptr<Component> out = MakeComponent("FileOut", "X");
    ASSERT_NE(dynamic_cast<FileInComp*>(in.get()), nullptr);
    ASSERT_NE(dynamic_cast<FileOutComp*>(out.get()), nullptr);
    EXPECT_TRUE(in->IsSource);
    EXPECT_FALSE(out->IsSource);
    EXPECT_EQ(in->GetNumInputs(), 0);
    EXPECT_EQ(out->GetNumOutputs(), 0);
    EXPECT_EQ(out->GetInPinName(0), "In1");
    EXPECT_EQ(out->GetInPinPosition(0).X, 34);
    // The initial ones have both parts set in a complex type: 1+1i, not 1+0i.
    EXPECT_EQ(Text(in->EvaluateComplexLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1)),
              "[1+1i 1+1i; 1+1i 1+1i]");
    for (Component* c : {in.get(), out.get()}) {
        EXPECT_EQ(c->LibraryName, "Default");
        EXPECT_EQ(c->FileName, "temp.dat");
        const std::string setup = dir.File(c->ModelName + ".sup");
        EXPECT_EQ(c->WriteSetup(setup), 1);
        EXPECT_EQ(TempDir::Read(setup), "File Name\r\ntemp.dat\r\n");
        // The blank in the path checks that the whole line is taken as the name, not just its
        // first word.
        TempDir::Write(setup, "File Name\r\n/some where/m.dat\r\n");
        EXPECT_EQ(c->ReadSetup(setup), 1);
        EXPECT_EQ(c->FileName, "/some where/m.dat");
        // Files that cannot be opened are reported; the answer stays 1.
        EXPECT_EQ(c->ReadSetup(dir.File("missing.sup")), 1);
        EXPECT_EQ(c->WriteSetup(dir.File("missing/x.sup")), 1);
        // Puts the relative name back, since the write and the read at the end of the test rely on
        // it.
        c->FileName = "temp.dat";
    }
    const std::vector<std::string> each{
        FileError("Cannot open setup file for read", dir.File("missing.sup")),
        FileError("Cannot open setup file for write", dir.File("missing/x.sup"))};
    // The loop makes the read error and then the write error for one component before it turns to
    // the other, so the same pair is expected twice, four errors in all.
    std::vector<std::string> both = each;
    both.insert(both.end(), each.begin(), each.end());
    EXPECT_EQ(rec.Errors(), both);

    // "temp.dat" is the working directory's.
    rec.Clear();
    // Declared after dir and so destroyed before it: the process has left the temporary directory
    // by the time dir itself goes.
    WorkingDirectory working(dir.Path());
    WireSet w;
    WriteFileOutValue(out->FileName, *w.Add(Reals<RealDouble>(1, 2, {5, 6})));
    EXPECT_EQ(TempDir::Read(dir.File("temp.dat")), "5\t6\t\r\n");
    auto& fileIn = static_cast<FileInComp&>(*in);
    EXPECT_TRUE(fileIn.ReadFile());
    EXPECT_EQ(OutSize(fileIn), "1x2");
    EXPECT_TRUE(rec.Errors().empty());
}

struct FileRunTest : SheetFixture {
    TempDir dir;
    FileRunTest() { InstallControlFlow(ws); }

    // A FileIn reading the file written with the text, wired to an Output.
    Component* FileInToOutput(const std::string& name, const std::string& text) {
        // Dropped first, so it becomes X1, the name that the read error carries in the tests
        // below. A failed drop gives null, which the callers assert on before they use it.
        Component* in = sheet.DropInstance(0, 0, "FileIn");
        Component* out = sheet.DropInstance(0, 100, "Output");
        if (!in || !out) return nullptr;
        Connect(in, out);
        in->FileName = dir.Put(name, text);
        return in;
    }
};

// Text that is no number in a FileIn's file abandons the run at its command: the conversion
// box, a failed run, and no run left in progress.
TEST_F(FileRunTest, AMalformedFileEndsTheRun) {
    Component* in = FileInToOutput("bad.dat", "1\tx\t\r\n");
    ASSERT_NE(in, nullptr);
    rec.Clear();
    EXPECT_FALSE(RunSheet(ws, sheet));
    // The conversion error leaves the run midway, so the in-progress state has to be undone on
    // that path too, or the next run could not start afresh.
    EXPECT_FALSE(RunState::InRun());
    ASSERT_EQ(rec.Errors().size(), 1u);
    EXPECT_EQ(rec.Errors()[0].rfind("conversion: ", 0), 0u) << rec.Errors()[0];
    // Nothing is logged after the conversion error, so no line claims that the simulation
    // completed.
    EXPECT_EQ(rec.messages.back(), rec.Errors()[0]);

    // The next run starts afresh.
    rec.Clear();
    TempDir::Write(in->FileName, "1\t2\t\r\n");
    EXPECT_TRUE(RunSheet(ws, sheet));
    EXPECT_TRUE(rec.Errors().empty());
}

// A FileIn whose file was removed since the last run: Continue keeps the values it read then,
// and the run says it went on past an error before it completes.
TEST_F(FileRunTest, AFileRemovedSinceTheLastRunLeavesARunThatSaysItWentOnPastAnError) {
    Component* in = FileInToOutput("m.dat", "1\t2\t\r\n");
    ASSERT_NE(in, nullptr);
    // Gives the last two messages with the Solving lines left out. At least two others must have
    // been logged, or end() - 2 would point before the start.
    const auto lastLines = [this] {
        std::vector<std::string> lines;
        for (const std::string& m : rec.messages)
            if (m.rfind("log: Solving", 0) != 0) lines.push_back(m);
        return std::vector<std::string>(lines.end() - 2, lines.end());
    };
    ASSERT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(lastLines(),
              (std::vector<std::string>{"log: 2 Instances in design", "log: Simulation complete"}));
    // Taken before the file is removed, as the reference that the second run's wires must match.
    const std::vector<std::string> read = WireValues(sheet);

    std::filesystem::remove(in->FileName);
    rec.Clear();
    ASSERT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Cannot open data file for read: " +
                                                     in->FileName + " (X1)"});
    EXPECT_EQ(lastLines(),
              (std::vector<std::string>{"log: Continued after 1 error; results may not be valid.",
                                        "log: Simulation complete"}));
    EXPECT_EQ(WireValues(sheet), read);
    EXPECT_EQ(ws.GetSimulator()->GetContinuedErrors(), 1);
}

// A case input of another size than Case0 is passed on whole in the long and complex types.
TEST(CaseRun, TheSelectedCaseKeepsItsOwnSize) {
    RecordingReporter rec;
    // 0 picks the 1 x 1 case and 1 the 2 x 3 case. 7 lies past both inputs and gives the last
    // case, the same as 1.
    for (double control : {0.0, 1.0, 7.0}) {
        NetBuilder net;
        Component* select = PlaceConstant(net, Reals<RealLong>(1, 1, {control}));
        Component* case0 = PlaceConstant(net, Reals<RealLong>(1, 1, {5}));
        Component* case1 = PlaceConstant(net, Reals<RealLong>(2, 3, {1, 2, 3, 4, 5, 6}));
        Component* block = net.Place("Case2");
        Component* sink = net.Place("Output");
        net.Connect(select, 1, block, 1);
        net.Connect(case0, 1, block, 2);
        net.Connect(case1, 1, block, 3);
        // Pin 1 of the block takes the control and pins 2 and 3 the cases; the chosen matrix
        // leaves by output 2.
        Wire* data = net.Connect(block, 2, sink, 1);
        ASSERT_TRUE(RunDesign(net.Nets).simulated);
        EXPECT_EQ(Text(data->Get<RealLong>()), control == 0 ? "[5]" : "[1 2 3; 4 5 6]");
    }
    EXPECT_TRUE(rec.Errors().empty());
}

// Feeding a block's DataOut back into the block before it is a loop of wires: neither block is
// ever ready.
TEST(CaseRun, ABlockFedFromTheOneItFeedsCannotConverge) {
    RecordingReporter rec;
    NetBuilder net;
    Component* select = PlaceConstant(net, Reals<RealDouble>(1, 1, {2}));
    Component* case0 = PlaceConstant(net, Reals<RealDouble>(1, 1, {5}));
    Component* first = net.Place("Case2");
    Component* second = net.Place("Case2");
    Component* sink = net.Place("Output");
    net.Connect(select, 1, first, 1);
    net.Connect(case0, 1, first, 2);
    // One half of the loop: second waits for its control from first, while first waits for its
    // last case from output 2 of second, wired below. The run has to give up with an error instead
    // of waiting on either.
    net.Connect(first, 1, second, 1);
    net.Connect(case0, 1, second, 2);
    net.Connect(case0, 1, second, 3);
    net.Connect(second, 2, first, 3);
    net.Connect(first, 2, sink, 1);
    EXPECT_FALSE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(rec.Errors(), Errors({"Simulation cannot converge"}));
}

} // namespace
} // namespace tnw::test
