/*
 * Builds one component from each row that SignalKinds() returns and compares it with the expected
 * row at the same index: names, library, pins, output size, flags and description. The
 * expectations are split in two: kRows holds the fields and the start of the description,
 * kDescriptions the full text under the type name. A kind added, removed or moved in the table
 * therefore needs the same change at the same place in kRows, and a new kind also needs its
 * description entry. One reporter records across the whole loop, so a message from any of the
 * kinds fails the test at the end.
 */
#include "components/signal/SignalKinds.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tnw::test {
namespace {

// One expected pin. x and y are compared together as a SheetPoint, so a pin that moves along one
// axis only fails as well.
struct Pin {
    const char* name;
    int x;
    int y;
};

// One line per row of the family's kinds table, in table order.
struct Expected {
    // Matched with the table row's TypeName. It is also the key into kDescriptions and the
    // expected component and model name where those two are null.
    const char* type;
    const char* library;
    // The length is the expected number of input pins and the index is the pin number. Generator
    // has an empty list, so it must have no inputs at all.
    std::vector<Pin> inputs;
    Pin output;
    int rows; // of output pin 0
    int cols;
    bool source;
    // Has to stand at the very beginning of the description but may stop anywhere: Generator's
    // ends after "Real or complex", where the full text goes on with "double."
    const char* descriptionStart;
    // Where they are not the type name.
    const char* component = nullptr;
    // Null stands for the type name, as for component. FourQuad and PowerSpectrum both expect
    // Template and Default here, so the type name and the place in the table are all that tells
    // those two rows apart.
    const char* model = nullptr;
    // Output pins from 1 on: element p is pin p + 1. Rows are initialised by position, so Demux
    // has to write out the two null names to reach this field for its Sel2.
    std::vector<Pin> moreOutputs = {};
};

const char* const kAnalog = "Analog";
const char* const kDigital = "Digital";

// The length of this array is also the expected length of the table. Texts are compared character
// by character, so double blanks and spellings such as OpAMp, expected as component and model name
// beside the type name OpAmp, have to agree with the components exactly.
const Expected kRows[] = {
    {"Generator",
     "Math",
     {},
     {"Out", 34, 36},
     2,
     1,
     true,
     "This component generates functions for stimulus. Data types generated:Real or complex"},
    {"IntegPoly",
     "Default",
     {{"Limits", 4, 2}, {"Function", 66, 2}},
     {"Out", 34, 36},
     2,
     2,
     false,
     "This component integrates the input polynomial function defined at In2 over"},
    {"FIR",
     "DSP",
     {{"In1", 36, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component computes the responce of a FIR filter. The left input"},
    {"IIR",
     "DSP",
     {{"In1", 36, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component computes the responce of a IIR filter. The input pin must be a nx2"},
    {"FFT",
     "DSP",
     {{"In1", 36, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component computes the fast fourier transform of the  input data."},
    {"IFFT",
     "DSP",
     {{"In1", 36, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component computes the inverse fast fourier transform of the  input data."},
    {"Mux",
     kDigital,
     {{"Sel", 8, 2}, {"A", 36, 2}, {"B", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component multiplexes between input A(pin 2) and input B(pin 3).  When"},
    {"Demux",
     kDigital,
     {{"Sel", 8, 2}, {"A", 62, 2}},
     {"Sel1", 8, 78},
     2,
     2,
     false,
     "This component demultiplexes input A(pin 2).  When the select",
     nullptr,
     nullptr,
     {{"Sel2", 62, 78}}},
    {"Register",
     kDigital,
     {{"Clk", 8, 2}, {"Data", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component provides a digital register. When the clock input(In1) goes"},
    {"OpAmp",
     kAnalog,
     {{"InM", 8, 2}, {"InP", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component emulates a simple operational amplifier. The property",
     "OpAMp",
     "OpAMp"},
    {"Comparitor",
     kAnalog,
     {{"InP", 8, 2}, {"InM", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component emulates a simple analog comparitor. The property"},
    {"Integrator",
     kAnalog,
     {{"InM", 8, 2}, {"InP", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component emulates a simple integrator using a OpAmp. The property"},
    {"Differentiator",
     kAnalog,
     {{"InM", 8, 2}, {"InP", 62, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component emulates a simple Differentiator using a OpAmp. The property"},
    {"FourQuad",
     "Default",
     {{"In1", 4, 2}, {"In2", 66, 2}},
     {"Out", 34, 36},
     2,
     2,
     false,
     "This component is a template.It does nothing",
     "Template",
     "Default"},
    {"Delayn",
     "DSP",
     {{"In1", 36, 2}},
     {"Out", 36, 78},
     2,
     2,
     false,
     "This component provides a dealy of n. The output is the value of the input n"},
    {"PowerSpectrum",
     "Default",
     {{"In1", 4, 2}, {"In2", 66, 2}},
     {"Out", 34, 36},
     2,
     2,
     false,
     "This component is a template.It does nothing",
     "Template",
     "Default"},
};

// Each kind's description in full, as the model viewer shows it.
const std::map<std::string, std::string> kDescriptions = {
    {"FIR", "This component computes the responce of a FIR filter. The left input must"
            " be a nx1 vector. Each row of the matrix is the multipler for a delay. The"
            " first row is the multiplier for zero delay. The second row is for one"
            " delay, ect."},
    {"IIR", "This component computes the responce of a IIR filter. The input pin must be"
            " a nx2 matrix. Each row of the matrix defines the a multiplier in the first"
            " column and the b multiplier in the second column. a is the numerator and b"
            " is the denominator coefficients in the FIR responce. The first row is the"
            " multiplier for zero delay. The second row is for one delay, ect."},
    {"Delayn", "This component provides a dealy of n. The output is the value of the input"
               " n discrete times earlier. n is defined by the property dialog. The inital"
               " value of the delay can also be set in the property dialog. All data types"
               " can be used."},
    {"IntegPoly", "This component integrates the input polynomial function defined at In2 over"
                  " the range given by input In1. The function at In1 is defined as a vector"
                  " where the elements are the coefficients of the function polynomial. The"
                  " vector at In1 is 1X3 and defines the limits of integration an accuracy as"
                  " [a b tol] where a is the lower limit, b is the upper limit, and tol is the"
                  " accuracy The powers of the input polynomial must be positive"},
    {"Mux", "This component multiplexes between input A(pin 2) and input B(pin 3).  When"
            " the select pin(pin 1) is 0 the output is input A.  When the select pin is"
            " 1 the out put is input B. If the select is a vector the output will be"
            " determined term by term. Allowed types: all for A and B. Real or integer"
            " for select Inputs A and B must be equal size. Select input will use the"
            " first column only."},
    {"Demux", "This component demultiplexes input A(pin 2).  When the select pin(pin 1) is"
              " 0 output1 receives input A.  When the select pin is 1 output2 receives"
              " input A. The unselected output remains at its preveous value Types"
              " allowed: all.  "},
    {"Register", "This component provides a digital register. When the clock input(In1) goes"
                 " from zero to one the data input(In2) is transfered to the output. The"
                 " clock input must a real vector of zeros and ones The data input must be"
                 " real type, any size. A property dialog defines many properties."},
    {"OpAmp", "This component emulates a simple operational amplifier. The property dialog"
              " allows entry of many properties. Use real double for transient and real"
              " complex for AC. Other types are not supported. In1 is the input to the"
              " negative feedback impedance.  In2 is the positive input. In1 and In2 must"
              " be the same size."},
    {"Comparitor", "This component emulates a simple analog comparitor. The property dialog"
                   " allows entry of many properties. Use real double for transient and real"
                   " complex for AC. Other types are not supported. In1 is the positive input"
                   " and In2 is the negative input.  In1 and In2 must be the same size."},
    {"FFT", "This component computes the fast fourier transform of the  input data. The"
            " data will be zero paded to the nearest power of two. The input must be a"
            " vector Data types: real or complex. For real inputs only the magnitude is"
            " returned. The input data should be a power of two. But if not, it will be"
            " zero padded to the next highest power of two."},
    {"IFFT", "This component computes the inverse fast fourier transform of the  input"
             " data. The data will be zero paded to the nearest power of two. The input"
             " must be a vector Data types: real or complex. The input data should be a"
             " power of two. But if not, it will be zero padded to the next highest power"
             " of two."},
    {"Integrator", "This component emulates a simple integrator using a OpAmp. The property"
                   " dialog allows entry of many properties.  In1 is the resitor input to the"
                   " negative feedback impedance.  In2 is the positive input. In1 and In2 must"
                   " be the same size."},
    {"Differentiator", "This component emulates a simple Differentiator using a OpAmp. The property"
                       " dialog allows entry of many properties.  In1 is the resitor input to the"
                       " negative feedback impedance.  In2 is the positive input. In1 and In2 must"
                       " be the same size."},
    {"Generator", "This component generates functions for stimulus. Data types generated:Real"
                  " or complex double."},
    {"FourQuad", "This component is a template.It does nothing"},
    {"PowerSpectrum", "This component is a template.It does nothing"},
};

TEST(SignalKinds, EveryRowBuildsItsKind) {
    RecordingReporter rec;
    const std::vector<FactoryRow> table = SignalKinds();
    // Stops the test here if the lengths differ, because the loop runs over kRows and uses the
    // same index in table; a shorter table would be read past its end.
    ASSERT_EQ(table.size(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Expected& e = kRows[i];
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses. A
        // mismatch does not stop the pass, so two rows that changed places show up as a whole
        // series of failures, starting with this one.
        EXPECT_STREQ(table[i].TypeName, e.type);
        std::unique_ptr<Component> c = table[i].Make("X");
        // Ends the test before the first use of a null pointer. The type name is added to the
        // message because the assertion alone does not tell which row was being built.
        ASSERT_NE(c, nullptr) << e.type;
        // For OpAmp this expects "OpAMp" from the row; for FIR the pointer is null and "FIR" is
        // expected.
        EXPECT_EQ(c->ComponentName, e.component ? e.component : e.type);
        EXPECT_EQ(c->ModelName, e.model ? e.model : e.type);
        EXPECT_EQ(c->InstanceName, "X") << e.type;
        EXPECT_EQ(c->LibraryName, e.library) << e.type;
        // With a start position of 0, rfind can match only at index 0, so the result is 0 for a
        // matching beginning and npos for anything else.
        EXPECT_EQ(c->Description.rfind(e.descriptionStart, 0), 0u) << c->Description;
        // at() throws for an unknown key, so a kind without an entry is caught here first and
        // reported by its name.
        ASSERT_EQ(kDescriptions.count(e.type), 1u) << e.type;
        EXPECT_EQ(c->Description, kDescriptions.at(e.type)) << e.type;
        // The count has to be right before the pins are asked for by index, hence an assertion
        // that leaves the test and not just an expectation.
        ASSERT_EQ(c->GetNumInputs(), static_cast<int>(e.inputs.size())) << e.type;
        for (std::size_t p = 0; p < e.inputs.size(); ++p) {
            EXPECT_EQ(c->GetInPinName(static_cast<int>(p)), e.inputs[p].name) << e.type;
            // The parentheses around the SheetPoint are needed: the preprocessor would take the
            // comma inside the bare braces as the start of another macro argument.
            EXPECT_EQ(c->GetInPinPosition(static_cast<int>(p)),
                      (SheetPoint{e.inputs[p].x, e.inputs[p].y}))
                << e.type;
        }
        // Pin 0 is kept in output and is not part of moreOutputs. Demux lists one more, so 1 + 1 =
        // 2 outputs are expected; the other kinds have 1 + 0.
        ASSERT_EQ(c->GetNumOutputs(), 1 + static_cast<int>(e.moreOutputs.size())) << e.type;
        for (std::size_t p = 0; p < e.moreOutputs.size(); ++p) {
            const int pin = static_cast<int>(p) + 1;
            EXPECT_EQ(c->GetOutPinName(pin), e.moreOutputs[p].name);
            EXPECT_EQ(c->GetOutPinPosition(pin),
                      (SheetPoint{e.moreOutputs[p].x, e.moreOutputs[p].y}));
        }
        EXPECT_EQ(c->GetOutPinName(0), e.output.name);
        EXPECT_EQ(c->GetOutPinPosition(0), (SheetPoint{e.output.x, e.output.y})) << e.type;
        // Make receives nothing but the instance name, so this size is the one the table row
        // itself chooses: 2x1 for Generator and 2x2 for the others.
        EXPECT_EQ(c->GetOutPinRows(0), e.rows) << e.type;
        EXPECT_EQ(c->GetOutPinCols(0), e.cols) << e.type;
        EXPECT_EQ(c->IsSource, e.source) << e.type;
        // A new instance of every kind starts out as real double, whatever types it can be
        // switched to later. The three flags are one condition, so a failure does not tell which
        // of them is off.
        EXPECT_TRUE(c->IsReal && c->IsDouble && !c->IsLong) << e.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
