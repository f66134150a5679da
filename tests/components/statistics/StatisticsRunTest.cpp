#include "components/basic/Constant.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Kinds in a design, run as the Run command runs them: their messages come once for every wire
// that their output pin drives.
class StatisticsRun : public ::testing::Test {
protected:
    ConstantComp* Constant(RealDouble value) {
        auto* k = net.PlaceAs<ConstantComp>("Constant");
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        k->SetValueRealDouble(std::move(value), rows, cols, 0);
        return k;
    }
    ConstantComp* Constant(ComplexDouble value) {
        auto* k = net.PlaceAs<ConstantComp>("Constant");
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        k->SetValueComplexDouble(std::move(value), rows, cols, 0);
        k->IsReal = false;
        return k;
    }
    // Two wires from the kind's output pin, each into an Output.
    std::pair<Wire*, Wire*> TwoOutputs(Component* kind) {
        return {net.Connect(kind, 1, net.Place("Output"), 1),
                net.Connect(kind, 1, net.Place("Output"), 1)};
    }

    RecordingReporter rec;
    RecordingHost host;
    NetBuilder net;
};

TEST_F(StatisticsRun, AndShowsTheSizeMessageOncePerWire) {
    Component* v = Constant(Mat<RealDouble>(2, 3, {1, 0, 1, 1, 1, 0}));
    Component* a = Constant(Mat<RealDouble>(2, 2, {1, 1, 1, 1}));
    Component* kind = net.Place("&");
    net.Connect(v, 1, kind, 1);
    net.Connect(a, 1, kind, 2);
    auto [w1, w2] = TwoOutputs(kind);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(rec.Errors(), Errors({"Matrix sizes must be equal", "Matrix sizes must be equal"}));
    for (Wire* w : {w1, w2})
        EXPECT_EQ(Text(w->ValueOf<RealDouble>()), "[1 0; 1 1]");
}

// A complex input of more than one element comes back at its own size, which the copy into each
// output wire of the reduced size refuses: once per wire, the wire still known and zero.
TEST_F(StatisticsRun, ComplexStatisticsPassThroughWithTheCopyMessageOncePerWire) {
    for (const char* type : {"Mean", "MeanCol", "StdDiv", "StdDivCol", "Variance"}) {
        net = NetBuilder();
        rec.Clear();
        Component* k = Constant(Cx<ComplexDouble>(2, 2, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
        Component* kind = net.Place(type);
        net.Connect(k, 1, kind, 1);
        auto [w1, w2] = TwoOutputs(kind);
        RunResult r = RunDesign(net.Nets);
        ASSERT_TRUE(r.simulated) << type;
        EXPECT_EQ(rec.Errors(), Errors({"Equate Complex Matrix sizes do not match",
                                        "Equate Complex Matrix sizes do not match"}))
            << type;
        for (Wire* w : {w1, w2}) {
            EXPECT_TRUE(w->Known) << type;
            EXPECT_EQ(Text(w->ValueOf<ComplexDouble>()),
                      std::string(type).find("Col") != std::string::npos ? "[0+0i 0+0i]" : "[0+0i]")
                << type;
        }
    }
}

TEST_F(StatisticsRun, AOneByOneComplexInputPassesToTheOutput) {
    Component* k = Constant(Cx<ComplexDouble>(1, 1, {{3, -4}}));
    Component* kind = net.Place("StdDiv");
    net.Connect(k, 1, kind, 1);
    Wire* w = net.Connect(kind, 1, net.Place("Output"), 1);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_EQ(Text(w->ValueOf<ComplexDouble>()), "[3-4i]");
}

} // namespace
} // namespace tnw::test
