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
};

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
        EXPECT_EQ(c->ComponentName, e.type);
        EXPECT_EQ(c->ModelName, e.type);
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
        ASSERT_EQ(c->GetNumOutputs(), 1) << e.type;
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
