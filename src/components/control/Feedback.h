#pragma once

#include "components/kit/HeldValueKind.h"
#include "components/kit/TypedKind.h"
#include "model/MatrixParameter.h"
#include "model/RunStep.h"
#include "model/WireBinding.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tnw {

// Type "Feedback": closes a loop without making the netlist cyclic. It has no input; on the
// first pass of a run it outputs its initial value, and after each pass the relaxation gives it
// a new current value from its fed-back wire, a wire of its sheet bound by name.
//
// Value (from HeldValueKind) is the current value; the value slots reach it. The fed-back value
// is the current value before the last relaxation step.
class FeedbackComp : public TypedKind<FeedbackComp, HeldValueKind<Component>>,
                     public WireBindingKind,
                     public MatrixParameterKind,
                     public InitialValueKind,
                     public RunStepKind {
public:
    FeedbackComp(const std::string& instanceName, int rows, int cols);

    // Pre-simulation: the first pass begins, the fed-back wire is bound by name, the first
    // wire of the name (none keeps the binding), and the relaxation is installed for the netlist.
    void PrepareRun(Simulator& sim) override;

    // On the first pass the initial value, which the current and fed-back values become;
    // afterwards the current value.
    template <typename M> M Compute(int outPin, const InWires& in);
    bool PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;
    int WriteData(const std::string& fileName) override;
    int ReadData(const std::string& fileName) override;

    RealDouble GetInitialRealDouble() const override { return Initial.Of<RealDouble>(); }
    RealLong GetInitialRealLong() const override { return Initial.Of<RealLong>(); }
    ComplexDouble GetInitialComplexDouble() const override { return Initial.Of<ComplexDouble>(); }
    ComplexLong GetInitialComplexLong() const override { return Initial.Of<ComplexLong>(); }
    bool SetInitialRealDouble(RealDouble value, int rows, int cols) override;
    bool SetInitialRealLong(RealLong value, int rows, int cols) override;
    bool SetInitialComplexDouble(ComplexDouble value, int rows, int cols) override;
    bool SetInitialComplexLong(ComplexLong value, int rows, int cols) override;
    int GetValueRows() const override { return ValueRows; }
    int GetValueCols() const override { return ValueCols; }

    // The fed-back value of type M: a copy, and the setter, which also sets the stored size and
    // the size of the output pin.
    template <typename M> M GetFedBack() const { return FedBack.Of<M>(); }
    template <typename M> bool SetFedBack(M value, int rows, int cols) {
        return TakeHeld(*this, FedBack, std::move(value), ValueRows, ValueCols, rows, cols, 0);
    }
    template <typename M> M GetInitial() const { return Initial.Of<M>(); }

    // Every current value becomes ValueRows x ValueCols of ones (1 + 1i when complex).
    void ResetValues();

    void SetFirstPass(bool value) { FirstPass = value; }
    bool GetFirstPass() const { return FirstPass; }
    const std::string& GetFeedbackNetName() const { return FeedbackNetName; }
    void SetFeedbackWire(Wire* wire) { FeedbackWire = wire; }
    Wire* GetFeedbackWire() const { return FeedbackWire; }
    double GetFeedbackFactor() const { return FeedbackFactor; }
    double GetLagValue() const { return LagValue; }
    // The fed-back wire is kept when no wire bears the name; the sheet clears it when it goes.
    Wire* GetBoundWire() const override { return FeedbackWire; }
    void SetBoundWire(Wire* wire) override { FeedbackWire = wire; }

    std::int32_t ListIndex = 0;
    std::string FeedbackNetName;
    double FeedbackFactor = 0.5;
    double LagValue = 0.01;

protected:
    // Whatever pin a caller names, the only output takes the value's size.
    int HandOverPin(int) const override { return 0; }

private:
    friend class FeedbackRelaxation;
    // What one relaxation step reads besides the values: the run's accuracy and pass count.
    struct Relaxation {
        double Accuracy;
        int PassCount;
    };
    // Relaxes the output over each wire it drives, toward its own fed-back wire's value;
    // converged is the verdict of the last wire. Not at all without a fed-back wire.
    void RelaxOutputs(Simulator& sim, const Relaxation& run, bool& converged);
    // One relaxation step in type M over a rows x cols fan-out wire; counter goes down for each
    // element relaxed and up for each converged one.
    template <typename M>
    void RelaxStep(Wire& fedBackWire, int rows, int cols, const Relaxation& run, int& counter);
    // The step in the storage the values already have, where that gives the same; false, nothing
    // touched, otherwise.
    template <typename M>
    bool RelaxInPlace(Wire& fedBackWire, int rows, int cols, const Relaxation& run, int& counter);
    template <typename M>
    void RelaxByCopies(Wire& fedBackWire, int rows, int cols, const Relaxation& run, int& counter);

    // The current values, and the initial value of the instance's type, become ones of the
    // stored size: what a data file that does not read leaves.
    void ResetForData();

    template <typename M> bool TakeInitial(M value, int rows, int cols) {
        return TakeHeld(*this, Initial, std::move(value), ValueRows, ValueCols, rows, cols, 0);
    }

    HeldValues Initial;
    HeldValues FedBack;
    // Storage for the next value while the fed-back value's is still shared; only when the output
    // drives several wires, and only during the relaxation.
    std::unique_ptr<HeldValues> Spare;
    // Outside a run it outputs its initial value.
    bool FirstPass = true;
    Wire* FeedbackWire = nullptr;
};

// After every complete pass of a netlist with feedback: each Feedback of the netlist (by its
// kind, whatever its component name) moves its output toward its own fed-back wire's value over
// the wires it drives; when the outputs have not converged the pass is run again. One step for
// the whole netlist, which every Feedback installs at pre-simulation.
class FeedbackRelaxation final : public NetListStep {
public:
    static FeedbackRelaxation& Instance();
    bool AfterPass(Simulator& sim) override;
};

} // namespace tnw
