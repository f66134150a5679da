/*
 * Drives DataBase through temporary files: designs are drawn on a sheet and written, or composed
 * as text and read into a new sheet, and the resulting instances, wires, file text and messages
 * are compared. Reading takes the instance records up to the wire list label and then the wires,
 * which are attached by position to pins of instances already made. A record that makes nothing is
 * skipped, while a number that does not convert throws ConversionError and leaves the sheet partly
 * filled. Subdesigns and loops come from the MakeSubDesign callback, which a test must set before
 * reading.
 */
#include "model/DataBase.h"
#include "core/Report.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/DesignText.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

// One text for several causes: a missing instance, no pin at the given point, or an input pin that
// already has a wire.
constexpr const char* kNotNear = "error: One end of wire is not near a pin.";

// Everything a design file stores of one instance or wire, to compare designs record by record.
std::vector<std::string> Records(const SheetModel& sheet) {
    // Instances come before wires and both keep their list order, so comparing two results also
    // compares the order of the records.
    std::vector<std::string> out;
    for (Component* c : sheet.Nets->Components) {
        std::string r = c->ModelName + " " + std::to_string(c->X) + "," + std::to_string(c->Y) +
                        " #" + std::to_string(c->InstanceNumber) + " " + c->ComponentName + " " +
                        c->InstanceName + " " + c->LibraryName;
        // std::to_string prints six decimals, so a capacitance such as 1.2345678e-7 becomes
        // 0.000000 here; tests that care about such values must compare the double itself.
        for (int i = 0; i < c->GetNumInputs(); ++i)
            r += " in:" + c->GetInPinName(i) + "/" + std::to_string(c->GetPinCapacitance(i));
        for (int i = 0; i < c->GetNumOutputs(); ++i)
            r += " out:" + c->GetOutPinName(i) + "/" + std::to_string(c->GetOutPinRows(i)) + "x" +
                 std::to_string(c->GetOutPinCols(i));
        out.push_back(r);
    }
    for (Wire* w : sheet.Nets->Wires)
        out.push_back(w->GetName() + " #" + std::to_string(w->WireNumber) + " " +
                      std::to_string(w->X1) + "," + std::to_string(w->Y1) + "-" +
                      std::to_string(w->X2) + "," + std::to_string(w->Y2) + " " +
                      std::to_string(w->SourceInstance) + ":" + std::to_string(w->SourcePin) +
                      "->" + std::to_string(w->DestInstance) + ":" + std::to_string(w->DestPin));
    return out;
}

struct DataBaseFixture : ::testing::Test {
    // Members are destroyed in reverse order: the workspace goes first, while the directory and
    // the recorder still exist.
    RecordingReporter rec;
    TempDir dir;
    Workspace ws;

    // Reads the text as a design file into a new sheet.
    SheetModel& ReadText(const std::string& text, bool* result = nullptr) {
        // Repeated calls use the same file name but fill a sheet of their own. If Read throws,
        // result stays unset and the partly filled sheet can be reached through ws.ActiveSheet.
        const std::string path = dir.Put("read.tnw", text);
        SheetModel& sheet = *ws.NewSheet(path);
        const bool ok = DataBase().Read(path, sheet);
        if (result) *result = ok;
        return sheet;
    }

    Wire* Connect(SheetModel& sheet, Component* from, int outPin, Component* to, int inPin,
                  const std::string& name) {
        // Pin positions are relative to the component, so its own X and Y are added to get sheet
        // coordinates: a Constant at 10,20 has its output at offset 34,36, which makes the wire
        // start at 44,56.
        const SheetPoint o = from->GetOutPinPosition(outPin);
        const SheetPoint i = to->GetInPinPosition(inPin);
        return sheet.CreateWire(from->X + o.X, from->Y + o.Y, to->X + i.X, to->Y + i.Y, from, to,
                                name, sheet.NextWireNumber());
    }
};

// The sheet's lists hold the newest entry at the front, so the writer has to go from the back.
// Reading creates the records in file order and thereby restores the same lists.
TEST_F(DataBaseFixture, WritesTheFileOldestRecordFirst) {
    SheetModel& sheet = *ws.NewSheet("s");
    Component* c = sheet.CreateInstance(10, 20, "Constant", 1, "");
    Component* o = sheet.CreateInstance(10, 120, "Output", 2, "");
    o->SetPinCapacitance(0, 0.25);
    ASSERT_NE(Connect(sheet, c, 0, o, 0, "Wire1"), nullptr);
    const std::string path = dir.File("d.tnw");
    ASSERT_TRUE(DataBase().Write(*sheet.Nets, path));
    // The text uses CR LF line ends and numbers pins from 1. A Constant has an output pin alone
    // and so stores rows and columns; an Output has an input pin alone and stores the capacitance.
    EXPECT_EQ(TempDir::Read(path), Lines({"Start of NetList",
                                          "**number instances",
                                          "2",
                                          "**number wires",
                                          "1",
                                          "****INSTANCE LIST****",
                                          "**--NEW INSTANCE--model name",
                                          "Constant",
                                          "**screen location, x",
                                          "10",
                                          "**screen location, y",
                                          "20",
                                          "**instance number",
                                          "1",
                                          "**component name",
                                          "Constant",
                                          "**instance name",
                                          "X1",
                                          "**library name",
                                          "default",
                                          "****Pin Data****",
                                          "**Out pin name",
                                          "Out",
                                          "**Rows in output matrix",
                                          "2",
                                          "**Columns in output matrix",
                                          "2",
                                          "**--NEW INSTANCE--model name",
                                          "Output",
                                          "**screen location, x",
                                          "10",
                                          "**screen location, y",
                                          "120",
                                          "**instance number",
                                          "2",
                                          "**component name",
                                          "Output",
                                          "**instance name",
                                          "X2",
                                          "**library name",
                                          "default",
                                          "****Pin Data****",
                                          "**In pin name",
                                          "In",
                                          "**pin capacitance",
                                          "0.25",
                                          "****WIRE LIST****",
                                          "**--NEW WIRE--start point, x",
                                          "44",
                                          "**start point, y",
                                          "56",
                                          "**end point, x",
                                          "44",
                                          "**end point, y",
                                          "122",
                                          "**net name",
                                          "Wire1",
                                          "**wire number",
                                          "1",
                                          "**start instance number",
                                          "1",
                                          "**end instance number",
                                          "2",
                                          "**Start pin number",
                                          "1",
                                          "**End pin number",
                                          "1",
                                          "End of NetList"}));
}

TEST_F(DataBaseFixture, ADesignKeepsItsRecordsAndOrderThroughSavesAndLoads) {
    SheetModel& sheet = *ws.NewSheet("s");
    // Instance numbers 3, 1, 2, 5 differ from the order of creation, so a writer or reader that
    // sorted by number would fail the comparison.
    Component* a = sheet.CreateInstance(0, 0, "Constant", 3, "");
    Component* b = sheet.CreateInstance(200, 0, "Constant", 1, "");
    Component* add = sheet.CreateInstance(100, 100, "+", 2, "");
    Component* out = sheet.CreateInstance(100, 250, "Output", 5, "");
    add->SetInPinName(1, "Second pin, with a very long name " + std::string(200, 'n'));
    add->SetPinCapacitance(0, 1.2345678e-7);
    add->SetPinCapacitance(1, 1e300);
    b->LibraryName = "lib " + std::string(300, 'l');
    Connect(sheet, b, 0, add, 1, "second");
    Connect(sheet, a, 0, add, 0, "first");
    Connect(sheet, add, 0, out, 0, "sum");
    const std::vector<std::string> drawn = Records(sheet);

    std::string path = dir.File("d0.tnw");
    ASSERT_TRUE(DataBase().Write(*sheet.Nets, path));
    std::string firstText = TempDir::Read(path);
    // A round reads the file of the round before and writes the next one, so a loss or a reversed
    // order that one pass might hide shows up against the first text.
    for (int round = 1; round <= 3; ++round) {
        SheetModel& read = *ws.NewSheet(path);
        ASSERT_TRUE(DataBase().Read(path, read));
        EXPECT_EQ(Records(read), drawn) << "round " << round;
        EXPECT_EQ(read.InstanceCount, 4);
        EXPECT_EQ(read.WireCount, 3);
        EXPECT_EQ(read.FindInstanceByNumber(2)->GetPinCapacitance(0), 1.2345678e-7);
        EXPECT_EQ(read.FindInstanceByNumber(2)->GetPinCapacitance(1), 1e300);
        path = dir.File("d" + std::to_string(round) + ".tnw");
        ASSERT_TRUE(DataBase().Write(*read.Nets, path));
        EXPECT_EQ(TempDir::Read(path), firstText);
    }
    // front() is evaluated when the expectation fails, which means the list has an entry; on
    // success the streamed part does not run.
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

TEST_F(DataBaseFixture, ReadsLineFeedFilesAndDumpsNoWireWithoutWires) {
    bool ok = false;
    SheetModel& sheet = ReadText(Lines(DesignLines({ConstantText(1, 0, 0)}, {}), "\n"), &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(sheet.Nets->Components.Count(), 1);
    EXPECT_TRUE(sheet.Nets->Wires.IsEmpty());
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "log: **Component data**"), 1);
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "log: **Wire data**"), 0);
    EXPECT_EQ(rec.messages.back(), "log: **Reading database");

    const std::string path = dir.File("empty.tnw");
    ASSERT_TRUE(DataBase().Write(*sheet.Nets, path));
    const std::string text = TempDir::Read(path);
    // A design without wires still gets its zero count and the empty wire list section.
    EXPECT_NE(text.find("**number wires\r\n0\r\n****INSTANCE LIST****\r\n"), std::string::npos);
    EXPECT_NE(text.find("****WIRE LIST****\r\nEnd of NetList\r\n"), std::string::npos);
}

TEST_F(DataBaseFixture, StoredOutputSizesNeverChangeThePins) {
    SheetModel& sheet = ReadText(Lines(DesignLines({ConstantText(1, 0, 0, "7", "9")}, {})));
    Component* c = sheet.Nets->Components.Get(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetOutPinRows(0), 2);
    EXPECT_EQ(c->GetOutPinCols(0), 2);
}

TEST_F(DataBaseFixture, AnInstanceThatCannotBeMadeIsSkippedToTheNextRecord) {
    // Three input pins give the unknown record more lines than a Constant has, and none of them
    // may be taken for the start of the next record.
    InstanceText unknown = ConstantText(2, 0, 0);
    unknown.type = "Sinus";
    unknown.inPins = {{"a", "0"}, {"b", "0"}, {"c", "0"}};
    // No MakeSubDesign callback is set in this test, and the User record makes no instance either.
    InstanceText user = ConstantText(4, 0, 0);
    user.type = "User";
    user.bodyFile = "body.tnw";
    const std::vector<InstanceText> instances = {ConstantText(1, 0, 0), unknown, user,
                                                 OutputText(3, 0, 100)};
    // The numbers after the name are the wire number, start instance, end instance, start pin and
    // end pin. The ends match the output pin at 34,36 and the input pin of the Output at 0,100,
    // that is 34,102.
    const std::vector<WireText> wires = {{34, 36, 34, 102, "w", 1, 1, 3, 1, 1}};
    SheetModel& sheet = ReadText(Lines(DesignLines(instances, wires)));
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{"error: This component does not exist.",
                                                      "error: Instance cannot be created."}));
    ASSERT_EQ(sheet.Nets->Components.Count(), 2);
    EXPECT_EQ(sheet.Nets->Components.Get(0)->InstanceName, "X3");
    EXPECT_EQ(sheet.Nets->Wires.Count(), 1);
}

TEST_F(DataBaseFixture, TheWireListEndsTheInstanceSectionWhateverTheCount) {
    InstanceText unknown = OutputText(2, 0, 0);
    unknown.type = "Nothing";
    const std::vector<WireText> wires = {{34, 36, 34, 68, "w", 1, 1, 3, 1, 1}};
    // A count too large, and the last record unknown: its skip takes the wire list label.
    for (const auto& last : {OutputText(3, 0, 66), unknown}) {
        rec.Clear();
        std::vector<InstanceText> instances = {ConstantText(1, 0, 0), OutputText(3, 0, 66)};
        // The first pass leaves the list at two known records and uses last as a label; the second
        // pass appends the unknown record. The stated count is 9 in both.
        if (last.type == "Nothing") instances.push_back(last);
        SheetModel& sheet = ReadText(Lines(DesignLines(instances, wires, 9)));
        EXPECT_EQ(sheet.Nets->Components.Count(), 2) << last.type;
        EXPECT_EQ(sheet.Nets->Wires.Count(), 1) << last.type;
    }
    // An unknown record at the end of a cut file: the skip stops at the end, the next read fails.
    std::vector<std::string> lines = DesignLines({ConstantText(1, 0, 0), unknown}, {}, 2, 1);
    lines.resize(lines.size() - 3);
    EXPECT_THROW(ReadText(Lines(lines)), ConversionError);
}

TEST_F(DataBaseFixture, WireRecordsThatMakeNoWireAreSkipped) {
    const std::vector<InstanceText> instances = {ConstantText(1, 0, 0), OutputText(2, 0, 100),
                                                 OutputText(3, 100, 100)};
    const std::vector<WireText> wires = {
        {34, 36, 34, 102, "missing", 1, 1, 9, 1, 1},   // no instance 9
        {34, 36, 500, 500, "far", 2, 1, 2, 1, 1},      // no pin at the end
        {34, 36, 34, 102, "good", 3, 1, 2, 1, 1},      // read first: kept
        {34, 36, 34, 102, "second", 4, 1, 2, 1, 1},    // same input pin again
        {134, 102, 34, 36, "reversed", 5, 3, 1, 1, 1}, // start at the input: ends trade places
    };
    SheetModel& sheet = ReadText(Lines(DesignLines(instances, wires)));
    // The reports come from missing, far and second; good and reversed make wires.
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(3, kNotNear));
    ASSERT_EQ(sheet.Nets->Wires.Count(), 2);
    Wire* reversed = sheet.Nets->Wires.Get(0);
    Wire* good = sheet.Nets->Wires.Get(1);
    EXPECT_EQ(good->GetName(), "good");
    EXPECT_EQ(sheet.FindInstanceByNumber(2)->GetInWire(0), good);
    EXPECT_EQ(reversed->Source, sheet.FindInstanceByNumber(1));
    // The record starts at the input pin 134,102 of instance 3. Since a wire's source is an output
    // pin, the ends are exchanged together with their coordinates, and X1 becomes 34.
    EXPECT_EQ(reversed->SourceInstance, 1);
    EXPECT_EQ(reversed->DestInstance, 3);
    EXPECT_EQ(reversed->X1, 34);
    EXPECT_EQ(reversed->TopSegment.PenColour, colours::Silver);
    // The last wire created is dumped once.
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "log: **Wire data**"), 1);
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "log: WireName: reversed"), 1);
}

TEST_F(DataBaseFixture, AWireFromAnInstanceToItselfConnectsIt) {
    InstanceText adder = {
        "+", 0, 0, 1, "Adder", "X1", "default", {{"In1", "0"}, {"In2", "0"}}, {{"Out", "2 2"}}, {}};
    // The adder's output is at 34,36 and its second input at 66,2. DestPin counts from 1, so 2 is
    // the same pin as index 1 in GetInWire.
    const std::vector<WireText> wires = {{34, 36, 66, 2, "loop", 1, 1, 1, 1, 2}};
    SheetModel& sheet = ReadText(Lines(DesignLines({adder}, wires)));
    EXPECT_TRUE(rec.Errors().empty());
    ASSERT_EQ(sheet.Nets->Wires.Count(), 1);
    Wire* w = sheet.Nets->Wires.Get(0);
    Component* c = sheet.Nets->Components.Get(0);
    EXPECT_EQ(w->Source, c);
    EXPECT_EQ(w->Dest, c);
    EXPECT_EQ(c->GetInWire(1), w);
    EXPECT_EQ(w->DestPin, 2);
}

TEST_F(DataBaseFixture, AStoredPinNumberThatDiffersIsReportedAndTheFoundPinKept) {
    const std::vector<InstanceText> instances = {ConstantText(1, 0, 0), OutputText(2, 0, 100)};
    // The coordinates decide which pins are joined: they meet pin 1 at both ends, so the stored
    // numbers 3 and 4 are dropped, with one report for the wire.
    const std::vector<WireText> wires = {{34, 36, 34, 102, "w", 1, 1, 2, 3, 4}};
    SheetModel& sheet = ReadText(Lines(DesignLines(instances, wires)));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Illegal input number"});
    ASSERT_EQ(sheet.Nets->Wires.Count(), 1);
    EXPECT_EQ(sheet.Nets->Wires.Get(0)->SourcePin, 1);
    EXPECT_EQ(sheet.Nets->Wires.Get(0)->DestPin, 1);
}

TEST_F(DataBaseFixture, ANumberThatDoesNotConvertAbandonsTheReadingKeepingWhatWasMade) {
    const std::vector<std::string> good =
        DesignLines({ConstantText(1, 0, 0), OutputText(2, 0, 100)}, {});
    // Six lines come before the first record, from the start line to the instance list label.
    // Within a record the number is at offset 7, after label and value pairs for model, x and y
    // and its own label.
    const std::size_t second = 6 + InstanceLines(ConstantText(1, 0, 0)).size();
    // Refused are a fraction, trailing letters, hexadecimal, empty text, a value beyond 32 bits,
    // and leading or embedded blanks; conversion has to use up the whole text.
    for (const char* text : {"3.5", "12abc", "0x10", "", "99999999999", " 1 2"}) {
        rec.Clear();
        std::vector<std::string> lines = good;
        lines[second + 7] = text; // the instance number of the second record
        try {
            ReadText(Lines(lines));
            ADD_FAILURE() << "converted '" << text << "'";
        } catch (const ConversionError&) {
        }
        // ReadText did not return, so the sheet is taken from the workspace. The first record was
        // complete and stays; the second, cut off at its number, made no instance.
        EXPECT_EQ(ws.ActiveSheet->Nets->Components.Count(), 1) << text;
    }
    // The counts too.
    std::vector<std::string> lines = good;
    lines[2] = "2.0";
    EXPECT_THROW(ReadText(Lines(lines)), ConversionError);
}

TEST_F(DataBaseFixture, BodyFilesAreTakenFromTheOpenDirectory) {
    std::vector<std::string> asked;
    // Takes the place of loading a body file. It stores the path in FileName because the writer
    // gets the path from there. It refers to the local vector, so it must not be called after the
    // test body ends.
    ws.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                           const std::string& file, const std::optional<PinCounts>&) {
        asked.push_back(file);
        auto c = MakeComponent("Output", name);
        c->FileName = file;
        return c;
    };
    ws.OpenDirectory = "/new/place";
    InstanceText user = OutputText(1, 0, 0);
    user.type = "User";
    // A drive path with backslashes, a path with slashes and a bare name are each reduced to the
    // last part and joined to OpenDirectory.
    user.bodyFile = "E:\\old\\body.tnw";
    InstanceText loop = OutputText(2, 0, 0);
    loop.type = "ForLoop";
    loop.bodyFile = "/old/dir/loop.tnw";
    InstanceText plain = OutputText(3, 0, 0);
    plain.type = "WhileLoop";
    plain.bodyFile = "while.tnw";
    SheetModel& sheet = ReadText(Lines(DesignLines({user, loop, plain}, {})));
    EXPECT_EQ(asked, (std::vector<std::string>{"/new/place/body.tnw", "/new/place/loop.tnw",
                                               "/new/place/while.tnw"}));
    const std::string path = dir.File("out.tnw");
    ASSERT_TRUE(DataBase().Write(*sheet.Nets, path));
    EXPECT_NE(TempDir::Read(path).find("**Subdesign or Loop file name\r\n/new/place/body.tnw\r\n"),
              std::string::npos);
}

TEST_F(DataBaseFixture, SubDesignRecordsAreReadAheadForTheirStoredPinCounts) {
    std::vector<PinCounts> stored;
    ws.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                           const std::string&, const std::optional<PinCounts>& counts) {
        // Missing counts become -1, -1, a value no real record has, so the comparison below would
        // show that none were passed.
        stored.push_back(counts.value_or(PinCounts{-1, -1}));
        // The body has fewer pins now than the record holds.
        return MakeComponent("Output", name);
    };
    InstanceText blank{"New", 0, 0, 1, "New", "X1", "Default", {}, {}, {}};
    // Three inputs and two outputs are stored, but the made Output has one input, so most of these
    // pin lines find no pin and must be passed over.
    blank.inPins.assign(3, {"", "0.5"});
    blank.outPins.assign(2, {"Out", "2 2"});
    InstanceText user = blank;
    user.type = "User";
    user.number = 2;
    user.instanceName = "X2";
    user.bodyFile = "body.tnw";
    user.inPins.clear();
    SheetModel& sheet = ReadText(Lines(DesignLines({blank, user, OutputText(3, 0, 100)}, {})));
    // PinCounts holds inputs first. Two entries are expected for three records, since the plain
    // Output record does not go through the callback.
    EXPECT_EQ(stored, (std::vector<PinCounts>{{3, 2}, {0, 2}}));
    ASSERT_NE(sheet.FindInstanceByNumber(1), nullptr);
    EXPECT_EQ(sheet.FindInstanceByNumber(1)->GetPinCapacitance(0), 0.5);
    // The lines the made instance did not take are no record of their own.
    ASSERT_NE(sheet.FindInstanceByNumber(3), nullptr);
    EXPECT_EQ(sheet.FindInstanceByNumber(3)->ModelName, "Output");
    EXPECT_EQ(sheet.InstanceCount, 3);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(DataBaseFixture, FilesThatCannotBeOpenedOrWritten) {
    SheetModel& sheet = *ws.NewSheet("s");
    sheet.CreateInstance(0, 0, "Constant", 1, "");
    EXPECT_FALSE(DataBase().Write(*sheet.Nets, dir.File("no/such/dir/d.tnw")));
    // On Linux this device opens normally and fails when data is written, which tests the error
    // after a successful open.
    EXPECT_FALSE(DataBase().Write(*sheet.Nets, "/dev/full"));
    EXPECT_FALSE(DataBase().Read(dir.File("missing.tnw"), sheet));
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{
                  FileError("Cannot open file for write", dir.File("no/such/dir/d.tnw")),
                  FileError("Cannot write file", "/dev/full"),
                  "error: Cannot open Database file for read"}));
}

} // namespace
