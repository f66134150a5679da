#include "components/control/Feedback.h"
#include "components/control/ConnectTo.h"
#include "components/kit/Magnitude.h"
#include "core/Int32.h"
#include "core/Report.h"
#include "model/DesignFiles.h"
#include "model/MatrixEditorModel.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/SimOptions.h"
#include "model/Workspace.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"
#include "support/SubDesignFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

namespace tnw::test {
namespace {

std::string SetupText(const std::string& rows, const std::string& cols, const std::string& tail) {
    return "Rows\r\n" + rows + "\r\nColumns\r\n" + cols +
           "\r\nSelected list box index\r\n3\r\nSelcted net name\r\nsum\r\nFeedback factor\r\n"
           "0.25\r\nLag value\r\n0\r\n" +
           tail;
}

TEST(FeedbackComp, ANewInstanceOutputsOnesAndSavesItsDefaults) {
    RecordingReporter rec;
    TempDir dir;
    FeedbackComp f("X1", 2, 2);
    EXPECT_EQ(Text(f.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0)),
              "[1 1; 1 1]");
    EXPECT_EQ(Text(f.GetInitialComplexLong()), "[1+1i 1+1i; 1+1i 1+1i]");
    EXPECT_EQ(Text(f.GetFedBack<ComplexDouble>()), "[1+1i 1+1i; 1+1i 1+1i]");
    ASSERT_EQ(f.WriteSetup(dir.File("f.sup")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("f.sup")),
              "Rows\r\n2\r\nColumns\r\n2\r\nSelected list box index\r\n0\r\nSelcted net name\r\n"
              "\r\nFeedback factor\r\n0.5\r\nLag value\r\n0.01\r\nDoubleType\r\n1\r\n"
              "IntegerType\r\n0\r\nRealType\r\n1\r\n");
    EXPECT_TRUE(rec.messages.empty());
}

TEST(FeedbackComp, OutputsItsInitialValueOnTheFirstPassAndItsCurrentValueAfter) {
    FeedbackComp f("X1", 2, 2);
    f.SetInitialRealDouble(Reals<RealDouble>(3, 1, {1, 2, 3}), 3, 1);
    EXPECT_EQ(OutSize(f), "3x1");
    EXPECT_EQ(f.GetValueRows(), 3);
    // Whatever pin a caller names, the only output takes the value's size.
    f.SetValueRealDouble(Reals<RealDouble>(1, 1, {7}), 1, 1, 4);
    EXPECT_EQ(OutSize(f), "1x1");
    f.SetFirstPass(false);
    EXPECT_EQ(Text(f.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0)), "[7]");
    f.SetFirstPass(true);
    EXPECT_EQ(Text(f.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0)),
              "[1; 2; 3]");
    // The first pass makes the initial value the current and the fed-back one too.
    EXPECT_EQ(Text(f.GetValueRealDouble(0)), "[1; 2; 3]");
    EXPECT_EQ(Text(f.GetFedBack<RealDouble>()), "[1; 2; 3]");
}

// "Rows" and "Columns" are the held size, ValueRows x ValueCols, which the last value set gave.
TEST(FeedbackComp, TheSetupFileWritesTheHeldSize) {
    RecordingReporter rec;
    TempDir dir;
    FeedbackComp f("X1", 2, 2);
    f.SetInitialRealDouble(Reals<RealDouble>(3, 1, {1, 2, 3}), 3, 1);
    f.SetValueRealDouble(Reals<RealDouble>(1, 2, {7, 8}), 1, 2, 0);
    ASSERT_EQ(f.WriteSetup(dir.File("f.sup")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("f.sup")).substr(0, 21), "Rows\r\n1\r\nColumns\r\n2\r\n");
    EXPECT_TRUE(rec.messages.empty());
}

TEST(FeedbackComp, SetupFileKeepsTheElementTypeAndOlderFilesReadAsRealDouble) {
    RecordingReporter rec;
    TempDir dir;
    FeedbackComp f("X1", 2, 2);
    f.IsReal = false;
    f.IsDouble = false;
    f.IsLong = true;
    f.FeedbackNetName = "sum";
    f.SetInitialComplexLong(Cx<ComplexLong>(1, 3, {{1, 2}, {3, 4}, {5, 6}}), 1, 3);
    ASSERT_EQ(f.WriteSetup(dir.File("f.sup")), 1);
    ASSERT_EQ(f.WriteData(dir.File("f.dat")), 1);
    FeedbackComp back("X1", 2, 2);
    ASSERT_EQ(back.ReadSetup(dir.File("f.sup")), 1);
    ASSERT_EQ(back.ReadData(dir.File("f.dat")), 1);
    EXPECT_FALSE(back.IsReal || back.IsDouble);
    EXPECT_TRUE(back.IsLong);
    EXPECT_EQ(back.GetFeedbackNetName(), "sum");
    EXPECT_EQ(Text(back.GetInitialComplexLong()), "[1+2i 3+4i 5+6i]");
    // The current values are ones of the size read.
    EXPECT_EQ(Text(back.GetValueComplexLong(0)), "[1+1i 1+1i 1+1i]");
    EXPECT_EQ(OutSize(back), "1x3");

    // Without the type pairs (and with blank lines after the last value) the file reads as
    // real double, whatever the instance was.
    TempDir::Write(dir.File("old.sup"), SetupText("3", "1", "\r\n\r\n"));
    TempDir::Write(dir.File("old.dat"), "1\t\r\n2\t\r\n3\t\r\n4\t\r\n");
    ASSERT_EQ(back.ReadSetup(dir.File("old.sup")), 1);
    EXPECT_TRUE(back.IsReal && back.IsDouble);
    EXPECT_FALSE(back.IsLong);
    EXPECT_EQ(back.ListIndex, 3);
    EXPECT_EQ(back.GetFeedbackFactor(), 0.25);
    EXPECT_EQ(back.GetLagValue(), 0.0);
    ASSERT_EQ(back.ReadData(dir.File("old.dat")), 1);
    // A data file with more lines than "Rows" is read up to "Rows" lines.
    EXPECT_EQ(Text(back.GetInitialRealDouble()), "[1; 2; 3]");
    EXPECT_TRUE(rec.messages.empty());
}

TEST(FeedbackComp, SizesOutsideTheHeldValueRuleAndMissingFilesAreRefused) {
    RecordingReporter rec;
    TempDir dir;
    FeedbackComp f("X1", 2, 3);
    const char* const refused[][2] = {{"0", "1"}, {"1", "0"}, {"-2", "-2"}, {"4097", "4097"}};
    for (const auto& size : refused) {
        rec.Clear();
        TempDir::Write(dir.File("bad.sup"), SetupText(size[0], size[1], ""));
        EXPECT_EQ(f.ReadSetup(dir.File("bad.sup")), 0) << size[0];
        EXPECT_EQ(rec.Errors(),
                  std::vector<std::string>{
                      FileError("Cannot open LastValue setup file for read", dir.File("bad.sup"))});
        EXPECT_EQ(f.GetValueRows(), 2);
        EXPECT_EQ(f.GetValueCols(), 3);
        EXPECT_EQ(f.ListIndex, 0);
    }
    // The largest size allowed reads.
    TempDir::Write(dir.File("big.sup"), SetupText("4096", "4096", ""));
    EXPECT_EQ(f.ReadSetup(dir.File("big.sup")), 1);
    EXPECT_EQ(f.GetValueRows(), 4096);

    rec.Clear();
    const std::string nowhere = dir.File("no/such/dir/f.sup");
    EXPECT_EQ(f.WriteSetup(nowhere), 0);
    EXPECT_EQ(f.ReadSetup(nowhere), 0);
    EXPECT_EQ(f.WriteData(nowhere), 1);
    EXPECT_EQ(f.ReadData(nowhere), 1);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{
                                FileError("Cannot open LastValue setup file for write", nowhere),
                                FileError("Cannot open LastValue setup file for read", nowhere),
                                FileError("Cannot open data file for write", nowhere),
                                FileError("Cannot open data file for read", nowhere)}));
}

TEST(FeedbackComp, TheMatrixEditorEditsItsInitialValueAndLeavesItsOwn) {
    RecordingReporter rec;
    FeedbackComp f("X1", 1, 2);
    f.SetInitialRealDouble(Reals<RealDouble>(1, 2, {3, 4}), 1, 2);
    MatrixEditorModel m;
    m.SetComponent(&f);
    m.FormActivate();
    ASSERT_TRUE(m.RowColumnEnter("1", "3"));
    m.SetCell(2, 0, "5");
    EXPECT_EQ(Text(f.GetInitialRealDouble()), "[3 4]");
    ASSERT_TRUE(m.OKBtnClick("1", "3"));
    // Every type's initial value takes the new size.
    EXPECT_EQ(Text(f.GetInitialRealDouble()), "[3 4 5]");
    EXPECT_EQ(Text(f.GetInitialComplexLong()), "[1+1i 1+1i 0+0i]");
    EXPECT_EQ(OutSize(f), "1x3");
    // The instance holds copies: what the editor goes on to type does not reach it.
    m.SetCell(0, 0, "9");
    ASSERT_TRUE(m.GridToMatrix());
    f.SetFirstPass(true);
    EXPECT_EQ(Text(f.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0)),
              "[3 4 5]");
    EXPECT_TRUE(rec.Errors().empty());
}

// A netlist run, each relaxation (as it tells of its progress) noting the value that the
// watched Feedback outputs in the pass just completed.
struct FeedbackRunTest : ::testing::Test {
    struct Recording : RunState::ProgressSink {
        void Step(const char* what, std::int64_t count) override {
            if (std::string(what) != "Feedback") return;
            passes.push_back(count);
            if (watched)
                outputs.push_back(watched->IsDouble
                                      ? watched->GetValueRealDouble(0).GetElement(0, 0)
                                      : watched->GetValueRealLong(0).GetElement(0, 0));
            // What the progress dialog's Stop does.
            if (count == stopAt) RunState::Abort();
        }
        std::int64_t stopAt = 0;
        FeedbackComp* watched = nullptr;
        std::vector<double> outputs;
        std::vector<std::int64_t> passes;
    };

    RecordingReporter rec;
    Recording ext;
    RunState::ProgressSink* previous = RunState::SetProgressSink(&ext);
    NetBuilder net;

    ~FeedbackRunTest() override {
        RunState::SetProgressSink(previous);
        SimulationOptions().Reset();
    }

    template <typename M = RealDouble> Component* Constant(double v) {
        Component* k = net.Place("Constant");
        k->IsReal = MatrixTraits<M>::Real;
        k->IsDouble = MatrixTraits<M>::Double;
        k->IsLong = !k->IsDouble;
        MatrixTraits<M>::SetValue(*k, Reals<M>(1, 1, {v}), 1, 1, 0);
        return k;
    }
    template <typename M = RealDouble> FeedbackComp* Feedback(double initial, const char* name) {
        auto* f = net.PlaceAs<FeedbackComp>("Feedback");
        f->IsReal = MatrixTraits<M>::Real;
        f->IsDouble = MatrixTraits<M>::Double;
        f->IsLong = !f->IsDouble;
        MatrixTraits<M>::SetInitial(*f, Reals<M>(1, 1, {initial}), 1, 1);
        f->FeedbackNetName = name;
        return f;
    }
    // The Feedback's output and a constant into an adder whose wire is fed back.
    FeedbackComp* AdderLoop(double initial, double constant, const char* name) {
        FeedbackComp* f = Feedback(initial, name);
        Component* add = net.Place("+");
        net.Connect(f, 1, add, 1);
        net.Connect(Constant(constant), 1, add, 2);
        net.Connect(add, 1, net.Place("Output"), 1, name);
        return f;
    }
    // A Feedback fed back from a constant, outputting to `wires` Outputs.
    FeedbackComp* FromConstant(double initial, double constant, int wires = 1) {
        net.Connect(Constant(constant), 1, net.Place("Output"), 1, "k");
        FeedbackComp* f = Feedback(initial, "k");
        for (int i = 0; i < wires; ++i)
            net.Connect(f, 1, net.Place("Output"), 1);
        return f;
    }
};

TEST_F(FeedbackRunTest, AStopDuringTheRelaxationEndsTheRun) {
    ext.watched = AdderLoop(1, 1, "sum");
    ext.stopAt = 3;
    const RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(ext.passes, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(FeedbackRunTest, AnAdderLoopConvergesAfterEightPasses) {
    ext.watched = AdderLoop(1, 1, "sum");
    const RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.simulated);
    EXPECT_EQ(r.sim->GetPassCount(), 8);
    EXPECT_EQ(ext.passes, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(ext.outputs.size(), 8u);
    EXPECT_EQ(ext.outputs[0], 1.0);
    EXPECT_DOUBLE_EQ(ext.outputs[1], 0.5 / 1.01 * (0.01 * 1 + 2)); // about 0.9950495
    EXPECT_NEAR(ext.outputs[7], 0.990176361386, 1e-12);
    EXPECT_NEAR(net.Nets->FindWire("sum")->GetRealDouble().GetElement(0, 0), 1.990176361386, 1e-12);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(FeedbackRunTest, TheFirstRelaxationWorksOnTheInitialValueWhateverTheAccuracy) {
    for (const double accuracy : {0.01, 100.0}) {
        ext.outputs.clear();
        SimulationOptions().RelativeAccuracy = accuracy;
        NetBuilder fresh;
        std::swap(net, fresh);
        ext.watched = FromConstant(0, 2);
        ASSERT_TRUE(RunDesign(net.Nets).simulated);
        ASSERT_GE(ext.outputs.size(), 2u);
        EXPECT_DOUBLE_EQ(ext.outputs[1], 0.9900990099009901) << accuracy;
    }
}

// With the relative accuracy at 100 % every element converges once the unconditional
// relaxations are over: after one for real double, after two for the other types.
template <typename M> struct FeedbackTypeTest : FeedbackRunTest {};
TYPED_TEST_SUITE(FeedbackTypeTest, AllMatrixTypes);

TYPED_TEST(FeedbackTypeTest, ConvergesAtTheEarliestAfterItsUnconditionalRelaxations) {
    using M = TypeParam;
    SimulationOptions().RelativeAccuracy = 100;
    NetBuilder& net = this->net;
    net.Connect(this->template Constant<M>(1), 1, net.Place("Output"), 1, "k");
    FeedbackComp* f = this->template Feedback<M>(1, "k");
    net.Connect(f, 1, net.Place("Output"), 1, "out");
    const RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.simulated);
    EXPECT_EQ(r.sim->GetPassCount(), (std::is_same_v<M, RealDouble> ? 2 : 3));
    EXPECT_TRUE(net.Nets->FindWire("out")->template Holds<M>());
    EXPECT_TRUE(this->rec.Errors().empty());
}

TEST_F(FeedbackRunTest, AnOutputDrivingTwoWiresIsRelaxedTwicePerPass) {
    ext.watched = FromConstant(0, 2, 2);
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    ASSERT_GE(ext.outputs.size(), 2u);
    // The second step starts from what the first stored: 0.5 / 1.01 x 2, then
    // 0.5 / 1.01 x (0.01 x 0.990099 + 2).
    EXPECT_DOUBLE_EQ(ext.outputs[1], 0.9950004901480247);
}

TEST_F(FeedbackRunTest, OnlyTheFeedbackLaterInThePendingListDecides) {
    // A loop that never converges (each pass adds 1) beside one fed from a constant that
    // converges in a few passes. Components are listed newest first.
    for (const bool loopDecides : {false, true}) {
        rec.Clear();
        NetBuilder fresh;
        std::swap(net, fresh);
        FeedbackComp* first = nullptr;
        if (loopDecides) first = AdderLoop(1, 1, "sum");
        FromConstant(0, 2);
        if (!loopDecides) first = AdderLoop(1, 1, "sum");
        first->FeedbackFactor = 1;
        first->LagValue = 0;
        const RunResult r = RunDesign(net.Nets);
        EXPECT_TRUE(r.simulated);
        if (loopDecides) {
            EXPECT_EQ(r.sim->GetPassCount(), 101);
            EXPECT_EQ(rec.Errors(), Errors({"Pass count exceeded"}));
            // The values of the last pass: the loop's output grew by 1 a pass.
            EXPECT_EQ(Text(net.Nets->FindWire("sum")->GetRealDouble()), "[102]");
        } else {
            EXPECT_LT(r.sim->GetPassCount(), 20);
            EXPECT_TRUE(rec.Errors().empty());
        }
    }
}

TEST_F(FeedbackRunTest, BindsTheFirstWireOfItsNameAndKeepsItsBindingWithoutOne) {
    FeedbackComp* f = AdderLoop(1, 1, "sum");
    Wire* older = net.Nets->FindWire("sum");
    Wire* newer = net.Connect(Constant(5), 1, net.Place("Output"), 1, "sum");
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(f->GetFeedbackWire(), newer);
    // A name no wire bears keeps the binding; with none the outputs are not relaxed at all.
    f->FeedbackNetName = "nothing";
    f->SetFeedbackWire(older);
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(f->GetFeedbackWire(), older);
    f->SetFeedbackWire(nullptr);
    const RunResult once = RunDesign(net.Nets);
    EXPECT_TRUE(once.simulated);
    EXPECT_EQ(once.sim->GetPassCount(), 1);
    EXPECT_EQ(Text(older->GetRealDouble()), "[2]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(FeedbackRunTest, AFeedbackDrivingNoWireEndsTheRepetitionAtOnce) {
    net.Connect(Constant(2), 1, net.Place("Output"), 1, "k");
    Feedback(0, "k");
    const RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.simulated);
    EXPECT_EQ(r.sim->GetPassCount(), 1);
}

TEST_F(FeedbackRunTest, ComplexLongModuliAreTakenInSixtyFourBits) {
    // Each relaxation adds 20000 (g 2, w 1): the change shrinks but stays above the accuracy
    // for 100 passes, also once re * re passes the 32-bit range at 46341.
    net.Connect(Constant<ComplexLong>(20000), 1, net.Place("Output"), 1, "k");
    FeedbackComp* f = Feedback<ComplexLong>(0, "k");
    f->FeedbackFactor = 2;
    f->LagValue = 1;
    net.Connect(f, 1, net.Place("Output"), 1, "out");
    const RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.simulated);
    EXPECT_EQ(r.sim->GetPassCount(), 101);
    EXPECT_EQ(rec.Errors(), Errors({"Pass count exceeded"}));
    EXPECT_EQ(Text(net.Nets->FindWire("out")->GetComplexLong()), "[2000000+0i]");
}

TEST_F(FeedbackRunTest, CancelInARelaxationFailsEveryEnclosingPassWithoutAnotherMessage) {
    // A real long Feedback reading a real double wire: the reader's message, answered Cancel
    // at its third showing, in the third relaxation.
    net.Connect(Constant(2), 1, net.Place("Output"), 1, "k");
    FeedbackComp* f = Feedback<RealLong>(0, "k");
    net.Connect(f, 1, net.Place("Output"), 1);
    rec.cancelErrorNumbers = {3};
    const RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(3, "error: No valid Real Long matrix"));
    EXPECT_EQ(r.sim->GetPassCount(), 3);
}

// One element worked out by hand from the relaxation's formula, g / (w + 1) x (w x a + b), a
// Feedback from a0 fed back from a constant b, at a relative accuracy of 20 %. Real double is
// relaxed unconditionally after pass 1 only, the others after passes 1 and 2; 32-bit values are
// truncated toward zero.
// - g 1, w 1, that is (a + b) / 2, a0 0, b 4, real double: 0 -> 2; at pass 2 |1 - 2 / 0| is far
//   above 20 %: 2 -> 3; pass 3 |1 - 3 / 2| = 50 %: 3 -> 3.5; pass 4 |1 - 3.5 / 3| = 16.7 %:
//   converged.
// - the same, b 5, real long: 0 -> 2 (2.5), 2 -> 3 (3.5); pass 3 50 %: 3 -> 4; pass 4
//   |1 - 4 / 3| = 33 %: 4 -> 4 (4.5); pass 5 0 %.
// - g 3, w 0.5, that is 2 x (0.5a + b) = a + 2b, a0 9, b 1, real double: 9 -> 11; pass 2
//   |1 - 11 / 9| = 22.2 %: 11 -> 13; pass 3 |1 - 13 / 11| = 18.2 %: converged. (a and b swapped,
//   2a + b, never converges; g / w as the factor gives 3a + 6b.)
// - g 1, w 3, that is (3a + b) / 4, a0 0, b -5, real long: 0 -> -1 (-1.25, floor -2), -1 -> -2
//   (-2); pass 3 |1 - -2 / -1| = 100 %: -2 -> -2 (-2.75, floor -3); pass 4 0 %: converged.
//   (Flooring gives 0, -2, -3, -4, -5, -5; a and b swapped 0, -3, -4, -4.)
TEST_F(FeedbackRunTest, OneElementPassByPassAsWorkedOutByHand) {
    SimulationOptions().RelativeAccuracy = 20;
    const struct {
        bool isLong;
        double g, w, a0, b;
        std::vector<double> outputs;
        int passes;
    } cases[] = {{false, 1, 1, 0, 4, {0, 2, 3, 3.5}, 4},
                 {true, 1, 1, 0, 5, {0, 2, 3, 4, 4}, 5},
                 {false, 3, 0.5, 9, 1, {9, 11, 13}, 3},
                 {true, 1, 3, 0, -5, {0, -1, -2, -2}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "long " << c.isLong << ", g " << c.g << ", w " << c.w);
        ext.outputs.clear();
        NetBuilder fresh;
        std::swap(net, fresh);
        const auto build = [&](auto tag) {
            using M = typename decltype(tag)::Type;
            net.Connect(Constant<M>(c.b), 1, net.Place("Output"), 1, "k");
            FeedbackComp* f = Feedback<M>(c.a0, "k");
            f->FeedbackFactor = c.g;
            f->LagValue = c.w;
            net.Connect(f, 1, net.Place("Output"), 1, "out");
            return f;
        };
        FeedbackComp* f = c.isLong ? build(TypeTag<RealLong>{}) : build(TypeTag<RealDouble>{});
        ext.watched = f;
        const RunResult r = RunDesign(net.Nets);
        ASSERT_TRUE(r.simulated);
        EXPECT_EQ(r.sim->GetPassCount(), c.passes);
        EXPECT_EQ(ext.outputs, c.outputs);
        const std::string last = Text(Reals<RealDouble>(1, 1, {c.outputs.back()}));
        EXPECT_EQ(c.isLong ? Text(f->GetValueRealLong(0)) : Text(f->GetValueRealDouble(0)), last);
        EXPECT_EQ(c.isLong ? Text(net.Nets->FindWire("out")->GetRealLong())
                           : Text(net.Nets->FindWire("out")->GetRealDouble()),
                  last);
        EXPECT_TRUE(rec.Errors().empty());
    }
}

// The fed-back wire holding the very elements of the Feedback's current value: its own output
// wire, fed back alone or beside a second wire it drives. With g 0.5 and w 0 the next value is
// half the wire's; a change of 50 % is within an accuracy of 60 %, so pass 2 converges.
TEST_F(FeedbackRunTest, ItsOwnOutputWireFedBackHalvesItOnceAndLeavesTheInitialValue) {
    SimulationOptions().RelativeAccuracy = 60;
    for (const int wires : {1, 2}) {
        SCOPED_TRACE(wires);
        NetBuilder fresh;
        std::swap(net, fresh);
        auto* f = net.PlaceAs<FeedbackComp>("Feedback");
        f->SetInitialRealDouble(Reals<RealDouble>(2, 2, {4, 8, 2, 6}), 2, 2);
        f->FeedbackNetName = "out";
        f->FeedbackFactor = 0.5;
        f->LagValue = 0;
        Wire* out = net.Connect(f, 1, net.Place("Output"), 1, "out");
        // A design runs only with a source.
        net.Connect(Constant(1), 1, net.Place("Output"), 1, "k");
        Wire* other = wires == 2 ? net.Connect(f, 1, net.Place("Output"), 1, "other") : nullptr;
        for (int run = 0; run < 2; ++run) {
            const RunResult r = RunDesign(net.Nets);
            ASSERT_TRUE(r.simulated);
            EXPECT_EQ(r.sim->GetPassCount(), 2);
            EXPECT_EQ(Text(out->GetRealDouble()), "[2 4; 1 3]");
            if (other) {
                EXPECT_EQ(Text(other->GetRealDouble()), "[2 4; 1 3]");
            }
            EXPECT_EQ(Text(f->GetValueRealDouble(0)), "[2 4; 1 3]");
            EXPECT_EQ(Text(f->GetFedBack<RealDouble>()), "[2 4; 1 3]");
            EXPECT_EQ(Text(f->GetInitialRealDouble()), "[4 8; 2 6]");
        }
        EXPECT_TRUE(rec.Errors().empty());
    }
}

// A 25 x 40 adder loop (the Feedback's output plus a constant, the sum fed back), the Feedback
// also driving a second wire or not, beside the same relaxation on plain arrays: every value the
// run leaves, the pass count and the messages must be the same to the bit.
template <typename M> struct FeedbackBitsTest : FeedbackRunTest {
    using T = ElementType<M>;
    static constexpr int kRows = 25, kCols = 40;
    static constexpr std::size_t kParts = kElementParts<M>;
    static constexpr std::size_t kCount = std::size_t{kRows} * kCols * kParts;

    static M FromParts(const std::vector<T>& parts) {
        M m(kRows, kCols);
        std::copy(parts.begin(), parts.end(), m.Data());
        return m;
    }
    static std::vector<T> Parts(const M& m) {
        EXPECT_EQ(m.GetRows() * m.GetColumns() * kParts, kCount);
        return {m.Data(),
                m.Data() + std::min<std::size_t>(kCount, m.GetRows() * m.GetColumns() * kParts)};
    }
    static double Change(const T* a, const T* prev) {
        double ratio = 0;
        if constexpr (kParts == 2) {
            const auto modulus = [](const T* e) {
                if constexpr (std::is_same_v<T, double>)
                    return Magnitude(e[0], e[1]);
                else
                    return std::sqrt(static_cast<double>(SquareSum(e[0], e[1])));
            };
            ratio = modulus(a) / (modulus(prev) + 1e-14);
        } else {
            ratio = static_cast<double>(a[0]) / (static_cast<double>(prev[0]) + 1e-14);
        }
        return std::fabs(1.0 - ratio) * 100.0;
    }
    static T Relaxed(double g, double w, T a, T b) {
        const double v = g / (w + 1) * (w * static_cast<double>(a) + static_cast<double>(b));
        if constexpr (std::is_same_v<T, double>)
            return v;
        else
            return DoubleToLong(v);
    }
};
TYPED_TEST_SUITE(FeedbackBitsTest, AllMatrixTypes);

TYPED_TEST(FeedbackBitsTest, AThousandElementLoopGivesTheSameBitsAsPlainArrays) {
    using M = TypeParam;
    using T = typename TestFixture::T;
    using Self = TestFixture;
    constexpr std::size_t parts = Self::kParts, count = Self::kCount;
    const double g = 0.5, w = 0.01, accuracy = 0.01;
    const int unconditional = std::is_same_v<M, RealDouble> ? 1 : 2;
    std::vector<T> initial(count), constant(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Zeros, fractions and whole numbers; all positive, so long wires read them unwarned.
        initial[i] = static_cast<T>(static_cast<double>(i % 13) * (i % 2 ? 1.25 : 7.0));
        constant[i] = static_cast<T>(1 + static_cast<double>((i * 7) % 11) / 3);
    }
    for (const int fanout : {1, 2}) {
        SCOPED_TRACE(fanout);
        this->rec.Clear();
        NetBuilder fresh;
        std::swap(this->net, fresh);
        NetBuilder& net = this->net;
        auto* f = net.template PlaceAs<FeedbackComp>("Feedback");
        f->IsReal = MatrixTraits<M>::Real;
        f->IsDouble = MatrixTraits<M>::Double;
        f->IsLong = !f->IsDouble;
        MatrixTraits<M>::SetInitial(*f, Self::FromParts(initial), Self::kRows, Self::kCols);
        f->FeedbackNetName = "sum";
        Component* k = net.Place("Constant");
        k->IsReal = f->IsReal;
        k->IsDouble = f->IsDouble;
        k->IsLong = f->IsLong;
        MatrixTraits<M>::SetValue(*k, Self::FromParts(constant), Self::kRows, Self::kCols, 0);
        Component* add = net.Place("+");
        net.Connect(f, 1, add, 1);
        net.Connect(k, 1, add, 2);
        Wire* sum = net.Connect(add, 1, net.Place("Output"), 1, "sum");
        Wire* out = fanout == 2 ? net.Connect(f, 1, net.Place("Output"), 1, "out") : nullptr;
        const RunResult r = RunDesign(net.Nets);
        ASSERT_TRUE(r.simulated);
        EXPECT_TRUE(this->rec.messages.empty());

        // The same passes on plain arrays.
        std::vector<T> current = initial, previous = initial, next(count), total(count);
        std::vector<T> output;
        int passes = 1;
        for (;; ++passes) {
            ASSERT_LE(passes, 100);
            for (std::size_t i = 0; i < count; ++i)
                total[i] = current[i] + constant[i];
            output = current;
            int counter = 0;
            for (int step = 0; step < fanout; ++step) {
                for (std::size_t e = 0; e < count; e += parts) {
                    const T* a = &current[e];
                    if (Self::Change(a, &previous[e]) > accuracy || passes <= unconditional) {
                        --counter;
                        for (std::size_t p = 0; p < parts; ++p)
                            next[e + p] = Self::Relaxed(g, w, a[p], total[e + p]);
                    } else {
                        ++counter;
                        std::copy(a, a + parts, &next[e]);
                    }
                }
                previous = current;
                current = next;
            }
            if (counter > 0) break;
        }
        EXPECT_EQ(r.sim->GetPassCount(), passes);
        EXPECT_GT(passes, unconditional);
        EXPECT_EQ(Self::Parts(MatrixTraits<M>::GetValue(*f, 1)), current);
        EXPECT_EQ(Self::Parts(f->template GetFedBack<M>()), previous);
        EXPECT_EQ(Self::Parts(sum->template Get<M>()), total);
        if (out) {
            EXPECT_EQ(Self::Parts(out->template Get<M>()), output);
        }
    }
}

// Every Feedback is relaxed by its kind over the wires it drives, toward its own fed-back wire:
// in the fixture a 1 x 1 loop's Feedback bears the component name "Feedbk" (a hand-edited
// file) beside a 2 x 2 loop's, and runs as the same design with the name intact; a second run
// of the unchanged sheet gives the first run's values.
TEST(FeedbackRelaxation, EachFeedbackIsRelaxedOverItsOwnWiresWhateverItsComponentName) {
    RecordingReporter rec;
    TempDir dir;
    const std::string data = std::string(TNW_TEST_DATA) + "/feedback/";
    for (const char* side :
         {".X1.sup", ".X1.dat", ".X2.sup", ".X2.dat", ".X5.sup", ".X5.dat", ".X6.sup", ".X6.dat"})
        for (const char* design : {"altered", "intact"})
            std::filesystem::copy_file(data + "two_feedbacks" + side,
                                       dir.File(design + std::string(side)));
    std::string text = TempDir::Read(data + "two_feedbacks.tnw");
    TempDir::Write(dir.File("altered.tnw"), text);
    const std::string altered = "\r\nFeedbk\r\n";
    ASSERT_NE(text.find(altered), std::string::npos);
    text.replace(text.find(altered), altered.size(), "\r\nFeedback\r\n");
    TempDir::Write(dir.File("intact.tnw"), text);

    // Every wire's value, then the current values of the two Feedbacks, after each of two runs.
    const auto runTwice = [&](const std::string& design) {
        Workspace ws;
        SheetModel* sheet = OpenDesign(ws, dir.File(design)).Sheet;
        std::vector<std::string> runs;
        if (!sheet) return runs;
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(RunSheet(ws, *sheet)) << design;
            std::string values;
            for (Wire* w : sheet->Nets->Wires)
                values += w->GetName() + " " + Text(w->GetRealDouble()) + "\n";
            for (const int n : {2, 6}) {
                auto* f = dynamic_cast<FeedbackComp*>(sheet->FindInstanceByNumber(n));
                values += f ? Text(f->GetValueRealDouble(0)) + "\n" : "none\n";
            }
            runs.push_back(values);
        }
        return runs;
    };
    const std::vector<std::string> renamed = runTwice("altered.tnw");
    const std::vector<std::string> named = runTwice("intact.tnw");
    ASSERT_EQ(renamed.size(), 2u);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(renamed[1], renamed[0]);
    EXPECT_EQ(renamed[0], named[0]);
    EXPECT_EQ(named[1], named[0]);
    // Both outputs moved from their initial ones and kept their sizes.
    EXPECT_NE(renamed[0].find("\n[0.99"), std::string::npos) << renamed[0];
    EXPECT_NE(renamed[0].find("; "), std::string::npos) << renamed[0];
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

// Values shared with the wires of a body: the relaxation reads the fed-back wire in place and
// writes only the Feedback's own storage.
struct FeedbackBodyTest : SubDesignFixture {
    RecordingHost host;
    ~FeedbackBodyTest() override { SimulationOptions().Reset(); }

    static Component* DropConstant(SheetModel& sheet, int x, int y) {
        Component* k = sheet.DropInstance(x, y, "Constant");
        k->SetValueRealDouble(Reals<RealDouble>(2, 2, {4, 8, 2, 6}), 2, 2, 0);
        return k;
    }
    static FeedbackComp* DropFeedback(SheetModel& sheet, int x, int y, const char* name) {
        auto* f = dynamic_cast<FeedbackComp*>(sheet.DropInstance(x, y, "Feedback"));
        if (!f) return nullptr;
        f->FeedbackNetName = name;
        f->FeedbackFactor = 0.5;
        f->LagValue = 0;
        return f;
    }
    std::string WireText(SheetModel& sheet, const std::string& name) {
        Wire* w = sheet.Nets->FindWire(name);
        return w ? Text(w->GetRealDouble()) : "none";
    }
};

// The Feedback's output handed through a body that passes it on (Input to Output), the User's
// output wire fed back: that wire holds the Feedback's current elements. As fed back directly,
// half the value, once.
TEST_F(FeedbackBodyTest, ItsOutputPassedOnThroughABodyAndFedBack) {
    SimulationOptions().RelativeAccuracy = 60;
    const std::string body = Save("pass_on.tnw", [](SheetModel& s) {
        Component* in = s.DropInstance(0, 0, "Input");
        ASSERT_NE(Draw(s, in, s.DropInstance(0, 100, "Output"), 0, "through"), nullptr);
    });
    SheetModel& design = *ws.NewSheet("NONAME1");
    FeedbackComp* f = DropFeedback(design, 0, 0, "back");
    ASSERT_NE(f, nullptr);
    f->SetInitialRealDouble(Reals<RealDouble>(2, 2, {4, 8, 2, 6}), 2, 2);
    ws.ChooseBodyFile = [&] { return body; };
    Component* user = design.DropInstance(0, 100, "User");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(Draw(design, f, user, 0, "fb"), nullptr);
    ASSERT_NE(Draw(design, user, design.DropInstance(0, 200, "Output"), 0, "back"), nullptr);
    // A design runs only with a source.
    ASSERT_NE(
        Draw(design, DropConstant(design, 200, 0), design.DropInstance(200, 100, "Output"), 0, "k"),
        nullptr);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunSheet(ws, design));
        EXPECT_EQ(WireText(design, "back"), "[2 4; 1 3]");
        EXPECT_EQ(Text(f->GetValueRealDouble(0)), "[2 4; 1 3]");
        EXPECT_EQ(Text(f->GetFedBack<RealDouble>()), "[2 4; 1 3]");
        EXPECT_EQ(Text(f->GetInitialRealDouble()), "[4 8; 2 6]");
    }
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

// A body's Input hands on the outer wire's elements, which the body's Feedback is fed back
// from: half of them, from ones. Pass 2 relaxes all but the element already at 1 (1 of 2);
// pass 3 converges. The outer wire and its Constant keep their values.
TEST_F(FeedbackBodyTest, ABodyInputSharingTheOuterWireFeedsARelaxation) {
    SimulationOptions().RelativeAccuracy = 60;
    const std::string body = Save("relax_input.tnw", [](SheetModel& s) {
        Component* in = s.DropInstance(0, 0, "Input");
        FeedbackComp* f = DropFeedback(s, 200, 0, "in");
        ASSERT_NE(f, nullptr);
        Component* plus = s.DropInstance(0, 100, "+");
        ASSERT_NE(Draw(s, f, plus, 0, "fb"), nullptr);
        ASSERT_NE(Draw(s, in, plus, 1, "in"), nullptr);
        ASSERT_NE(Draw(s, plus, s.DropInstance(0, 200, "Output"), 0, "sum"), nullptr);
    });
    SheetModel& design = *ws.NewSheet("NONAME1");
    Component* k = DropConstant(design, 0, 0);
    ws.ChooseBodyFile = [&] { return body; };
    Component* user = design.DropInstance(0, 100, "User");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(Draw(design, k, user, 0, "k"), nullptr);
    ASSERT_NE(Draw(design, user, design.DropInstance(0, 200, "Output"), 0, "result"), nullptr);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(RunSheet(ws, design));
        EXPECT_EQ(WireText(design, "result"), "[6 12; 3 9]");
        EXPECT_EQ(WireText(design, "k"), "[4 8; 2 6]");
        EXPECT_EQ(Text(k->GetValueRealDouble(0)), "[4 8; 2 6]");
    }
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

TEST(NamedBindings, AreForgottenWhenTheirWireIsCut) {
    RecordingReporter rec;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    Component* source = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* out = sheet.CreateInstance(0, 100, "Output", 2, "");
    auto* f = dynamic_cast<FeedbackComp*>(sheet.CreateInstance(100, 0, "Feedback", 3, ""));
    auto* to = dynamic_cast<ConnectToComp*>(sheet.CreateInstance(200, 0, "ConnectTo", 4, ""));
    ASSERT_TRUE(f && to);
    Wire* w = sheet.CreateWire(34, 36, 34, 102, source, out, "k", 1);
    ASSERT_NE(w, nullptr);
    f->SetFeedbackWire(w);
    to->SetBoundWire(w);
    w->Selected = true;
    sheet.DeleteSelected();
    EXPECT_EQ(f->GetFeedbackWire(), nullptr);
    EXPECT_EQ(to->GetBoundWire(), nullptr);
}

} // namespace
} // namespace tnw::test
