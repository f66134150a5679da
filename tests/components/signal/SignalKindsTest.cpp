#include "components/signal/SignalKinds.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

struct Pin {
    const char* name;
    int x;
    int y;
};

// One line per row of the family's kinds table, in table order.
struct Expected {
    const char* type;
    const char* library;
    std::vector<Pin> inputs;
    Pin output;
    int rows; // of output pin 0
    int cols;
    bool source;
    const char* descriptionStart;
    // Where they are not the type name.
    const char* component = nullptr;
    const char* model = nullptr;
    std::vector<Pin> moreOutputs = {};
};

const char* const kAnalog = "Analog";
const char* const kDigital = "Digital";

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

TEST(SignalKinds, EveryRowBuildsItsKind) {
    RecordingReporter rec;
    const std::vector<FactoryRow> table = SignalKinds();
    ASSERT_EQ(table.size(), std::size(kRows));
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Expected& e = kRows[i];
        EXPECT_STREQ(table[i].TypeName, e.type);
        std::unique_ptr<Component> c = table[i].Make("X");
        ASSERT_NE(c, nullptr) << e.type;
        EXPECT_EQ(c->ComponentName, e.component ? e.component : e.type);
        EXPECT_EQ(c->ModelName, e.model ? e.model : e.type);
        EXPECT_EQ(c->InstanceName, "X") << e.type;
        EXPECT_EQ(c->LibraryName, e.library) << e.type;
        EXPECT_EQ(c->Description.rfind(e.descriptionStart, 0), 0u) << c->Description;
        ASSERT_EQ(c->GetNumInputs(), static_cast<int>(e.inputs.size())) << e.type;
        for (std::size_t p = 0; p < e.inputs.size(); ++p) {
            EXPECT_EQ(c->GetInPinName(static_cast<int>(p)), e.inputs[p].name) << e.type;
            EXPECT_EQ(c->GetInPinPosition(static_cast<int>(p)),
                      (SheetPoint{e.inputs[p].x, e.inputs[p].y}))
                << e.type;
        }
        ASSERT_EQ(c->GetNumOutputs(), 1 + static_cast<int>(e.moreOutputs.size())) << e.type;
        for (std::size_t p = 0; p < e.moreOutputs.size(); ++p) {
            const int pin = static_cast<int>(p) + 1;
            EXPECT_EQ(c->GetOutPinName(pin), e.moreOutputs[p].name);
            EXPECT_EQ(c->GetOutPinPosition(pin),
                      (SheetPoint{e.moreOutputs[p].x, e.moreOutputs[p].y}));
        }
        EXPECT_EQ(c->GetOutPinName(0), e.output.name);
        EXPECT_EQ(c->GetOutPinPosition(0), (SheetPoint{e.output.x, e.output.y})) << e.type;
        EXPECT_EQ(c->GetOutPinRows(0), e.rows) << e.type;
        EXPECT_EQ(c->GetOutPinCols(0), e.cols) << e.type;
        EXPECT_EQ(c->IsSource, e.source) << e.type;
        EXPECT_TRUE(c->IsReal && c->IsDouble && !c->IsLong) << e.type;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
