#pragma once
// A sheet apart from its window: the design's netlist, instance and wire numbering, caption and
// design file name, and the operations by which instances and wires come onto it, whether the
// user draws them or a design file is read. Every position is in sheet coordinates; the window
// adds its scroll positions before calling in and subtracts them when it draws. Geometry is
// computed in 64 bits and clamped where it is stored, so any stored coordinate is safe.

#include "model/Drawing.h"
#include "model/NetList.h"
#include "model/NumberIndex.h"
#include "model/SimulatorHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tnw {

class Component;
class SheetModel;
class Wire;
class Workspace;

// The numbers of input and output pins of a blank sub-design component.
struct PinCounts {
    int Inputs = 0;
    int Outputs = 0;
    friend bool operator==(const PinCounts&, const PinCounts&) = default;
};

// A sheet as a run sees it (the body of a sub-design).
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

// The picture an instance shows: a generic one chosen by its pin counts (one image list per
// number of outputs), or one of the 72 x 80 pictures of the DSP, Digital and Analog libraries.
struct InstancePicture {
    enum class List { None, Generic, DSP, Digital, Analog };
    List Source = List::None;
    // The generic image list: the number of outputs, 0 to 5.
    int Outputs = 0;
    // -1 for a kind with neither inputs nor outputs: it shows a plain box.
    int Index = -1;
    int Width = 72;
    int Height = 40;
};

// The index of a generic picture: one per number of inputs, counted from 1 when there are no
// outputs.
int PictureIndex(int inputs, int outputs);
InstancePicture ChoosePicture(const Component& instance);

// Where an instance's controls lie on the sheet (sheet coordinates): its picture, the label
// that names it and the red frame shown while it is selected.
SheetRect PictureBounds(const Component& instance);
SheetRect LabelBounds(const Component& instance);
SheetRect FrameBounds(const Component& instance);
// The text of the instance label: the type name, or the body's name for a sub-design.
std::string LabelCaption(const Component& instance);

// The dashed rectangle of a selection by dragging on the empty sheet, in window coordinates. It
// only grows or shrinks from its pressed corner.
struct RubberBandShape {
    int Left = 0;
    int Top = 0;
    int Width = 1;
    int Height = 1;
    bool Visible = false;
    LineStyle Pen = LineStyle::Dash;
    friend bool operator==(const RubberBandShape&, const RubberBandShape&) = default;
};

class SheetModel {
public:
    // A point hits a pin when both differences are at most this many pixels.
    static constexpr int kPinTolerance = 8;
    static constexpr const char* kDefaultDesignFileName = "C:/ProgramFiles/Tarnwright/NewNetList";
    // One drag step moves an instance at most this far; a longer jump is ignored.
    static constexpr int kMaxDragX = 32;
    static constexpr int kMaxDragY = 16;
    // After the first drag step the label point under the mouse stays here.
    static constexpr SheetPoint kDragAnchor{30, 5};
    static constexpr int kLabelOffsetX = 5;
    static constexpr int kLabelOffsetY = 12;
    static constexpr int kLabelWidth = 60;
    static constexpr int kLabelHeight = 14;
    static constexpr int kFrameMargin = 2;

    // owner may be null for a sheet outside any workspace (it then loads no sub-designs).
    explicit SheetModel(std::string caption = "New Sheet", Workspace* owner = nullptr);
    virtual ~SheetModel();
    SheetModel(const SheetModel&) = delete;
    SheetModel& operator=(const SheetModel&) = delete;

    // ---- Instances
    // Where a new instance joins the netlist: a design file's records at the head, as they are
    // read; an instance the user places at the tail, so that a drawn body's Inputs and Outputs
    // number their pins in the order they were placed, through any number of saves.
    enum class ListEnd { Head, Tail };
    // A new instance of the type numbered n and named "X" followed by n, at sheet point (x, y),
    // added at the given end of the netlist; null (after the factory's or the loader's message)
    // when the type cannot be made. file is the body design of a sub-design instance, stored
    // the pin counts of its record when it is read from a design file. A number that does not
    // convert while a body is read throws ConversionError, and nothing is made.
    Component* CreateInstance(int x, int y, const std::string& type, int n, const std::string& file,
                              const std::optional<PinCounts>& stored = std::nullopt,
                              ListEnd at = ListEnd::Head);
    // A palette drop: the next free number, the sheet marked modified. A type that names no
    // kind gives the factory's message alone; a sub-design not made adds "New Instance cannot
    // be created.", or gives the conversion error alone when a number did not convert.
    Component* DropInstance(int x, int y, const std::string& type);
    // The smallest positive number that no instance bears, neither as its number nor in its
    // name ("X" followed by the number), so that an instance made with it has a name of its own.
    int NextInstanceNumber() const;
    // The sheet's next free name: the first of "X1", "X2", ... that no instance bears.
    std::string NextInstanceName() const;
    // The instance names of the sheet as a command that names many instances follows them:
    // whether a name is borne and the next free name, without a walk of the sheet for each.
    class InstanceNames {
    public:
        explicit InstanceNames(const SheetModel& sheet);
        bool Taken(const std::string& name) const;
        // What NextInstanceName gives while the sheet bears exactly the names added.
        std::string NextFree() const;
        void Add(const std::string& name);

    private:
        std::unordered_map<std::string, int> m_names;
        NumberSet m_numbers;
    };
    // The first instance (from the head) bearing the number; null when none does.
    Component* FindInstanceByNumber(int n) const;

    // ---- Wires
    // The user's click at (x, y), relative to the instance's picture: makes the instance
    // current and, with the left button in wire mode on a pin, chooses the first or second end
    // of a new wire. Returns the wire made by the second end, drawn in silver, or null.
    Wire* ImageMouseDown(Component* instance, int x, int y, bool leftButton, bool wireMode);
    // A click on the empty sheet abandons a wire whose first end is chosen.
    void FormClick();
    // Drops a wire whose first end is chosen (Escape, a mode change, a run); true when one was.
    bool AbandonWire();
    // Tests (x, y), relative to the current instance's picture, against its input pins and
    // then its output pins; a hit sets PinPoint and marks the pin used.
    bool HitPin(int x, int y);
    // The 1-based number of the first output pin of the instance hit by the sheet point; 0.
    int FindOutPinAt(std::int64_t x, std::int64_t y, const Component* instance) const;
    // The 1-based number of the first input pin hit by the sheet point that holds no wire; 0.
    int FindFreeInPinAt(std::int64_t x, std::int64_t y, const Component* instance) const;
    // A wire from one output pin to one free input pin of the two instances, whichever end is
    // the output; listed at both pins, labelled, added at the head of the netlist. Otherwise
    // "One end of wire is not near a pin." ("A wire runs from an output pin to an input pin."
    // when both ends lie at inputs or both at outputs; the pin's own message when the output
    // pin holds its 10 wires) and null.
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
    // The same for the wire ends alone, which a saved design keeps; the pieces and labels,
    // which only a window shows, are left as they are.
    bool AnchorWireEnds();
    // Everything that follows instances: the wires (the selection frames follow the flags).
    int Redraw();

    // ---- Selecting, moving and editing. Window points are the window's own; the scroll
    // positions (sx, sy) turn them into sheet points.
    // A press on an instance label makes the instance current; the left button in select mode
    // starts dragging it. True when a drag began.
    bool LabelMouseDown(Component* instance, bool leftButton, bool selectMode);
    // One drag step at (x, y) in label coordinates; true when the instance moved.
    bool DragInstance(int x, int y, bool selectMode);
    // Every mouse move over a label, dragging or not: a drag step, and the design is changed.
    bool LabelMouseMove(int x, int y, bool selectMode);
    // The left release in select mode ends the drag; true when it did.
    bool LabelMouseUp(bool leftButton, bool selectMode);
    // A double click on a label inverts the instance's selection in select mode.
    void LabelDblClick(Component* instance, bool selectMode);
    // The rubber band: a press on the empty sheet in select mode shows it at the point (true
    // when it did, so the window runs its dash timer), moves grow it, the release selects
    // what lies inside.
    bool FormMouseDown(int x, int y, bool selectMode);
    void FormMouseMove(int x, int y);
    void FormMouseUp(int sx, int sy);
    // The dash timer's tick: the band alternates dash-dot and dash.
    void Timer1Timer();
    // Selects every instance whose position, and every wire with an end, lies strictly inside
    // the band; nothing is unselected.
    void SelectInRectangle(int sx, int sy);
    // A double click on the empty sheet in wire mode abandons a started wire and the
    // selection; true when it did.
    bool FormDblClick(bool wireMode);
    bool SelectAll();
    bool UnselectAll();
    // A left click on a wire piece in select mode: the wire is selected and drawn red.
    void SelectWire(Wire* wire);
    // Whether the wire may take the typed name (its first line): not empty and borne by no
    // other wire of the sheet, since values are found by name. Otherwise says why; false.
    bool CheckWireName(const Wire* wire, const std::string& typed) const;
    // A new name typed for the wire; a name CheckWireName refuses changes nothing.
    bool RenameWire(Wire* wire, const std::string& name);
    // Replaces each selected instance by a new one of the type at its place, moving its wires
    // to the new instance; a type that cannot be made is reported once and replaces nothing. A
    // new instance of other pin counts is discarded with the sheets its making opened; a
    // number that does not convert ends the command there.
    bool ReplaceSelected(const std::string& type);
    // Deletes the selected wires, then the selected instances with every wire they hold.
    bool DeleteSelected();

    // ---- Sheet state
    std::shared_ptr<NetList> GetNetList() const { return Nets; }
    int GetWireCount() const { return WireCount; }
    int GetInstanceCount() const { return InstanceCount; }
    Workspace* GetWorkspace() const { return m_owner; }
    HostSheet& RunView() { return m_runView; }
    // Every edit: this sheet is modified and the workspace's designs are not saved.
    void MarkModified();
    // The sheet shows the body of a sub-design: its window is minimised, on this background.
    void ShowAsBody(Rgb background);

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

    // Label drag and rubber band.
    bool LabelDragActive = false;
    SheetPoint DragAnchor;
    SheetPoint PrevMousePoint;
    RubberBandShape RubberBand;
    bool RubberActive = false;
    bool DashPhase = true;

    // Sheets of the sub-designs loaded from this sheet, and whether this sheet is the body of
    // an instance on another sheet (it may not be closed then).
    std::vector<SheetModel*> SubSheets;
    bool UsedAsSubcomponent = false;
    // Sub-design instances whose body could not be loaded into this sheet.
    int FailedBodies = 0;
    // Given by the workspace: sheets made later bear higher numbers.
    std::uint64_t SheetNumber = 0;

    // How the window shows the sheet; it follows LookChanged.
    bool ShowsBody = false;
    Rgb Background = colours::White;
    std::function<void()> LookChanged;

private:
    // What one command deleted, so that every reference to it is cleared at the end.
    struct Deleted {
        std::unordered_set<const Component*> Instances;
        std::unordered_set<const Wire*> Wires;
        // The wires at each end, in list order, gathered once when the first instance goes.
        std::unordered_map<const Component*, std::vector<Wire*>> WiresAt;
        bool WiresGathered = false;
    };
    // The pin at each end gives the wire up; it leaves the netlist.
    void DeleteWire(Wire* wire, Deleted& deleted);
    // Its wires go first, through the wire path; then it leaves the netlist.
    void DeleteInstance(Component* instance, Deleted& deleted);
    // Clears the pin maps, the external inputs and this sheet's working pointers that refer to
    // anything deleted, on every open sheet.
    void ForgetDeleted(const Deleted& deleted);
    // A type that CreateInstance can make; otherwise its message, once.
    bool CanMake(const std::string& type) const;
    // Moves the wires of old onto the new instance of the same pin counts.
    void MoveWires(Component* old, Component* made);
    // Takes the instance (the wire) out of the netlist's list, keeping the numbers current.
    void Unlist(Component* instance);
    void Unlist(Wire* wire);
    // The instance numbers and the numbers in the instance names.
    NumberSet UsedInstanceNumbers() const;

    Workspace* m_owner;
    // Kept up by the creation and deletion above, so that reading wires and drawing them look
    // numbers up instead of walking the lists.
    mutable NumberIndex<Component, &Component::InstanceNumber> m_instanceNumbers;
    mutable NumberIndex<Wire, &Wire::WireNumber> m_wireNumbers;
    SheetRunView m_runView{*this};
};

} // namespace tnw
