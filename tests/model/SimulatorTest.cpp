/*
 * Builds small netlists in memory, runs them and checks the order of evaluation, the messages, the
 * wire values and the calls made to the host. A run has two halves that must follow each other:
 * PreSimulate solves the sources and lists the remaining components as pending, then Simulate
 * sweeps that list until it is empty or stuck. RunDesign does both and returns the two results
 * with the simulator; tests that look between the halves call them directly. Probes put into the
 * netlist count their evaluations, and step probes write to a shared call list. The simulation
 * options and the run state are global, so the fixture resets the options around each test.
 */
#include "model/Simulator.h"
#include "components/basic/Constant.h"
#include "model/RunStep.h"
#include "model/SimOptions.h"
#include "support/NetBuilder.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

using namespace tnw;
using namespace tnw::test;

namespace {

// A kind for probing the pass: its inputs and outputs as asked, counts its evaluations per
// output pin and remembers the in1 and data type it was evaluated with.
class Probe : public Component {
public:
    Probe(int inputs, int outputs, std::string model = "Probe") {
        std::vector<std::string> names;
        for (int i = 0; i < inputs; ++i)
            names.push_back("In" + std::to_string(i + 1));
        LayOutStandardPins(names, outputs, 1, 1);
        ComponentName = "Probe";
        ModelName = std::move(model);
    }
    // The pin number p counts from 1 while GetOutPinRows and GetOutPinCols count from 0, hence p -
    // 1. The result takes the size the pin has at that moment and is filled with value.
    RealMatrix<double> EvaluateRealDouble(int p, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                          int) override {
        ++evaluations[p];
        sawIn1 = in1;
        // Reporting an error does not stop the evaluation: a matrix still comes back. Whether the
        // run ends depends on the reporter's answer, which the tests set through cancelAll.
        if (errorText) ReportError(errorText);
        RealMatrix<double> r(GetOutPinRows(p - 1), GetOutPinCols(p - 1));
        r.Fill(value);
        return r;
    }
    ComplexMatrix<double> EvaluateComplexDouble(int p, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                int) override {
        ++evaluations[p];
        sawIn1 = in1;
        ComplexMatrix<double> r(GetOutPinRows(p - 1), GetOutPinCols(p - 1));
        r.Fill(value, 0);
        return r;
    }
    std::map<int, int> evaluations;
    // Starts as an address that is neither null nor a real wire and is only compared, not
    // dereferenced. A test can so tell "evaluated with a null in1" from "not evaluated at all".
    Wire* sawIn1 = reinterpret_cast<Wire*>(1);
    const char* errorText = nullptr;
    double value = 1;
};

class SimulatorTest : public ::testing::Test {
protected:
    // The options are shared by all tests in the process. Resetting before and after keeps a value
    // such as RelativeAccuracy = 5 from reaching the next test, or from arriving from an earlier
    // one.
    void SetUp() override { SimulationOptions().Reset(); }
    void TearDown() override { SimulationOptions().Reset(); }

    // The netlist takes ownership, so the returned pointer is good only while the netlist holds
    // the probe. The counter is raised before use: the first probe is number 101 and named "P101",
    // well clear of the small instance numbers that Place hands out in these tests.
    Probe* AddProbe(int inputs, int outputs, std::string model = "Probe") {
        auto p = std::make_unique<Probe>(inputs, outputs, std::move(model));
        Probe* raw = p.get();
        raw->InstanceNumber = ++probes;
        raw->InstanceName = "P" + std::to_string(probes);
        net.Nets->AdoptComponent(std::move(p));
        return raw;
    }
    std::vector<std::string> SolvingLines() const {
        std::vector<std::string> out;
        // Keeps just the solving lines and cuts the five characters of "log: ", so the expected
        // texts begin with "Solving: ".
        for (const auto& m : rec.messages)
            if (m.rfind("log: Solving: ", 0) == 0) out.push_back(m.substr(5));
        return out;
    }

    RecordingReporter rec;
    RecordingHost host;
    NetBuilder net;
    int probes = 100;
};

// ---- Pre-simulation pass

TEST_F(SimulatorTest, NoComponents) {
    Simulator sim;
    // An empty netlist and a null one are refused alike, each with its own message, so two equal
    // errors are expected.
    EXPECT_FALSE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    EXPECT_FALSE(sim.PreSimulate(nullptr, 0.01, 0.01, 10));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>(2, "error: Cannot simulate. No components in netlist"));
}

TEST_F(SimulatorTest, NoWires) {
    net.Place("Constant");
    net.Place("Output");
    Simulator sim;
    EXPECT_FALSE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Cannot simulate. No wires in netlist"});
    // The check for wires comes before the sources are solved, so the Constant is still on the
    // list beside the Output.
    EXPECT_EQ(sim.GetPendingCount(), 2);
}

TEST_F(SimulatorTest, NoInputsOrConstants) {
    Component* a = net.Place("+");
    Component* b = net.Place("+");
    Component* c = net.Place("+");
    // The wires are there so that the check for wires passes and the next one, for something that
    // supplies a value, is the one that fails.
    net.Connect(a, 1, b, 1);
    net.Connect(b, 1, c, 2);
    Simulator sim;
    EXPECT_FALSE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Cannot simulate. No inputs or constants"});
}

TEST_F(SimulatorTest, PreSimulationSolvesSourcesAndListsTheRest) {
    Component* k = net.Place("Constant");
    Component* add = net.Place("+");
    Component* out = net.Place("Output");
    Wire* w1 = net.Connect(k, 1, add, 1);
    Wire* w2 = net.Connect(k, 1, add, 2);
    Wire* w3 = net.Connect(add, 1, out, 1);
    // A leftover Known from an earlier run is imitated here. PreSimulate has to clear it, or the
    // Output would count as ready before the adder has been solved.
    w3->Known = true;
    SimulationOptions().RelativeAccuracy = 5;
    SimulationOptions().AbsoluteAccuracy = 0.5;

    Simulator sim;
    // The options are already changed, yet the simulator still tells its starting value: it reads
    // them in PreSimulate. There they win over the arguments, so 5 and 0.5 are found afterwards
    // and not the 0.01 passed for both.
    EXPECT_EQ(sim.GetRelativeAccuracy(), 0.01);
    ASSERT_TRUE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(sim.GetRelativeAccuracy(), 5);
    EXPECT_EQ(sim.GetAbsoluteAccuracy(), 0.5);
    EXPECT_EQ(sim.GetPasses(), 10);
    EXPECT_EQ(sim.GetPassCount(), 0);
    EXPECT_EQ(sim.GetWireCount(), 3);
    // Newest first, the constant gone.
    ASSERT_EQ(sim.GetPendingCount(), 2);
    EXPECT_EQ(sim.GetPending().Get(0), out);
    EXPECT_EQ(sim.GetPending().Get(1), add);
    EXPECT_TRUE(w1->Known && w2->Known);
    EXPECT_FALSE(w3->Known);
    EXPECT_TRUE(net.Nets->HasSources);
    EXPECT_FALSE(net.Nets->HasInputs || net.Nets->HasFeedback);

    // A change of the options applies to the next run, not to this simulator.
    SimulationOptions().RelativeAccuracy = 7;
    EXPECT_EQ(sim.GetRelativeAccuracy(), 5);
}

TEST_F(SimulatorTest, SingleComponentFeedingItselfCannotConverge) {
    Component* add = net.Place("+");
    Component* k = net.Place("Constant");
    net.Connect(k, 1, add, 1);
    // The adder waits for its own output on pin 2, so no sweep can solve it. Sweeps without
    // progress are counted, and at 101 the run gives up; the pass count stays 0 because no pass
    // was completed.
    net.Connect(add, 1, add, 2);
    RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.preSimulated);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Simulation cannot converge"});
    EXPECT_EQ(r.sim->GetStallCount(), 101);
    EXPECT_EQ(r.sim->GetPassCount(), 0);
}

TEST_F(SimulatorTest, UnwiredInputCannotConverge) {
    Component* k = net.Place("Constant");
    Component* add = net.Place("+");
    // Only pin 1 of the adder gets a wire. An input pin without one is not taken as zero: it keeps
    // the component from ever being ready.
    net.Connect(k, 1, add, 1);
    RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Simulation cannot converge"});
}

TEST_F(SimulatorTest, NothingLeftPending) {
    Component* a = net.Place("Constant");
    Component* b = net.Place("Constant");
    // The wire is there to get past the check for wires. Both Constants are solved and taken off
    // the list by PreSimulate, so Simulate starts with nothing pending, which it treats as a
    // failure. The host then sees the arrow cursor and no busy one.
    net.Connect(a, 1, b, 1);
    RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.preSimulated);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: No components in Net list"});
    EXPECT_EQ(host.calls, std::vector<std::string>{"cursor arrow"});
}

// ---- Sweeps

// Four pending components in dependency order: two in the first sweep (the second evaluation
// ends it), then one per sweep.
TEST_F(SimulatorTest, DependencyOrderSweeps) {
    host.message = true;
    // Placed last to first, because new components go to the head of the list. After the Constant
    // is solved, the pending list reads a1, a2, a3, a4, which is the order they depend on each
    // other.
    Component* a4 = net.Place("+");
    Component* a3 = net.Place("+");
    Component* a2 = net.Place("+");
    Component* a1 = net.Place("+");
    Component* k = net.Place("Constant");
    for (auto [from, to] : {std::pair{k, a1}, {a1, a2}, {a2, a3}, {a3, a4}}) {
        net.Connect(from, 1, to, 1);
        net.Connect(from, 1, to, 2);
    }
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(SolvingLines(), (std::vector<std::string>{
                                  "Solving: Instance 5 Model: Constant",
                                  "Solving: Instance 4 Model: +", "Solving: Instance 3 Model: +",
                                  "Solving: Instance 2 Model: +", "Solving: Instance 1 Model: +"}));
    EXPECT_EQ(r.sim->GetStallCount(), 0);
    EXPECT_EQ(r.sim->GetPassCount(), 1);
    // Every adder gets the same value on both inputs and so doubles it: 1 from the Constant, then
    // 2, 4 and 8. Wires are named in the order they are connected, two for each link, so Wire8 is
    // the second one from a3 to a4 and carries 8.
    RealMatrix<double> v = r.sim->GetWireRealDouble("Wire8"); // into the last adder
    EXPECT_EQ(v.GetElement(1, 1), 8.0);
}

// A sweep stops when its steps reach the number still pending, and the next starts again at
// the head: [X, A, B, C, D] with X fed by A evaluates A, B | X, C | D.
TEST_F(SimulatorTest, SweepStepsFollowThePendingCount) {
    host.message = true;
    Component* d = net.Place("+");
    Component* c = net.Place("+");
    Component* b = net.Place("+");
    Component* a = net.Place("+");
    Component* x = net.Place("+");
    Component* k = net.Place("Constant");
    for (Component* t : {a, b, c, d}) {
        net.Connect(k, 1, t, 1);
        net.Connect(k, 1, t, 2);
    }
    net.Connect(a, 1, x, 1);
    net.Connect(a, 1, x, 2);
    // In the first sweep X is not ready at step 1 with five pending, A leaves four at step 2, and
    // B leaves three at step 3, where steps and count meet. The second sweep solves X, leaving
    // two, then C, leaving one at step 2, and stops. D remains for the third. Instance numbers
    // follow the order of placing: D is 1, A is 4, X is 5 and the Constant is 6.
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(SolvingLines(),
              (std::vector<std::string>{
                  "Solving: Instance 6 Model: Constant", "Solving: Instance 4 Model: +",
                  "Solving: Instance 3 Model: +", "Solving: Instance 5 Model: +",
                  "Solving: Instance 2 Model: +", "Solving: Instance 1 Model: +"}));
    EXPECT_EQ(r.sim->GetStallCount(), 0);
}

// Drawn in order (newest first in the list), a chain solves one component per sweep, from
// the end of the list.
TEST_F(SimulatorTest, ChainListedNewestFirst) {
    host.message = true;
    Component* k = net.Place("Constant");
    Component* prev = k;
    for (int i = 0; i < 6; ++i) {
        Component* a = net.Place("+");
        net.Connect(prev, 1, a, 1);
        // Each adder adds the Constant's 1 to the value before it, so the six give 2 to 7. The
        // pending list runs from the last adder to the first: the first sweep finds five that are
        // not ready and solves the sixth. Every sweep solves one, which is why the stall count
        // stays 0.
        net.Connect(k, 1, a, 2);
        prev = a;
    }
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    std::vector<std::string> expected = {"Solving: Instance 1 Model: Constant"};
    for (int i = 2; i <= 7; ++i)
        expected.push_back("Solving: Instance " + std::to_string(i) + " Model: +");
    EXPECT_EQ(SolvingLines(), expected);
    EXPECT_EQ(r.sim->GetStallCount(), 0);
    // Wire11 is the first wire of the sixth adder, since each adder takes two, and carries the
    // fifth adder's value: 1 + 5 = 6.
    EXPECT_EQ(r.sim->GetWireRealDouble("Wire11").GetElement(0, 0), 6.0);
}

TEST_F(SimulatorTest, FanOutEvaluatesOncePerWireAndNeverForAnUnwiredPin) {
    Component* k = net.Place("Constant");
    Probe* p = AddProbe(1, 2);
    Component* o1 = net.Place("Output");
    Component* o2 = net.Place("Output");
    net.Connect(k, 1, p, 1);
    net.Connect(p, 1, o1, 1);
    net.Connect(p, 1, o2, 1);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    // Output pin 1 drives two wires and is evaluated once for each. Pin 2 has no wire, and the map
    // has no entry for it, not even a zero one.
    EXPECT_EQ(p->evaluations, (std::map<int, int>{{1, 2}}));
}

TEST_F(SimulatorTest, OutputLeavesAsSoonAsItsInputIsKnown) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    host.message = true;
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    // The Output leaves the pending list without being evaluated, so no line is logged for it and
    // only the Constant's appears.
    EXPECT_EQ(SolvingLines(), std::vector<std::string>{"Solving: Instance 1 Model: Constant"});
    EXPECT_EQ(r.sim->GetPendingCount(), 0);
}

TEST_F(SimulatorTest, SuccessfulPassHandsItsNetListToTheViews) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    // The order is compared too: the busy cursor comes first, and each view gets its netlist
    // before its type.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"cursor busy", "results netlist", "results type 1 1 0",
                                        "plot netlist", "plot type 1 1 0 1 0"}));
    EXPECT_EQ(host.resultsNetList, net.Nets);
    EXPECT_EQ(host.plotNetList, net.Nets);
    EXPECT_EQ(host.current, r.sim);
}

TEST_F(SimulatorTest, NoRunLogLinesWhileViewMessageIsUnchecked) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    // The host's message flag keeps its starting value here. Tests that read SolvingLines have to
    // set it to true before the run, or they would find no lines.
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_TRUE(rec.messages.empty());
}

// A component without input pins gets no wire of the component tried before it and keeps
// its own data type.
TEST_F(SimulatorTest, ComponentWithoutInputsIsEvaluatedWithoutIn1) {
    // Placed first, so it stands behind the adder in the pending list and is tried after it. The
    // adder has just been looked up with real double wires on its inputs; a wire or a type left
    // over from it would show in sawIn1 or in the type of w.
    Probe* lonely = AddProbe(0, 1);
    lonely->IsReal = false; // complex double
    Component* add = net.Place("+");
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, add, 1);
    net.Connect(k, 1, add, 2);
    Wire* w = net.Connect(lonely, 1, out, 1);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(lonely->sawIn1, nullptr);
    EXPECT_FALSE(w->IsReal);
    EXPECT_EQ(r.sim->GetWireComplexDouble(w->GetName()).GetReal(0, 0), 1.0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(SimulatorTest, InputPinsOutsideTheComponentDoNotCount) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    Wire* w = net.Connect(k, 1, out, 1);
    // Moves the wire's end to a pin the Output does not have. Pin 1 is then without a wire, so the
    // Output can't become ready although the Constant has been solved.
    w->DestPin = 6;
    RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Simulation cannot converge"});
}

// ---- Values by name

template <typename M> struct TypeCase;
// Gives the data type flags for each matrix type. The general template is only declared, so
// CheckSumByName for a type other than these four does not compile.
template <> struct TypeCase<RealMatrix<double>> {
    static constexpr bool isReal = true, isDouble = true;
};
template <> struct TypeCase<RealMatrix<std::int32_t>> {
    static constexpr bool isReal = true, isDouble = false;
};
template <> struct TypeCase<ComplexMatrix<double>> {
    static constexpr bool isReal = false, isDouble = true;
};
template <> struct TypeCase<ComplexMatrix<std::int32_t>> {
    static constexpr bool isReal = false, isDouble = false;
};

// Adds two Constants of type M and reads the sum by its wire's name. It builds its own reporter,
// host and netlist rather than using the fixture's, so each type starts without messages and with
// a single wire named "Sum".
template <typename M> void CheckSumByName() {
    RecordingReporter rec;
    RecordingHost host;
    NetBuilder net;
    auto* k1 = net.PlaceAs<ConstantComp>("Constant");
    auto* k2 = net.PlaceAs<ConstantComp>("Constant");
    Component* add = net.Place("+");
    Component* out = net.Place("Output");
    for (ConstantComp* k : {k1, k2}) {
        k->IsReal = TypeCase<M>::isReal;
        k->IsDouble = TypeCase<M>::isDouble;
        // IsLong is kept opposite to IsDouble, so that the flags of a Constant do not contradict
        // each other.
        k->IsLong = !TypeCase<M>::isDouble;
    }
    net.Connect(k1, 1, add, 1);
    net.Connect(k2, 1, add, 2);
    net.Connect(add, 1, out, 1, "Sum");
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    // The adder is given no type of its own, so this read also checks that the Constants' type has
    // passed through it to the wire.
    M sum = r.sim->GetWire<M>("Sum");
    ASSERT_EQ(sum.GetRows(), 2u);
    if constexpr (TypeCase<M>::isReal) {
        EXPECT_EQ(sum.GetElement(1, 1), 2);
    } else {
        // The complex Constants hold 1 + 1i in each element, so both parts of the sum are 2.
        EXPECT_EQ(sum.GetReal(1, 1), 2);
        EXPECT_EQ(sum.GetImag(1, 1), 2);
    }
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // message for front() to return. The check must come before the reads below, which are meant
    // to report an error.
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front();
    // Read as another type: the reader's message and zeros.
    if constexpr (TypeCase<M>::isReal) {
        auto other = r.sim->GetWireComplexDouble("Sum");
        EXPECT_EQ(other.GetReal(1, 1), 0.0);
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: No valid Complex Double matrix"});
    } else {
        auto other = r.sim->GetWireRealDouble("Sum");
        EXPECT_EQ(other.GetElement(1, 1), 0.0);
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: No valid Real Double matrix"});
    }
}

TEST_F(SimulatorTest, ValuesByNameInAllFourTypes) {
    CheckSumByName<RealMatrix<double>>();
    CheckSumByName<RealMatrix<std::int32_t>>();
    CheckSumByName<ComplexMatrix<double>>();
    CheckSumByName<ComplexMatrix<std::int32_t>>();
}

TEST_F(SimulatorTest, ValueByNameSeesTheNetListAsItIsNow) {
    Component* k = net.Place("Constant");
    Component* out1 = net.Place("Output");
    Component* out2 = net.Place("Output");
    Wire* older = net.Connect(k, 1, out1, 1, "Twin");
    Wire* newer = net.Connect(k, 1, out2, 1, "Twin");
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    // Two wires share a name and the lookup takes the newest. Changing its value directly makes
    // the two distinguishable: 5 from the newer, 1 from the older.
    newer->RealDoubleValue.Fill(5);
    EXPECT_EQ(r.sim->GetWireRealDouble("Twin").GetElement(0, 0), 5.0); // the newest
    // No run takes place after this, so the lookups below show that names are searched on each
    // call and not remembered from the run: "Twin" now finds the older wire.
    newer->SetName("Renamed");
    EXPECT_EQ(r.sim->GetWireRealDouble("Twin").GetElement(0, 0), 1.0);
    EXPECT_EQ(r.sim->GetWireRealDouble("Renamed").GetElement(0, 0), 5.0);
    net.Nets->RemoveWire(older);
    EXPECT_TRUE(rec.messages.empty());
    // A name that is not found gives one error and a 1 by 1 matrix, so callers always get
    // something they can index at 0, 0. This lookup and the next one account for the two errors.
    RealMatrix<double> missing = r.sim->GetWireRealDouble("Twin");
    EXPECT_EQ(missing.GetRows(), 1u);
    EXPECT_EQ(missing.GetColumns(), 1u);
    auto cl = r.sim->GetWireComplexLong("nowhere");
    EXPECT_EQ(cl.GetRows(), 1u);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>(2, "error: Cannot get wire value.No such wire"));
}

// The last run's simulator keeps its netlist alive after the sheet lets it go.
TEST_F(SimulatorTest, LastRunOutlivesTheSheet) {
    std::shared_ptr<Simulator> sim;
    {
        NetBuilder sheet;
        Component* k = sheet.Place("Constant");
        Component* out = sheet.Place("Output");
        sheet.Connect(k, 1, out, 1, "Kept");
        // Only the simulator is taken out of the result. The sheet's own hold on the netlist ends
        // at the brace below, so the read after it works only if the simulator shares ownership.
        sim = RunDesign(sheet.Nets).sim;
    }
    EXPECT_EQ(sim->GetWireRealDouble("Kept").GetElement(1, 1), 1.0);
}

TEST_F(SimulatorTest, NoSimulatorBeforeAnyValues) {
    Simulator sim;
    // Without PreSimulate the simulator has no netlist. The lookup treats that like an unknown
    // name, with the same message and the same 1 by 1 result.
    EXPECT_EQ(sim.GetWireRealDouble("x").GetRows(), 1u);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Cannot get wire value.No such wire"});
}

// ---- Inputs of sub-designs

TEST_F(SimulatorTest, TopLevelInputGivesZerosWithoutAMessage) {
    Component* in = net.Place("Input");
    Component* out = net.Place("Output");
    Wire* w = net.Connect(in, 1, out, 1);
    // The netlist has no parent and the Input has no outer wire, so there is nothing to pass on.
    // The Input still counts as a source, which lets a sheet without any Constant run.
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_TRUE(net.Nets->HasInputs);
    EXPECT_EQ(r.sim->GetWireRealDouble(w->GetName()).GetElement(1, 1), 0.0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(SimulatorTest, BodyInputPassesTheOuterWire) {
    NetList outer;
    Wire outerWire(1, 3, false, true, true); // real long
    outerWire.RealLongValue.Fill(4);
    outerWire.Bits = 8;
    Component* in = net.Place("Input");
    Component* out = net.Place("Output");
    Wire* w = net.Connect(in, 1, out, 1);
    // Binds the Input to the outer wire, and the parent set next makes this netlist a body inside
    // another one. Size, data type, bit count and values should all come from the outer wire: 1 by
    // 3, real long, 8 bits, filled with 4.
    in->SetExternalInput(&outerWire, 0);
    net.Nets->SetParent(&outer);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(in->GetOutPinRows(0), 1);
    EXPECT_EQ(in->GetOutPinCols(0), 3);
    EXPECT_EQ(w->Bits, 8);
    EXPECT_TRUE(w->IsReal && !w->IsDouble);
    EXPECT_EQ(r.sim->GetWireRealLong(w->GetName()).GetElement(0, 2), 4);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(SimulatorTest, TheRecordedElementInputGivesTheElementHandedToIt) {
    NetList outer;
    Component* in = net.Place("Input");
    Component* out = net.Place("Output");
    Wire* w = net.Connect(in, 1, out, 1);
    RealMatrix<double> element(1, 1);
    element.SetElement(0, 0, 7.0);
    // Here the value is handed over directly instead of through an outer wire. SetElementInput
    // tells the netlist which Input holds it, so the run must leave the 7 in place rather than
    // replace it with zeros.
    in->SetValueRealDouble(element, 1, 1, 1);
    net.Nets->SetElementInput(in);
    net.Nets->SetParent(&outer);
    RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(in->GetOutPinRows(0), 1);
    EXPECT_EQ(w->GetRealDouble().GetElement(0, 0), 7.0);
}

// ---- Containers and feedback

// A probe that takes a run step, noting every step it is asked for in calls.
class StepProbe : public Probe, public RunStepKind {
public:
    StepProbe(int inputs, int outputs, std::vector<std::string>& calls)
        : Probe(inputs, outputs), calls_(calls) {}
    // Comes once for each probe before any step runs. A feedback probe uses it to install an
    // after-pass step, either its own or that of the probe in installs, which lets a test install
    // the same step twice.
    void PrepareRun(Simulator& sim) override {
        calls_.push_back("prepare " + InstanceName);
        if (IsFeedback) sim.InstallAfterPass(installs ? installs->after_ : after_);
    }
    bool RunStep(Simulator& sim) override {
        calls_.push_back("step " + InstanceName);
        if (failText) {
            ReportError(failText);
            return false;
        }
        // Succeeds only if the simulator has made this component its current one before calling
        // the step, so every run with a step probe checks that as well.
        return sim.GetCurrent() == this;
    }
    const char* failText = nullptr;
    // Makes the after-pass step report an error, which aborts the run if the reporter cancels.
    bool cancelInRelax = false;
    // Repeats the pass from every after-pass step without end, so only the simulator's own limit
    // stops it.
    bool repeatPasses = false;
    // Passes its step runs again before the outputs stand.
    int repeatsLeft = 0;
    // The probe whose step this one installs instead of its own.
    StepProbe* installs = nullptr;

private:
    // The step a feedback probe installs for the netlist.
    struct After : NetListStep {
        explicit After(StepProbe& probe) : probe_(probe) {}
        bool AfterPass(Simulator& sim) override {
            probe_.calls_.push_back("after " + std::to_string(sim.GetPassCount()) + " " +
                                    probe_.InstanceName);
            if (probe_.cancelInRelax) ReportError("relaxing");
            // With repeatPasses set the counter is not touched. Otherwise repeatsLeft = 1 gives
            // one repeat, and the test in the repeated pass finds 0 and lets the outputs stand.
            if (probe_.repeatPasses || probe_.repeatsLeft-- > 0) {
                // The finished pass has emptied the pending list, so it must be refilled before
                // Simulate runs again. That call is nested in the current pass and runs the
                // after-pass steps itself; returning false tells the outer pass to leave its
                // remaining steps alone. It does not make the run fail.
                sim.RefillPending();
                sim.Simulate();
                return false;
            }
            return true;
        }
        StepProbe& probe_;
    };
    std::vector<std::string>& calls_;
    // Holds a reference to its own probe, so a StepProbe must stay where it was created. AddStep
    // builds it on the heap and moves only the pointer.
    After after_{*this};
};

struct StepTest : SimulatorTest {
    // Works like AddProbe, but gives every probe the same call list, so the order of calls between
    // different probes can be checked.
    StepProbe* AddStep(int inputs, int outputs) {
        auto p = std::make_unique<StepProbe>(inputs, outputs, calls);
        StepProbe* raw = p.get();
        raw->InstanceNumber = ++probes;
        raw->InstanceName = "P" + std::to_string(probes);
        net.Nets->AdoptComponent(std::move(p));
        return raw;
    }
    std::vector<std::string> calls;
};

TEST_F(StepTest, AFailedStepStopsThePassAtOnce) {
    host.message = true;
    // Placed before the step probe and so behind it in the pending list. That the list still holds
    // two afterwards, this Output and the failed probe, shows that the sweep stopped at the
    // failure.
    Component* after = net.Place("Output");
    StepProbe* user = AddStep(5, 1);
    user->failText = "Cannot find SubDesign to simulate.";
    Component* k = net.Place("Constant");
    for (int i = 1; i <= 5; ++i)
        net.Connect(k, 1, user, i);
    net.Connect(k, 1, after, 1);
    RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Cannot find SubDesign to simulate."});
    EXPECT_EQ(r.sim->GetPendingCount(), 2); // the Output after it was never tried
    EXPECT_EQ(user->evaluations[1], 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare P101", "step P101"}));
}

TEST_F(StepTest, StepsRunOnceReadyBeforeTheOutputsAreSolved) {
    StepProbe* user = AddStep(5, 1);
    Component* k = net.Place("Constant");
    StepProbe* file = AddStep(1, 0);
    for (int i = 1; i <= 5; ++i)
        net.Connect(k, 1, user, i);
    net.Connect(k, 1, file, 1);
    net.Connect(user, 1, net.Place("Output"), 1);
    RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.simulated);
    // Both prepare calls come before the first step, and both go newest first, so P102 precedes
    // P101. P102 has no outputs and still gets its step; P101 is evaluated once, for its single
    // wire.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"prepare P102", "prepare P101", "step P102", "step P101"}));
    EXPECT_EQ(user->evaluations[1], 1);
}

TEST_F(StepTest, FeedbackComponentsStayPendingAndRelaxAfterThePass) {
    StepProbe* fb = AddStep(0, 1);
    fb->IsFeedback = true;
    Component* out = net.Place("Output");
    net.Connect(fb, 1, out, 1);
    Component* k = net.Place("Constant");
    Component* out2 = net.Place("Output");
    net.Connect(k, 1, out2, 1);
    Simulator sim;
    ASSERT_TRUE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    // PreSimulate evaluates the feedback probe once, so its wire has a value before the pass, yet
    // keeps it on the list, third behind the two Outputs placed later. The pass then takes its
    // step and evaluates it a second time. The pass count is already 1 when the after-pass step
    // runs.
    EXPECT_EQ(fb->evaluations[1], 1);
    EXPECT_EQ(sim.GetPending().Get(2), fb);
    EXPECT_TRUE(net.Nets->HasFeedback);
    EXPECT_TRUE(sim.Simulate());
    EXPECT_EQ(fb->evaluations[1], 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare P101", "step P101", "after 1 P101"}));
}

// Three feedback probes P101..P103, prepared newest first, each installing its own step
// unless told to install another's.
struct AfterPassSteps : StepTest {
    void SetUp() override {
        StepTest::SetUp();
        for (StepProbe*& fb : fbs) {
            fb = AddStep(0, 1);
            fb->IsFeedback = true;
            net.Connect(fb, 1, net.Place("Output"), 1);
        }
        net.Connect(net.Place("Constant"), 1, net.Place("Output"), 1);
    }
    // The calls every test below begins with: all prepare calls first, then the steps of the first
    // pass, both newest first.
    std::vector<std::string> Prepared() const {
        return {"prepare P103", "prepare P102", "prepare P101",
                "step P103",    "step P102",    "step P101"};
    }
    std::array<StepProbe*, 3> fbs{};
};

// Every distinct step follows the pass, in the order first installed; one installed twice
// runs once.
TEST_F(AfterPassSteps, EachRunsOnceInTheOrderInstalled) {
    // P103 is prepared first and installs P101's step, then P102 installs its own, then P101
    // installs its own again, which adds nothing. P103's step is not installed by anyone and does
    // not run.
    fbs[2]->installs = fbs[0];
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    std::vector<std::string> expected = Prepared();
    expected.insert(expected.end(), {"after 1 P101", "after 1 P102"});
    EXPECT_EQ(calls, expected);
}

// A step that runs the pass again leaves the steps after it to that newer pass.
TEST_F(AfterPassSteps, AStepThatRepeatsThePassHandsTheRestToIt) {
    // P103 installs its own step, P102 its own, and P101 installs P103's once more without effect.
    // After pass 1 the step of P103 repeats the pass; pass 2 runs the component steps again, with
    // no new prepare calls, and then both after-pass steps. P102's step therefore appears for pass
    // 2 only.
    fbs[0]->installs = fbs[2];
    fbs[2]->repeatsLeft = 1;
    EXPECT_TRUE(RunDesign(net.Nets).simulated);
    std::vector<std::string> expected = Prepared();
    expected.insert(expected.end(), {"after 1 P103", "step P103", "step P102", "step P101",
                                     "after 2 P103", "after 2 P102"});
    EXPECT_EQ(calls, expected);
}

TEST_F(StepTest, RepeatedPassesStopAtTheHundredth) {
    StepProbe* fb = AddStep(0, 1);
    fb->IsFeedback = true;
    fb->repeatPasses = true;
    Component* out = net.Place("Output");
    net.Connect(fb, 1, out, 1);
    Component* k = net.Place("Constant");
    net.Connect(k, 1, net.Place("Output"), 1);
    RunResult r = RunDesign(net.Nets);
    // The 101st pass fails; every enclosing pass still ends well.
    EXPECT_TRUE(r.simulated);
    EXPECT_EQ(r.sim->GetPassCount(), 101);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Pass count exceeded"});
    const auto relaxations = std::count_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("after ", 0) == 0; });
    EXPECT_EQ(relaxations, 100); // the 101st pass failed before any
    // One evaluation in PreSimulate and one in each of 101 passes. The last pass still evaluates
    // its components, so the limit is checked after the sweeps and before the after-pass steps.
    EXPECT_EQ(fb->evaluations[1], 102);
}

// ---- Abort

TEST_F(SimulatorTest, CancelDuringAPassEndsItWithoutAnotherMessage) {
    Component* k = net.Place("Constant");
    Probe* bad = AddProbe(1, 1);
    bad->errorText = "trouble";
    Probe* next = AddProbe(1, 1);
    Component* out = net.Place("Output");
    net.Connect(k, 1, bad, 1);
    net.Connect(bad, 1, next, 1);
    net.Connect(next, 1, out, 1);
    // The reporter now answers every error with cancel. The one expected error shows that an
    // aborted pass adds no message of its own, such as the one about not converging.
    rec.cancelAll = true;
    RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.preSimulated);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: trouble"});
    EXPECT_TRUE(r.sim->IsAborted());
    // The global run state is cleared when the run ends, while the simulator keeps its own flag,
    // so callers can still ask why the run failed.
    EXPECT_FALSE(RunState::InRun());
    EXPECT_FALSE(RunState::Aborted());
    // The next run starts afresh.
    rec.cancelAll = false;
    bad->errorText = nullptr;
    RunResult again = RunDesign(net.Nets);
    EXPECT_TRUE(again.simulated);
    EXPECT_FALSE(again.sim->IsAborted());
}

TEST_F(SimulatorTest, CancelDuringPreSimulationIsNotForgottenBySimulate) {
    Probe* src = AddProbe(0, 1);
    // As a source the probe is evaluated in PreSimulate. The cancel is noted there but PreSimulate
    // still returns true; it is Simulate that has to see the flag and fail.
    src->IsSource = true;
    src->errorText = "source trouble";
    Component* out = net.Place("Output");
    net.Connect(src, 1, out, 1);
    rec.cancelAll = true;
    RunResult r = RunDesign(net.Nets);
    EXPECT_TRUE(r.preSimulated);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: source trouble"});
    EXPECT_TRUE(r.sim->IsAborted());
}

TEST_F(StepTest, CancelDuringRelaxationFailsTheRun) {
    StepProbe* fb = AddStep(0, 1);
    fb->IsFeedback = true;
    fb->cancelInRelax = true;
    net.Connect(fb, 1, net.Place("Output"), 1);
    Component* k = net.Place("Constant");
    net.Connect(k, 1, net.Place("Output"), 1);
    rec.cancelAll = true;
    RunResult r = RunDesign(net.Nets);
    EXPECT_FALSE(r.simulated);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: relaxing"});
    // The pass itself went well before the after-pass step was cancelled. The views must not be
    // given its results, so the busy cursor is the only call.
    EXPECT_EQ(host.calls, std::vector<std::string>{"cursor busy"});
}

// Renewed after a run, a simulator tells what a new one tells, down to what the run noted of
// its wires and the abort flag.
TEST_F(SimulatorTest, ARenewedSimulatorIsANewOne) {
    Component* k = net.Place("Constant");
    net.Connect(k, 1, net.Place("Output"), 1);
    SimulationOptions().RelativeAccuracy = 5;
    Simulator sim;
    ASSERT_TRUE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    ASSERT_TRUE(sim.Simulate());
    // Set after the run has ended, so it marks only this simulator, and Renew has to clear it. The
    // accuracy of 5 read from the options likewise has to return to its starting value.
    sim.SetAborted(true);
    // The wires were never laid out: a run notes them to be drawn.
    ASSERT_FALSE(sim.WiresDrawnInPlace());
    sim.Renew();
    const Simulator fresh;
    // Packs everything a simulator tells into one list of numbers, with pointers and flags as 0 or
    // 1, so a single comparison covers it all. A new getter has to be added here to be covered.
    const auto state = [](const Simulator& s) {
        return std::vector<double>{static_cast<double>(s.GetPasses()),
                                   s.GetAbsoluteAccuracy(),
                                   s.GetRelativeAccuracy(),
                                   static_cast<double>(s.GetPassCount()),
                                   static_cast<double>(s.GetStallCount()),
                                   static_cast<double>(s.GetPendingCount()),
                                   static_cast<double>(s.GetWireCount()),
                                   static_cast<double>(s.GetFanoutCount()),
                                   static_cast<double>(s.GetPending().Count()),
                                   static_cast<double>(s.GetCurrent() != nullptr),
                                   static_cast<double>(s.GetNetList() != nullptr),
                                   static_cast<double>(s.IsAborted()),
                                   static_cast<double>(s.WireEndsOnPins()),
                                   static_cast<double>(s.WiresDrawnInPlace())};
    };
    EXPECT_EQ(state(sim), state(fresh));
}

TEST_F(SimulatorTest, SetAbortedDuringARunAbortsIt) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    Simulator sim;
    ASSERT_TRUE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
    // PreSimulate has opened the run and Simulate has not yet closed it, so the flag reaches the
    // global run state. Simulate then fails without a message and closes the run.
    sim.SetAborted(true);
    EXPECT_TRUE(RunState::Aborted());
    EXPECT_FALSE(sim.Simulate());
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_TRUE(sim.IsAborted());
    // Outside a run the flag stays on the simulator only.
    EXPECT_FALSE(RunState::Aborted());
    sim.SetAborted(false);
    EXPECT_FALSE(sim.IsAborted());
}

TEST_F(SimulatorTest, NestedSimulatorsShareTheRunsFlag) {
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    Simulator outer;
    ASSERT_TRUE(outer.PreSimulate(net.Nets, 0.01, 0.01, 10));
    {
        NetBuilder body;
        Component* bk = body.Place("Constant");
        body.Connect(bk, 1, body.Place("Output"), 1);
        Simulator nested;
        ASSERT_TRUE(nested.PreSimulate(body.Nets, 0.01, 0.01, 10));
        // Set on the outer simulator after the nested one has prepared its netlist, so the nested
        // one can learn of it only through the shared run state.
        outer.SetAborted(true);
        EXPECT_TRUE(nested.IsAborted());
        EXPECT_FALSE(nested.Simulate());
    }
    // The nested Simulate has returned, but the run belongs to the outer simulator that opened it
    // and ends only when that one's Simulate returns.
    EXPECT_TRUE(RunState::InRun());
    EXPECT_FALSE(outer.Simulate());
    EXPECT_FALSE(RunState::InRun());
}

} // namespace

// A second run computes each large value into the storage its wire already holds: the run
// allocates nothing new for it, and the values are those of the first run. Small values and a
// fan-out of two (each wire its own copy) keep the same results.
TEST_F(SimulatorTest, ASecondRunComputesLargeValuesIntoTheirWiresStorage) {
    auto* a = net.PlaceAs<ConstantComp>("Constant");
    auto* b = net.PlaceAs<ConstantComp>("Constant");
    for (ConstantComp* k : {a, b}) {
        // The size must be set before FillOnes, which takes no size of its own.
        k->ValueRows = k->ValueCols = 100;
        k->FillOnes();
    }
    Component* add = net.Place("+");
    Wire* sum = net.Connect(add, 1, net.Place("Output"), 1);
    Wire* copy = net.Connect(add, 1, net.Place("Output"), 1);
    net.Connect(a, 1, add, 1);
    net.Connect(b, 1, add, 2);

    // Each call uses a new simulator, so storage can be carried from one run to the next only by
    // the wires. A failed ASSERT leaves just this lambda, not the test.
    const auto run = [&] {
        Simulator sim;
        ASSERT_TRUE(sim.PreSimulate(net.Nets, 0.01, 0.01, 10));
        ASSERT_TRUE(sim.Simulate());
    };
    run();
    // Addresses are taken between the runs: equal ones afterwards mean the second run wrote into
    // the same buffers, and two different ones mean the fan-out wires do not share a buffer.
    const double* storage[] = {sum->RealDoubleValue.Data(), copy->RealDoubleValue.Data()};
    run();
    EXPECT_EQ(sum->RealDoubleValue.Data(), storage[0]);
    EXPECT_EQ(copy->RealDoubleValue.Data(), storage[1]);
    EXPECT_NE(storage[0], storage[1]);
    for (Wire* w : {sum, copy}) {
        EXPECT_TRUE(w->Known);
        EXPECT_EQ(w->Rows, 100);
        EXPECT_EQ(w->Cols, 100);
        EXPECT_EQ(w->RealDoubleValue.GetElement(99, 99), 2.0);
    }
    // Equal counts mean that every message is a solving line, so logging is allowed here but
    // errors are not.
    EXPECT_TRUE(rec.messages.empty() || SolvingLines().size() == rec.messages.size());
}
