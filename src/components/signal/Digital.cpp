/*
 * Selects, routes or latches matrix elements according to a control input on pin 1. The
 * multiplexer and the demultiplexer decide for every element alone and keep no state, whereas the
 * register detects clock edges between neighbouring rows and carries its held values in members,
 * which makes its row order part of the result. Sizes come from an input wire through SizeFrom.
 * The constructors place pins with PlacePins, and the setup functions share one field list for
 * writing and reading.
 */
#include "components/signal/Digital.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tnw {

// ---- DigitalComponent

DigitalComponent::DigitalComponent() {
    Threshold = HalfSwing();
}

SetupFields DigitalComponent::DigitalFields() {
    return {{"Low Level", &LowLevel},
            {"High Level", &HighLevel},
            {"Threshold", &Threshold},
            {"Rise Delay", SetupWhole{&RiseDelay}},
            {"Fall Delay", SetupWhole{&FallDelay}},
            {"Number of Bits", &NumBits}};
}

int DigitalComponent::WriteSetup(const std::string& fileName) {
    WriteSetupFields(fileName, DigitalFields());
    return 1;
}

int DigitalComponent::ReadSetup(const std::string& fileName) {
    ReadSetupFields(fileName, DigitalFields());
    return 1;
}

void DigitalComponent::PlacePins(const std::vector<std::pair<const char*, int>>& inputs,
                                 const std::vector<std::pair<const char*, int>>& outputs, int rows,
                                 int cols) {
    std::vector<std::string> names;
    for (const auto& [name, x] : inputs)
        names.emplace_back(name);
    LayOutStandardPins(names, static_cast<int>(outputs.size()), rows, cols);
    for (std::size_t i = 0; i < inputs.size(); ++i)
        SetInPinPosition(static_cast<int>(i), inputs[i].second, 2);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        SetOutPinName(static_cast<int>(i), outputs[i].first);
        SetOutPinPosition(static_cast<int>(i), outputs[i].second, 78);
    }
    LibraryName = "Digital";
}

namespace {

// Output pin outPin takes the size of the wire on input `from`.
bool SizeFrom(Component& c, int outPin, const Wire& from) {
    c.SetOutPinRows(outPin - 1, from.Rows);
    c.SetOutPinCols(outPin - 1, from.Cols);
    return true;
}

} // namespace

// ---- MuxComp

MuxComp::MuxComp(const std::string& instanceName, int rows, int cols) {
    PlacePins({{"Sel", 8}, {"A", 36}, {"B", 62}}, {{"Out", 36}}, rows, cols);
    ComponentName = "Mux";
    InstanceName = instanceName;
    ModelName = "Mux";
    Description = "This component multiplexes between input A(pin 2) and input B(pin 3). "
                  " When the select pin(pin 1) is 0 the output is input A. "
                  " When the select pin is 1 the out put is input B."
                  " If the select is a vector the output will be determined term"
                  " by term. Allowed types: all for A and B. Real or integer for select"
                  " Inputs A and B must be equal size. Select input will use the first"
                  " column only.";
    Threshold = HalfSwing();
}

bool MuxComp::Propagate(int outPin, const InWires& in) {
    return SizeFrom(*this, outPin, *in[0]);
}

template <typename M> M MuxComp::Compute(int, const InWires& in) {
    const M sel = in[0]->Get<M>();
    const M a = in[1]->Get<M>();
    const M b = in[2]->Get<M>();
    M out(static_cast<int>(a.GetRows()), static_cast<int>(a.GetColumns()));
    for (std::uint32_t r = 0; r < a.GetRows(); ++r)
        for (std::uint32_t c = 0; c < a.GetColumns(); ++c) {
            // The select is read at the element's own position. The real types compare it with
            // Threshold, so at 1.25 a select of 1.2 takes A and 1.25 takes B; the complex types
            // ignore Threshold and take B for any real part other than 0.
            const auto s = GetAt(sel, r, c).Re;
            bool pickB = false;
            if constexpr (IsComplexMatrix<M>)
                pickB = s != 0;
            else
                pickB = static_cast<double>(s) >= Threshold;
            Store(out, r, c, GetAt(pickB ? b : a, r, c));
        }
    return out;
}

// ---- DemuxComp

DemuxComp::DemuxComp(const std::string& instanceName, int rows, int cols) {
    PlacePins({{"Sel", 8}, {"A", 62}}, {{"Sel1", 8}, {"Sel2", 62}}, rows, cols);
    ComponentName = "Demux";
    InstanceName = instanceName;
    ModelName = "Demux";
    Description = "This component demultiplexes input A(pin 2). "
                  " When the select pin(pin 1) is 0 output1 receives input A. "
                  " When the select pin is 1 output2 receives input A."
                  " The unselected output remains at its preveous value"
                  " Types allowed: all."
                  " "
                  " ";
}

bool DemuxComp::Propagate(int outPin, const InWires& in) {
    return SizeFrom(*this, outPin, *in[0]);
}

template <typename M> M DemuxComp::Compute(int outPin, const InWires& in) {
    const M sel = in[0]->Get<M>();
    const M a = in[1]->Get<M>();
    M out(static_cast<int>(a.GetRows()), static_cast<int>(a.GetColumns()));
    // Runs once per output pin, each time picking its own share: Sel 1, 0, 1 with A 5, 6, 7 gives
    // 0, 6, 0 on pin 1 and 5, 0, 7 on pin 2. The match is exact, so an element with a select of
    // 0.5 stays 0 on both.
    const ElementType<M> wanted = outPin == 2 ? 1 : 0;
    for (std::uint32_t r = 0; r < sel.GetRows(); ++r)
        for (std::uint32_t c = 0; c < sel.GetColumns(); ++c)
            if (Stored(sel, r, c).Re == wanted) SetAt(out, r, c, GetAt(a, r, c));
    return out;
}

// ---- RegisterComp

RegisterComp::RegisterComp(const std::string& instanceName, int rows, int cols) {
    PlacePins({{"Clk", 8}, {"Data", 62}}, {{"Out", 36}}, rows, cols);
    ComponentName = "Register";
    InstanceName = instanceName;
    ModelName = "Register";
    Description = "This component provides a digital register."
                  " When the clock input(In1) goes from zero to one"
                  " the data input(In2) is transfered to the output."
                  " The clock input must a real vector of zeros and ones"
                  " The data input must be real type, any size."
                  " A property dialog defines many properties.";
    LowLevel = 0.0;
    HighLevel = 2.5;
    RiseDelay = 1;
    FallDelay = 1;
    NumStages = 1;
    // Has to follow the assignment of LowLevel, so that the stages start out holding the low level
    // set here.
    HeldData.fill(LowLevel);
    Threshold = HalfSwing();
}

bool RegisterComp::Propagate(int outPin, const InWires& in) {
    return SizeFrom(*this, outPin, *in[1]);
}

template <typename M> M RegisterComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    // The complex types latch nothing.
    if constexpr (IsComplexMatrix<M>) {
        return M(in[1]->Rows, in[1]->Cols);
    } else {
        const M clk = in[0]->Get<M>();
        const M data = in[1]->Get<M>();
        const auto rows = static_cast<std::int64_t>(data.GetRows());
        M out(static_cast<int>(data.GetRows()), static_cast<int>(data.GetColumns()));
        // Keeps k inside the stage arrays; with zero or a negative number of stages the inner loop
        // never runs and the output stays zero.
        const int stages = std::min(NumStages, kMaxStages);
        // Example with one stage, both delays 1, Threshold 1.25 and 0 held: Clk 0, 2.5, 2.5, 0 and
        // Data 3, 4, 5, 6 give 0, 0, 4, 4. Row 1 sees the edge and stores 4 in row 2, row 2
        // repeats the held 4 in row 3, and row 3 would write past the end.
        for (std::uint32_t c = 0; c < data.GetColumns(); ++c)
            for (std::int64_t r = 0; r < rows; ++r) {
                const auto row = static_cast<std::uint32_t>(r);
                for (int k = 0; k < stages; ++k) {
                    const double value = static_cast<double>(GetAt(data, row, c).Re);
                    // Real double data is cut to a whole number downwards, 2.9 to 2 and -0.5 to
                    // -1.
                    StageData[k] = std::is_same_v<T, double> ? std::floor(value) : value;
                    Clock = static_cast<double>(GetAt(clk, row, c).Re);
                    // Row 0 has no row above it and is taken to follow a low clock, so with
                    // LowLevel below Threshold a clock already high there counts as a rising edge.
                    PrevClock = r > 0 ? static_cast<double>(GetAt(clk, row - 1, c).Re) : LowLevel;
                    const double d = HeldData[k] > StageData[k] ? FallDelay : RiseDelay;
                    // The target row in 64 bits: a delay past the last row stores nothing. A
                    // row above the first goes to the store as the unsigned index it wraps to,
                    // and the store refuses it with its own message.
                    const double target = std::trunc(static_cast<double>(r) + d);
                    // Skips the latch as well: an edge whose target lies past the end leaves
                    // HeldData unchanged.
                    if (target >= static_cast<double>(rows)) continue;
                    // The lower bound comes before the casts because converting a double beyond
                    // the range of a 64-bit integer is undefined.
                    const auto t = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::max(
                        target, static_cast<double>(std::numeric_limits<std::int32_t>::min()))));
                    // One side is strict and the other is not, so a clock resting at Threshold
                    // triggers once and not again on the next row.
                    const bool rising = PrevClock < Threshold && Threshold <= Clock;
                    if (rising) {
                        // The latch comes after the store, so a refused write leaves the held
                        // value as it was; break ends the stages of this row only.
                        if (!SetAt(out, t, c, {elem::FromDouble<T>(StageData[k]), {}})) break;
                        HeldData[k] = StageData[k];
                    } else if (!SetAt(out, t, c, {elem::FromDouble<T>(HeldData[k]), {}})) {
                        break;
                    }
                }
            }
        return out;
    }
}

SetupFields RegisterComp::RegisterFields() {
    SetupFields fields = DigitalFields();
    fields.push_back({"Number of stages", &NumStages});
    return fields;
}

// Replaces the base version, which would write DigitalFields alone and lose the number of stages.
int RegisterComp::WriteSetup(const std::string& fileName) {
    WriteSetupFields(fileName, RegisterFields());
    return 1;
}

int RegisterComp::ReadSetup(const std::string& fileName) {
    ReadSetupFields(fileName, RegisterFields());
    return 1;
}

template class TypedKind<MuxComp, DigitalComponent>;
template class TypedKind<DemuxComp, DigitalComponent>;
template class TypedKind<RegisterComp, DigitalComponent>;

} // namespace tnw
