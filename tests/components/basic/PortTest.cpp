/*
 * Exercises the two components that carry data into and out of a sub design. The input component
 * hands on the matrix of the wire it is given, and the output component answers pin 1 with its own
 * input. The tests cover their pin layout, evaluation with and without a wire, the messages for a
 * wrong pin or data type, and the setup file that stores the pin number.
 */
#include "components/basic/Input.h"
#include "components/basic/Output.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tnw;
using namespace tnw::test;

namespace {

class PortTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    TempDir dir;
    // The sizes differ on purpose: Input ignores the 5 x 5 and keeps a 2 x 2 output pin, while
    // Output takes its 3 rows from the constructor.
    InputComp in{"X", 5, 5};
    OutputComp out{"X", 3, 4};
};

TEST_F(PortTest, Layout) {
    EXPECT_TRUE(in.IsInput);
    EXPECT_EQ(in.GetNumInputs(), 0);
    EXPECT_EQ(in.GetNumOutputs(), 1);
    EXPECT_EQ(in.GetOutPinRows(0), 2); // always 2 x 2
    EXPECT_EQ(in.ModelName, "Input");
    EXPECT_EQ(in.PinNumber, 1);
    EXPECT_EQ(in.Description, "This component provides an input from other data files. It is "
                              "used in a sub design.");
    EXPECT_EQ(out.GetNumInputs(), 1);
    EXPECT_EQ(out.GetNumOutputs(), 0);
    EXPECT_EQ(out.GetInPinName(0), "In");
    EXPECT_EQ(out.GetInPinPosition(0), (SheetPoint{34, 2}));
    EXPECT_EQ(out.GetInPinRows(0), 3);
    EXPECT_EQ(out.ModelName, "Generic");
    EXPECT_EQ(out.PinNumber, 1);
    EXPECT_EQ(out.Description, "This component terminates data flow. It also providesa "
                               "interface to the hierarchy.");
}

TEST_F(PortTest, InputPassesItsWireWhateverThePin) {
    // After the size come the flags for double, real and long, in that order, so this is a complex
    // double wire.
    Wire w(1, 2, true, false, false);
    w.SetComplexDoubleElement(0, 1, 3, -1);
    auto p1 = in.EvaluateComplexDouble(1, &w, nullptr, nullptr, nullptr, nullptr, 1);
    auto p2 = in.EvaluateComplexDouble(2, &w, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(p1.GetImag(0, 1), -1);
    EXPECT_EQ(p2.GetReal(0, 1), 3);
    EXPECT_TRUE(rec.messages.empty());
    // The wire still holds complex double data, so asking for real double reports the mismatch.
    // This comes last because the check above expects no messages at all.
    in.EvaluateRealDouble(1, &w, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: No valid Real Double matrix"});
}

TEST_F(PortTest, InputWithoutAWireGivesZerosOfItsPin) {
    auto z = in.EvaluateRealLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    // Two rows come from the pin, not from the 5 x 5 given to the constructor.
    EXPECT_EQ(z.GetRows(), 2u);
    EXPECT_EQ(z.GetElement(1, 1), 0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PortTest, InputSetupFile) {
    const std::string file = dir.File("d.X2.sup");
    in.SetPinNumber(3);
    EXPECT_EQ(in.WriteSetup(file), 1);
    EXPECT_EQ(TempDir::Read(file), "Pin Number Connected\r\n3\r\n");
    // A new instance starts with pin number 1, so the 3 below must have come from the file.
    InputComp other("X", 2, 2);
    EXPECT_EQ(other.ReadSetup(file), 1);
    EXPECT_EQ(other.GetPinNumber(), 3);
    // A failed read returns 0 and leaves the number as it was.
    EXPECT_EQ(other.ReadSetup(dir.File("missing.sup")), 0);
    EXPECT_EQ(other.GetPinNumber(), 3);
    // The folder "no" was not created, so the file cannot be opened for writing.
    EXPECT_EQ(other.WriteSetup(dir.File("no/dir.sup")), 0);
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{
                  FileError("Cannot open Input setup file for read", dir.File("missing.sup")),
                  FileError("Cannot open Input setup file for write", dir.File("no/dir.sup"))}));
}

TEST_F(PortTest, OutputAnswersPinOneWithItsInput) {
    // Flags false, true, true give a real long wire.
    Wire w(2, 1, false, true, true);
    w.SetRealLongElement(1, 0, 6);
    auto v = out.EvaluateRealLong(1, &w, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(v.GetElement(1, 0), 6);
    // The matrix is handed out with its range check switched off.
    EXPECT_FALSE(v.GetCheckRange());
    EXPECT_TRUE(rec.messages.empty());
    // Output has no second pin: it reports that and returns zeros with the 2 rows of the wire, not
    // the 3 of the constructor.
    auto z = out.EvaluateRealLong(2, &w, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Only one output for Output component"});
    EXPECT_EQ(z.GetRows(), 2u);
    EXPECT_EQ(z.GetElement(1, 0), 0);
}

} // namespace
