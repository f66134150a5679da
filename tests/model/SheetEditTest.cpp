/*
 * Drives a sheet's editing handlers directly, with no window, and checks what they do to
 * instances, wires, selection and the saved flag. The usual path is CreateInstance, then Connect,
 * then a selection, then DeleteSelected or ReplaceSelected. Mouse handlers keep state in the sheet
 * between calls, so press, moves, click and release must come in the order a user would cause
 * them. Expected wire ends are instance position plus pin offset: (34, 36) for the output of a
 * Constant or "+", (4, 2) and (66, 2) for the inputs of "+", (34, 2) for an Output.
 */
#include "model/Component.h"
#include "model/DataBase.h"
#include "model/Factory.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/SheetFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tnw;
using test::TempDir;

namespace {

// Tells whether an item is still in the sheet's netlist. The cut and replace tests need this apart
// from the connection checks, because an item may lose its wires yet stay listed.
struct EditFixture : test::SheetFixture {
    bool Listed(const Component* c) const { return sheet.Nets->Components.Find(c) != nullptr; }
    bool Listed(const Wire* w) const { return sheet.Nets->Wires.Find(w) != nullptr; }
};

// ---- Pictures and places

struct PictureCase {
    const char* type;
    const char* library; // overrides the kind's library when set
    InstancePicture::List list;
    int outputs;
    int index;
    int height;
};

// A generic picture is chosen from the pin counts, a tall one from library and model name. In the
// cases here the generic index is the number of inputs when there are outputs, and one less when
// there are none: "+" with 2 inputs and 1 output gives 2, an Output with 1 input and no output
// gives 0.
TEST(SheetPictures, ChosenByLibraryThenByPins) {
    const PictureCase cases[] = {
        {"Constant", nullptr, InstancePicture::List::Generic, 1, 0, 40},
        {"+", nullptr, InstancePicture::List::Generic, 1, 2, 40},
        {"Output", nullptr, InstancePicture::List::Generic, 0, 0, 40},
    };
    for (const PictureCase& c : cases) {
        auto made = MakeComponent(c.type, "X1");
        made->ModelName = c.type;
        const InstancePicture p = ChoosePicture(*made);
        EXPECT_EQ(p.Source, c.list) << c.type;
        EXPECT_EQ(p.Outputs, c.outputs) << c.type;
        EXPECT_EQ(p.Index, c.index) << c.type;
        EXPECT_EQ(p.Width, 72) << c.type;
        EXPECT_EQ(p.Height, c.height) << c.type;
    }

    // The three libraries of tall pictures, by model name; a name not in its row gets none.
    struct Tall {
        const char* library;
        const char* model;
        InstancePicture::List list;
        int index;
    };
    const Tall tall[] = {
        {"Digital", "Mux", InstancePicture::List::Digital, 0},
        {"Digital", "Register", InstancePicture::List::Digital, 2},
        {"DSP", "IFFT", InstancePicture::List::DSP, 4},
        {"Analog", "FourQuad", InstancePicture::List::Analog, 5},
        {"Analog", "Mux", InstancePicture::List::None, -1},
    };
    for (const Tall& t : tall) {
        // A bare Component has 5 inputs and 10 outputs, which alone would rule out a picture, as
        // checked further down. Four of these rows still get one, so library and model name decide
        // before the pins are counted.
        Component c;
        c.LibraryName = t.library;
        c.ModelName = t.model;
        const InstancePicture p = ChoosePicture(c);
        EXPECT_EQ(p.Source, t.list) << t.model;
        EXPECT_EQ(p.Index, t.index) << t.model;
        if (t.list != InstancePicture::List::None) {
            EXPECT_EQ(p.Height, 80) << t.model;
        }
    }

    // More than five outputs: no picture; no pins at all: a plain box.
    Component many; // the base has 5 inputs and 10 outputs
    EXPECT_EQ(ChoosePicture(many).Source, InstancePicture::List::None);
    EXPECT_EQ(PictureIndex(0, 0), -1);
    EXPECT_EQ(PictureIndex(3, 0), 2);
    EXPECT_EQ(PictureIndex(3, 2), 3);
}

// Label and frame are placed from the picture's corner: the label is 5 right and 12 down, and the
// frame reaches 2 out on each side, so 72 x 40 becomes 76 x 44.
TEST_F(EditFixture, ControlsLieAroundTheInstancePosition) {
    Component* c = sheet.CreateInstance(300, 150, "Constant", 1, "");
    EXPECT_EQ(PictureBounds(*c), (SheetRect{300, 150, 72, 40}));
    EXPECT_EQ(LabelBounds(*c), (SheetRect{305, 162, 60, 14}));
    EXPECT_EQ(FrameBounds(*c), (SheetRect{298, 148, 76, 44}));
    EXPECT_EQ(LabelCaption(*c), "Constant");
    c->ModelName = "New";
    c->DisplayName = "comp";
    EXPECT_EQ(LabelCaption(*c), "comp");
}

// ---- Label drag

TEST_F(EditFixture, DragStepsFollowTheLabelPointAndIgnoreJumps) {
    Component* c = sheet.CreateInstance(100, 100, "Constant", 1, "");
    EXPECT_FALSE(sheet.LabelMouseDown(c, true, false)) << "no drag outside select mode";
    EXPECT_FALSE(sheet.LabelDragActive);
    EXPECT_TRUE(sheet.LabelMouseDown(c, true, true));
    EXPECT_EQ(sheet.DragAnchor, (SheetPoint{100, 100}));

    // The first step compares the label point with the sheet position: normally no move.
    EXPECT_FALSE(sheet.LabelMouseMove(31, 6, true));
    // The press stored the sheet position (100, 100), so this step measured 31 - 100 = -69 and 6 -
    // 100 = -94, beyond the 32 x 16 limit. Nothing moves, but the anchor is switched to the fixed
    // label point for the steps that follow.
    EXPECT_EQ(sheet.DragAnchor, SheetModel::kDragAnchor);
    // From then on label point (30, 5) stays under the mouse, one step at most 32 x 16.
    EXPECT_TRUE(sheet.LabelMouseMove(30 + 32, 5 + 16, true));
    EXPECT_EQ((SheetPoint{c->X, c->Y}), (SheetPoint{132, 116}));
    EXPECT_TRUE(sheet.LabelMouseMove(30 - 32, 5 - 16, true));
    EXPECT_EQ((SheetPoint{c->X, c->Y}), (SheetPoint{100, 100}));
    EXPECT_FALSE(sheet.LabelMouseMove(30 + 33, 5, true));
    EXPECT_FALSE(sheet.LabelMouseMove(30, 5 + 17, true));
    EXPECT_FALSE(sheet.LabelMouseMove(0, 5, true)) << "a zero coordinate moves nothing";
    EXPECT_EQ((SheetPoint{c->X, c->Y}), (SheetPoint{100, 100}));

    // The release ends the drag only with the left button in select mode.
    EXPECT_FALSE(sheet.LabelMouseUp(false, true));
    EXPECT_TRUE(sheet.LabelDragActive);
    EXPECT_TRUE(sheet.LabelMouseUp(true, true));
    EXPECT_FALSE(sheet.LabelDragActive);
    EXPECT_FALSE(sheet.LabelMouseMove(40, 5, true));
}

TEST_F(EditFixture, HoveringOverALabelMarksTheDesignChanged) {
    sheet.CreateInstance(0, 0, "Constant", 1, "");
    ws.Saved = true;
    sheet.Modified = false;
    // No press came before this move, so nothing is dragged, yet the handler still clears ws.Saved
    // and sets Modified. An instance need not move for the design to count as changed.
    sheet.LabelMouseMove(10, 10, true);
    EXPECT_FALSE(ws.Saved);
    EXPECT_TRUE(sheet.Modified);
}

TEST_F(EditFixture, WiresFollowADraggedInstanceAtTheRedraw) {
    Component* a = sheet.CreateInstance(100, 100, "Constant", 1, "");
    Component* out = sheet.CreateInstance(100, 300, "Output", 2, "");
    Wire* w = Connect(a, out);
    ASSERT_NE(w, nullptr);
    sheet.LabelMouseDown(a, true, true);
    // This first move just swaps the anchor, as the press left the sheet position in it; the next
    // one measures from (30, 5) and moves the instance by 20 and 10.
    sheet.LabelMouseMove(1, 1, true);
    sheet.LabelMouseMove(30 + 20, 5 + 10, true);
    EXPECT_EQ((SheetPoint{a->X, a->Y}), (SheetPoint{120, 110}));
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{134, 136})) << "wires wait for the redraw";
    sheet.LabelMouseUp(true, true);
    // The release redraws the wires: 120 + 34 = 154 and 110 + 36 = 146. Until then the wire keeps
    // the ends of the old place, so code that reads X1 or Y1 during a drag sees stale values.
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{154, 146}));
    EXPECT_EQ(w->TopSegment.Left, 154);
}

TEST_F(EditFixture, LabelDoubleClickInvertsTheSelection) {
    Component* c = sheet.CreateInstance(0, 0, "Constant", 1, "");
    sheet.LabelDblClick(c, true);
    EXPECT_TRUE(c->Selected);
    sheet.LabelDblClick(c, false);
    EXPECT_TRUE(c->Selected);
    sheet.LabelDblClick(c, true);
    EXPECT_FALSE(c->Selected);
}

// ---- Rubber band

TEST_F(EditFixture, ABandSelectsWhatLiesStrictlyInside) {
    // These three differ in X alone, so the result turns on the left and right edges. An instance
    // counts by its position, not its picture: the first one reaches to 50 + 72 = 122, past the
    // band's right edge at 110, and is selected all the same.
    Component* inside = sheet.CreateInstance(50, 50, "Constant", 1, "");
    Component* onLeft = sheet.CreateInstance(10, 50, "Constant", 2, "");
    Component* onRight = sheet.CreateInstance(110, 50, "Constant", 3, "");
    // The band starts 1 x 1 at the press and grows with each move: from (10, 10) to (110, 110).
    EXPECT_TRUE(sheet.FormMouseDown(10, 10, true));
    EXPECT_TRUE(sheet.RubberBand.Visible);
    EXPECT_EQ(sheet.RubberBand.Width, 1);
    sheet.FormMouseMove(60, 60);
    sheet.FormMouseMove(109, 109);
    // The size includes the pixel under the mouse: 109 - 10 + 1 = 100. The right edge is then 10 +
    // 100 = 110, and an instance exactly at 10 or 110 is on an edge and stays out.
    EXPECT_EQ(sheet.RubberBand, (RubberBandShape{10, 10, 100, 100, true, LineStyle::Dash}));
    sheet.FormMouseUp(0, 0);
    EXPECT_FALSE(sheet.RubberBand.Visible);
    EXPECT_FALSE(sheet.RubberActive);
    EXPECT_TRUE(inside->Selected);
    EXPECT_FALSE(onLeft->Selected);
    EXPECT_FALSE(onRight->Selected);

    // Up and to the left: a negative size encloses nothing.
    sheet.UnselectAll();
    sheet.FormMouseDown(200, 200, true);
    sheet.FormMouseMove(100, 100);
    sheet.FormMouseUp(0, 0);
    EXPECT_FALSE(inside->Selected);

    // Scroll positions turn the window band into sheet bounds: window 1..101 is sheet 41..141.
    sheet.FormMouseDown(1, 1, true);
    sheet.FormMouseMove(100, 100);
    // The scroll positions are handed over at the release, not at the press or the moves. Here 40
    // shifts the band in X, which brings in the instance at 110 and leaves the one at 10 outside.
    sheet.FormMouseUp(40, 0);
    EXPECT_TRUE(inside->Selected);
    EXPECT_TRUE(onRight->Selected);
    EXPECT_FALSE(onLeft->Selected);
}

TEST_F(EditFixture, ABandOfTheLeftButtonReplacesTheSelectionOthersAdd) {
    Component* a = sheet.CreateInstance(50, 50, "Constant", 1, "");
    Component* b = sheet.CreateInstance(300, 300, "Constant", 2, "");
    Component* out = sheet.CreateInstance(50, 200, "Output", 3, "");
    Wire* w = Connect(a, out); // ends at (84, 86) and (84, 202)
    b->Selected = true;

    // Left button: the click on the empty sheet comes before the release.
    sheet.FormMouseDown(20, 20, true);
    sheet.FormMouseMove(120, 120);
    // FormClick clears the old selection, so b is dropped before the release selects what the band
    // holds. Called after the release it would clear the band's own result.
    sheet.FormClick();
    sheet.FormMouseUp(0, 0);
    EXPECT_TRUE(a->Selected);
    EXPECT_TRUE(w->Selected) << "one end inside is enough";
    EXPECT_FALSE(b->Selected);
    EXPECT_FALSE(out->Selected);

    // Right button: no click, so the band adds.
    sheet.FormMouseDown(290, 290, true);
    sheet.FormMouseMove(400, 400);
    sheet.FormMouseUp(0, 0);
    EXPECT_TRUE(a->Selected);
    EXPECT_TRUE(b->Selected);
}

TEST_F(EditFixture, NoBandOutsideSelectModeAndTheDashAlternates) {
    Component* a = sheet.CreateInstance(50, 50, "Constant", 1, "");
    sheet.FormMouseDown(10, 10, true);
    sheet.FormMouseMove(100, 100);
    sheet.FormMouseUp(0, 0);
    ASSERT_TRUE(a->Selected);
    sheet.UnselectAll();
    // In wire mode there is no band, and a release does not select by the last one.
    EXPECT_FALSE(sheet.FormMouseDown(10, 10, false));
    // The old band's bounds would still enclose a, so the release must look at whether a band is
    // in progress, not at the shape left behind.
    sheet.FormMouseUp(0, 0);
    EXPECT_FALSE(a->Selected);

    EXPECT_TRUE(sheet.DashPhase);
    sheet.Timer1Timer();
    // The pen is picked by the phase before it flips: true gives Dash on the first tick, false
    // gives DashDot on the second.
    EXPECT_FALSE(sheet.DashPhase);
    EXPECT_EQ(sheet.RubberBand.Pen, LineStyle::Dash);
    sheet.Timer1Timer();
    EXPECT_EQ(sheet.RubberBand.Pen, LineStyle::DashDot);
}

TEST_F(EditFixture, DoubleClickOnTheEmptySheetAbandonsAStartedWire) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    a->Selected = true;
    EXPECT_FALSE(sheet.FormDblClick(true)) << "nothing started";
    sheet.ImageMouseDown(a, 34, 36, true, true);
    ASSERT_TRUE(sheet.WireStartChosen);
    // With a false argument the call leaves the started wire in place, which the next call shows
    // by still finding one to abandon. The return value says whether a wire was dropped.
    EXPECT_FALSE(sheet.FormDblClick(false));
    EXPECT_TRUE(sheet.FormDblClick(true));
    EXPECT_FALSE(sheet.WireStartChosen);
    EXPECT_FALSE(a->Selected);
}

TEST_F(EditFixture, SelectAllAndClearAndWireSelectionAndRename) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* out = sheet.CreateInstance(0, 100, "Output", 2, "");
    Wire* w = Connect(a, out);
    sheet.SelectAll();
    EXPECT_TRUE(a->Selected && out->Selected && w->Selected);
    EXPECT_EQ(w->TopSegment.PenColour, colours::Red);
    sheet.UnselectAll();
    EXPECT_FALSE(a->Selected || out->Selected || w->Selected);
    EXPECT_EQ(w->TopSegment.PenColour, w->Colour);

    sheet.SelectWire(w);
    EXPECT_TRUE(w->Selected);
    EXPECT_EQ(w->CenterSegment.PenColour, colours::Red);

    ws.Saved = true;
    sheet.RenameWire(w, "sum");
    EXPECT_EQ(w->GetName(), "sum");
    EXPECT_EQ(sheet.Nets->FindWire("sum"), w);
    EXPECT_FALSE(ws.Saved);

    // A name is one line: a pasted text gives its first line, and an empty one is refused.
    const struct {
        const char* typed;
        const char* kept;
    } names[] = {{"total\nof a and b", "total"},
                 {"first\r\nsecond", "first"},
                 {"\nafter a break", "first"},
                 {"  spaced\tname ", "  spaced\tname "}};
    // The rows build on each other: the refused name in the third row leaves "first" from the
    // second, so reordering the table changes what is expected. Tabs and blanks, also those at the
    // ends, are kept as typed.
    for (const auto& n : names) {
        sheet.RenameWire(w, n.typed);
        EXPECT_EQ(w->GetName(), n.kept) << n.typed;
    }
}

TEST_F(EditFixture, AWireNameIsNeitherEmptyNorAnotherWiresName) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    std::vector<Wire*> wires;
    for (int i = 0; i < 3; ++i)
        wires.push_back(Connect(a, sheet.CreateInstance(100 * i, 200, "Output", 2 + i, "")));
    // A design read from a file may hold a name twice; it keeps it.
    wires[2]->SetName("Wire2");
    const std::string taken = "error: Another wire on this sheet is already named Wire2.";
    const std::string empty = "error: A wire name cannot be empty.";
    // The rows run in order on the same three wires and accepted names stay. Wire 0 ends as
    // "wire2", allowed beside "Wire2" because case counts, and wire 1 becomes "Sum", after which
    // wire 2 alone is called "Wire2".
    const struct {
        int wire;
        const char* typed;
        bool taken;
        std::string error;
    } cases[] = {
        {0, "Wire2", false, taken},
        {0, "Wire2\nmore", false, taken},
        {0, "", false, empty},
        {0, "\r\nWire9", false, empty},
        // Its own name, though another bears it too.
        {1, "Wire2", true, ""},
        {0, "Wire1", true, ""},
        {0, "wire2", true, ""},
        {1, "Sum", true, ""},
        // The last one bearing it.
        {2, "Wire2", true, ""},
    };
    for (const auto& c : cases) {
        rec.Clear();
        ws.Saved = true;
        Wire* w = wires[c.wire];
        const std::string before = w->GetName();
        EXPECT_EQ(sheet.CheckWireName(w, c.typed), c.taken) << c.typed;
        EXPECT_EQ(sheet.RenameWire(w, c.typed), c.taken) << c.typed;
        // The name is checked twice per row, by CheckWireName and again inside RenameWire, and
        // both calls report, so a refused name gives the same message two times.
        const std::vector<std::string> errors =
            c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>(2, c.error);
        EXPECT_EQ(rec.Errors(), errors) << c.typed;
        if (!c.taken) {
            EXPECT_EQ(w->GetName(), before) << c.typed;
            EXPECT_TRUE(ws.Saved) << c.typed;
        }
    }
    EXPECT_EQ(wires[0]->GetName(), "wire2");
    EXPECT_EQ(sheet.Nets->FindWire("Sum"), wires[1]);
}

// ---- Cut

TEST_F(EditFixture, CutOfAWireClosesTheGapAtItsSourcePin) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    std::vector<Component*> outs;
    std::vector<Wire*> wires;
    for (int i = 0; i < 3; ++i) {
        outs.push_back(sheet.CreateInstance(100 * i, 200, "Output", 2 + i, ""));
        wires.push_back(Connect(a, outs.back()));
    }
    // The middle wire is cut because that opens a gap in the pin's list: the third wire moves from
    // slot 2 to slot 1 and slot 2 is cleared. Without the move, the first two slots would hold one
    // wire and a hole while the count says 2.
    wires[1]->Selected = true;
    ws.Saved = true;
    sheet.DeleteSelected();
    EXPECT_EQ(a->GetOutWireCount(0), 2);
    EXPECT_EQ(a->OutPins[0].Wires[0], wires[0]);
    EXPECT_EQ(a->OutPins[0].Wires[1], wires[2]);
    EXPECT_EQ(a->OutPins[0].Wires[2], nullptr);
    EXPECT_FALSE(outs[1]->IsInPinUsed(0));
    EXPECT_EQ(outs[1]->GetInWire(0), nullptr);
    EXPECT_EQ(sheet.WireCount, 2);
    EXPECT_FALSE(Listed(wires[1]));
    EXPECT_EQ(sheet.InstanceCount, 4);
    EXPECT_FALSE(ws.Saved);
    // The freed input takes a new wire.
    EXPECT_NE(Connect(a, outs[1]), nullptr);
}

TEST_F(EditFixture, CutOfAnInstanceTakesItsWiresAndEveryReference) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* b = sheet.CreateInstance(200, 0, "Constant", 2, "");
    Component* adder = sheet.CreateInstance(100, 200, "+", 3, "");
    Component* out = sheet.CreateInstance(100, 400, "Output", 4, "");
    Wire* in1 = Connect(a, adder, 0);
    Wire* in2 = Connect(b, adder, 1);
    Wire* sum = Connect(adder, out);
    ASSERT_TRUE(in1 && in2 && sum);
    // CurrentInstance, NewInstance and the started wire are references to an instance that the
    // sheet keeps between calls. They are pointed at the adder here so that the cut has to clear
    // them; otherwise the next click would work on a deleted instance.
    sheet.CurrentInstance = adder;
    sheet.NewInstance = adder;
    // A wire begun at the adder.
    sheet.ImageMouseDown(adder, 34, 36, true, true);
    ASSERT_TRUE(sheet.WireStartChosen);

    adder->Selected = true;
    sheet.DeleteSelected();
    EXPECT_FALSE(Listed(adder));
    EXPECT_EQ(sheet.InstanceCount, 3);
    EXPECT_EQ(sheet.WireCount, 0);
    // The wires were not selected themselves; they go because their instance goes. The test still
    // reads them after the cut, so deleting must unlink a wire and clear its ends without freeing
    // it at once.
    for (Wire* w : {in1, in2, sum}) {
        EXPECT_FALSE(Listed(w));
        EXPECT_EQ(w->Source, nullptr);
        EXPECT_EQ(w->Dest, nullptr);
    }
    // The pins at the other ends gave them up.
    EXPECT_EQ(a->GetOutWireCount(0), 0);
    EXPECT_EQ(b->GetOutWireCount(0), 0);
    EXPECT_EQ(out->GetInWire(0), nullptr);
    EXPECT_FALSE(out->IsInPinUsed(0));
    EXPECT_EQ(sheet.CurrentInstance, nullptr);
    EXPECT_EQ(sheet.NewInstance, nullptr);
    EXPECT_EQ(sheet.NewWire, nullptr);
    EXPECT_EQ(sheet.WireStartInstance, nullptr);
    EXPECT_FALSE(sheet.WireStartChosen) << "the started wire is abandoned";
    // The next click starts a new wire instead of ending one at the deleted adder.
    EXPECT_EQ(sheet.ImageMouseDown(out, 34, 2, true, true), nullptr);
    EXPECT_TRUE(sheet.WireStartChosen);
    EXPECT_EQ(sheet.WireStartInstance, out);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(EditFixture, CutClearsTheBindingsOfSubDesigns) {
    // A body sheet with an inner Input that a container on this sheet maps to its input pin 1.
    SheetModel& body = *ws.CreateSheet("X2");
    Component* inner = body.CreateInstance(0, 0, "Input", 1, "");
    Component* innerOut = body.CreateInstance(0, 100, "Output", 2, "");
    // Takes the place of the loader that builds a sub-design. It maps pin index 0 of a "+" to the
    // inner Input and Output and records the body under its parent, so a container on one sheet
    // refers to instances on another.
    ws.MakeSubDesign = [&](SheetModel& parent, const std::string&, const std::string& name,
                           const std::string&, const std::optional<PinCounts>&) {
        auto c = MakeComponent("+", name);
        c->MapInputPin(inner, 0);
        c->MapOutputPin(innerOut, 0);
        parent.SubSheets.push_back(&body);
        body.UsedAsSubcomponent = true;
        return c;
    };
    Component* source = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* user = sheet.CreateInstance(0, 100, "User", 2, "body.tnw");
    ASSERT_NE(user, nullptr);
    Wire* w = Connect(source, user, 0);
    ASSERT_EQ(inner->GetExternalInput(0), w);

    // The wire cut: the inner Input no longer takes it.
    w->Selected = true;
    sheet.DeleteSelected();
    EXPECT_EQ(inner->GetExternalInput(0), nullptr);

    // The inner Input and Output cut on the body sheet: the container's maps let them go.
    inner->Selected = true;
    innerOut->Selected = true;
    // The cut happens on the body sheet while the container stands on the other one, so clearing
    // the maps has to cross sheets. Left in place, they would lead a later Connect at the
    // container to instances already cut.
    body.DeleteSelected();
    EXPECT_EQ(user->GetInputMap(0), nullptr);
    EXPECT_EQ(user->GetOutputMap(0), nullptr);
    EXPECT_EQ(body.InstanceCount, 0);
}

// ---- Replace

TEST_F(EditFixture, ReplaceMovesTheWiresAndTheirInstanceNumbers) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* b = sheet.CreateInstance(200, 0, "Constant", 2, "");
    Component* adder = sheet.CreateInstance(100, 200, "+", 3, "");
    Component* out1 = sheet.CreateInstance(0, 400, "Output", 4, "");
    Component* out2 = sheet.CreateInstance(200, 400, "Output", 5, "");
    Wire* in1 = Connect(a, adder, 0);
    Wire* in2 = Connect(b, adder, 1);
    Wire* s1 = Connect(adder, out1);
    Wire* s2 = Connect(adder, out2);
    // The old instance's pins lie elsewhere than the new kind declares (kinds differ in their
    // pin places); the wires must end at the new instance's own pins.
    adder->SetInPinPosition(1, 60, 4);
    adder->SetOutPinPosition(0, 30, 38);
    // Moves the wire ends to the changed pins before the replace: 100 + 60 = 160. The 166 found
    // afterwards then proves that the ends were worked out afresh from the new instance's pins.
    sheet.RedrawWires();
    ASSERT_EQ(in2->X2, 160);

    adder->Selected = true;
    ws.Saved = true;
    sheet.ReplaceSelected("*");
    EXPECT_FALSE(Listed(adder));
    // The old instance still holds number 3 when the new one is made, so with 1 to 5 taken the
    // lowest free number is 6. The instance numbers stored in the wires must follow it, as well as
    // their pointers.
    Component* made = sheet.FindInstanceByNumber(6);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ModelName, "*");
    EXPECT_EQ((SheetPoint{made->X, made->Y}), (SheetPoint{100, 200}));
    EXPECT_EQ(sheet.InstanceCount, 5);
    EXPECT_EQ(sheet.WireCount, 4);
    EXPECT_FALSE(ws.Saved);

    EXPECT_EQ(in1->Dest, made);
    EXPECT_EQ(in2->Dest, made);
    EXPECT_EQ(in1->DestInstance, 6);
    EXPECT_EQ(in2->DestInstance, 6);
    EXPECT_EQ(s1->Source, made);
    EXPECT_EQ(s2->SourceInstance, 6);
    EXPECT_EQ(made->GetInWire(1), in2);
    EXPECT_EQ(made->GetOutWireCount(0), 2);
    EXPECT_EQ(made->OutPins[0].Wires[1], s2);
    EXPECT_EQ(made->GetInPinName(0), in1->GetName());
    EXPECT_EQ(made->GetOutPinName(0), s2->GetName());
    // Its own pin places, and the wires re-anchored to them.
    EXPECT_EQ(made->GetInPinPosition(1), (SheetPoint{66, 2}));
    EXPECT_EQ(made->GetOutPinPosition(0), (SheetPoint{34, 36}));
    EXPECT_EQ((SheetPoint{in2->X2, in2->Y2}), (SheetPoint{166, 202}));
    EXPECT_EQ((SheetPoint{s1->X1, s1->Y1}), (SheetPoint{134, 236}));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(EditFixture, AReplacedDesignReopensWithTheSameConnections) {
    TempDir dir;
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* b = sheet.CreateInstance(200, 0, "Constant", 2, "");
    Component* adder = sheet.CreateInstance(100, 200, "+", 3, "");
    Component* out = sheet.CreateInstance(100, 400, "Output", 4, "");
    Connect(a, adder, 0);
    Connect(b, adder, 1);
    Connect(adder, out);
    adder->Selected = true;
    sheet.ReplaceSelected("-");

    const std::string path = dir.File("replaced.tnw");
    ASSERT_TRUE(DataBase().Write(*sheet.Nets, path));
    SheetModel& again = *ws.NewSheet(path);
    ASSERT_TRUE(DataBase().Read(path, again));
    // The message is built only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
    ASSERT_EQ(again.WireCount, 3);
    // Wires are compared as text, by name, instance names and pins, because the reopened sheet has
    // objects of its own. Sorting takes the list order out of the comparison.
    const auto describe = [](SheetModel& s) {
        std::vector<std::string> out;
        for (Wire* w : s.Nets->Wires)
            out.push_back(w->GetName() + " " + w->Source->InstanceName + ":" +
                          std::to_string(w->SourcePin) + "->" + w->Dest->InstanceName + ":" +
                          std::to_string(w->DestPin));
        return out;
    };
    std::vector<std::string> before = describe(sheet);
    std::vector<std::string> after = describe(again);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(again.FindInstanceByNumber(5)->ModelName, "-");
}

// Each new instance takes the lowest number free at its turn, the numbers of those replaced
// before it included.
TEST_F(EditFixture, ReplacingSeveralNumbersEachAtItsTurn) {
    for (int n = 1; n <= 4; ++n)
        sheet.CreateInstance(100 * n, 0, "Constant", n, "")->Selected = true;
    Connect(sheet.FindInstanceByNumber(2), sheet.CreateInstance(0, 200, "Output", 9, ""));
    // The list runs 9, 4, 3, 2, 1. Instance 4 goes first and its replacement takes 5; that frees 4
    // for the replacement of 3, then 3 for that of 2 and 2 for that of 1. The number 1 is left
    // free at the end.
    sheet.ReplaceSelected("Input");
    std::vector<int> numbers;
    for (Component* c : sheet.Nets->Components)
        numbers.push_back(c->InstanceNumber);
    // The new instances join the tail in turn, as any instance the user places.
    EXPECT_EQ(numbers, (std::vector<int>{9, 5, 4, 3, 2}));
    EXPECT_EQ(sheet.NextInstanceNumber(), 1);
    EXPECT_EQ(sheet.FindInstanceByNumber(1), nullptr);
    EXPECT_EQ(sheet.FindInstanceByNumber(3)->ModelName, "Input");
    // The wire began at instance 2, whose replacement bears number 3; matching old and new by
    // number would pick the wrong one.
    EXPECT_EQ(sheet.Nets->Wires.Head->Item->Source, sheet.FindInstanceByNumber(3));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(EditFixture, ReplaceKeepsWhatItCannotReplace) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* out = sheet.CreateInstance(0, 200, "Output", 2, "");
    Wire* w = Connect(a, out);
    Component* adder = sheet.CreateInstance(300, 0, "+", 3, "");
    a->Selected = true;
    adder->Selected = true;

    // A type the factory does not make: its message once, nothing replaced.
    sheet.ReplaceSelected("cosh");
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: This component does not exist."});
    EXPECT_TRUE(Listed(a) && Listed(adder));
    EXPECT_EQ(sheet.InstanceCount, 3);
    EXPECT_TRUE(a->Selected);

    // "Input" has the pins of a Constant but not those of "+".
    rec.Clear();
    sheet.ReplaceSelected("Input");
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{
                  "error: Can not replace. Number of inputs and outputs do not match."});
    EXPECT_FALSE(Listed(a));
    EXPECT_EQ(w->Source->ModelName, "Input");
    EXPECT_TRUE(Listed(adder));
    EXPECT_FALSE(adder->Selected);
    EXPECT_EQ(sheet.InstanceCount, 3);
    // The Constant's old number 1 is free again. Its replacement has 4, the lowest number free
    // while 1, 2 and 3 were in use; a mismatched instance left in the list would have held a
    // number too.
    EXPECT_EQ(sheet.NextInstanceNumber(), 1) << "the mismatched new instance left no trace";
    EXPECT_EQ(sheet.NewInstance, sheet.FindInstanceByNumber(4));

    // Nothing selected: nothing asked, nothing said.
    rec.Clear();
    sheet.ReplaceSelected("Nonsense");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(EditFixture, ReplacingAContainerHandsItsWiresToTheNewBody) {
    // Owns the inner Inputs, since MapInputPin is handed a raw pointer. The elements are
    // unique_ptr, so growing the vector does not move the components that earlier containers point
    // to.
    std::vector<std::unique_ptr<Component>> inners;
    ws.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                           const std::string&, const std::optional<PinCounts>&) {
        inners.push_back(MakeComponent("Input", "X1"));
        auto c = MakeComponent("+", name);
        c->MapInputPin(inners.back().get(), 0);
        return c;
    };
    Component* source = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* user = sheet.CreateInstance(0, 100, "User", 2, "a.tnw");
    Wire* w = Connect(source, user, 0);
    ASSERT_EQ(inners[0]->GetExternalInput(0), w);
    user->Selected = true;
    sheet.ReplaceSelected("User");
    ASSERT_EQ(inners.size(), 2u);
    EXPECT_EQ(inners[0]->GetExternalInput(0), nullptr);
    EXPECT_EQ(inners[1]->GetExternalInput(0), w);
}

} // namespace
