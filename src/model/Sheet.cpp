/*
 * Edits a sheet of component instances and the wires between them: it places instances, joins
 * output pins to free input pins, lays wires out as thin rectangles, and selects, drags, replaces
 * and deletes. The mouse handlers work through state kept between calls (the current instance, a
 * begun wire, the drag anchor, the rubber band), so each depends on what an earlier one left
 * there. Pins and wires hold plain pointers to each other, and both sides have to change together.
 * Deleting therefore has two stages: objects are unlinked and unlisted while their addresses are
 * recorded in a Deleted, then ForgetDeleted clears the remaining pointers to them.
 */
#include "model/Sheet.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/Wire.h"
#include "model/WireBinding.h"
#include "model/WireEnds.h"
#include "model/Workspace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace tnw {

namespace {

constexpr const char* kNotNearPin = "One end of wire is not near a pin.";
constexpr const char* kOutputToInput = "A wire runs from an output pin to an input pin.";

std::int64_t Abs64(std::int64_t v) {
    return v < 0 ? -v : v;
}

// The tolerance is a square, checked on each axis by itself with its edge included. Both points
// must be in the same coordinates: HitPin compares places relative to the instance, while the Find
// functions and AtInPin add the instance's X and Y first.
bool Near(std::int64_t x, std::int64_t y, std::int64_t px, std::int64_t py) {
    return Abs64(x - px) <= SheetModel::kPinTolerance && Abs64(y - py) <= SheetModel::kPinTolerance;
}

std::string InstanceNameOf(int n) {
    return "X" + std::to_string(n);
}

// n for a name that InstanceNameOf(n) gives, else 0.
int NumberInName(const std::string& name) {
    int n = 0;
    // Only the exact spelling that InstanceNameOf gives counts: "X12" gives 12, while "X012",
    // "X0", "X-3", "X7a" and a number too large for an int all give 0.
    if (name.size() < 2 || name[0] != 'X' || name[1] == '0') return 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() && n > 0 ? n : 0;
}

// An instance's number and the number in its name, both taken for the next instance.
void AddNumbers(NumberSet& used, const Component& c) {
    used.Add(c.InstanceNumber);
    used.Add(NumberInName(c.InstanceName));
}
// Takes out the same two entries that AddNumbers put in, so the instance's number and name must
// not change between the two calls.
void RemoveNumbers(NumberSet& used, const Component& c) {
    used.Remove(c.InstanceNumber);
    used.Remove(NumberInName(c.InstanceName));
}

void SetSegment(WireSegment& s, std::int64_t left, std::int64_t top, std::int64_t width,
                std::int64_t height, Rgb colour) {
    s.Left = ClampToSheet(left);
    s.Top = ClampToSheet(top);
    s.Width = ClampToSheet(width);
    s.Height = ClampToSheet(height);
    s.PenColour = colour;
}

// Whether the sheet point lies at any input pin of the instance, free or not.
bool AtInPin(std::int64_t x, std::int64_t y, const Component* instance) {
    if (!instance) return false;
    for (int i = 0; i < instance->GetNumInputs(); ++i) {
        const SheetPoint p = instance->GetInPinPosition(i);
        if (Near(x, y, std::int64_t{instance->X} + p.X, std::int64_t{instance->Y} + p.Y))
            return true;
    }
    return false;
}

// The name a wire takes from typed text: one line of the design file, so only the first line
// of a pasted text, as a one-line edit box keeps it.
std::string FirstLine(const std::string& typed) {
    // Without a line break find_first_of gives npos and the whole text is kept. A text that begins
    // with a break becomes empty.
    return typed.substr(0, typed.find_first_of("\r\n"));
}

template <std::size_t N>
int IndexIn(const std::string& name, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

} // namespace

// ---- Pictures and control places

int PictureIndex(int inputs, int outputs) {
    // Kinds with outputs count their pictures from zero inputs, kinds without outputs from one
    // input: two inputs give 2 with an output and 1 without. An instance with no pins at all gives
    // -1.
    return outputs > 0 ? inputs : inputs - 1;
}

InstancePicture ChoosePicture(const Component& instance) {
    // The position of a name in its table becomes the picture index ("FFT" gives 3), so the order
    // here must match the order of the pictures in each list.
    static constexpr std::array<const char*, 6> kDSP{"FIR", "IIR",  "Delayn",
                                                     "FFT", "IFFT", "PowerSpectrum"};
    static constexpr std::array<const char*, 3> kDigital{"Mux", "Demux", "Register"};
    static constexpr std::array<const char*, 6> kAnalog{"OpAmp",  "Comparitor",     "Integrator",
                                                        "Switch", "Differentiator", "FourQuad"};
    InstancePicture picture;
    const std::string& library = instance.LibraryName;
    const auto tall = [&](InstancePicture::List list, int index) {
        // A name missing from its library's table keeps the default picture. The generic pictures
        // are not tried for it, because the library has already chosen the branch.
        if (index < 0) return;
        picture.Source = list;
        picture.Index = index;
        picture.Height = 80;
    };
    if (library == "DSP") {
        tall(InstancePicture::List::DSP, IndexIn(instance.ModelName, kDSP));
    } else if (library == "Digital") {
        tall(InstancePicture::List::Digital, IndexIn(instance.ModelName, kDigital));
    } else if (library == "Analog") {
        tall(InstancePicture::List::Analog, IndexIn(instance.ModelName, kAnalog));
    } else if (instance.GetNumOutputs() <= 5) {
        picture.Source = InstancePicture::List::Generic;
        picture.Outputs = instance.GetNumOutputs();
        picture.Index = PictureIndex(instance.GetNumInputs(), instance.GetNumOutputs());
    }
    return picture;
}

SheetRect PictureBounds(const Component& instance) {
    const InstancePicture picture = ChoosePicture(instance);
    return {instance.X, instance.Y, picture.Width, picture.Height};
}

SheetRect LabelBounds(const Component& instance) {
    return {ClampToSheet(std::int64_t{instance.X} + SheetModel::kLabelOffsetX),
            ClampToSheet(std::int64_t{instance.Y} + SheetModel::kLabelOffsetY),
            SheetModel::kLabelWidth, SheetModel::kLabelHeight};
}

SheetRect FrameBounds(const Component& instance) {
    const SheetRect p = PictureBounds(instance);
    constexpr int m = SheetModel::kFrameMargin;
    // The corner moves out by the margin, so the size grows by twice the margin to reach equally
    // far on the right and at the bottom.
    return {ClampToSheet(std::int64_t{p.Left} - m), ClampToSheet(std::int64_t{p.Top} - m),
            p.Width + 2 * m, p.Height + 2 * m};
}

std::string LabelCaption(const Component& instance) {
    return IsSubDesignType(instance.ModelName) ? instance.DisplayName : instance.ModelName;
}

std::shared_ptr<NetList> SheetRunView::GetNetList() {
    return m_sheet.Nets;
}
int SheetRunView::WireCount() const {
    return m_sheet.WireCount;
}
int SheetRunView::InstanceCount() const {
    return m_sheet.InstanceCount;
}
void SheetRunView::RedrawWires() {
    m_sheet.RedrawWires();
}

SheetModel::SheetModel(std::string caption, Workspace* owner)
    : Caption(std::move(caption)), m_owner(owner) {}

SheetModel::~SheetModel() = default;

void SheetModel::MarkModified() {
    Modified = true;
    if (m_owner) m_owner->Saved = false;
}

// Both fields are set before the callback, so whatever it reads from the sheet is already the new
// look.
void SheetModel::ShowAsBody(Rgb background) {
    ShowsBody = true;
    Background = background;
    if (LookChanged) LookChanged();
}

// ---- Instances

Component* SheetModel::CreateInstance(int x, int y, const std::string& type, int n,
                                      const std::string& file,
                                      const std::optional<PinCounts>& stored, ListEnd at) {
    // Makes an instance and lists it at the chosen end, or returns null with the count unchanged.
    // A sub-design comes from the workspace's MakeSubDesign hook and needs an owner that has one;
    // other types come from the factory. The sheet is not marked modified here: DropInstance and
    // ReplaceSelected do that themselves.
    const std::string name = InstanceNameOf(n);
    std::unique_ptr<Component> made;
    if (IsSubDesignType(type)) {
        if (m_owner && m_owner->MakeSubDesign)
            made = m_owner->MakeSubDesign(*this, type, name, file, stored);
        else
            ReportError("Instance cannot be created.");
    } else {
        made = MakeComponent(type, "X");
    }
    // Counted once made: a body that throws leaves the count as it was.
    if (!made) return nullptr;
    ++InstanceCount;
    made->InstanceName = name;
    made->InstanceNumber = n;
    made->ModelName = type;
    made->X = x;
    made->Y = y;
    made->Selected = false;
    // Asked before the list changes. An index that matches the list is told of this one addition
    // and can go on matching; one that is already behind is left alone, as a single addition would
    // not bring it up to date. The instance number must be set by then, since the index is kept by
    // number.
    const bool indexed = m_instanceNumbers.Current(Nets->Components);
    NewInstance = Nets->AdoptComponent(std::move(made), at == ListEnd::Tail);
    if (indexed) {
        if (at == ListEnd::Tail)
            m_instanceNumbers.AddedAtTail(Nets->Components, NewInstance);
        else
            m_instanceNumbers.AddedAtHead(Nets->Components, NewInstance);
    }
    return NewInstance;
}

Component* SheetModel::DropInstance(int x, int y, const std::string& type) {
    Component* c = nullptr;
    try {
        c = CreateInstance(x, y, type, NextInstanceNumber(), "", std::nullopt, ListEnd::Tail);
    } catch (const ConversionError& error) {
        // A number typed or read for the new instance ends the drop here.
        ReportConversionError(error);
        return nullptr;
    }
    if (c)
        MarkModified();
    else if (IsSubDesignType(type))
        // A type that names no kind has said so already; a sub-design that was not made is
        // named here.
        ReportError("New Instance cannot be created.");
    return c;
}

// An instance numbered 2 but named X3 keeps both 2 and 3 from being handed out, so neither a
// number nor a generated name is repeated.
int SheetModel::NextInstanceNumber() const {
    // A name read from a file need not follow its number.
    return UsedInstanceNumbers().SmallestFree();
}

NumberSet SheetModel::UsedInstanceNumbers() const {
    NumberSet used;
    for (Component* c : Nets->Components)
        if (c) AddNumbers(used, *c);
    return used;
}

std::string SheetModel::NextInstanceName() const {
    return InstanceNames(*this).NextFree();
}

// A snapshot of the names at construction. A name given afterwards has to be passed to Add, or
// NextFree will offer it again. Unlike NextInstanceNumber, this looks at names alone and not at
// instance numbers.
SheetModel::InstanceNames::InstanceNames(const SheetModel& sheet) {
    for (Component* c : sheet.Nets->Components)
        if (c) Add(c->InstanceName);
}

// Names are counted rather than just noted, so two instances read with the same name are both
// recorded.
bool SheetModel::InstanceNames::Taken(const std::string& name) const {
    return m_names.count(name) > 0;
}

std::string SheetModel::InstanceNames::NextFree() const {
    return InstanceNameOf(m_numbers.SmallestFree());
}

void SheetModel::InstanceNames::Add(const std::string& name) {
    ++m_names[name];
    m_numbers.Add(NumberInName(name));
}

Component* SheetModel::FindInstanceByNumber(int n) const {
    return m_instanceNumbers.Find(Nets->Components, n);
}

// The same order as when adding: whether the index matches is asked before the removal, and the
// index is told after it, against the list as it then stands.
void SheetModel::Unlist(Component* instance) {
    const bool indexed = m_instanceNumbers.Current(Nets->Components);
    Nets->RemoveComponent(instance);
    if (indexed) m_instanceNumbers.Removed(Nets->Components, instance);
}

void SheetModel::Unlist(Wire* wire) {
    const bool indexed = m_wireNumbers.Current(Nets->Wires);
    Nets->RemoveWire(wire);
    if (indexed) m_wireNumbers.Removed(Nets->Wires, wire);
}

// ---- Wires

Wire* SheetModel::ImageMouseDown(Component* instance, int x, int y, bool leftButton,
                                 bool wireMode) {
    // Two presses on pins make a wire: the first stores the start, the second the end. The press
    // is relative to the instance, and the stored point is the pin's own place on the sheet rather
    // than the place pressed, so wires start and end exactly on pins.
    Wire* made = nullptr;
    CurrentInstance = instance;
    // HitPin stands last because it has effects: it sets PinPoint and marks the pin used. The
    // earlier conditions keep a press outside wire mode from touching either.
    if (instance && leftButton && wireMode && HitPin(x, y)) {
        const SheetPoint point{ClampToSheet(std::int64_t{instance->X} + PinPoint.X),
                               ClampToSheet(std::int64_t{instance->Y} + PinPoint.Y)};
        if (!WireStartChosen) {
            WireStartChosen = true;
            WireEndChosen = false;
            WireStartPoint = point;
            WireStartInstance = instance;
        } else {
            // The start is spent whether or not the wire can be made, so after a refusal the next
            // press on a pin begins a new wire.
            WireEndChosen = true;
            WireStartChosen = false;
            WireEndPoint = point;
        }
        if (WireEndChosen) {
            WireEndChosen = false;
            const int n = NextWireNumber();
            made = CreateWire(WireStartPoint.X, WireStartPoint.Y, WireEndPoint.X, WireEndPoint.Y,
                              WireStartInstance, instance, "Wire" + std::to_string(n), n);
            if (made) {
                // Drawn from the wire's own ends, not from the two presses: CreateWire swaps them
                // when the first press was on the input.
                DrawWire(made, made->X1, made->Y1, made->X2, made->Y2, colours::Silver);
                DrawWireLabel(made->X1, made->Y1, made->X2, made->Y2, made, colours::Silver);
            }
        }
    }
    MarkModified();
    return made;
}

void SheetModel::FormClick() {
    AbandonWire();
    LabelDragActive = false;
    UnselectAll();
}

// Tells whether a wire had been begun, and clears the start instance too, so no pointer to it is
// kept.
bool SheetModel::AbandonWire() {
    const bool begun = WireStartChosen;
    WireStartChosen = false;
    WireEndChosen = false;
    WireStartInstance = nullptr;
    return begun;
}

// Takes a point relative to the current instance. The outputs are searched even after an input was
// hit, so where both lie within the tolerance PinPoint ends at the output pin.
bool SheetModel::HitPin(int x, int y) {
    Component* c = CurrentInstance;
    if (!c) return false;
    bool hit = false;
    for (int i = 0; i < c->GetNumInputs(); ++i) {
        const SheetPoint p = c->GetInPinPosition(i);
        if (Near(x, y, p.X, p.Y)) {
            PinPoint = p;
            c->SetInPinUsed(i, true);
            hit = true;
            break;
        }
    }
    for (int i = 0; i < c->GetNumOutputs(); ++i) {
        const SheetPoint p = c->GetOutPinPosition(i);
        if (Near(x, y, p.X, p.Y)) {
            PinPoint = p;
            c->SetOutPinUsed(i, true);
            hit = true;
            break;
        }
    }
    return hit;
}

// Takes sheet coordinates and gives the pin's number counted from one, leaving 0 to mean none.
// Callers subtract one before using it as an index.
int SheetModel::FindOutPinAt(std::int64_t x, std::int64_t y, const Component* instance) const {
    if (!instance) return 0;
    for (int i = 0; i < instance->GetNumOutputs(); ++i) {
        const SheetPoint p = instance->GetOutPinPosition(i);
        if (Near(x, y, std::int64_t{instance->X} + p.X, std::int64_t{instance->Y} + p.Y))
            return i + 1;
    }
    return 0;
}

// An occupied pin is passed over rather than ending the search, so of two pins within the
// tolerance the free one is found.
int SheetModel::FindFreeInPinAt(std::int64_t x, std::int64_t y, const Component* instance) const {
    if (!instance) return 0;
    for (int i = 0; i < instance->GetNumInputs(); ++i) {
        const SheetPoint p = instance->GetInPinPosition(i);
        if (Near(x, y, std::int64_t{instance->X} + p.X, std::int64_t{instance->Y} + p.Y) &&
            !instance->GetInWire(i))
            return i + 1;
    }
    return 0;
}

// The ends may come in either order: if the first is not at an output pin, the second is tried and
// the ends are swapped, so that from then on a, x1 and y1 belong to the source. The refusals all
// come before the first link between wire and pins is made, so a null return leaves no half-joined
// wire.
Wire* SheetModel::CreateWire(int x1, int y1, int x2, int y2, Component* a, Component* b,
                             const std::string& name, int n) {
    if (!a || !b) {
        ReportError(kNotNearPin);
        return nullptr;
    }
    int p = FindOutPinAt(x1, y1, a);
    if (p == 0) {
        p = FindOutPinAt(x2, y2, b);
        if (p == 0) {
            // Two input pins are both near pins, so the message names the wrong pairing instead of
            // the distance.
            ReportError(AtInPin(x1, y1, a) && AtInPin(x2, y2, b) ? kOutputToInput : kNotNearPin);
            return nullptr;
        }
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(a, b);
    }
    // One output pin to one free input pin: a wire is listed only at the two pins it records.
    const int q = FindFreeInPinAt(x2, y2, b);
    if (q == 0) {
        // Here the first end lies at an output pin.
        ReportError(FindOutPinAt(x2, y2, b) != 0 ? kOutputToInput : kNotNearPin);
        return nullptr;
    }
    // The last step that can refuse. It takes the pin number counted from one, as SourcePin does,
    // while the setters below take an index from zero.
    if (!a->AddOutWire(p)) return nullptr;

    auto made =
        std::make_unique<Wire>(a->GetOutPinRows(p - 1), a->GetOutPinCols(p - 1), true, true, false);
    Wire* wire = made.get();
    ++WireCount;
    wire->SetEnds(x1, y1, x2, y2);
    wire->WireNumber = n;
    wire->SetName(name);
    wire->Source = a;
    wire->SourceInstance = a->InstanceNumber;
    wire->Dest = b;
    wire->DestInstance = b->InstanceNumber;

    wire->SourcePin = p;
    // AddOutWire has already counted this wire, so the pin's count is the new wire's place,
    // counted from one. MoveWires numbers places in the same way.
    a->SetOutWire(p - 1, wire, a->GetOutWireCount(p - 1));
    a->SetOutPinUsed(p - 1, true);

    wire->DestPin = q;
    b->SetInWire(q - 1, wire);
    b->SetInPinUsed(q - 1, true);
    // Such a container maps each input to a component inside its body, and that component reads
    // the outer wire as its external input 0. DeleteWire and MoveWires undo this link.
    if (BodyTraitsOf(b->ModelName).HandsInputToBody)
        if (Component* inner = b->GetInputMap(q - 1)) inner->SetExternalInput(wire, 0);

    DrawWireLabel(x1, y1, x2, y2, wire, colours::Silver);
    const bool indexed = m_wireNumbers.Current(Nets->Wires);
    NewWire = Nets->AdoptWire(std::move(made));
    // The index is told that the wire is at the head, which has to agree with where AdoptWire
    // lists it. The wire number was set above, before the index sees it.
    if (indexed) m_wireNumbers.AddedAtHead(Nets->Wires, NewWire);
    MarkModified();
    return wire;
}

int SheetModel::NextWireNumber() const {
    return m_wireNumbers.SmallestFree(Nets->Wires);
}

namespace {

// A wire from an instance's output back to its own input would lie under the instance's
// picture: it leaves the source downwards, runs up the picture's right side and comes down
// into the destination from above.
struct Detour {
    std::int64_t Below = 0;
    std::int64_t Right = 0;
    std::int64_t Above = 0;
};

std::optional<Detour> DetourOf(const Wire& wire, std::int64_t sx, std::int64_t sy, std::int64_t dx,
                               std::int64_t dy) {
    if (!wire.Source || wire.Source != wire.Dest) return std::nullopt;
    constexpr std::int64_t kClearance = 10;
    const SheetRect p = PictureBounds(*wire.Source);
    // For a picture 60 wide and 80 high at (100, 100), with the output at (130, 180) and the input
    // at (130, 100): Below is max(182, 180) + 10 = 192, Right is max(130, 130, 160) + 10 = 170 and
    // Above is 100 - 10 = 90.
    return Detour{std::max(sy + 2, std::int64_t{p.Top} + p.Height) + kClearance,
                  std::max({sx, dx, std::int64_t{p.Left} + p.Width}) + kClearance,
                  std::min(dy, std::int64_t{p.Top}) - kClearance};
}

} // namespace

bool SheetModel::DrawWire(Wire* wire, int x1, int y1, int x2, int y2, Rgb colour) {
    if (!wire) return true;
    // The recorded layout no longer holds once the pieces move or change colour here. RedrawWires
    // sets the mark again after drawing; a wire drawn by another caller stays unmarked.
    wire->LaidOut.Valid = false;
    const std::int64_t sx = x1, sy = y1, dx = x2, dy = y2;
    if (const std::optional<Detour> d = DetourOf(*wire, sx, sy, dx, dy)) {
        // The path runs through Top, Bottom, the two detour pieces and Center, whatever their
        // names suggest. In the example at DetourOf: down from 182 to 192, right from 130 to 172,
        // up the side between 192 and 90, back left to 130, then down from 90 to 100. The extra 2
        // on the lower piece covers the thickness of the side piece and closes the corner.
        SetSegment(wire->TopSegment, sx, sy + 2, 2, d->Below - sy - 2, colour);
        SetSegment(wire->BottomSegment, sx, d->Below, d->Right - sx + 2, 2, colour);
        SetSegment(wire->DetourSegments[0], d->Right, d->Above, 2, d->Below - d->Above, colour);
        SetSegment(wire->DetourSegments[1], dx, d->Above, d->Right - dx, 2, colour);
        SetSegment(wire->CenterSegment, dx, d->Above, 2, dy - d->Above, colour);
        return true;
    }
    // A plain wire has no detour, so these pieces are emptied and none from an earlier layout
    // stays visible.
    for (WireSegment& s : wire->DetourSegments)
        SetSegment(s, 0, 0, 0, 0, colour);
    const std::int64_t a = Abs64(dx - sx);
    const std::int64_t b = Abs64(dy - sy);
    const std::int64_t h = b / 2;
    // Vertical pieces are 2 wide and start at their x. A bar running left therefore starts 2
    // further on, to end flush with the source's piece: from x 160 to 100 it covers 102 to 162.
    // With both ends at the same x its width is 0.
    const std::int64_t left = dx > sx ? sx : (dx < sx ? dx + 2 : dx);
    if (dy >= sy) {
        // Down half the height from the source, across, down the other half.
        SetSegment(wire->TopSegment, sx, sy + 2, 2, h, colour);
        SetSegment(wire->CenterSegment, dx, dy - h, 2, h, colour);
        // The half height is rounded down, so an odd height leaves a pixel between the two ways of
        // counting. From y 50 to 91, h is 20: a bar running right lies at 50 + 20 = 70, one
        // running left at 91 - 20 = 71, and both touch the upper piece, which ends at 72.
        SetSegment(wire->BottomSegment, left, dx > sx ? sy + h : dy - h, a, 2, colour);
    } else {
        // A destination above its source: up half the height, across, up the rest.
        SetSegment(wire->TopSegment, sx, sy - h, 2, h, colour);
        // The rest, not a second half, so an odd height leaves no gap: from y 50 up to 9 the first
        // piece covers 30 to 50 and this one 9 to 30.
        SetSegment(wire->CenterSegment, dx, dy, 2, b - h, colour);
        SetSegment(wire->BottomSegment, left, sy - h, a, 2, colour);
    }
    return true;
}

bool SheetModel::DrawWireLabel(int x1, int y1, int x2, int y2, Wire* wire, Rgb colour) {
    if (!wire) return true;
    wire->LaidOut.Valid = false;
    const std::int64_t h = Abs64(std::int64_t{y2} - y1) / 2;
    // Just right of the destination's vertical piece. A wire running down has its label near the
    // bar (from y 50 to 91 the top is 71), one running up has it level with the destination.
    wire->LabelPlace.Left = ClampToSheet(std::int64_t{x2} + 2);
    wire->LabelPlace.Top = ClampToSheet(y2 >= y1 ? std::int64_t{y2} - h : std::int64_t{y2});
    // Above the detour's upper piece, clear of the instance.
    if (const std::optional<Detour> d = DetourOf(*wire, x1, y1, x2, y2))
        wire->LabelPlace.Top = ClampToSheet(d->Above - kLabelHeight - 2);
    wire->LabelPlace.Background = colour;
    return true;
}

namespace {

// Re-anchors each wire listed at a used pin of an instance to that pin, then hands it to
// `placed`: from its source's output pin and again from its destination's input pin.
template <typename Placed> void AnchorWires(const NetList& nets, Placed placed) {
    // A wire listed at both its pins is handed over twice, and the first time its other end may
    // still have the old place. The second call comes with both ends current, so `placed` must
    // bear being called again for the same wire.
    if (nets.Components.IsEmpty() || nets.Wires.IsEmpty()) return;
    for (Component* c : nets.Components) {
        if (!c) continue;
        ForEachWireEnd(*c, [&](Wire& w, bool sourceEnd, int x, int y) {
            (sourceEnd ? w.X1 : w.X2) = x;
            (sourceEnd ? w.Y1 : w.Y2) = y;
            placed(&w);
        });
    }
}

} // namespace

bool SheetModel::RedrawWires() {
    AnchorWires(*Nets, [this](Wire* w) {
        // A run redraws every wire of a loop body at every turn, mostly where it already is.
        if (LaidOutInPlace(*w)) return;
        const Rgb colour = DrawnColour(*w);
        DrawWire(w, w->X1, w->Y1, w->X2, w->Y2, colour);
        DrawWireLabel(w->X1, w->Y1, w->X2, w->Y2, w, colour);
        // Set last, because DrawWire and DrawWireLabel each clear the mark.
        w->LaidOut = {w->X1, w->Y1, w->X2, w->Y2, true};
    });
    return true;
}

// Brings the stored ends to their pins but leaves the drawn pieces and the label where they are.
bool SheetModel::AnchorWireEnds() {
    AnchorWires(*Nets, [](Wire*) {});
    return true;
}

} // namespace tnw

namespace tnw {

int SheetModel::Redraw() {
    RedrawWires();
    return 1;
}

// ---- Label drag

bool SheetModel::LabelMouseDown(Component* instance, bool leftButton, bool selectMode) {
    // The instance becomes current even when no drag starts, so later handlers act on the label
    // last pressed.
    CurrentInstance = instance;
    if (!instance || !selectMode || !leftButton) return false;
    LabelDragActive = true;
    DragAnchor = {instance->X, instance->Y};
    return true;
}

bool SheetModel::DragInstance(int x, int y, bool selectMode) {
    Component* c = CurrentInstance;
    if (!LabelDragActive || !selectMode || !c) return false;
    const std::int64_t dx = std::int64_t{x} - DragAnchor.X;
    const std::int64_t dy = std::int64_t{y} - DragAnchor.Y;
    bool moved = false;
    // A jump longer than one step is ignored: the first step after the press compares the
    // label point with the instance's sheet position.
    if (x != 0 && y != 0 && Abs64(dx) <= kMaxDragX && Abs64(dy) <= kMaxDragY) {
        c->X = ClampToSheet(c->X + dx);
        c->Y = ClampToSheet(c->Y + dy);
        moved = true;
    }
    // The points are relative to the label, and the label follows the instance, so each later step
    // is measured from one fixed point in the label instead of from the previous pointer place.
    // This is set even when the step was ignored; otherwise the sheet position taken at the press
    // would go on being compared with label points.
    DragAnchor = kDragAnchor;
    return moved;
}

bool SheetModel::LabelMouseMove(int x, int y, bool selectMode) {
    const bool moved = DragInstance(x, y, selectMode);
    MarkModified();
    return moved;
}

// The moves change only the instance's position. This redraw brings the wire ends to the pins at
// their new place.
bool SheetModel::LabelMouseUp(bool leftButton, bool selectMode) {
    if (!selectMode || !leftButton) return false;
    LabelDragActive = false;
    Redraw();
    return true;
}

void SheetModel::LabelDblClick(Component* instance, bool selectMode) {
    CurrentInstance = instance;
    if (instance && selectMode) instance->Selected = !instance->Selected;
}

// ---- Rubber band

bool SheetModel::FormMouseDown(int x, int y, bool selectMode) {
    if (!selectMode) return false;
    RubberBand.Left = x;
    RubberBand.Top = y;
    RubberBand.Width = 1;
    RubberBand.Height = 1;
    RubberBand.Visible = true;
    RubberActive = true;
    // The band grows from here even when no hover move came first.
    PrevMousePoint = {x, y};
    return true;
}

void SheetModel::FormMouseMove(int x, int y) {
    // The band grows by the distance since the last move, from its starting size of 1: pressed at
    // (10, 10) and moved to (40, 30), it is 31 wide and 21 high.
    if (x != 0 && y != 0 && RubberActive) {
        RubberBand.Width = ClampToSheet(std::int64_t{RubberBand.Width} + x - PrevMousePoint.X);
        RubberBand.Height = ClampToSheet(std::int64_t{RubberBand.Height} + y - PrevMousePoint.Y);
    }
    PrevMousePoint = {x, y};
}

void SheetModel::FormMouseUp(int sx, int sy) {
    const bool wasActive = RubberActive;
    RubberActive = false;
    RubberBand.Visible = false;
    // Only a band drawn now selects; a release without one leaves the selection alone.
    if (wasActive) SelectInRectangle(sx, sy);
    Redraw();
}

void SheetModel::Timer1Timer() {
    DashPhase = !DashPhase;
    RubberBand.Pen = DashPhase ? LineStyle::DashDot : LineStyle::Dash;
}

// The offsets sx and sy turn the band's place into sheet coordinates. The selection is only added
// to: what was selected before stays selected.
void SheetModel::SelectInRectangle(int sx, int sy) {
    const std::int64_t left = std::int64_t{RubberBand.Left} + sx;
    const std::int64_t top = std::int64_t{RubberBand.Top} + sy;
    const std::int64_t right = left + RubberBand.Width;
    const std::int64_t bottom = top + RubberBand.Height;
    // The edges are outside, so a band whose width or height is not positive holds no point. An
    // instance counts by its position alone, not by its picture, and a wire by either of its ends.
    const auto inside = [&](std::int64_t x, std::int64_t y) {
        return left < x && x < right && top < y && y < bottom;
    };
    for (Component* c : Nets->Components)
        if (c && inside(c->X, c->Y)) c->Selected = true;
    for (Wire* w : Nets->Wires)
        if (w && (inside(w->X1, w->Y1) || inside(w->X2, w->Y2))) w->Selected = true;
}

// Acts only when a wire has been begun, which must be tested before AbandonWire clears it.
bool SheetModel::FormDblClick(bool wireMode) {
    if (!WireStartChosen || !wireMode) return false;
    AbandonWire();
    LabelDragActive = false;
    MarkModified();
    UnselectAll();
    return true;
}

// ---- Selection

bool SheetModel::SelectAll() {
    for (Component* c : Nets->Components)
        if (c) c->Selected = true;
    for (Wire* w : Nets->Wires)
        if (w) w->Selected = true;
    Redraw();
    return true;
}

bool SheetModel::UnselectAll() {
    for (Component* c : Nets->Components)
        if (c) c->Selected = false;
    for (Wire* w : Nets->Wires)
        if (w) w->Selected = false;
    Redraw();
    return true;
}

// Drawing here clears the wire's recorded layout, so the next RedrawWires lays it out again in the
// colour that then applies.
void SheetModel::SelectWire(Wire* wire) {
    if (!wire) return;
    wire->Selected = true;
    DrawWire(wire, wire->X1, wire->Y1, wire->X2, wire->Y2, colours::Red);
}

// The wire's present name is accepted before any other test, so leaving an edit box unchanged
// raises no message even where a file gave two wires the same name.
bool SheetModel::CheckWireName(const Wire* wire, const std::string& typed) const {
    const std::string name = FirstLine(typed);
    if (wire && name == wire->GetName()) return true;
    if (name.empty()) {
        ReportError("A wire name cannot be empty.");
        return false;
    }
    // The result views, LastValue, Feedback and ConnectTo find a wire's values by its name.
    const Wire* first = Nets->FindWire(name);
    // A match is let through only when this wire is both the first and the last one found, so no
    // other wire answers to the name. Without a wire, any match refuses the name.
    if (first && (first != wire || Nets->FindLastWire(name) != wire)) {
        ReportError("Another wire on this sheet is already named " + name + ".");
        return false;
    }
    return true;
}

bool SheetModel::RenameWire(Wire* wire, const std::string& name) {
    if (!wire || !CheckWireName(wire, name)) return false;
    // A save never splits the design's lines.
    wire->SetName(FirstLine(name));
    // A renamed wire is saved under its new name, whichever control renamed it.
    MarkModified();
    return true;
}

// ---- Replace and delete

bool SheetModel::CanMake(const std::string& type) const {
    if (IsSubDesignType(type)) {
        if (m_owner && m_owner->MakeSubDesign) return true;
        ReportError("Instance cannot be created.");
        return false;
    }
    if (FactoryMakes(type)) return true;
    ReportError("This component does not exist.");
    return false;
}

void SheetModel::MoveWires(Component* old, Component* made) {
    // Both instances must have the same numbers of inputs and outputs, which ReplaceSelected
    // checks first, because the old counts index the new pins. It runs before the old instance is
    // deleted: the wires then no longer end there, and the deletion leaves them alone.
    for (int j = 0; j < old->GetNumInputs(); ++j) {
        Wire* w = old->GetInWire(j);
        if (!w) continue;
        w->Dest = made;
        w->DestInstance = made->InstanceNumber;
        made->SetInWire(j, w);
        // The new instance keeps the pin places of its own kind; the redraw re-anchors.
        const SheetPoint p = made->GetInPinPosition(j);
        made->SetInPinData(w->GetName(), j, p.X, p.Y, 1e-12, 1e-6, 0.0, 3.3);
        made->SetInPinUsed(j, true);
        old->SetInWire(j, nullptr);
        old->SetInPinUsed(j, false);
        // Cleared only while it still refers to this wire, so an input set from elsewhere is kept.
        if (Component* inner = old->GetInputMap(j); inner && inner->GetExternalInput(0) == w)
            inner->SetExternalInput(nullptr, 0);
        if (BodyTraitsOf(made->ModelName).HandsInputToBody)
            if (Component* inner = made->GetInputMap(j)) inner->SetExternalInput(w, 0);
    }
    for (int k = 0; k < old->GetNumOutputs(); ++k) {
        Component::OutPin& from = old->OutPins[k];
        const SheetPoint p = made->GetOutPinPosition(k);
        int count = 0;
        // The count is held to the size of the pin's array before it is used as a limit. Empty
        // places are skipped and the wires numbered afresh from one, so the new pin has no gaps.
        for (int l = 0; l < std::min(from.WireCount, Component::kMaxWiresPerPin); ++l) {
            Wire* w = from.Wires[l];
            if (!w) continue;
            w->Source = made;
            w->SourceInstance = made->InstanceNumber;
            made->SetOutWire(k, w, ++count);
            made->SetOutPinData(w->GetName(), k, p.X, p.Y, 1.0, 1.0, 0.0, 3.3, 0.1, 0.01);
            from.Wires[l] = nullptr;
        }
        from.WireCount = 0;
        made->SetOutPinUsed(k, true);
        made->SetOutWireCount(k, count);
    }
}

bool SheetModel::ReplaceSelected(const std::string& type) {
    // Gathered first, because the loop below adds and removes components and must not walk the
    // list it changes. The new instances are not in it, so none is replaced again.
    std::vector<Component*> selected;
    for (Component* c : Nets->Components)
        if (c && c->Selected) selected.push_back(c);
    // CanMake reports an impossible type once for the whole selection, before any instance has
    // been touched.
    if (!selected.empty() && CanMake(type)) {
        Deleted deleted;
        // Each new instance takes the number free at its turn: the numbers are followed through
        // the command rather than gathered again for every instance.
        NumberSet used = UsedInstanceNumbers();
        for (Component* old : selected) {
            // Making a sub-design can open sheets. The last sheet number before the making marks
            // which of them to drop if the new instance turns out not to fit.
            const std::uint64_t mark = m_owner ? m_owner->LastSheetNumber() : 0;
            Component* made = nullptr;
            try {
                made = CreateInstance(old->X, old->Y, type, used.SmallestFree(), "", std::nullopt,
                                      ListEnd::Tail);
            } catch (const ConversionError& error) {
                ReportConversionError(error);
                // Replacements already done stay, and the code after the loop still clears the
                // pointers to the instances they replaced.
                break;
            }
            if (!made) continue;
            if (made->GetNumInputs() != old->GetNumInputs() ||
                made->GetNumOutputs() != old->GetNumOutputs()) {
                ReportError("Can not replace. Number of inputs and outputs do not match.");
                old->Selected = false;
                // Undoes what CreateInstance did: the count, the listing and NewInstance. No wire
                // has been moved to the rejected instance yet, and its numbers were not added to
                // the used set.
                --InstanceCount;
                Unlist(made);
                NewInstance = nullptr;
                // The sheets its making opened go with it.
                if (m_owner) m_owner->DropSheetsAfter(mark);
                continue;
            }
            // The old number is freed only after the new instance has its own, so an instance
            // never takes the number of the one it replaces, but the next may. With X1 and X2
            // selected and 3 the smallest free number, the first becomes X3 and frees 1, and the
            // second becomes X1.
            AddNumbers(used, *made);
            MoveWires(old, made);
            RemoveNumbers(used, *old);
            DeleteInstance(old, deleted);
        }
        ForgetDeleted(deleted);
    }
    Redraw();
    MarkModified();
    return true;
}

bool SheetModel::DeleteSelected() {
    Deleted deleted;
    // The selected wires go before the instances, so the ends that DeleteInstance gathers hold
    // only wires still listed. Each group is copied out first, because deleting changes the list
    // being walked.
    std::vector<Wire*> wires;
    for (Wire* w : Nets->Wires)
        if (w && w->Selected) wires.push_back(w);
    for (Wire* w : wires)
        DeleteWire(w, deleted);
    std::vector<Component*> instances;
    for (Component* c : Nets->Components)
        if (c && c->Selected) instances.push_back(c);
    for (Component* c : instances)
        DeleteInstance(c, deleted);
    ForgetDeleted(deleted);
    Redraw();
    MarkModified();
    return true;
}

void SheetModel::DeleteWire(Wire* wire, Deleted& deleted) {
    // A wire can be reached twice in one command, by its own selection and from the instances at
    // its ends. The insert lets only the first call act, so WireCount and the pin's count go down
    // once.
    if (!wire || !deleted.Wires.insert(wire).second) return;
    if (Component* s = wire->Source; s && s->HasOutPin(wire->SourcePin - 1)) {
        // The gap closes: later wires of the pin move down one place.
        Component::OutPin& pin = s->OutPins[wire->SourcePin - 1];
        // Taken before RemoveOutWire lowers the pin's count. With three wires on the pin and the
        // second deleted, the third moves to index 1, index 2 becomes null and the count falls to
        // 2. A wire not found on the pin leaves the count alone.
        const int count = std::min(pin.WireCount, Component::kMaxWiresPerPin);
        for (int k = 0; k < count; ++k) {
            if (pin.Wires[k] != wire) continue;
            for (int m = k; m + 1 < count; ++m)
                pin.Wires[m] = pin.Wires[m + 1];
            pin.Wires[count - 1] = nullptr;
            s->RemoveOutWire(wire->SourcePin);
            break;
        }
    }
    if (Component* d = wire->Dest) {
        const int j = wire->DestPin - 1;
        // The pin is freed only if it still holds this wire, so a wire that has since taken the
        // pin is not cut off.
        if (d->GetInWire(j) == wire) {
            d->SetInWire(j, nullptr);
            d->SetInPinUsed(j, false);
        }
        if (Component* inner = d->GetInputMap(j); inner && inner->GetExternalInput(0) == wire)
            inner->SetExternalInput(nullptr, 0);
    }
    wire->Selected = false;
    // DeleteInstance compares these ends, so clearing them makes it pass over a wire that the same
    // command has already deleted.
    wire->Source = nullptr;
    wire->Dest = nullptr;
    --WireCount;
    Unlist(wire);
}

void SheetModel::DeleteInstance(Component* instance, Deleted& deleted) {
    if (!instance || !deleted.Instances.insert(instance).second) return;
    // Its wires go with it: none is left with a deleted end. No wire gains a deleted instance
    // as an end during a command, so the ends gathered at its start hold every such wire.
    if (!deleted.WiresGathered) {
        for (Wire* w : Nets->Wires) {
            if (!w) continue;
            if (w->Source) deleted.WiresAt[w->Source].push_back(w);
            // A wire from an instance back to itself is entered once, under its source.
            if (w->Dest && w->Dest != w->Source) deleted.WiresAt[w->Dest].push_back(w);
        }
        deleted.WiresGathered = true;
    }
    std::vector<Wire*> wires;
    // The gathered ends may be out of date: MoveWires can have given a wire another instance, or
    // an earlier deletion can have cleared its ends. Each is checked again, and only wires still
    // ending here are deleted.
    if (const auto at = deleted.WiresAt.find(instance); at != deleted.WiresAt.end())
        for (Wire* w : at->second)
            if (w->Source == instance || w->Dest == instance) wires.push_back(w);
    for (Wire* w : wires)
        DeleteWire(w, deleted);
    instance->Selected = false;
    --InstanceCount;
    Unlist(instance);
}

// Runs once at the end of a command, so one pass serves everything deleted in it. Other sheets are
// searched too, because a container on one sheet can map its pins to components on another.
void SheetModel::ForgetDeleted(const Deleted& deleted) {
    if (deleted.Instances.empty() && deleted.Wires.empty()) return;
    // A set, because the same sheet may be this one, an open one and a sub-sheet at once; each is
    // then searched a single time.
    std::unordered_set<SheetModel*> sheets{this};
    if (m_owner)
        for (const auto& open : m_owner->SheetList)
            sheets.insert(open.get());
    for (SheetModel* sub : SubSheets)
        if (sub) sheets.insert(sub);
    // Both tests look up the address without following the pointer.
    const auto gone = [&](const Component* c) { return c && deleted.Instances.count(c) > 0; };
    const auto cut = [&](const Wire* w) { return w && deleted.Wires.count(w) > 0; };
    for (SheetModel* sheet : sheets) {
        for (Component* c : sheet->Nets->Components) {
            if (!c) continue;
            // Goes through the full range of places rather than the instance's present number of
            // pins, so a link held beyond that number is cleared as well.
            for (int i = 0; i < Component::kMaxInputs; ++i) {
                if (gone(c->GetInputMap(i))) c->MapInputPin(nullptr, i);
                if (cut(c->GetExternalInput(i))) c->SetExternalInput(nullptr, i);
            }
            for (int i = 0; i < Component::kMaxOutputs; ++i)
                if (gone(c->GetOutputMap(i))) c->MapOutputPin(nullptr, i);
            if (auto* binding = dynamic_cast<WireBindingKind*>(c);
                binding && cut(binding->GetBoundWire()))
                binding->SetBoundWire(nullptr);
        }
        if (gone(sheet->Nets->ElementInput)) sheet->Nets->ElementInput = nullptr;
        if (gone(sheet->Nets->ElementOutput)) sheet->Nets->ElementOutput = nullptr;
    }
    // A drag moves the current instance, so it ends along with it.
    if (gone(CurrentInstance)) {
        CurrentInstance = nullptr;
        LabelDragActive = false;
    }
    if (gone(NewInstance)) NewInstance = nullptr;
    if (cut(NewWire)) NewWire = nullptr;
    // A wire begun at a deleted instance is abandoned.
    if (gone(WireStartInstance)) {
        WireStartInstance = nullptr;
        WireStartChosen = false;
        WireEndChosen = false;
    }
}

} // namespace tnw
