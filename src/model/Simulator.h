#pragma once
// Evaluates one netlist: the pre-simulation pass checks it, builds the list of components still
// to evaluate and solves the sources and inputs at once; the simulation pass then sweeps over
// the pending components, evaluating each as soon as every wire feeding it holds a value.
//
// A run spans PreSimulate and Simulate. A top-level run clears the abort flag when it begins;
// runs of nested simulators (sub-designs, loop bodies) join the run in progress and share its
// flag. The error dialog's Cancel reaches the run through the reporting seam.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/DoubleLinkedList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tnw {

class Component;
class NetList;
class NetListStep;
class RunStepKind;
struct SweepStore;
class Wire;

class Simulator {
public:
    static constexpr int kMaxPasses = 100;
    static constexpr int kMaxStalls = 100;
    static constexpr int kMaxLastValues = 20;

    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Back to what a new simulator is, keeping the storage of its lists and indexes so that
    // the next run of the same netlist allocates nothing for them. Not during a run.
    void Renew();

    // The two accuracy arguments are not used: the accuracies come from SimulationOptions().
    bool PreSimulate(std::shared_ptr<NetList> nets, double absoluteAccuracy,
                     double relativeAccuracy, int passes);
    bool Simulate();

    bool IsAborted() const;
    // Setting it during a run aborts the run; an abort cannot be withdrawn until the next run.
    void SetAborted(bool value);

    // The value of the first wire of the netlist bearing the name, read with the reader of
    // that type; "Cannot get wire value.No such wire" and a 1 x 1 zero matrix when none does.
    ComplexMatrix<std::int32_t> GetWireComplexLong(const std::string& name);
    ComplexMatrix<double> GetWireComplexDouble(const std::string& name);
    RealMatrix<std::int32_t> GetWireRealLong(const std::string& name);
    RealMatrix<double> GetWireRealDouble(const std::string& name);
    // The same chosen by matrix type (defined for the four types).
    template <typename M> M GetWire(const std::string& name);

    // Evaluates output pin p (1-based) of the current component onto all its wires.
    bool Solve(int p);
    void CollectFanout(int p);
    // The same for any component of the netlist (the feedback relaxation walks them all); the
    // current component stays as it was.
    void CollectFanout(Component& c, int p);
    void TypeFanout(int p);
    void SizeFanout(int p);
    void SetInputSizes();
    bool SolveRealLong(int p);
    bool SolveRealDouble(int p);
    bool SolveComplexLong(int p);
    bool SolveComplexDouble(int p);

    // At pre-simulation: a step for the whole netlist after each of its complete passes, when
    // it has feedback. Each step is taken once however many components install it, and the
    // steps run in the order they were first installed.
    void InstallAfterPass(NetListStep& step) {
        for (const NetListStep* installed : m_run.AfterPass)
            if (installed == &step) return;
        m_run.AfterPass.push_back(&step);
    }

    // For another pass over the same netlist: every component that is neither a source nor an
    // input is pending again with its inputs not ready, and the wires it drives are not known.
    void RefillPending();

    int GetPasses() const { return m_run.Passes; }
    double GetAbsoluteAccuracy() const { return m_run.AbsoluteAccuracy; }
    double GetRelativeAccuracy() const { return m_run.RelativeAccuracy; }
    int GetPassCount() const { return m_run.PassCount; }
    int GetStallCount() const { return m_run.StallCount; }
    int GetPendingCount() const { return m_run.PendingCount; }
    int GetWireCount() const { return m_run.WireCount; }
    int GetFanoutCount() const { return m_run.FanoutCount; }
    const DoubleLinkedList<Component>& GetPending() const { return Pending; }
    Component* GetCurrent() const { return m_run.Current; }
    // in1..in5 as 0..4.
    Wire* GetInput(int i) const { return i >= 0 && i < 5 ? m_run.Inputs[i] : nullptr; }
    // A prepare step's wire for the solve that follows it at pre-simulation.
    void SetInput(int i, Wire* w) {
        if (i >= 0 && i < 5) m_run.Inputs[i] = w;
    }
    // Wire j (0-based) of output pin p (1-based) as last collected.
    Wire* GetFanout(int p, int j) const;
    const std::shared_ptr<NetList>& GetNetList() const { return m_run.Nets; }

    // After a complete run: every wire end of the netlist was on its pin as each instance was
    // solved, so anchoring the ends again would change nothing; and with that every wire was
    // laid out from those ends in its colour, so drawing the wires again would change nothing.
    bool WireEndsOnPins() const { return !m_run.EndsOffPins; }
    bool WiresDrawnInPlace() const { return !m_run.EndsOffPins && !m_run.WiresToDraw; }

    // Errors answered Continue during the run whose values this simulator holds, the runs
    // nested in it included, for the views that show its values: counted by the run from the
    // moment this simulator joined it until it left it.
    int GetContinuedErrors() const { return m_run.ContinuedErrors; }

private:
    struct SweepLayout;
    struct SweepIndex;
    friend struct SweepStore;
    enum class Outcome { NotReady, Evaluated, Failed };

    template <typename M> bool SolveTyped(int p);
    // "Solving: Instance n Model: m" for the component, formatted once and kept in it.
    static const std::string& SolvingLine(Component& c);
    // Values of at least this many elements are computed into the storage their wire lends.
    static constexpr std::uint64_t kLendElements = 4096;
    // False when the component being solved reads w while computing (an input, a bound wire).
    bool MayLend(const Wire& w) const;
    template <typename M> M EvaluateCurrent(int p);
    Outcome TryCurrent(SweepIndex& index, int position);
    bool IsReady(Component& c, const RunStepKind* step) const;
    void ClearInputs() { m_run.Inputs.fill(nullptr); }
    // Stamps the netlist's wires (clearing their Known flags as well when asked).
    void ListWires(bool clearKnown = false);
    // The stamps of the last listing still mark exactly the netlist's wires.
    bool StillListed() const;
    bool IsListed(const Wire* w) const;
    // Notes whether c's wire ends are on its pins and laid out there, while they are at hand.
    void NoteWireEnds(const Component& c);
    void JoinRun();
    void LeaveRun();

    // Everything a run sets and leaves, reset as a whole when the simulator is renewed. What is
    // kept apart is storage reused from run to run (the pending list's nodes, the indexes) and
    // the membership of the run in progress (LeaveRun ends it).
    struct RunData {
        std::int32_t Passes = 1;
        double AbsoluteAccuracy = 0.001;
        double RelativeAccuracy = 0.01;
        Component* Current = nullptr;
        std::int32_t PendingCount = 0;
        std::int32_t WireCount = 0;
        std::array<std::array<Wire*, 10>, 10> Fanout{};
        std::array<Wire*, 5> Inputs{};
        std::int32_t FanoutCount = 0;
        std::int32_t PassCount = 0;
        std::int32_t StallCount = 0;
        std::shared_ptr<NetList> Nets;
        std::array<Wire*, kMaxLastValues> LastValueWires{};
        bool Aborted = false;
        std::array<Component*, kMaxLastValues> LastValues{};
        // The steps run after every complete pass of a netlist with feedback, as installed.
        std::vector<NetListStep*> AfterPass;
        // The stamp of the netlist's wires at the start of a pass, so that a wire is known to
        // be listed without a search, and what was stamped.
        std::uint64_t ListStamp = 0;
        const NetList* ListedNets = nullptr;
        std::uint64_t ListedVersion = 0;
        // The index of the simulation pass in progress, told of every wire that becomes known.
        SweepIndex* Sweep = nullptr;
        int SimulateDepth = 0;
        bool EndsOffPins = false;
        bool WiresToDraw = false;
        // Errors answered Continue in the run whose values the simulator holds.
        int ContinuedErrors = 0;
    };
    RunData m_run;
    DoubleLinkedList<Component> Pending;
    // The indexes' storage during a run, taken from the netlist and handed back to it.
    std::unique_ptr<SweepStore> m_sweeps;
    bool m_inRun = false;
    // The run's count of errors answered Continue when this simulator joined it.
    int m_errorsAtJoin = 0;
};

} // namespace tnw
