#include "model/Sheet.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/Wire.h"
#include "model/Workspace.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace tnw {

namespace {

constexpr const char* kNotNearPin = "One end of wire is not near a pin.";

int Clamp32(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Abs64(std::int64_t v) {
    return v < 0 ? -v : v;
}

bool Near(std::int64_t x, std::int64_t y, std::int64_t px, std::int64_t py) {
    return Abs64(x - px) <= SheetModel::kPinTolerance && Abs64(y - py) <= SheetModel::kPinTolerance;
}

// The smallest positive number not in the set.
int SmallestFree(const std::set<int>& used) {
    int candidate = 1;
    for (int n : used) {
        if (n < candidate) continue;
        if (n > candidate) break;
        if (candidate == std::numeric_limits<int>::max()) break;
        ++candidate;
    }
    return candidate;
}

// Types whose inner Input components receive the outer wire of an input pin.
bool HandsInputToBody(const std::string& model) {
    return model == "User" || model == "ForLoop" || model == "WhileLoop" || model == "ForEach";
}

void SetSegment(WireSegment& s, std::int64_t left, std::int64_t top, std::int64_t width,
                std::int64_t height, Rgb colour) {
    s.Left = Clamp32(left);
    s.Top = Clamp32(top);
    s.Width = Clamp32(width);
    s.Height = Clamp32(height);
    s.PenColour = colour;
}

} // namespace

std::shared_ptr<NetList> SheetRunView::GetNetList() { return m_sheet.Nets; }
int SheetRunView::WireCount() const { return m_sheet.WireCount; }
int SheetRunView::InstanceCount() const { return m_sheet.InstanceCount; }
void SheetRunView::RedrawWires() { m_sheet.RedrawWires(); }

SheetModel::SheetModel(std::string caption, Workspace* owner)
    : Caption(std::move(caption)), m_owner(owner) {}

SheetModel::~SheetModel() = default;

void SheetModel::MarkModified() {
    Modified = true;
    if (m_owner) m_owner->Saved = false;
}

// ---- Instances

Component* SheetModel::CreateInstance(int x, int y, const std::string& type, int n,
                                      const std::string& file) {
    ++InstanceCount;
    const std::string name = "X" + std::to_string(n);
    std::unique_ptr<Component> made;
    if (IsSubDesignType(type)) {
        if (m_owner && m_owner->MakeSubDesign)
            made = m_owner->MakeSubDesign(*this, type, name, file);
        else
            ReportError("Instance cannot be created.");
    } else {
        made = MakeComponent(type, "X");
    }
    if (!made) {
        --InstanceCount;
        return nullptr;
    }
    made->InstanceName = name;
    made->InstanceNumber = n;
    made->ModelName = type;
    made->X = x;
    made->Y = y;
    made->Selected = false;
    NewInstance = Nets->AdoptComponent(std::move(made));
    return NewInstance;
}

Component* SheetModel::DropInstance(int x, int y, const std::string& type) {
    Component* c = CreateInstance(x, y, type, NextInstanceNumber(), "");
    if (c)
        MarkModified();
    else
        ReportError("New Instance cannot be created.");
    return c;
}

int SheetModel::NextInstanceNumber() const {
    std::set<int> used;
    for (Component* c : Nets->Components)
        if (c) used.insert(c->InstanceNumber);
    return SmallestFree(used);
}

Component* SheetModel::FindInstanceByNumber(int n) const {
    for (Component* c : Nets->Components)
        if (c && c->InstanceNumber == n) return c;
    return nullptr;
}

// ---- Wires

Wire* SheetModel::ImageMouseDown(Component* instance, int x, int y, bool leftButton,
                                 bool wireMode) {
    Wire* made = nullptr;
    CurrentInstance = instance;
    if (instance && leftButton && wireMode && HitPin(x, y)) {
        const SheetPoint point{Clamp32(std::int64_t{instance->X} + PinPoint.X),
                               Clamp32(std::int64_t{instance->Y} + PinPoint.Y)};
        if (!WireStartChosen) {
            WireStartChosen = true;
            WireEndChosen = false;
            WireStartPoint = point;
            WireStartInstance = instance;
        } else {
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
                DrawWire(made, made->X1, made->Y1, made->X2, made->Y2, colours::Silver);
                DrawWireLabel(made->X1, made->Y1, made->X2, made->Y2, made, colours::Silver);
            }
        }
    }
    MarkModified();
    return made;
}

void SheetModel::FormClick() {
    WireStartChosen = false;
    WireEndChosen = false;
}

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

int SheetModel::FindOutPinAt(std::int64_t x, std::int64_t y, const Component* instance) const {
    if (!instance) return 0;
    for (int i = 0; i < instance->GetNumOutputs(); ++i) {
        const SheetPoint p = instance->GetOutPinPosition(i);
        if (Near(x, y, std::int64_t{instance->X} + p.X, std::int64_t{instance->Y} + p.Y))
            return i + 1;
    }
    return 0;
}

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
            ReportError(kNotNearPin);
            return nullptr;
        }
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(a, b);
    }
    // One output pin to one free input pin: a wire is listed only at the two pins it records.
    const int q = FindFreeInPinAt(x2, y2, b);
    if (q == 0) {
        ReportError(kNotNearPin);
        return nullptr;
    }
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
    a->SetOutWire(p - 1, wire, a->GetOutWireCount(p - 1));
    a->SetOutPinUsed(p - 1, true);

    wire->DestPin = q;
    b->SetInWire(q - 1, wire);
    b->SetInPinUsed(q - 1, true);
    if (HandsInputToBody(b->ModelName))
        if (Component* inner = b->GetInputMap(q - 1)) inner->SetExternalInput(wire, 0);

    DrawWireLabel(x1, y1, x2, y2, wire, colours::Silver);
    NewWire = Nets->AdoptWire(std::move(made));
    MarkModified();
    return wire;
}

int SheetModel::NextWireNumber() const {
    std::set<int> used;
    for (Wire* w : Nets->Wires)
        if (w) used.insert(w->WireNumber);
    return SmallestFree(used);
}

bool SheetModel::DrawWire(Wire* wire, int x1, int y1, int x2, int y2, Rgb colour) {
    if (!wire) return true;
    const std::int64_t sx = x1, sy = y1, dx = x2, dy = y2;
    const std::int64_t a = Abs64(dx - sx);
    const std::int64_t b = Abs64(dy - sy);
    const std::int64_t h = b / 2;
    const std::int64_t left = dx > sx ? sx : (dx < sx ? dx + 2 : dx);
    if (dy >= sy) {
        // Down half the height from the source, across, down the other half.
        SetSegment(wire->TopSegment, sx, sy + 2, 2, h, colour);
        SetSegment(wire->CenterSegment, dx, dy - h, 2, h, colour);
        SetSegment(wire->BottomSegment, left, dx > sx ? sy + h : dy - h, a, 2, colour);
    } else {
        // A destination above its source: up half the height, across, up the rest.
        SetSegment(wire->TopSegment, sx, sy - h, 2, h, colour);
        SetSegment(wire->CenterSegment, dx, dy, 2, b - h, colour);
        SetSegment(wire->BottomSegment, left, sy - h, a, 2, colour);
    }
    return true;
}

bool SheetModel::DrawWireLabel(int /*x1*/, int y1, int x2, int y2, Wire* wire, Rgb colour) {
    if (!wire) return true;
    const std::int64_t h = Abs64(std::int64_t{y2} - y1) / 2;
    wire->LabelPlace.Left = Clamp32(std::int64_t{x2} + 2);
    wire->LabelPlace.Top = Clamp32(y2 >= y1 ? std::int64_t{y2} - h : std::int64_t{y2});
    wire->LabelPlace.Background = colour;
    return true;
}

bool SheetModel::RedrawWires() {
    if (Nets->Components.IsEmpty() || Nets->Wires.IsEmpty()) return true;
    const auto draw = [this](Wire* w) {
        const Rgb colour = w->Selected ? colours::Red : w->Colour;
        DrawWire(w, w->X1, w->Y1, w->X2, w->Y2, colour);
        DrawWireLabel(w->X1, w->Y1, w->X2, w->Y2, w, colour);
    };
    for (Component* c : Nets->Components) {
        if (!c) continue;
        for (int i = 0; i < c->GetNumOutputs(); ++i) {
            if (!c->IsOutPinUsed(i)) continue;
            const SheetPoint p = c->GetOutPinPosition(i);
            const int count = std::min(c->GetOutWireCount(i), Component::kMaxWiresPerPin);
            for (int k = 0; k < count; ++k) {
                Wire* w = c->OutPins[i].Wires[k];
                if (!w) continue;
                w->X1 = Clamp32(std::int64_t{c->X} + p.X);
                w->Y1 = Clamp32(std::int64_t{c->Y} + p.Y);
                draw(w);
            }
        }
        for (int i = 0; i < c->GetNumInputs(); ++i) {
            Wire* w = c->GetInWire(i);
            if (!c->IsInPinUsed(i) || !w) continue;
            const SheetPoint p = c->GetInPinPosition(i);
            w->X2 = Clamp32(std::int64_t{c->X} + p.X);
            w->Y2 = Clamp32(std::int64_t{c->Y} + p.Y);
            draw(w);
        }
    }
    return true;
}

} // namespace tnw
