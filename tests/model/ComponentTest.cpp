/*
 * Exercises a plain Component through its public calls and checks the returned values together
 * with the messages it reports. A test body starts with a fresh component and a recorder that
 * receives messages without being handed to it. Two numberings are in use: the pin accessors count
 * pins from 0, while AddOutWire, RemoveOutWire, PropagateSize and the Evaluate calls count output
 * pins from 1. Refusals also come in two kinds, reported and silent, which is why many tests end
 * by comparing the recorded errors or expecting none.
 */
#include "model/Component.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

using namespace tnw;
using test::RecordingReporter;

namespace {

class ComponentTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    Component c;
};

TEST_F(ComponentTest, DefaultHasFiveInputsTenOutputsAndBaseNames) {
    EXPECT_EQ(c.GetNumInputs(), 5);
    EXPECT_EQ(c.GetNumOutputs(), 10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.GetInPinName(i), "pini");
        EXPECT_EQ(c.GetInPinRows(i), 2);
        EXPECT_EQ(c.GetInPinCols(i), 2);
        EXPECT_EQ(c.GetInputMap(i), nullptr);
        EXPECT_EQ(c.GetExternalInput(i), nullptr);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(c.GetOutPinName(i), "pino");
        EXPECT_EQ(c.GetOutPinRows(i), 2);
        EXPECT_EQ(c.GetOutPinCols(i), 2);
        EXPECT_EQ(c.GetOutWireCount(i), 0);
    }
    EXPECT_EQ(c.ComponentName, "?");
    EXPECT_EQ(c.InstanceName, "X?");
    EXPECT_EQ(c.ModelName, "?");
    EXPECT_EQ(c.LibraryName, "Basic");
    EXPECT_EQ(c.Description, "This component does nothing");
    EXPECT_EQ(c.DisplayName, "comp");
    EXPECT_EQ(c.FileName, "nofile");
    EXPECT_EQ(c.Width, 72);
    EXPECT_EQ(c.Height, 32);
    EXPECT_TRUE(c.IsDouble && c.IsReal);
    EXPECT_FALSE(c.IsLong || c.IsSource || c.IsInput || c.IsFeedback);
}

TEST_F(ComponentTest, DumpWritesTheComponentLines) {
    Component inner;
    inner.InstanceName = "X7";
    c.ComponentName = "Adder";
    c.InstanceName = "X3";
    c.ModelName = "+";
    c.MapOutputPin(&inner, 0);
    EXPECT_TRUE(c.Dump());
    std::vector<std::string> expected = {"log: **Component data**",
                                         "log: Component name: Adder",
                                         "log: Instance name: X3",
                                         "log: Model name: +",
                                         "log: Data type is real",
                                         "log: Data size is double",
                                         "log: Data for output pin: 0",
                                         "log: Name: pino",
                                         "log: Rows: 2",
                                         "log: Columns: 2",
                                         "log: Pin mapped to: X7",
                                         "log: Data for output pin: 1"};
    // A fatal check, because the next line builds a range of 12 messages and would run past the
    // end of a shorter list.
    ASSERT_GE(rec.messages.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rec.messages.begin(), rec.messages.begin() + 12), expected);
    // Six header lines, four lines for each of the ten output pins, and one for the single mapped
    // pin: 6 + 40 + 1 = 47.
    EXPECT_EQ(rec.messages.size(), 6u + 10u * 4u + 1u);
}

TEST_F(ComponentTest, DumpOfComplexLong) {
    c.IsReal = false;
    c.IsDouble = false;
    c.IsLong = true;
    c.Dump();
    EXPECT_EQ(rec.messages[4], "log: Data type is complex");
    EXPECT_EQ(rec.messages[5], "log: Data size is integer");
}

TEST_F(ComponentTest, OutputPinTakesTenWires) {
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(c.AddOutWire(1));
    EXPECT_FALSE(c.AddOutWire(1));
    EXPECT_EQ(c.GetOutWireCount(0), 10);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Maximum number of output wires reached."});
}

TEST_F(ComponentTest, WireCountLimits) {
    // Removing from a pin without wires succeeds and leaves the count at 0 rather than going
    // negative.
    EXPECT_TRUE(c.RemoveOutWire(1));
    EXPECT_EQ(c.GetOutWireCount(0), 0);
    // Too large a count returns false and is reported, yet the count moves from 0 to the limit of
    // 10.
    EXPECT_FALSE(c.SetOutWireCount(0, 11));
    EXPECT_EQ(c.GetOutWireCount(0), 10);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Maximum number of output wires reached."});
    rec.Clear();
    // A negative count is refused differently: no report, and the earlier 10 stays.
    EXPECT_FALSE(c.SetOutWireCount(0, -1));
    EXPECT_EQ(c.GetOutWireCount(0), 10);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ComponentTest, WireSlotsAreOneToTen) {
    Wire w(1, 1, true, true, false);
    // Slots 1 and 10 are accepted although no AddOutWire came first, so the slot check does not
    // depend on the wire count.
    EXPECT_TRUE(c.SetOutWire(0, &w, 1));
    EXPECT_EQ(c.GetOutWire(0, 1), &w);
    EXPECT_TRUE(c.SetOutWire(0, &w, 10));
    EXPECT_TRUE(rec.messages.empty());
    struct Case {
        int pin, k;
    };
    // The first three cases leave the slot range 1 to 10, the last two leave the pin range 0 to 9.
    // Set and get report separately, so one pair gives two errors.
    for (Case bad : {Case{0, 0}, Case{0, 11}, Case{0, -3}, Case{10, 1}, Case{-1, 1}}) {
        rec.Clear();
        EXPECT_FALSE(c.SetOutWire(bad.pin, &w, bad.k));
        EXPECT_EQ(c.GetOutWire(bad.pin, bad.k), nullptr);
        EXPECT_EQ(rec.Errors(), (std::vector<std::string>{"error: No wires to set wire pointer.",
                                                          "error: No wires to get wire pointer."}))
            << bad.pin << "," << bad.k;
    }
}

TEST_F(ComponentTest, PinDataRefusesIndicesOutsideThePins) {
    EXPECT_TRUE(c.SetInPinData("A", 4, 1, 2, 0.5, 0, 0, 0));
    EXPECT_EQ(c.GetInPinName(4), "A");
    EXPECT_DOUBLE_EQ(c.GetPinCapacitance(4), 0.5);
    EXPECT_FALSE(c.SetInPinData("A", 5, 1, 2, 0.5, 0, 0, 0));
    EXPECT_FALSE(c.SetOutPinData("B", 10, 1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(c.SetOutPinData("B", -1, 1, 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(3, "error: Illegal input number"));
}

TEST_F(ComponentTest, AccessorsOutsideThePinsGiveNeutralResults) {
    Wire w(1, 1, true, true, false);
    // In contrast to SetInPinData, these accessors report nothing for a bad index; the checked
    // setters return false and the getters return 0, an empty name, a null pointer or a default
    // point.
    for (int bad : {-1, 5, 1000}) {
        EXPECT_FALSE(c.SetInPinRows(bad, 3));
        EXPECT_FALSE(c.SetInPinCols(bad, 3));
        EXPECT_EQ(c.GetInPinRows(bad), 0);
        EXPECT_EQ(c.GetInPinName(bad), "");
        EXPECT_FALSE(c.SetInPinUsed(bad, true));
        EXPECT_FALSE(c.IsInPinUsed(bad));
        EXPECT_FALSE(c.SetInWire(bad, &w));
        EXPECT_EQ(c.GetInWire(bad), nullptr);
        EXPECT_EQ(c.GetInPinPosition(bad), SheetPoint{});
        c.SetPinCapacitance(bad, 1.0);
        EXPECT_EQ(c.GetPinCapacitance(bad), 0.0);
        // False is also the answer for a valid index, so the null map on the next line is what
        // shows that nothing was stored.
        EXPECT_FALSE(c.MapInputPin(&c, bad));
        EXPECT_EQ(c.GetInputMap(bad), nullptr);
        EXPECT_FALSE(c.SetExternalInput(&w, bad));
        EXPECT_EQ(c.GetExternalInput(bad), nullptr);
    }
    for (int bad : {-1, 10}) {
        EXPECT_FALSE(c.SetOutPinRows(bad, 3));
        EXPECT_EQ(c.GetOutPinCols(bad), 0);
        EXPECT_FALSE(c.SetOutPinUsed(bad, true));
        EXPECT_FALSE(c.IsOutPinUsed(bad));
        EXPECT_EQ(c.GetOutWireCount(bad), 0);
        EXPECT_FALSE(c.AddOutWire(bad + 1));
        EXPECT_FALSE(c.RemoveOutWire(bad + 1));
        EXPECT_EQ(c.GetOutputMap(bad), nullptr);
        EXPECT_EQ(c.GetValueRealDouble(bad).GetRows(), 1u);
    }
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(c.GetInPinRows(0), 2);
}

TEST_F(ComponentTest, EvaluateGivesZerosOfIn1OrOfTheOutputPin) {
    // With a first input wire the result takes that wire's 3 by 4 size, and pin number 7 plays no
    // part in it.
    Wire in1(3, 4, true, true, false);
    RealMatrix<double> r = c.EvaluateRealDouble(7, &in1, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(r.GetRows(), 3u);
    EXPECT_EQ(r.GetColumns(), 4u);
    EXPECT_EQ(r.GetElement(2, 3), 0.0);
    // Without a first input wire the size comes from the output pin: index 1 here is pin number 2
    // in the call below, giving 5 by 1.
    c.SetOutPinRows(1, 5);
    c.SetOutPinCols(1, 1);
    ComplexMatrix<std::int32_t> z =
        c.EvaluateComplexLong(2, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(z.GetRows(), 5u);
    EXPECT_EQ(z.GetColumns(), 1u);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ComponentTest, PropagateSizeCopiesIn1SizeAndBitsToThePinsWires) {
    Wire in1(3, 7, true, true, false);
    in1.Bits = 8;
    in1.Signed = true;
    Wire out1(2, 2, true, true, false), out2(2, 2, true, true, false);
    c.AddOutWire(2);
    c.SetOutWire(1, &out1, 1);
    c.AddOutWire(2);
    c.SetOutWire(1, &out2, 2);
    EXPECT_TRUE(c.PropagateSize(2, &in1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(c.GetOutPinRows(1), 3);
    EXPECT_EQ(c.GetOutPinCols(1), 7);
    EXPECT_EQ(c.GetOutPinRows(0), 2);
    EXPECT_EQ(out2.Bits, 8);
    EXPECT_TRUE(out1.Signed && out2.Signed);
    EXPECT_TRUE(c.PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(c.GetOutPinRows(0), 2);
    EXPECT_TRUE(c.PropagateSize(11, &in1, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ComponentTest, SetDataTypeFollowsTheWire) {
    // The last three constructor arguments are double, real and long in that order, so this wire
    // is complex double and the next one real long.
    Wire cd(1, 1, true, false, false);
    EXPECT_TRUE(c.SetDataType(&cd));
    EXPECT_FALSE(c.IsReal);
    EXPECT_TRUE(c.IsDouble);
    EXPECT_FALSE(c.IsLong);
    Wire rl(1, 1, false, true, true);
    c.SetDataType(&rl);
    EXPECT_TRUE(c.IsReal && c.IsLong && !c.IsDouble);
    EXPECT_TRUE(c.SetDataType(nullptr));
    EXPECT_TRUE(c.IsReal && c.IsLong && !c.IsDouble);
}

TEST_F(ComponentTest, BaseSideFilesAndValuesDoNothing) {
    EXPECT_EQ(c.WriteSetup("/nonexistent/dir/x.sup"), 1);
    EXPECT_EQ(c.ReadSetup("/nonexistent/dir/x.sup"), 1);
    EXPECT_EQ(c.WriteData("/nonexistent/dir/x.dat"), 1);
    EXPECT_EQ(c.ReadData("/nonexistent/dir/x.dat"), 1);
    // The 3 by 3 value is accepted but does not resize the pin, so the value read back still has
    // the pin's 2 rows.
    EXPECT_TRUE(c.SetValueRealDouble(RealMatrix<double>(3, 3), 3, 3, 0));
    EXPECT_EQ(c.GetOutPinRows(0), 2);
    auto v = c.GetValueComplexDouble(0);
    EXPECT_EQ(v.GetRows(), 2u);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ComponentTest, MapsAndExternalInputs) {
    Component inner;
    Wire w(1, 1, true, true, false);
    // These calls return false even when they store the pointer, so the getter has to be used to
    // tell success from refusal.
    EXPECT_FALSE(c.MapInputPin(&inner, 4));
    EXPECT_EQ(c.GetInputMap(4), &inner);
    EXPECT_FALSE(c.MapOutputPin(&inner, 9));
    EXPECT_EQ(c.GetOutputMap(9), &inner);
    EXPECT_FALSE(c.SetExternalInput(&w, 0));
    EXPECT_EQ(c.GetExternalInput(0), &w);
}

} // namespace
