/*
 * Covers how a sheet numbers instances, finds pins and draws wires, and how a workspace opens and
 * closes sheets. A wire is made either by two ImageMouseDown calls, with points relative to the
 * clicked picture and the start kept in the sheet between them, or by one CreateWire call with
 * sheet points. Pins count from 1 in SourcePin, DestPin and the result of FindOutPinAt, where 0
 * means none, but from 0 in GetInWire and OutPins. A refused wire or instance is reported through
 * rec and must leave counts and lists as they were.
 */
#include "model/Sheet.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/RecordingReporter.h"
#include "support/SheetFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace tnw;
using test::RecordingReporter;
using test::SheetFixture;

namespace {

constexpr const char* kNotNear = "error: One end of wire is not near a pin.";
constexpr const char* kOutToIn = "error: A wire runs from an output pin to an input pin.";

TEST_F(SheetFixture, InstancesAreNamedByNumberAndListedNewestFirst) {
    Component* a = sheet.CreateInstance(100, 50, "Constant", 7, "");
    Component* b = sheet.CreateInstance(10, 20, "+", 2, "");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->InstanceName, "X7");
    EXPECT_EQ(a->InstanceNumber, 7);
    EXPECT_EQ(a->ModelName, "Constant");
    EXPECT_EQ(a->X, 100);
    EXPECT_EQ(a->Y, 50);
    EXPECT_EQ(sheet.Nets->Components.Get(0), b);
    EXPECT_EQ(sheet.Nets->Components.Get(1), a);
    EXPECT_EQ(sheet.InstanceCount, 2);
    EXPECT_EQ(sheet.NewInstance, b);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(SheetFixture, ATypeThatCannotBeMadeLeavesNothing) {
    EXPECT_EQ(sheet.CreateInstance(0, 0, "sine", 1, ""), nullptr);
    // Sub-design types need the loader; without one they are refused too.
    EXPECT_EQ(sheet.CreateInstance(0, 0, "User", 2, "body.tnw"), nullptr);
    // The two refusals have different messages: an unknown type fails in the factory, while "User"
    // fails because ws.MakeSubDesign is not set. Neither may raise the count or leave an entry in
    // the list.
    EXPECT_EQ(sheet.InstanceCount, 0);
    EXPECT_TRUE(sheet.Nets->Components.IsEmpty());
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{"error: This component does not exist.",
                                                      "error: Instance cannot be created."}));
}

TEST_F(SheetFixture, DropsTakeTheLowestFreeNumberAndMarkTheSheetModified) {
    for (int n : {1, 2, 4})
        sheet.CreateInstance(0, 0, "Constant", n, "");
    ws.Saved = true;
    Component* c = sheet.DropInstance(0, 0, "Output");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->InstanceName, "X3");
    EXPECT_TRUE(sheet.Modified);
    EXPECT_FALSE(ws.Saved);
    sheet.Nets->RemoveComponent(sheet.FindInstanceByNumber(1));
    EXPECT_EQ(sheet.DropInstance(0, 0, "Output")->InstanceNumber, 1);
    EXPECT_EQ(sheet.NextInstanceNumber(), 5);
    // A name read from a file that does not follow its number is not given again.
    sheet.FindInstanceByNumber(4)->InstanceName = "X5";
    sheet.FindInstanceByNumber(2)->InstanceName = "X05";
    EXPECT_EQ(sheet.DropInstance(0, 0, "Output")->InstanceName, "X6");
    // The two searches differ. A drop needs a free number whose name is free as well: 1 to 4 are
    // in use and 5 is skipped because "X5" exists, so it becomes "X6". NextInstanceName looks at
    // names alone, and "X2" is free because instance 2 is now called "X05".
    EXPECT_EQ(sheet.NextInstanceName(), "X2");

    rec.Clear();
    EXPECT_EQ(sheet.DropInstance(0, 0, "Algebra"), nullptr);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: This component does not exist."});
}

TEST_F(SheetFixture, PinHitToleranceIsEightPixels) {
    Component* c = sheet.CreateInstance(0, 0, "+", 1, "");
    sheet.CurrentInstance = c;
    // A distance of 8 in both directions is still a hit, 9 in one is not. The hit snaps PinPoint
    // to the pin itself and marks the pin as used, so HitPin is more than a question.
    EXPECT_TRUE(sheet.HitPin(4 + 8, 2 + 8));
    EXPECT_EQ(sheet.PinPoint, (SheetPoint{4, 2}));
    EXPECT_TRUE(c->IsInPinUsed(0));
    EXPECT_FALSE(sheet.HitPin(4 + 9, 2));
    EXPECT_FALSE(sheet.HitPin(66, 2 - 9));
    EXPECT_TRUE(sheet.HitPin(34 - 8, 36 - 8));
    EXPECT_EQ(sheet.PinPoint, (SheetPoint{34, 36}));
    EXPECT_TRUE(c->IsOutPinUsed(0));
    // Far out coordinates are compared without overflow.
    EXPECT_FALSE(sheet.HitPin(INT_MIN, INT_MAX));
    c->X = INT_MAX;
    c->Y = INT_MIN;
    // INT_MAX + 34 does not fit an int, so the sum is made in 64 bits before the call. The search
    // must add position and pin offset without wrapping to return pin 1; the point at the other
    // extreme gives 0.
    EXPECT_EQ(sheet.FindOutPinAt(std::int64_t{INT_MAX} + 34, std::int64_t{INT_MIN} + 36, c), 1);
    EXPECT_EQ(sheet.FindOutPinAt(INT_MIN, INT_MAX, c), 0);
}

TEST_F(SheetFixture, TwoClicksDrawAWireFromTheOutputWhicheverComesFirst) {
    Component* adder = sheet.CreateInstance(100, 200, "+", 1, "");
    Component* source = sheet.CreateInstance(0, 0, "Constant", 2, "");
    // Wires 1, 2 and 4 are put in the netlist just to take their numbers, so the new one gets 3.
    // AdoptWire does not raise sheet.WireCount, which is why it is 1 further down with four wires
    // listed.
    for (int n : {1, 2, 4}) {
        Wire* w = sheet.Nets->AdoptWire(std::make_unique<Wire>(1, 1, true, true, false));
        w->WireNumber = n;
    }
    ws.Saved = true;
    EXPECT_EQ(sheet.ImageMouseDown(adder, 66, 2, true, true), nullptr); // input pin 2 first
    EXPECT_TRUE(sheet.WireStartChosen);
    // The click at (30, 40) lies within 8 of the output at (34, 36). Since the first click was on
    // an input, the ends are swapped: the wire runs from this instance to the adder, and its ends
    // sit on the pins, not on the clicked points.
    Wire* w = sheet.ImageMouseDown(source, 30, 40, true, true);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(sheet.WireStartChosen);
    EXPECT_EQ(w->Source, source);
    EXPECT_EQ(w->Dest, adder);
    EXPECT_EQ(w->SourcePin, 1);
    EXPECT_EQ(w->DestPin, 2);
    EXPECT_EQ(w->SourceInstance, 2);
    EXPECT_EQ(w->DestInstance, 1);
    EXPECT_EQ(w->WireNumber, 3);
    EXPECT_EQ(w->GetName(), "Wire3");
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{34, 36}));
    EXPECT_EQ((SheetPoint{w->X2, w->Y2}), (SheetPoint{166, 202}));
    EXPECT_EQ(w->Rows, 2);
    EXPECT_EQ(w->Cols, 2);
    EXPECT_EQ(source->GetOutWireCount(0), 1);
    EXPECT_EQ(source->OutPins[0].Wires[0], w);
    EXPECT_EQ(adder->GetInWire(1), w);
    EXPECT_EQ(w->TopSegment.PenColour, colours::Silver);
    EXPECT_EQ(sheet.WireCount, 1);
    EXPECT_EQ(sheet.Nets->Wires.Get(0), w);
    EXPECT_FALSE(ws.Saved);

    // A click beside every pin, a right click or select mode draws nothing but still edits.
    ws.Saved = true;
    // Point (20, 20) misses the output at (34, 36) by 14 and 16 and input 1 at (4, 2) by 16 and
    // 18. These calls make the adder the current instance and clear ws.Saved, though no wire
    // starts.
    EXPECT_EQ(sheet.ImageMouseDown(adder, 20, 20, true, true), nullptr);
    EXPECT_EQ(sheet.ImageMouseDown(adder, 4, 2, false, true), nullptr);
    EXPECT_EQ(sheet.ImageMouseDown(adder, 4, 2, true, false), nullptr);
    EXPECT_FALSE(sheet.WireStartChosen);
    EXPECT_EQ(sheet.CurrentInstance, adder);
    EXPECT_FALSE(ws.Saved);

    // A click on the empty sheet abandons a started wire.
    sheet.ImageMouseDown(source, 34, 36, true, true);
    sheet.FormClick();
    EXPECT_EQ(sheet.ImageMouseDown(adder, 4, 2, true, true), nullptr);
    EXPECT_TRUE(sheet.WireStartChosen);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(SheetFixture, AWireJoinsOneOutputToOneFreeInputOrIsRefused) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* b = sheet.CreateInstance(0, 100, "Constant", 2, "");
    Component* adder = sheet.CreateInstance(200, 0, "+", 3, "");
    // Two outputs, two inputs, an end beside every pin: no wire, nothing counted.
    EXPECT_EQ(sheet.CreateWire(34, 36, 34, 136, a, b, "W", 1), nullptr);
    EXPECT_EQ(sheet.CreateWire(204, 2, 266, 2, adder, adder, "W", 1), nullptr);
    EXPECT_EQ(sheet.CreateWire(34, 36, 500, 500, a, adder, "W", 1), nullptr);
    EXPECT_EQ(sheet.CreateWire(34, 36, 204, 2, nullptr, adder, "W", 1), nullptr);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{kOutToIn, kOutToIn, kNotNear, kNotNear}));
    EXPECT_EQ(a->GetOutWireCount(0), 0);
    EXPECT_EQ(sheet.WireCount, 0);
    EXPECT_TRUE(sheet.Nets->Wires.IsEmpty());

    // An input pin takes one wire.
    rec.Clear();
    ASSERT_NE(Connect(a, adder, 0), nullptr);
    // The pin search passes over an input that already has a wire, so the message is that no pin
    // is near, not that the pin is taken. The output of b must not count the refused wire.
    EXPECT_EQ(Connect(b, adder, 0), nullptr);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{kNotNear});
    EXPECT_EQ(b->GetOutWireCount(0), 0);
    EXPECT_EQ(sheet.WireCount, 1);
}

TEST_F(SheetFixture, AnOutputPinTakesNoEleventhWire) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    std::vector<Component*> sinks;
    for (int i = 0; i < 11; ++i)
        sinks.push_back(sheet.CreateInstance(100 * i, 300, "Output", 2 + i, ""));
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(Connect(a, sinks[i]), nullptr);
    EXPECT_EQ(Connect(a, sinks[10]), nullptr);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Maximum number of output wires reached."});
    EXPECT_EQ(a->GetOutWireCount(0), 10);
    EXPECT_EQ(sinks[10]->GetInWire(0), nullptr);
    EXPECT_EQ(sheet.WireCount, 10);
    EXPECT_EQ(sheet.Nets->Wires.Count(), 10);
}

TEST_F(SheetFixture, ABegunWireIsDroppedAndTheNextPinBeginsAnother) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* adder = sheet.CreateInstance(200, 0, "+", 2, "");
    EXPECT_FALSE(sheet.AbandonWire()) << "nothing begun";
    sheet.ImageMouseDown(a, 34, 36, true, true);
    ASSERT_TRUE(sheet.WireStartChosen);
    EXPECT_EQ((sheet.WireStartPoint), (SheetPoint{34, 36}));
    EXPECT_TRUE(sheet.AbandonWire());
    EXPECT_FALSE(sheet.WireStartChosen);
    EXPECT_EQ(sheet.WireStartInstance, nullptr);
    // The input pin clicked next begins a wire of its own instead of ending the dropped one.
    EXPECT_EQ(sheet.ImageMouseDown(adder, 4, 2, true, true), nullptr);
    EXPECT_TRUE(sheet.WireStartChosen);
    EXPECT_EQ(sheet.WireStartInstance, adder);
    EXPECT_EQ(sheet.WireCount, 0);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(SheetFixture, AWireBetweenTwoInputsOrTwoOutputsSaysWhichWayWiresRun) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* b = sheet.CreateInstance(0, 100, "Constant", 2, "");
    Component* adder = sheet.CreateInstance(200, 0, "+", 3, "");
    Component* out = sheet.CreateInstance(200, 200, "Output", 4, "");
    const struct {
        Component* first;
        SheetPoint at;
        Component* second;
        SheetPoint to;
    } clicks[] = {{adder, {4, 2}, out, {34, 2}}, {a, {34, 36}, b, {34, 36}}};
    for (const auto& c : clicks) {
        rec.Clear();
        sheet.ImageMouseDown(c.first, c.at.X, c.at.Y, true, true);
        // The refused second click must also end the begun wire. Otherwise the first click of the
        // next row would try to finish it, and that row's result would come out differently.
        EXPECT_EQ(sheet.ImageMouseDown(c.second, c.to.X, c.to.Y, true, true), nullptr);
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{kOutToIn}) << c.first->InstanceName;
    }
    EXPECT_EQ(sheet.WireCount, 0);
}

TEST_F(SheetFixture, AWireBackToItsOwnInstanceGoesAroundItAndCanBeCut) {
    Component* adder = sheet.CreateInstance(100, 200, "+", 1, "");
    sheet.ImageMouseDown(adder, 34, 36, true, true);
    Wire* w = sheet.ImageMouseDown(adder, 4, 2, true, true);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Source, adder);
    EXPECT_EQ(w->Dest, adder);
    // Down from the output, right past the picture (100, 200, 72 x 40), up its side, left
    // above it and down into input 1; the label above the upper piece.
    const SheetRect expected[] = {{134, 238, 2, 12},
                                  {104, 190, 2, 12},
                                  {134, 250, 50, 2},
                                  {182, 190, 2, 60},
                                  {104, 190, 78, 2}};
    // The expected places keep 10 clear of the picture: its bottom at 240 gives 250, its right
    // side at 172 gives 182, its top at 200 gives 190. The level piece below runs from 134 to 184
    // so that it covers the 2 wide upright at 182, hence its width of 50.
    const auto pieces = w->Pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const WireSegment& s = *pieces[i];
        EXPECT_EQ((SheetRect{s.Left, s.Top, s.Width, s.Height}), expected[i]) << i;
        EXPECT_EQ(s.PenColour, colours::Silver) << i;
    }
    EXPECT_EQ(w->LabelPlace.Left, 106);
    EXPECT_EQ(w->LabelPlace.Top, 174);

    // It follows its instance, and a wire to another instance needs no detour.
    adder->X += 40;
    sheet.RedrawWires();
    EXPECT_EQ(w->DetourSegments[0].Left, 222);
    Component* out = sheet.CreateInstance(100, 400, "Output", 2, "");
    Wire* plain = Connect(adder, out);
    ASSERT_NE(plain, nullptr);
    for (const WireSegment& s : plain->DetourSegments)
        EXPECT_EQ(s.Width + s.Height, 0);

    sheet.SelectWire(w);
    EXPECT_EQ(w->DetourSegments[1].PenColour, colours::Red);
    sheet.DeleteSelected();
    EXPECT_EQ(sheet.WireCount, 1);
    EXPECT_EQ(adder->GetInWire(0), nullptr);
    EXPECT_EQ(adder->GetOutWireCount(0), 1);
    EXPECT_TRUE(rec.Errors().empty());
}

// One row of the routing table. In it top is the upright at the source, centre the upright at the
// destination and bottom the level piece that joins them, whichever end lies higher; the label
// goes beside the centre piece.
struct Route {
    int x1, y1, x2, y2;
    WireSegment top, centre, bottom;
    int labelLeft, labelTop;
};

TEST(SheetRouting, ThreePiecesAndTheLabel) {
    const Route routes[] = {
        {100, 50, 200, 150, {100, 52, 2, 50}, {200, 100, 2, 50}, {100, 100, 100, 2}, 202, 100},
        {100, 50, 40, 150, {100, 52, 2, 50}, {40, 100, 2, 50}, {42, 100, 60, 2}, 42, 100},
        {100, 50, 100, 150, {100, 52, 2, 50}, {100, 100, 2, 50}, {100, 100, 0, 2}, 102, 100},
        // Upward: up half from the source, across, up the rest; the pieces meet.
        {100, 151, 200, 50, {100, 101, 2, 50}, {200, 50, 2, 51}, {100, 101, 100, 2}, 202, 50},
        // Far out coordinates are laid out in 64 bits and clamped where stored.
        {INT_MIN,
         INT_MIN,
         INT_MAX,
         INT_MAX,
         {INT_MIN, INT_MIN + 2, 2, INT_MAX},
         {INT_MAX, 0, 2, INT_MAX},
         {INT_MIN, -1, INT_MAX, 2},
         INT_MAX,
         0},
    };
    SheetModel sheet;
    // From (100, 50) to (200, 150) half the height is 50: the source piece starts at 52, 2 below
    // the pin, the level one lies at 100, and the label stands 2 right of the destination at 202.
    // Upward from 151 to 50 the height 101 halves to 50, and the other upright takes the remaining
    // 51, so they meet at 101.
    for (const Route& r : routes) {
        Wire w(1, 1, true, true, false);
        sheet.DrawWire(&w, r.x1, r.y1, r.x2, r.y2, colours::Red);
        sheet.DrawWireLabel(r.x1, r.y1, r.x2, r.y2, &w, colours::Red);
        const auto same = [](const WireSegment& a, const WireSegment& b) {
            return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
        };
        EXPECT_TRUE(same(w.TopSegment, r.top))
            << r.x1 << "," << r.y1 << " -> " << r.x2 << "," << r.y2;
        EXPECT_TRUE(same(w.CenterSegment, r.centre)) << r.x2;
        EXPECT_TRUE(same(w.BottomSegment, r.bottom)) << r.x2;
        EXPECT_EQ(w.LabelPlace.Left, r.labelLeft);
        EXPECT_EQ(w.LabelPlace.Top, r.labelTop);
        EXPECT_EQ(w.BottomSegment.PenColour, colours::Red);
        EXPECT_EQ(w.LabelPlace.Background, colours::Red);
    }
}

TEST_F(SheetFixture, RedrawReanchorsWiresToMovedInstances) {
    Component* a = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* out = sheet.CreateInstance(100, 200, "Output", 2, "");
    Component* out2 = sheet.CreateInstance(300, 200, "Output", 3, "");
    Wire* w = Connect(a, out);
    Wire* selected = Connect(a, out2);
    selected->Selected = true;
    a->X = 50;
    a->Y = 60;
    // The pin would now be at INT_MAX + 34, which is clamped to INT_MAX when stored. Setting X or
    // Y moves no wire by itself; RedrawWires works the ends out from the instances, 50 + 34 = 84
    // and 60 + 36 = 96, and draws the selected wire red.
    out->X = INT_MAX;
    sheet.RedrawWires();
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{84, 96}));
    EXPECT_EQ((SheetPoint{w->X2, w->Y2}), (SheetPoint{INT_MAX, 202}));
    EXPECT_EQ(w->TopSegment.PenColour, w->Colour);
    EXPECT_EQ(selected->TopSegment.PenColour, colours::Red);
    EXPECT_EQ(selected->LabelPlace.Background, colours::Red);
}

TEST_F(SheetFixture, AWireIntoASubDesignReachesTheMappedInnerInput) {
    // A stand-in loader: every container maps its input pin 2 to one inner Input.
    std::unique_ptr<Component> inner = MakeComponent("Input", "X1");
    ws.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                           const std::string&, const std::optional<PinCounts>&) {
        auto c = MakeComponent("+", name);
        c->MapInputPin(inner.get(), 1);
        return c;
    };
    Component* innerInput = inner.get();
    Component* source = sheet.CreateInstance(0, 0, "Constant", 1, "");
    Component* user = sheet.CreateInstance(0, 100, "User", 2, "body.tnw");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->InstanceName, "X2");
    EXPECT_EQ(user->ModelName, "User");
    Wire* w = Connect(source, user, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(innerInput->GetExternalInput(0), w);

    // A "New" instance hands nothing to its body.
    innerInput->SetExternalInput(nullptr, 0);
    Component* blank = sheet.CreateInstance(200, 100, "New", 3, "");
    Component* source2 = sheet.CreateInstance(200, 0, "Constant", 4, "");
    // The wire itself is made as usual. The inner Input was cleared first, since the wire
    // connected through the "User" container would otherwise still be there.
    ASSERT_NE(Connect(source2, blank, 1), nullptr);
    EXPECT_EQ(innerInput->GetExternalInput(0), nullptr);
}

TEST(Workspace, SheetsNewestFirstAndTheCurrentSheet) {
    RecordingReporter rec;
    Workspace ws;
    EXPECT_EQ(ws.GetOpenDirectory(), "");
    EXPECT_FALSE(ws.GetStartDirectory().empty());
    EXPECT_EQ(ws.GetSimulator(), nullptr);
    std::vector<std::string> created;
    ws.SheetCreated = [&](SheetModel& s) { created.push_back(s.Caption); };
    SheetModel* a = ws.NewSheet("A");
    SheetModel* b = ws.CreateSheet("B");
    SheetModel* a2 = ws.NewSheet("A");
    EXPECT_EQ(created, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(ws.ActiveSheet, a2);
    EXPECT_EQ(ws.SheetList.front().get(), a2);
    // With two sheets of the same caption the search gives the newer one. FindCurrentSheet differs
    // from FindSheet in its fallback: for an unknown caption it gives the oldest sheet instead of
    // null.
    EXPECT_EQ(ws.FindSheet("A"), a2);
    EXPECT_EQ(ws.FindSheet("C"), nullptr);
    EXPECT_EQ(ws.FindCurrentSheet("B"), b);
    EXPECT_EQ(ws.FindCurrentSheet("A"), a2);
    EXPECT_EQ(ws.FindCurrentSheet("none"), a); // the oldest
    EXPECT_EQ(a->DesignFileName, "C:/ProgramFiles/Tarnwright/NewNetList");

    // A body sheet may be closed only after the sheet that uses it.
    b->UsedAsSubcomponent = true;
    a->SubSheets.push_back(b);
    auto nets = b->GetNetList();
    EXPECT_FALSE(ws.CloseSheet(b));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{
                  "error: This window cannot be closed. It is used as a subcomponent."});
    // Closing a releases b, which is why the call refused before now succeeds for b. The order
    // matters: a body sheet can go after the sheet that lists it in SubSheets, not before.
    EXPECT_TRUE(ws.CloseSheet(a));
    EXPECT_EQ(ws.ActiveSheet, a2);
    EXPECT_TRUE(ws.CloseSheet(b));
    EXPECT_EQ(ws.SheetList.size(), 1u);
    EXPECT_EQ(nets.use_count(), 1); // the netlist outlives its sheet while held
}

TEST(Workspace, SheetsMadeAfterAMarkAreDroppedWithoutAsking) {
    Workspace ws;
    std::vector<std::string> dropped;
    ws.SheetDropped = [&](SheetModel& s) { dropped.push_back(s.Caption); };
    SheetModel* design = ws.NewSheet("design");
    // The mark is the number of the last sheet made so far. Sheets created later get higher
    // numbers, and those are what DropSheetsAfter removes.
    const std::uint64_t mark = ws.LastSheetNumber();
    SheetModel* body = ws.CreateSheet("X1");
    SheetModel* inner = ws.CreateSheet("X2");
    design->SubSheets.push_back(body);
    body->SubSheets.push_back(inner);
    body->UsedAsSubcomponent = inner->UsedAsSubcomponent = true;
    body->Modified = true;
    // Keeps the body sheet's object alive, since the test reads body->UsedAsSubcomponent after the
    // drop. Being alive is not being open: for the dropped sheet IsOpen gives false and Shared
    // gives null.
    const std::shared_ptr<SheetModel> keep = ws.Shared(body);
    EXPECT_TRUE(ws.IsOpen(body));
    EXPECT_GT(inner->SheetNumber, body->SheetNumber);

    ws.DropSheetsAfter(mark);
    // Newest first, so X2 goes before X1, which uses it. Neither the use as a subcomponent nor the
    // unsaved change in the body holds the drop up, unlike CloseSheet, which refuses a sheet in
    // use.
    EXPECT_EQ(dropped, (std::vector<std::string>{"X2", "X1"}));
    ASSERT_EQ(ws.SheetList.size(), 1u);
    EXPECT_EQ(ws.ActiveSheet, design);
    EXPECT_TRUE(design->SubSheets.empty());
    EXPECT_FALSE(ws.IsOpen(body));
    EXPECT_EQ(ws.Shared(body), nullptr);
    EXPECT_FALSE(body->UsedAsSubcomponent);
    // Nothing newer: nothing dropped.
    ws.DropSheetsAfter(ws.LastSheetNumber());
    EXPECT_EQ(dropped.size(), 2u);
}

} // namespace
