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
class RunStepKind;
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

    // For another pass over the same netlist: every component that is neither a source nor an
    // input is pending again with its inputs not ready, and the wires it drives are not known.
    void RefillPending();

    int GetPasses() const { return Passes; }
    double GetAbsoluteAccuracy() const { return AbsoluteAccuracy; }
    double GetRelativeAccuracy() const { return RelativeAccuracy; }
    int GetPassCount() const { return PassCount; }
    int GetStallCount() const { return StallCount; }
    int GetPendingCount() const { return PendingCount; }
    int GetWireCount() const { return WireCount; }
    int GetFanoutCount() const { return FanoutCount; }
    const DoubleLinkedList<Component>& GetPending() const { return Pending; }
    Component* GetCurrent() const { return Current; }
    // in1..in5 as 0..4.
    Wire* GetInput(int i) const { return i >= 0 && i < 5 ? Inputs[i] : nullptr; }
    // A prepare step's wire for the solve that follows it at pre-simulation.
    void SetInput(int i, Wire* w) {
        if (i >= 0 && i < 5) Inputs[i] = w;
    }
    // Wire j (0-based) of output pin p (1-based) as last collected.
    Wire* GetFanout(int p, int j) const;
    const std::shared_ptr<NetList>& GetNetList() const { return Nets; }

    // After a complete run: every wire end of the netlist was on its pin as each instance was
    // solved, so anchoring the ends again would change nothing; and with that every wire was
    // laid out from those ends in its colour, so drawing the wires again would change nothing.
    bool WireEndsOnPins() const { return !m_endsOffPins; }
    bool WiresDrawnInPlace() const { return !m_endsOffPins && !m_wiresToDraw; }

    // Errors answered Continue during the run whose values this simulator holds, the runs
    // nested in it included; set by whoever ran it, for the views that show its values.
    int GetContinuedErrors() const { return m_continuedErrors; }
    void SetContinuedErrors(int errors) { m_continuedErrors = errors; }

private:
    struct SweepLayout;
    struct SweepIndex;
    struct SweepStore;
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
    void ClearInputs() { Inputs.fill(nullptr); }
    // Stamps the netlist's wires (clearing their Known flags as well when asked).
    void ListWires(bool clearKnown = false);
    // The stamps of the last listing still mark exactly the netlist's wires.
    bool StillListed() const;
    // Notes whether c's wire ends are on its pins and laid out there, while they are at hand.
    void NoteWireEnds(const Component& c);
    void JoinRun();
    void LeaveRun();

    std::int32_t Passes = 1;
    double AbsoluteAccuracy = 0.001;
    double RelativeAccuracy = 0.01;
    DoubleLinkedList<Component> Pending;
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
    Wire* RelaxWire = nullptr;
    // The step asked after every complete pass of a netlist with feedback.
    RunStepKind* m_afterPass = nullptr;

    // Stamps the netlist's wires at the start of a pass, so that a wire is known to be listed
    // without a search.
    std::uint64_t m_listStamp = 0;
    const NetList* m_listedNets = nullptr;
    std::uint64_t m_listedVersion = 0;
    bool IsListed(const Wire* w) const;
    // The index of the simulation pass in progress, told of every wire that becomes known.
    SweepIndex* m_sweep = nullptr;
    // The indexes' storage during a run, taken from the netlist and handed back to it.
    std::shared_ptr<SweepStore> m_sweeps;
    bool m_inRun = false;
    bool m_endsOffPins = false;
    bool m_wiresToDraw = false;
    int m_simulateDepth = 0;
    int m_continuedErrors = 0;
};

} // namespace tnw
