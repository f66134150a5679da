#include "components/control/Feedback.h"

#include "components/control/LastValue.h"
#include "components/kit/ElementAccess.h"
#include "components/kit/Magnitude.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Int32.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "model/Wire.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

namespace tnw {

namespace {

const char* const kSetupWrite = "Cannot open LastValue setup file for write";
const char* const kSetupRead = "Cannot open LastValue setup file for read";

} // namespace

// Matrices are assigned only between equal sizes: the held values are made at their size.
FeedbackComp::FeedbackComp(const std::string& instanceName, int rows, int cols)
    : Initial(HeldOnes(rows, cols)), FedBack(HeldOnes(rows, cols)) {
    LayOutStandardPins({}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "Feedback";
    ModelName = "Feedback";
    LibraryName = "Default";
    Description = std::string("This component allows a selected wire") +
                  " (using the property dialog) to be used" +
                  " as a feedback to the output of the component." +
                  " The input provides the initial value of the output." +
                  " The simulation will replace the value at the output" +
                  " with the value of the selected wire at the last pass." +
                  " Simulation will proceed until convergence is reached." +
                  " or the maximum pass count is reached.";
    IsFeedback = true;
    ValueRows = rows;
    ValueCols = cols;
    GiveOnes(rows, cols);
}

template <typename M> M FeedbackComp::Compute(int, const InWires&) {
    if (FirstPass) {
        // Taken whole: the initial value may have another size than the values it replaces.
        // Copies, as the relaxation writes into the current and fed-back values' storage.
        M current = Initial.Of<M>();
        M fedBack = Initial.Of<M>();
        Value.Take(current);
        FedBack.Take(fedBack);
    }
    // Shared with the wire until either side writes: the relaxation writes the next value
    // elsewhere, so the current one is never copied.
    return Value.Of<M>().Share();
}

bool FeedbackComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    SetOutPinRows(outPin - 1, ValueRows);
    SetOutPinCols(outPin - 1, ValueCols);
    return true;
}

bool FeedbackComp::SetInitialRealDouble(RealDouble value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialRealLong(RealLong value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialComplexDouble(ComplexDouble value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialComplexLong(ComplexLong value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}

void FeedbackComp::ResetValues() {
    GiveOnes(ValueRows, ValueCols);
}

// ---- Setup file: the size, the named wire and the two factors, then the element type, which
// files written before it was kept lack (they read as real double).

namespace {

struct FeedbackSetup {
    std::int32_t Rows;
    std::int32_t Cols;
    std::int32_t Index;
    std::string Name;
    double Factor;
    double Lag;
    bool IsDouble = true;
    bool IsLong = false;
    bool IsReal = true;

    SetupFields Fields() {
        SetupFields fields{{"Rows", &Rows}, {"Columns", &Cols}};
        for (SetupField& named : NamedWireFields(Index, Name))
            fields.push_back(named);
        fields.push_back({"Feedback factor", &Factor});
        fields.push_back({"Lag value", &Lag});
        return fields;
    }
    SetupFields TypeFields() {
        return {{"DoubleType", SetupFlag{&IsDouble}},
                {"IntegerType", SetupFlag{&IsLong}},
                {"RealType", SetupFlag{&IsReal}}};
    }
};

// True when nothing but blank lines is left.
bool AtEnd(std::istream& in) {
    in >> std::ws;
    return in.peek() == std::istream::traits_type::eof();
}

} // namespace

int FeedbackComp::WriteSetup(const std::string& fileName) {
    FeedbackSetup setup{ValueRows, ValueCols, ListIndex, FeedbackNetName, FeedbackFactor,
                        LagValue,  IsDouble,  IsLong,    IsReal};
    SetupFields fields = setup.Fields();
    for (SetupField& type : setup.TypeFields())
        fields.push_back(type);
    return WriteSetupFields(fileName, fields, true,
                            SetupMessages{.OpenForWrite = kSetupWrite, .Write = kSetupWrite})
               ? 1
               : 0;
}

int FeedbackComp::ReadSetup(const std::string& fileName) {
    SideFileReader in = OpenSetupForRead(fileName, kSetupRead);
    if (!in) return 0;
    FeedbackSetup setup{ValueRows, ValueCols, ListIndex, FeedbackNetName, FeedbackFactor, LagValue};
    ReadSetupFields(in, setup.Fields());
    if (!AtEnd(in)) ReadSetupFields(in, setup.TypeFields());
    // A size no held value may have would make the data file that follows unreadable.
    if (!HeldSizeAllowed(setup.Rows, setup.Cols)) {
        ReportError(SideFileMessage(kSetupRead, fileName));
        return 0;
    }
    ValueRows = setup.Rows;
    ValueCols = setup.Cols;
    ListIndex = setup.Index;
    FeedbackNetName = setup.Name;
    FeedbackFactor = setup.Factor;
    LagValue = setup.Lag;
    IsDouble = setup.IsDouble;
    IsLong = setup.IsLong;
    IsReal = setup.IsReal;
    // A data file that is not read (missing, refused, or never reached) leaves values of the
    // size read, which is the size saved with them.
    ResetForData();
    return 1;
}

// ---- Data file: the initial value of the instance's type

int FeedbackComp::WriteData(const std::string& fileName) {
    return WriteHeldData(fileName, Initial, ValueRows, ValueCols, TypeFlags::Of(*this));
}

int FeedbackComp::ReadData(const std::string& fileName) {
    return ReadHeldData(fileName, Initial, ValueRows, ValueCols, *this, TypeFlags::Of(*this),
                        [this] { ResetForData(); });
}

void FeedbackComp::ResetForData() {
    ResetValues();
    HeldValues ones = HeldOnes(ValueRows, ValueCols);
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(*this)) Initial.Take(ones.Of<M>());
    });
}

// ---- The relaxation

void FeedbackComp::PrepareRun(Simulator& sim) {
    if (!IsFeedback) return;
    SetFirstPass(true);
    const std::shared_ptr<NetList>& nets = sim.GetNetList();
    if (Wire* w = nets ? nets->FindWire(GetFeedbackNetName()) : nullptr) SetFeedbackWire(w);
    sim.InstallAfterPass(FeedbackRelaxation::Instance());
}

namespace {

// The modulus that the convergence test compares: complex long squares are summed in 64 bits.
double Modulus(double re, double im) {
    return Magnitude(re, im);
}
double Modulus(std::int32_t re, std::int32_t im) {
    return std::sqrt(static_cast<double>(SquareSum(re, im)));
}

// One part of a relaxed element, g / (w + 1) x (w x a + b), given factor = g / (w + 1), which
// is what the formula computes first; long parts by the 32-bit rule.
template <typename T> T Relaxed(double factor, double w, T a, T b) {
    const double v = factor * (w * static_cast<double>(a) + static_cast<double>(b));
    if constexpr (std::is_same_v<T, std::int32_t>)
        return DoubleToLong(v);
    else
        return v;
}

// The change of an element since the step before, in percent, from its current and previous
// parts; complex elements compare their moduli.
template <typename T, std::size_t Parts> double Change(const T* a, const T* prev) {
    double ratio = 0.0;
    if constexpr (Parts == 2)
        ratio = Modulus(a[0], a[1]) / (Modulus(prev[0], prev[1]) + 1e-14);
    else
        ratio = static_cast<double>(a[0]) / (static_cast<double>(prev[0]) + 1e-14);
    return std::fabs(1.0 - ratio) * 100.0;
}

// Real double is relaxed unconditionally after the first pass, the others after two.
template <typename M> constexpr int kUnconditionalPasses = std::is_same_v<M, RealDouble> ? 1 : 2;

} // namespace

template <typename M>
void FeedbackComp::RelaxStep(Wire& fedBackWire, int rows, int cols, const Relaxation& run,
                             int& counter) {
    if (!RelaxInPlace<M>(fedBackWire, rows, cols, run, counter))
        RelaxByCopies<M>(fedBackWire, rows, cols, run, counter);
}

// The next value goes into the storage of the fed-back value, which the element loop reads just
// before it writes there, and the current value becomes the fed-back one: a pass after the first
// makes, fills and copies no matrix, and the fed-back wire is read in place. Taken only where no
// access can give a message and both held values are plain rows x cols matrices, so the values
// left are exactly those the step by copies leaves.
template <typename M>
bool FeedbackComp::RelaxInPlace(Wire& fedBackWire, int rows, int cols, const Relaxation& run,
                                int& counter) {
    using T = ElementType<M>;
    constexpr std::size_t parts = kElementParts<M>;
    static const M fresh(1, 1);
    // The fed-back value's ones are not made here: the step by copies makes them later.
    if (RunState::Aborted() || rows < 1 || cols < 1 || !FedBack.Made<M>()) return false;
    const auto plain = [&](const M& m) {
        return m.GetRows() == static_cast<std::uint32_t>(rows) &&
               m.GetColumns() == static_cast<std::uint32_t>(cols) && m.HasStorage() &&
               SameMatrixState(m, fresh);
    };
    M& current = Value.Of<M>();
    M& previous = FedBack.Of<M>();
    if (!plain(current) || !plain(previous)) return false;
    const M* fedBack = fedBackWire.HeldValue<M>();
    if (!fedBack || fedBack->GetRows() < static_cast<std::uint32_t>(rows) ||
        fedBack->GetColumns() < static_cast<std::uint32_t>(cols) || !fedBack->HasStorage())
        return false;

    // When the output drives several wires, the fed-back value of the second step is still the
    // value those wires show: the next value then goes into a spare kept for the run instead.
    M* target = &previous;
    if (previous.SharesElements()) {
        if (!Spare) Spare = std::make_unique<HeldValues>();
        M& spare = Spare->Of<M>();
        if (!plain(spare)) {
            M unset(rows, cols, detail::Unset{});
            spare.Swap(unset);
        }
        target = &spare;
    }
    // The writable storage first: making it its own leaves whoever shared it the old elements.
    T* next = target->Data();
    const T* prev = std::as_const(previous).Data();
    const T* a = std::as_const(current).Data();
    const T* b = fedBack->Data();
    const std::size_t stride = std::size_t{fedBack->GetColumns()} * parts;
    const double w = LagValue;
    const double factor = FeedbackFactor / (w + 1);
    const double accuracy = run.Accuracy;
    const bool unconditional = run.PassCount <= kUnconditionalPasses<M>;
    int n = counter;
    for (int r = 0; r < rows; ++r) {
        const T* bRow = b + static_cast<std::size_t>(r) * stride;
        for (std::size_t e = 0; e < static_cast<std::size_t>(cols) * parts; e += parts) {
            if (Change<T, parts>(a + e, prev + e) > accuracy || unconditional) {
                --n;
                for (std::size_t p = 0; p < parts; ++p)
                    next[e + p] = Relaxed(factor, w, a[e + p], bRow[e + p]);
            } else {
                ++n;
                for (std::size_t p = 0; p < parts; ++p)
                    next[e + p] = a[e + p];
            }
        }
        const std::size_t row = static_cast<std::size_t>(cols) * parts;
        a += row;
        prev += row;
        next += row;
    }
    counter = n;
    // The fed-back value becomes the current one and the current value the next one, each of
    // rows x cols as the two hand-overs make them; a spare used takes the old fed-back value.
    current.Swap(previous);
    if (target != &previous) current.Swap(*target);
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    return true;
}

// Each element either moves toward the fed-back wire's value (counter down) or, having changed
// by no more than the accuracy since the step before, stays (counter up). Every read and write
// goes through the checked accessors and the held values are replaced by new matrices, so sizes
// that differ, a wire of another type and an aborted run give their messages.
template <typename M>
void FeedbackComp::RelaxByCopies(Wire& fedBackWire, int rows, int cols, const Relaxation& run,
                                 int& counter) {
    using T = ElementType<M>;
    const double w = GetLagValue();
    const double factor = GetFeedbackFactor() / (w + 1);
    const M current = MatrixTraits<M>::GetValue(*this, 1);
    M present(rows, cols);
    present = current;
    M next(rows, cols);
    const M fedBack = fedBackWire.Get<M>();
    const M previous = GetFedBack<M>();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto row = static_cast<std::uint32_t>(r);
            const auto col = static_cast<std::uint32_t>(c);
            const Element<T> a = GetAt(current, row, col);
            const Element<T> b = GetAt(fedBack, row, col);
            const Element<T> prev = GetAt(previous, row, col);
            const T aParts[] = {a.Re, a.Im};
            const T prevParts[] = {prev.Re, prev.Im};
            if (Change<T, kElementParts<M>>(aParts, prevParts) > run.Accuracy ||
                run.PassCount <= kUnconditionalPasses<M>) {
                --counter;
                SetAt(next, row, col,
                      {Relaxed(factor, w, a.Re, b.Re), Relaxed(factor, w, a.Im, b.Im)});
            } else {
                ++counter;
                SetAt(next, row, col, a);
            }
        }
    }
    SetFedBack<M>(std::move(present), rows, cols);
    MatrixTraits<M>::SetValue(*this, std::move(next), rows, cols, 1);
}

void FeedbackComp::RelaxOutputs(Simulator& sim, const Relaxation& run, bool& converged) {
    Wire* const fedBackWire = GetFeedbackWire();
    if (!fedBackWire) return;
    const int outputs = std::min<int>(NumOutputs, static_cast<int>(OutPins.size()));
    for (int p = 1; p <= outputs; ++p) {
        int counter = 0;
        sim.CollectFanout(*this, p);
        for (int j = 0; j < sim.GetFanoutCount(); ++j) {
            const Wire* out = sim.GetFanout(p, j);
            if (!out) continue;
            ForTypes<RealLong, ComplexLong, RealDouble, ComplexDouble>([&](auto tag) {
                using M = typename decltype(tag)::Type;
                if (FlagsSelect<M>(*this))
                    RelaxStep<M>(*fedBackWire, out->Rows, out->Cols, run, counter);
            });
            converged = counter > 0;
        }
    }
}

namespace {

FeedbackComp* AsFeedback(Component* c) {
    return c->IsFeedback ? dynamic_cast<FeedbackComp*>(c) : nullptr;
}

} // namespace

FeedbackRelaxation& FeedbackRelaxation::Instance() {
    static FeedbackRelaxation relaxation;
    return relaxation;
}

bool FeedbackRelaxation::AfterPass(Simulator& sim) {
    const std::shared_ptr<NetList> nets = sim.GetNetList();
    if (!nets) return true;
    RunState::Progress("Feedback", sim.GetPassCount());
    sim.RefillPending();
    for (Component* c : nets->Components)
        if (FeedbackComp* f = AsFeedback(c)) f->SetFirstPass(false);

    const FeedbackComp::Relaxation run{.Accuracy = sim.GetRelativeAccuracy(),
                                       .PassCount = sim.GetPassCount()};
    // The verdict of the last fan-out wire relaxed; with none relaxed the outputs stand.
    bool converged = true;
    // Spares serve the passes this one starts and go when the repetition has ended below it.
    struct SpareRelease {
        std::vector<FeedbackComp*> Kept;
        ~SpareRelease() {
            for (FeedbackComp* f : Kept)
                f->Spare.reset();
        }
    } spares;
    for (Component* c : sim.GetPending()) {
        if (sim.IsAborted()) return false;
        FeedbackComp* f = AsFeedback(c);
        if (!f) continue;
        f->RelaxOutputs(sim, run, converged);
        if (f->Spare && std::find(spares.Kept.begin(), spares.Kept.end(), f) == spares.Kept.end())
            spares.Kept.push_back(f);
    }
    if (converged || sim.IsAborted()) return converged;
    sim.Simulate();
    return false;
}

template class TypedKind<FeedbackComp, HeldValueKind<Component>>;

} // namespace tnw
