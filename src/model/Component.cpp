/*
 * Supplies the base behaviour of a component on the sheet: its input and output pins, the wires
 * attached to them, and defaults for evaluation, held values and side files. Pin data lives in two
 * vectors that SetPinCounts rebuilds, and the accessors reach it through InPinAt and OutPinAt,
 * which give null for a pin that does not exist. Numbering is mixed: most methods count pins from
 * 0, but EvaluateXxx, PropagateSize, AddOutWire and RemoveOutWire count output pins from 1, as do
 * the wire slots of a pin. The evaluation defaults return zeros of a fitting size, and the side
 * file defaults do no work and return 1.
 */
#include "model/Component.h"

#include "core/Report.h"
#include "model/Wire.h"

#include <algorithm>

namespace tnw {

namespace {

// Here outPin counts from 1, so output 1 is looked up as pin 0. The size comes from in1 if there
// is one, then from the output pin, and is 1 x 1 if neither exists.
template <typename M> M ZerosLike(Wire* in1, const Component& c, int outPin) {
    if (in1) return M(in1->Rows, in1->Cols);
    if (c.HasOutPin(outPin - 1)) return M(c.GetOutPinRows(outPin - 1), c.GetOutPinCols(outPin - 1));
    return M(1, 1);
}

// Unlike ZerosLike, this takes a pin number counted from 0.
template <typename M> M ZerosOfOutPin(const Component& c, int pin) {
    if (c.HasOutPin(pin)) return M(c.GetOutPinRows(pin), c.GetOutPinCols(pin));
    return M(1, 1);
}

} // namespace

// Starts with the largest number of pins and with no maps or external inputs. Calls made in a
// constructor run this class's versions, so an override in a derived class does not take part
// here.
Component::Component() {
    SetPinCounts(kMaxInputs, kMaxOutputs);
    for (int i = 0; i < kMaxInputs; ++i) {
        InputReady[i] = false;
        MapInputPin(nullptr, i);
        SetExternalInput(nullptr, i);
    }
    for (int i = 0; i < kMaxOutputs; ++i)
        MapOutputPin(nullptr, i);
}

Component::~Component() = default;

// ---- Pin access

bool Component::HasInPin(int i) const {
    // Tests both the count and the vector's real size, so an index that passes is within the
    // vector even if the two should differ.
    return i >= 0 && i < NumInputs && i < static_cast<int>(InPins.size());
}
bool Component::HasOutPin(int i) const {
    return i >= 0 && i < NumOutputs && i < static_cast<int>(OutPins.size());
}
// The pointer leads into the vector, so it must not be kept across a call to SetPinCounts, which
// rebuilds the pins.
Component::InPin* Component::InPinAt(int i) {
    return HasInPin(i) ? &InPins[i] : nullptr;
}
const Component::InPin* Component::InPinAt(int i) const {
    return HasInPin(i) ? &InPins[i] : nullptr;
}
Component::OutPin* Component::OutPinAt(int i) {
    return HasOutPin(i) ? &OutPins[i] : nullptr;
}
const Component::OutPin* Component::OutPinAt(int i) const {
    return HasOutPin(i) ? &OutPins[i] : nullptr;
}

// Counts outside the limits are clamped without a report. All pins are replaced by fresh ones, so
// names, sizes, positions and wire pointers set earlier are lost; set the counts first and the pin
// data afterwards. The maps and external inputs are not touched.
void Component::SetPinCounts(int inputs, int outputs) {
    NumInputs = std::clamp(inputs, 0, kMaxInputs);
    NumOutputs = std::clamp(outputs, 0, kMaxOutputs);
    InPins.assign(NumInputs, InPin{});
    OutPins.assign(NumOutputs, OutPin{});
    InputReady.fill(false);
}

// Sets the pin counts from the number of names and the given outputs, then fills in every pin.
// Names beyond kMaxInputs are dropped by the clamp, and NumInputs is never larger than the name
// list, so indexing it by pin is within range.
void Component::LayOutStandardPins(const std::vector<std::string>& inputNames, int outputs,
                                   int rows, int cols) {
    // Row n holds the x positions for n inputs, so row n must have n entries. The empty row 0
    // keeps the row number equal to the input count.
    static const std::vector<std::vector<int>> kInputX = {
        {}, {34}, {4, 66}, {4, 34, 66}, {4, 24, 46, 66}};
    SetPinCounts(static_cast<int>(inputNames.size()), outputs);
    for (int i = 0; i < NumInputs; ++i) {
        InPin& pin = InPins[i];
        pin.Name = inputNames[i];
        pin.Rows = rows;
        pin.Cols = cols;
        // More than four inputs have no row in the table and are spaced 15 apart from 4: five of
        // them lie at 4, 19, 34, 49 and 64.
        pin.X = NumInputs < static_cast<int>(kInputX.size()) ? kInputX[NumInputs][i] : 4 + 15 * i;
        pin.Y = 2;
        pin.Capacitance = 0.0;
        pin.Params = {0.0, 0.0, 5.0};
    }
    for (int i = 0; i < NumOutputs; ++i) {
        OutPin& pin = OutPins[i];
        pin.Name = "Out";
        pin.X = 34;
        pin.Y = 36;
        pin.Params = {100.0, 0.01, 0.0, 5.0, 0.01, 0.001};
        pin.Rows = NumInputs > 0 ? InPins[0].Rows : rows;
        pin.Cols = NumInputs > 0 ? InPins[0].Cols : cols;
    }
}

// ---- Virtual operations: sizes and capacitance

int Component::GetInPinRows(int pin) const {
    const InPin* p = InPinAt(pin);
    return p ? p->Rows : 0;
}
bool Component::SetInPinRows(int pin, int rows) {
    InPin* p = InPinAt(pin);
    if (!p) return false;
    p->Rows = rows;
    return true;
}
int Component::GetInPinCols(int pin) const {
    const InPin* p = InPinAt(pin);
    return p ? p->Cols : 0;
}
bool Component::SetInPinCols(int pin, int cols) {
    InPin* p = InPinAt(pin);
    if (!p) return false;
    p->Cols = cols;
    return true;
}
int Component::GetOutPinRows(int pin) const {
    const OutPin* p = OutPinAt(pin);
    return p ? p->Rows : 0;
}
bool Component::SetOutPinRows(int pin, int rows) {
    OutPin* p = OutPinAt(pin);
    if (!p) return false;
    p->Rows = rows;
    return true;
}
int Component::GetOutPinCols(int pin) const {
    const OutPin* p = OutPinAt(pin);
    return p ? p->Cols : 0;
}
bool Component::SetOutPinCols(int pin, int cols) {
    OutPin* p = OutPinAt(pin);
    if (!p) return false;
    p->Cols = cols;
    return true;
}
double Component::GetPinCapacitance(int pin) const {
    const InPin* p = InPinAt(pin);
    return p ? p->Capacitance : 0.0;
}
// A pin that does not exist is ignored without a report, and GetPinCapacitance then gives 0.0 for
// it.
void Component::SetPinCapacitance(int pin, double value) {
    if (InPin* p = InPinAt(pin)) p->Capacitance = value;
}

// ---- Evaluation: zeros of in1's size, or of the output pin's size without in1

ComplexMatrix<std::int32_t> Component::EvaluateComplexLong(int outPin, Wire* in1, Wire*, Wire*,
                                                           Wire*, Wire*, int) {
    return ZerosLike<ComplexMatrix<std::int32_t>>(in1, *this, outPin);
}
ComplexMatrix<double> Component::EvaluateComplexDouble(int outPin, Wire* in1, Wire*, Wire*, Wire*,
                                                       Wire*, int) {
    return ZerosLike<ComplexMatrix<double>>(in1, *this, outPin);
}
RealMatrix<std::int32_t> Component::EvaluateRealLong(int outPin, Wire* in1, Wire*, Wire*, Wire*,
                                                     Wire*, int) {
    return ZerosLike<RealMatrix<std::int32_t>>(in1, *this, outPin);
}
RealMatrix<double> Component::EvaluateRealDouble(int outPin, Wire* in1, Wire*, Wire*, Wire*, Wire*,
                                                 int) {
    return ZerosLike<RealMatrix<double>>(in1, *this, outPin);
}

// ---- Held values: the base keeps nothing

bool Component::SetValueRealDouble(RealMatrix<double>, int, int, int) {
    return true;
}
bool Component::SetValueRealLong(RealMatrix<std::int32_t>, int, int, int) {
    return true;
}
bool Component::SetValueComplexDouble(ComplexMatrix<double>, int, int, int) {
    return true;
}
bool Component::SetValueComplexLong(ComplexMatrix<std::int32_t>, int, int, int) {
    return true;
}

// Since nothing is held, the getters make new zeros at each call, in the output pin's present
// size. The pin counts from 0 here.
RealMatrix<double> Component::GetValueRealDouble(int pin) const {
    return ZerosOfOutPin<RealMatrix<double>>(*this, pin);
}
RealMatrix<std::int32_t> Component::GetValueRealLong(int pin) const {
    return ZerosOfOutPin<RealMatrix<std::int32_t>>(*this, pin);
}
ComplexMatrix<double> Component::GetValueComplexDouble(int pin) const {
    return ZerosOfOutPin<ComplexMatrix<double>>(*this, pin);
}
ComplexMatrix<std::int32_t> Component::GetValueComplexLong(int pin) const {
    return ZerosOfOutPin<ComplexMatrix<std::int32_t>>(*this, pin);
}

// Copies the size of the first input to output outPin, counted from 1, and its Bits and Signed to
// the wires on that output. The wires' own Rows and Cols are not set here. A missing input or pin
// changes nothing and still returns true.
bool Component::PropagateSize(int outPin, Wire* in1, Wire*, Wire*, Wire*, Wire*) {
    OutPin* p = OutPinAt(outPin - 1);
    if (!in1 || !p) return true;
    p->Rows = in1->Rows;
    p->Cols = in1->Cols;
    // The second bound keeps the loop inside the Wires array whatever the count says. Slots can be
    // null, because the count and the pointers are set by separate calls.
    for (int k = 0; k < p->WireCount && k < kMaxWiresPerPin; ++k) {
        if (Wire* w = p->Wires[k]) {
            w->Bits = in1->Bits;
            w->Signed = in1->Signed;
        }
    }
    return true;
}

// ---- Side files: nothing to keep

int Component::WriteSetup(const std::string&) {
    return 1;
}
int Component::ReadSetup(const std::string&) {
    return 1;
}
int Component::WriteData(const std::string&) {
    return 1;
}
int Component::ReadData(const std::string&) {
    return 1;
}

// ---- Sub-design maps

bool Component::MapInputPin(Component* inner, int pin) {
    if (pin >= 0 && pin < kMaxInputs) InMap[pin] = inner;
    return false;
}
bool Component::MapOutputPin(Component* inner, int pin) {
    if (pin >= 0 && pin < kMaxOutputs) OutMap[pin] = inner;
    return false;
}
// Null stands both for a pin out of range and for one that is not mapped. The limit is kMaxInputs,
// not NumInputs, so entries survive a change of the pin counts.
Component* Component::GetInputMap(int pin) const {
    return pin >= 0 && pin < kMaxInputs ? InMap[pin] : nullptr;
}
Component* Component::GetOutputMap(int pin) const {
    return pin >= 0 && pin < kMaxOutputs ? OutMap[pin] : nullptr;
}
Wire* Component::GetExternalInput(int pin) const {
    return pin >= 0 && pin < kMaxInputs ? ExternalInputs[pin] : nullptr;
}
// Like the maps, this keeps a plain pointer and returns false in every case.
bool Component::SetExternalInput(Wire* wire, int pin) {
    if (pin >= 0 && pin < kMaxInputs) ExternalInputs[pin] = wire;
    return false;
}

// Takes the type flags over from the wire and keeps IsLong the opposite of IsDouble. Without a
// wire the flags stay as they are and the result is still true.
bool Component::SetDataType(Wire* wire) {
    if (!wire) return true;
    IsReal = wire->IsReal;
    IsDouble = wire->IsDouble;
    IsLong = !wire->IsDouble;
    return true;
}

bool Component::Dump() {
    LogLine("**Component data**");
    LogLine("Component name: " + ComponentName);
    LogLine("Instance name: " + InstanceName);
    LogLine("Model name: " + ModelName);
    LogLine(IsReal ? "Data type is real" : "Data type is complex");
    if (IsDouble) LogLine("Data size is double");
    if (IsLong) LogLine("Data size is integer");
    // Lists the output pins by their numbers from 0. The size lines go through the getters, so an
    // override of those shows in the log.
    for (int n = 0; n < NumOutputs && n < static_cast<int>(OutPins.size()); ++n) {
        LogLine("Data for output pin: " + std::to_string(n));
        LogLine("Name: " + OutPins[n].Name);
        LogLine("Rows: " + std::to_string(GetOutPinRows(n)));
        LogLine("Columns: " + std::to_string(GetOutPinCols(n)));
        if (n < kMaxOutputs && OutMap[n]) LogLine("Pin mapped to: " + OutMap[n]->InstanceName);
    }
    return true;
}

// ---- Non-virtual pin operations

bool Component::SetInPinData(const std::string& name, int i, int x, int y, double capacitance,
                             double p0, double p1, double p2) {
    InPin* p = InPinAt(i);
    if (!p) {
        ReportError("Illegal input number");
        return false;
    }
    p->Name = name;
    p->X = x;
    p->Y = y;
    p->Capacitance = capacitance;
    p->Params = {p0, p1, p2};
    return true;
}

// Leaves the pin's size, used flag, wire count and wire pointers alone.
bool Component::SetOutPinData(const std::string& name, int i, int x, int y, double p0, double p1,
                              double p2, double p3, double p4, double p5) {
    OutPin* p = OutPinAt(i);
    if (!p) {
        ReportError("Illegal input number");
        return false;
    }
    p->Name = name;
    p->X = x;
    p->Y = y;
    p->Params = {p0, p1, p2, p3, p4, p5};
    return true;
}

// An empty string can mean a missing pin as well as an unnamed one; use HasInPin to tell them
// apart.
std::string Component::GetInPinName(int i) const {
    const InPin* p = InPinAt(i);
    return p ? p->Name : std::string();
}
std::string Component::GetOutPinName(int i) const {
    const OutPin* p = OutPinAt(i);
    return p ? p->Name : std::string();
}
bool Component::SetInPinName(int i, const std::string& name) {
    InPin* p = InPinAt(i);
    if (!p) return false;
    p->Name = name;
    return true;
}
bool Component::SetOutPinName(int i, const std::string& name) {
    OutPin* p = OutPinAt(i);
    if (!p) return false;
    p->Name = name;
    return true;
}
// For a missing pin the position is a default SheetPoint, with no report.
SheetPoint Component::GetInPinPosition(int i) const {
    const InPin* p = InPinAt(i);
    return p ? SheetPoint{p->X, p->Y} : SheetPoint{};
}
SheetPoint Component::GetOutPinPosition(int i) const {
    const OutPin* p = OutPinAt(i);
    return p ? SheetPoint{p->X, p->Y} : SheetPoint{};
}
bool Component::SetInPinPosition(int i, int x, int y) {
    InPin* p = InPinAt(i);
    if (!p) return false;
    p->X = x;
    p->Y = y;
    return true;
}
bool Component::SetOutPinPosition(int i, int x, int y) {
    OutPin* p = OutPinAt(i);
    if (!p) return false;
    p->X = x;
    p->Y = y;
    return true;
}
bool Component::SetInPinUsed(int i, bool flag) {
    InPin* p = InPinAt(i);
    if (!p) return false;
    p->Used = flag;
    return true;
}
bool Component::SetOutPinUsed(int i, bool flag) {
    OutPin* p = OutPinAt(i);
    if (!p) return false;
    p->Used = flag;
    return true;
}
bool Component::IsInPinUsed(int i) const {
    const InPin* p = InPinAt(i);
    return p && p->Used;
}
bool Component::IsOutPinUsed(int i) const {
    const OutPin* p = OutPinAt(i);
    return p && p->Used;
}
// Records the wire on this side only; the wire itself is not told. Null takes the connection away.
bool Component::SetInWire(int i, Wire* wire) {
    InPin* p = InPinAt(i);
    if (!p) return false;
    p->ConnectedWire = wire;
    return true;
}
Wire* Component::GetInWire(int i) const {
    const InPin* p = InPinAt(i);
    return p ? p->ConnectedWire : nullptr;
}

// The pin counts from 0 but the slot k from 1, so k = 1 fills Wires[0]. WireCount is not changed:
// a slot above the count is stored, but PropagateSize does not visit it until the count covers it.
bool Component::SetOutWire(int i, Wire* wire, int k) {
    OutPin* p = OutPinAt(i);
    if (!p || k < 1 || k > kMaxWiresPerPin) {
        ReportError("No wires to set wire pointer.");
        return false;
    }
    p->Wires[k - 1] = wire;
    return true;
}

// A slot within range may hold null with no report, while a bad pin or slot number is reported.
// Callers that loop should run k from 1 to GetOutWireCount.
Wire* Component::GetOutWire(int i, int k) const {
    const OutPin* p = OutPinAt(i);
    if (!p || k < 1 || k > kMaxWiresPerPin) {
        ReportError("No wires to get wire pointer.");
        return nullptr;
    }
    return p->Wires[k - 1];
}

int Component::GetOutWireCount(int i) const {
    const OutPin* p = OutPinAt(i);
    return p ? p->WireCount : 0;
}

// A count above the limit is stored as the limit and then reported as a failure, so false does not
// mean that nothing changed. A negative count or a missing pin is refused without a report.
bool Component::SetOutWireCount(int i, int n) {
    OutPin* p = OutPinAt(i);
    if (!p || n < 0) return false;
    if (n > kMaxWiresPerPin) {
        p->WireCount = kMaxWiresPerPin;
        ReportError("Maximum number of output wires reached.");
        return false;
    }
    p->WireCount = n;
    return true;
}

// Raises the count without storing a pointer. The new slot's number equals the new count, so after
// going from 2 to 3 the wire belongs in slot 3 through SetOutWire.
bool Component::AddOutWire(int p) {
    OutPin* pin = OutPinAt(p - 1);
    if (!pin) return false;
    if (pin->WireCount >= kMaxWiresPerPin) {
        pin->WireCount = kMaxWiresPerPin;
        ReportError("Maximum number of output wires reached.");
        return false;
    }
    ++pin->WireCount;
    return true;
}

// Lowers the count and stops at 0, still returning true. The pointers are neither cleared nor
// moved up, so the slot that falls out is the last one; to drop another wire, rearrange the slots
// with SetOutWire.
bool Component::RemoveOutWire(int p) {
    OutPin* pin = OutPinAt(p - 1);
    if (!pin) return false;
    if (pin->WireCount > 0) --pin->WireCount;
    return true;
}

} // namespace tnw
