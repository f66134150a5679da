// Function kinds in runs: an output pin is evaluated once per wire it drives, so its messages
// show once per wire.

#include "components/basic/Constant.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RunDesign.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

class FunctionRunTest : public ::testing::Test {
protected:
    // A constant holding the value, of its type.
    template <typename M> Component* Constant(const M& value) {
        auto* k = net.PlaceAs<ConstantComp>("Constant");
        k->IsReal = !IsComplexMatrix<M>;
        k->IsDouble = !IsLongMatrix<M>;
        k->IsLong = IsLongMatrix<M>;
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        MatrixTraits<M>::SetValue(*k, value, rows, cols, 0);
        return k;
    }
    Component* Output(Component* from, int pin) {
        Component* out = net.Place("Output");
        net.Connect(from, pin, out, 1);
        return out;
    }

    RecordingReporter rec;
    NetBuilder net;
};

// The warning shows for each of the two wires; Cancel on it aborts nothing.
TEST_F(FunctionRunTest, SquareRtWarnsOncePerWireAndItsAnswerStopsNothing) {
    rec.warningAnswer = false;
    Component* k = Constant(Mat<RealDouble>(1, 3, {4, -9, -16}));
    Component* root = net.Place("SquareRt");
    net.Connect(k, 1, root, 1);
    Output(root, 1);
    Output(root, 1);
    const RunResult run = RunDesign(net.Nets);
    EXPECT_TRUE(run.simulated);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>(
                  2, "warning: Warning: Attempt to perform square root of negative number"));
    EXPECT_EQ(Text(root->GetOutWire(0, 2)->RealDoubleValue), "[2 3 4]");
}

// Once a run is aborted the warning is not shown.
TEST_F(FunctionRunTest, SquareRtIsSilentInAnAbortedRun) {
    WireSet wires;
    std::unique_ptr<Component> root = MakeComponent("SquareRt", "X");
    Wire* in = wires.Add(Mat<RealLong>(1, 2, {-4, 9}));
    RunScope run;
    RunState::Abort();
    Solve<RealLong>(*root, {in});
    EXPECT_TRUE(rec.Errors().empty());
}

// An X of another type than Y reports at every read: once per element of Y, on each wire.
TEST_F(FunctionRunTest, AMismatchingSecondInputReportsPerReadAndPerWire) {
    Component* y = Constant(Mat<RealDouble>(1, 2, {2, 3}));
    Component* x = Constant(Mat<RealLong>(1, 1, {2}));
    Component* power = net.Place("YpowerX");
    net.Connect(y, 1, power, 1);
    net.Connect(x, 1, power, 2);
    Output(power, 1);
    Output(power, 1);
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(4, "error: No valid Real Double matrix"));
}

// Magnitude and phase fed pin to pin into ToRect give the value back to double precision.
TEST_F(FunctionRunTest, ToPolarIntoToRectGivesTheValueBack) {
    Component* k = Constant(Cx<ComplexDouble>(1, 3, {{3, 4}, {-1.5, 0.25}, {0, -2}}));
    Component* polar = net.Place("ToPolar");
    Component* rect = net.Place("ToRect");
    net.Connect(k, 1, polar, 1);
    net.Connect(polar, 1, rect, 1);
    net.Connect(polar, 2, rect, 2);
    Output(rect, 1);
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_TRUE(rec.Errors().empty());
    const ComplexDouble& back = rect->GetOutWire(0, 1)->ComplexDoubleValue;
    const ComplexDouble& in = k->GetOutWire(0, 1)->ComplexDoubleValue;
    for (std::uint32_t j = 0; j < 3; ++j) {
        EXPECT_NEAR(back.Re(0, j), in.Re(0, j), 1e-15);
        EXPECT_NEAR(back.Im(0, j), in.Im(0, j), 1e-15);
    }
}

// Only the wired output is evaluated: a lone Phase wire gets the phase.
TEST_F(FunctionRunTest, ToPolarWithOnlyItsPhaseWired) {
    Component* k = Constant(Cx<ComplexLong>(1, 1, {{-1, 0}}));
    Component* polar = net.Place("ToPolar");
    net.Connect(k, 1, polar, 1);
    Output(polar, 2);
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(Text(polar->GetOutWire(1, 1)->ComplexLongValue), "[3+0i]");
    EXPECT_EQ(polar->GetOutWireCount(0), 0);
}

} // namespace
} // namespace tnw::test
