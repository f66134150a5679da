#pragma once
// A sheet apart from its window: the design's netlist, instance and wire numbering, caption and
// design file name, and the operations by which instances and wires come onto it, whether the
// user draws them or a design file is read. Every position is in sheet coordinates; the window
// adds its scroll positions before calling in and subtracts them when it draws. Geometry is
// computed in 64 bits and clamped where it is stored, so any stored coordinate is safe.

#include "model/Drawing.h"
#include "model/NetList.h"
#include "model/SimulatorHost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tnw {

class Component;
class SheetModel;
class Wire;
class Workspace;

// A sheet as a run sees it (the body of a sub-design found by its caption).
class SheetRunView final : public HostSheet {
public:
    explicit SheetRunView(SheetModel& sheet) : m_sheet(sheet) {}
    std::shared_ptr<NetList> GetNetList() override;
    int WireCount() const override;
    int InstanceCount() const override;
    void RedrawWires() override;

private:
    SheetModel& m_sheet;
};

class SheetModel {
public:
    // A point hits a pin when both differences are at most this many pixels.
    static constexpr int kPinTolerance = 8;
    static constexpr const char* kDefaultDesignFileName = "C:/ProgramFiles/Tarnwright/NewNetList";

    // owner may be null for a sheet outside any workspace (it then loads no sub-designs).
    explicit SheetModel(std::string caption = "New Sheet", Workspace* owner = nullptr);
    virtual ~SheetModel();
    SheetModel(const SheetModel&) = delete;
    SheetModel& operator=(const SheetModel&) = delete;

    // ---- Instances
    // A new instance of the type numbered n and named "X" followed by n, at sheet point (x, y),
    // added at the head of the netlist; null (after the factory's or the loader's message)
    // when the type cannot be made. file is the body design of a sub-design instance.
    Component* CreateInstance(int x, int y, const std::string& type, int n,
                              const std::string& file);
    // A palette drop: the next free number, the sheet marked modified; on failure
    // "New Instance cannot be created." as well.
    Component* DropInstance(int x, int y, const std::string& type);
    // The smallest positive number that no instance bears.
    int NextInstanceNumber() const;
    // The first instance (from the head) bearing the number; null when none does.
    Component* FindInstanceByNumber(int n) const;

    // ---- Wires
    // The user's click at (x, y), relative to the instance's picture: makes the instance
    // current and, with the left button in wire mode on a pin, chooses the first or second end
    // of a new wire. Returns the wire made by the second end, drawn in silver, or null.
    Wire* ImageMouseDown(Component* instance, int x, int y, bool leftButton, bool wireMode);
    // A click on the empty sheet abandons a wire whose first end is chosen.
    void FormClick();
    // Tests (x, y), relative to the current instance's picture, against its input pins and
    // then its output pins; a hit sets PinPoint and marks the pin used.
    bool HitPin(int x, int y);
    // The 1-based number of the first output pin of the instance hit by the sheet point; 0.
    int FindOutPinAt(std::int64_t x, std::int64_t y, const Component* instance) const;
    // The 1-based number of the first input pin hit by the sheet point that holds no wire; 0.
    int FindFreeInPinAt(std::int64_t x, std::int64_t y, const Component* instance) const;
    // A wire from one output pin to one free input pin of the two instances, whichever end is
    // the output; listed at both pins, labelled, added at the head of the netlist. Otherwise
    // "One end of wire is not near a pin." (or the pin's own message when the output pin holds
    // its 10 wires) and null.
    Wire* CreateWire(int x1, int y1, int x2, int y2, Component* a, Component* b,
                     const std::string& name, int n);
    // The smallest positive number that no wire bears.
    int NextWireNumber() const;
    // Lays out the three pieces from the source end (x1, y1) to the destination end (x2, y2)
    // in the colour.
    bool DrawWire(Wire* wire, int x1, int y1, int x2, int y2, Rgb colour);
    // Places the label just right of the destination's vertical piece.
    bool DrawWireLabel(int x1, int y1, int x2, int y2, Wire* wire, Rgb colour);
    // Re-anchors every wire to the pins of its instances after instances moved and lays it
    // out again, red when selected, else in its own colour.
    bool RedrawWires();

    // ---- Sheet state
    std::shared_ptr<NetList> GetNetList() const { return Nets; }
    int GetWireCount() const { return WireCount; }
    int GetInstanceCount() const { return InstanceCount; }
    Workspace* GetWorkspace() const { return m_owner; }
    HostSheet& RunView() { return m_runView; }
    // Every edit: this sheet is modified and the workspace's designs are not saved.
    void MarkModified();

    std::shared_ptr<NetList> Nets = std::make_shared<NetList>();
    int InstanceCount = 0;
    int WireCount = 0;
    std::string Caption;
    std::string DesignFileName = kDefaultDesignFileName;
    // File Save writes DesignFileName only when this is set: by an Open that read the design in
    // full or by a Save As that wrote it. Any other sheet is saved under a name the user gives.
    bool HasDesignFile = false;
    // Changed since it was made, read or last saved.
    bool Modified = false;

    Component* CurrentInstance = nullptr;
    Component* NewInstance = nullptr;
    Wire* NewWire = nullptr;
    // Position, relative to the picture, of the pin found by the last hit test.
    SheetPoint PinPoint;
    SheetPoint WireStartPoint;
    SheetPoint WireEndPoint;
    bool WireStartChosen = false;
    bool WireEndChosen = false;
    Component* WireStartInstance = nullptr;

    // Sheets of the sub-designs loaded from this sheet, and whether this sheet is the body of
    // an instance on another sheet (it may not be closed then).
    std::vector<SheetModel*> SubSheets;
    bool UsedAsSubcomponent = false;

private:
    Workspace* m_owner;
    SheetRunView m_runView{*this};
};

} // namespace tnw
