#include "hdl/BuildVHDL.h"

#include "hdl/Markup.h"
#include "model/Sheet.h"
#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tnw::test {
namespace {

const std::string kDashes(40, '-');

// The fixed lines around the ports, the signals and the model blocks; marked, with their
// keywords coloured.
std::string Frame(const std::string& ports, const std::string& signals, const std::string& models,
                  bool marked = false) {
    const auto k = [marked](const std::string& word) { return marked ? "[" + word + "]" : word; };
    return "\n--Created by Tarnwright--\n" + k("library") + " IEEE;\n" + k("use") +
           " IEEE.std_logic_1164.all;\n" + k("use") + " IEEE.std_logic_arith.all;\n\n" + kDashes +
           "\n" + k("entity") + " first " + k("is") + "\nport(\n" + ports + "); " + k("end") +
           " first;\n" + kDashes + "\n" + k("architecture") + " behavioral " + k("of") + " first " +
           k("is") + "\n\n" + signals + "\n" + k("begin") + "\n\n" + kDashes + "\n" + models +
           kDashes + "\n" + k("end") + " behavioral;\n";
}

class BuildVHDLTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(dir.File("Vhdl"));
        sheet.Nets = net.Nets;
    }

    void Template(const std::string& componentName, const std::string& text) const {
        dir.Put("Vhdl/" + componentName + ".vhd", text);
    }

    StyledText Export() const {
        BuildVHDL exporter(dir.Path());
        exporter.SetSheet(&sheet);
        return exporter.Build().value();
    }
    std::string ExportText() const { return EncodeUtf8(Export().Text()); }

    // An Input feeding an Output directly: one wire that is both a design input and output.
    void PassThrough(const std::string& name) {
        net.Connect(net.Place("Input"), 1, net.Place("Output"), 1, name);
    }

    TempDir dir;
    NetBuilder net;
    SheetModel sheet;
};

TEST_F(BuildVHDLTest, PortsSignalsAndTheModelOfEachComponent) {
    // Two design inputs A and B into an adder, its sum W transposed to the design output Y.
    Component* a = net.Place("Input");
    Component* b = net.Place("Input");
    Component* add = net.Place("+");
    Component* transpose = net.Place("Transpose");
    Component* out = net.Place("Output");
    net.Connect(a, 1, add, 1, "A");
    net.Connect(b, 1, add, 2, "B");
    net.Connect(add, 1, transpose, 1, "W");
    net.Connect(transpose, 1, out, 1, "Y");
    Template("Adder", "u1: adder port map (In1, In2, Out1);\r\n");
    Template("Transpose", "Xnum: process (In1)\nbegin\n  Out1 <= In1;\nend process;");

    // Newest first, as the netlist lists them; the Inputs and the Output have no template.
    const StyledText text = Export();
    EXPECT_EQ(EncodeUtf8(text.Text()),
              Frame("\tB : in integer;\n\tA : in integer;\n\tY : out integer\n",
                    "signal W : integer;\n",
                    kDashes + "\nX4: process (W)\nbegin\n  Y <= W;\nend process;\n" + kDashes +
                        "\nu1: adder port map (A, B, W);\n\n"));
    // Once a model is written, keywords anywhere take their colour (matching case); the names
    // put in are green and blue.
    EXPECT_EQ(Markup(text), Frame("\tB : [in] integer;\n\tA : [in] integer;\n\tY : [out] integer\n",
                                  "[signal] W : integer;\n",
                                  kDashes +
                                      "\n{X4}: [process] (<W>)\n[begin]\n  <Y> <= <W>;\n[end] "
                                      "[process];\n" +
                                      kDashes + "\nu1: adder port map (<A>, <B>, <W>);\n\n",
                                  true));
}

TEST_F(BuildVHDLTest, PortLinesOfEveryPortWithAWireTheLastWithoutSemicolon) {
    // One Input alone; no port at all; ports without wires; more than 5 inputs and 10 outputs.
    EXPECT_EQ(ExportText(), Frame("", "", ""));

    Component* lone = net.Place("Input");
    net.Place("Output"); // no wire: no line
    net.Connect(lone, 1, net.Place("Transpose"), 1, "A");
    EXPECT_EQ(ExportText(), Frame("\tA : in integer\n", "", ""));

    for (int i = 1; i <= 12; ++i)
        PassThrough("P" + std::to_string(i));
    // Newest first: P12 was placed last. The lone input's wire A comes after them.
    std::string ports;
    std::string outputs;
    for (int i = 12; i >= 1; --i) {
        ports += "\tP" + std::to_string(i) + " : in integer;\n";
        outputs += "\tP" + std::to_string(i) + " : out integer" + (i > 1 ? ";" : "") + "\n";
    }
    EXPECT_EQ(ExportText(), Frame(ports + "\tA : in integer;\n" + outputs, "", ""));
}

TEST_F(BuildVHDLTest, SignalLinesLeaveOutEveryNameOfAPortWire) {
    PassThrough("P");
    Component* c = net.Place("Constant");
    Component* t = net.Place("Transpose");
    net.Connect(c, 1, t, 1, "S");
    // Another wire named like a port is no signal either.
    net.Connect(t, 1, net.Place("Transpose"), 1, "P");
    EXPECT_EQ(ExportText(),
              Frame("\tP : in integer;\n\tP : out integer\n", "signal S : integer;\n", ""));
}

TEST_F(BuildVHDLTest, PlaceholdersOfMissingPinsOrWiresStayAndSidesWithoutPinsAreSkipped) {
    // Input has no input pin, Output no output pin, Constant no input: nothing hangs.
    Component* in = net.Place("Input");
    Component* add = net.Place("+");
    net.Connect(in, 1, add, 1, "A");
    net.Connect(add, 1, net.Place("Output"), 1, "S");
    net.Place("Constant");
    Template("Input", "Xnum In1 Out1");
    Template("Adder", "In1 In2 In3 In5 In6 Out1 Out2 Out6");
    Template("Output", "In1 Out1");
    Template("Constant", "Xnum Out1 In1");
    const std::string models = kDashes + "\n{X4} Out1 In1\n" + kDashes + "\n<S> Out1\n" + kDashes +
                               "\n<A> In2 In3 In5 In6 <S> Out2 Out6\n" + kDashes +
                               "\n{X1} In1 <A>\n";
    EXPECT_EQ(Markup(Export()),
              Frame("\tA : [in] integer;\n\tS : [out] integer\n", "", models, true));
}

TEST_F(BuildVHDLTest, NamesAreInsertedOnceAndKeepTheirColour) {
    // Wire names holding placeholders or spelling keywords; an instance name holding Xnum.
    Component* in = net.Place("Input");
    Component* t = net.Place("Transpose");
    net.Connect(in, 1, t, 1, "In1x");
    net.Connect(t, 1, net.Place("Transpose"), 1, "end");
    t->InstanceName = "Xnum";
    Template("Transpose", "Xnum: Out1 <= In1; -- Xnum end");
    EXPECT_EQ(Markup(Export()), Frame("\tIn1x : [in] integer\n", "[signal] [end] : integer;\n",
                                      kDashes + "\n{X3}: Out1 <= <end>; -- {X3} [end]\n" + kDashes +
                                          "\n{Xnum}: <end> <= <In1x>; -- {Xnum} [end]\n",
                                      true));
}

TEST_F(BuildVHDLTest, KeywordsAreColouredOnlyOnceAModelIsWrittenAndOnlyMatchingCase) {
    PassThrough("A");
    StyledText text = Export();
    EXPECT_TRUE(text.Spans().empty());

    Template("Output", "ENTITY Entity entity\r\nclk'event\r\n");
    text = Export();
    const std::string block = kDashes + "\nENTITY Entity [entity]\nclk['event]\n\n";
    EXPECT_EQ(Markup(text), Frame("\tA : [in] integer;\n\tA : [out] integer\n", "", block, true));
}

TEST_F(BuildVHDLTest, TemplatesAreFoundByComponentNameAndMissingOnesGiveNoBlock) {
    // Set and Get share the component name "Set"; a name that holds a slash, an empty one and
    // a directory in the template's place name no template.
    net.Place("Set");
    net.Place("Get");
    Component* slash = net.Place("Transpose");
    Component* empty = net.Place("Invert");
    net.Place("Trace");
    slash->ComponentName = "../Set";
    empty->ComponentName = "";
    std::filesystem::create_directory(dir.File("Vhdl/Trace.vhd"));
    Template("Set", "-- Xnum");
    dir.Put("Set.vhd", "-- outside the folder");
    EXPECT_EQ(ExportText(), Frame("", "", kDashes + "\n-- X2\n" + kDashes + "\n-- X1\n"));

    EXPECT_EQ(ModelTemplatePath(dir.Path(), "Set"), dir.File("Vhdl/Set.vhd"));
    for (const char* name : {"", "a/b", "a\\b"})
        EXPECT_EQ(ModelTemplatePath(dir.Path(), name), "") << name;
    std::u16string text = u"old";
    EXPECT_FALSE(ReadModelTemplate(dir.Path(), "Trace", text));
    EXPECT_EQ(text, u"");
    EXPECT_FALSE(ReadModelTemplate(dir.Path(), "Nothing", text));
    EXPECT_TRUE(ReadModelTemplate(dir.Path(), "Set", text));
    EXPECT_EQ(text, u"-- Xnum");
}

// What could not be found is told once per export: the folder, or each missing template once.
TEST_F(BuildVHDLTest, AMissingFolderOrTemplateIsToldOncePerExport) {
    RecordingReporter rec;
    PassThrough("a");
    PassThrough("b");
    net.Place("Transpose");
    Template("Transpose", "-- Xnum");
    ExportText();
    EXPECT_EQ(rec.messages, std::vector<std::string>{"warning: Warning: VHDL model templates not "
                                                     "found in " +
                                                     dir.File("Vhdl") + ": Input.vhd, Output.vhd"});
    rec.messages.clear();
    Template("Input", "-- in");
    ExportText();
    EXPECT_EQ(rec.messages, std::vector<std::string>{"warning: Warning: VHDL model template not "
                                                     "found in " +
                                                     dir.File("Vhdl") + ": Output.vhd"});
    rec.messages.clear();
    Template("Output", "-- out");
    ExportText();
    EXPECT_TRUE(rec.messages.empty());
    std::filesystem::remove_all(dir.File("Vhdl"));
    const std::string text = ExportText();
    EXPECT_EQ(rec.messages, std::vector<std::string>{"warning: Warning: VHDL model folder not "
                                                     "found: " +
                                                     dir.File("Vhdl")});
    EXPECT_EQ(text.find("-- in"), std::string::npos);
}

// Cancel on either warning cancels the export: nothing is built.
TEST_F(BuildVHDLTest, CancelOnTheWarningCancelsTheExport) {
    RecordingReporter rec;
    rec.warningAnswer = false;
    PassThrough("a");
    BuildVHDL exporter(dir.Path());
    exporter.SetSheet(&sheet);
    EXPECT_FALSE(exporter.Build().has_value());
    std::filesystem::remove_all(dir.File("Vhdl"));
    EXPECT_FALSE(exporter.Build().has_value());
    EXPECT_EQ(rec.messages.size(), 2u);
    // Nothing to warn about: built whatever the answer would be.
    SheetModel empty;
    empty.Nets = NetBuilder().Nets;
    exporter.SetSheet(&empty);
    EXPECT_TRUE(exporter.Build().has_value());
    EXPECT_EQ(rec.messages.size(), 2u);
}

TEST(SplitLines, AtEveryLfOrCrLf) {
    const struct {
        const char16_t* text;
        std::vector<std::u16string_view> lines;
    } cases[] = {
        {u"", {u""}},
        {u"a", {u"a"}},
        {u"a\n", {u"a", u""}},
        {u"a\r\nb\nc", {u"a", u"b", u"c"}},
        {u"a\rb\r\n\r\n", {u"a\rb", u"", u""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines);
}

} // namespace
} // namespace tnw::test
