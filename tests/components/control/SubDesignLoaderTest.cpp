/*
 * Checks how a component that contains a sheet gets its pins and that sheet, and how both go away
 * again. A User instance takes its pins from the Input and Output components of a body design
 * file, which is opened on a sheet of its own; a New instance takes its pin counts from a question
 * or from its stored record and gets a blank sheet. The tests drive this by dropping, creating,
 * replacing and opening, then compare the open sheets' captions, the recorded errors and the names
 * in dropped. Much of the work is on failures, which have to leave the sheet list and instance
 * count as they were.
 */
#include "components/control/SubDesignLoader.h"
#include "components/basic/Port.h"
#include "components/control/New.h"
#include "components/control/User.h"
#include "core/Report.h"
#include "model/Component.h"
#include "model/NetList.h"
#include "model/Wire.h"
#include "support/DesignText.h"
#include "support/SubDesignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tnw::test {
namespace {

using LoaderTest = SubDesignFixture;

// Returns -1 for a component that is not a port and also for null, since a dynamic_cast of a null
// pointer gives null; a failed lookup therefore shows up as a wrong number instead of a crash.
int PinNumber(const Component* c) {
    const auto* port = dynamic_cast<const PortComp*>(c);
    return port ? port->GetPinNumber() : -1;
}

TEST_F(LoaderTest, ABodyGivesAPinPerInputAndOutputInItsListOrder) {
    const OpenedDesign opened = Open("pin_order.tnw");
    ASSERT_TRUE(opened.Complete);
    SheetModel& design = *opened.Sheet;
    auto* user = dynamic_cast<UserComp*>(design.FindInstanceByNumber(3));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetNumInputs(), 2);
    EXPECT_EQ(user->GetNumOutputs(), 1);
    // The instance keeps the full path of its body, while the label shows only the file name
    // without folder or extension.
    EXPECT_EQ(user->FileName, dir.File("pin_order_body.tnw"));
    EXPECT_EQ(user->DisplayName, "pin_order_body");
    EXPECT_EQ(LabelCaption(*user), "pin_order_body");

    // The body on a sheet of its own, linked to the instance.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"X3", design.Caption}));
    // The new body sheet goes to the front of the sheet list, ahead of the design that uses it,
    // and the design lists it in SubSheets as a plain pointer.
    const std::shared_ptr<SheetModel> body = user->Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body, ws.SheetList.front());
    EXPECT_EQ(design.SubSheets, std::vector<SheetModel*>{body.get()});
    EXPECT_TRUE(body->UsedAsSubcomponent);
    EXPECT_TRUE(body->ShowsBody);
    EXPECT_EQ(body->Background, colours::Silver);
    EXPECT_FALSE(body->Modified);
    EXPECT_FALSE(body->HasDesignFile);

    // The Input read last heads the body's list: it is pin 1, whatever its setup file said.
    Component* newest = body->FindInstanceByNumber(2);
    Component* oldest = body->FindInstanceByNumber(1);
    // The maps tie each outer pin to the inner port that serves it, so outer index 0 belongs to
    // pin number 1.
    EXPECT_EQ(user->GetInputMap(0), newest);
    EXPECT_EQ(user->GetInputMap(1), oldest);
    EXPECT_EQ(PinNumber(newest), 1);
    EXPECT_EQ(PinNumber(oldest), 2);
    EXPECT_EQ(user->GetOutputMap(0), body->FindInstanceByNumber(4));
    EXPECT_EQ(PinNumber(body->FindInstanceByNumber(4)), 1);
    // The stored wires reached the inner Inputs.
    EXPECT_EQ(newest->GetExternalInput(0)->GetName(), "pin1");
    EXPECT_EQ(oldest->GetExternalInput(0)->GetName(), "pin2");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

TEST_F(LoaderTest, ADropAsksForTheBodyFile) {
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    // No one to ask, or the question cancelled: nothing made, no sheet.
    EXPECT_EQ(sheet.DropInstance(0, 0, "User"), nullptr);
    ws.ChooseBodyFile = [] { return std::string(); };
    EXPECT_EQ(sheet.DropInstance(0, 0, "User"), nullptr);
    // The parentheses matter: this builds two copies of the message, one for each refused drop.
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>(2, "error: New Instance cannot be created.")));
    EXPECT_EQ(Captions(), std::vector<std::string>{"NONAME1"});

    ws.ChooseBodyFile = [&] { return dir.File("nested_inner.tnw"); };
    Component* user = sheet.DropInstance(10, 20, "User");
    ASSERT_NE(user, nullptr);
    // The refused drops used up no number, so the first instance that is really placed is X1.
    EXPECT_EQ(user->InstanceName, "X1");
    EXPECT_EQ(user->DisplayName, "nested_inner");
    EXPECT_EQ(user->GetNumInputs(), 1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"X1", "NONAME1"}));
    EXPECT_EQ(sheet.InstanceCount, 1);
}

TEST_F(LoaderTest, ABlankComponentTakesTheCountsAskedOrStored) {
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    EXPECT_EQ(sheet.DropInstance(0, 0, "New"), nullptr); // no one to ask
    std::optional<PinCounts> answer = PinCounts{2, 3};
    // The callback captures answer by reference, so assigning to answer later changes what the
    // next drop is told.
    ws.AskNewPinCounts = [&] { return answer; };
    auto* blank = dynamic_cast<NewComp*>(sheet.DropInstance(0, 0, "New"));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetNumInputs(), 2);
    EXPECT_EQ(blank->GetNumOutputs(), 3);
    EXPECT_EQ(LabelCaption(*blank), "comp");
    // Its blank sheet is neither marked nor recorded.
    ASSERT_EQ(Captions(), (std::vector<std::string>{"X1", "NONAME1"}));
    // The newest sheet is at the front, so this is the blank component's own page. Unlike a User
    // body it is white, is not marked as a subcomponent and does not appear in SubSheets.
    SheetModel& page = *ws.SheetList.front();
    EXPECT_TRUE(page.ShowsBody);
    EXPECT_EQ(page.Background, colours::White);
    EXPECT_FALSE(page.UsedAsSubcomponent);
    EXPECT_TRUE(sheet.SubSheets.empty());
    EXPECT_TRUE(page.Nets->Components.IsEmpty());

    // Counts outside 0 to 5, and text that is no number: nothing placed, no sheet.
    rec.Clear();
    // The three pairs break the limits one at a time: too many inputs, too many outputs, and a
    // negative count.
    for (PinCounts wrong : {PinCounts{6, 0}, PinCounts{0, 6}, PinCounts{-1, 1}}) {
        answer = wrong;
        EXPECT_EQ(sheet.DropInstance(0, 0, "New"), nullptr);
    }
    ws.AskNewPinCounts = []() -> std::optional<PinCounts> {
        throw ConversionError("'x' is not a valid whole number");
    };
    EXPECT_EQ(sheet.DropInstance(0, 0, "New"), nullptr);
    std::vector<std::string> expected;
    // Each pair out of range gives two messages, one from creating the instance and one from the
    // drop that asked for it. The conversion failure gives just its own message, because the
    // exception bypasses both.
    for (int i = 0; i < 3; ++i) {
        expected.push_back("error: Instance cannot be created.");
        expected.push_back("error: New Instance cannot be created.");
    }
    expected.push_back("conversion: 'x' is not a valid whole number");
    EXPECT_EQ(rec.Errors(), expected);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"X1", "NONAME1"}));
    EXPECT_EQ(sheet.InstanceCount, 1);

    // A cancelled question: nothing placed and no sheet, as for a cancelled body file.
    rec.Clear();
    // An empty optional means cancelled. Creation itself has nothing to complain of, so only the
    // drop's message appears.
    ws.AskNewPinCounts = [] { return std::optional<PinCounts>(); };
    EXPECT_EQ(sheet.DropInstance(0, 0, "New"), nullptr);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: New Instance cannot be created."});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"X1", "NONAME1"}));
    EXPECT_EQ(sheet.InstanceCount, 1);

    // Read from a design: the pin records give the counts and nobody is asked.
    ws.AskNewPinCounts = [] {
        // Opening a design must not ask anything, so a call to this callback fails the test.
        ADD_FAILURE() << "asked";
        return std::optional<PinCounts>();
    };
    // The record starts with one input pin and gets two output pins in the loop below, which is
    // where the expected counts 1 and 2 come from.
    InstanceText stored{"New", 0, 0, 1, "New", "X1", "Default", {{"", "0"}}, {}, {}};
    for (int i = 0; i < 2; ++i)
        stored.outPins.push_back({"Out", "1 1"});
    InstanceText tooMany = stored;
    tooMany.number = 2;
    // Six outputs are one over the limit of 5, so this record is refused while its neighbours are
    // kept. No drop is involved, hence the single message.
    tooMany.outPins.assign(6, {"Out", "1 1"});
    const std::string text = Lines(DesignLines({stored, tooMany, OutputText(3, 0, 100)}, {}));
    TempDir::Write(dir.File("blank.tnw"), text);
    rec.Clear();
    const OpenedDesign opened = Open("blank.tnw");
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Instance cannot be created."});
    const Component* read = opened.Sheet->FindInstanceByNumber(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNumInputs(), 1);
    EXPECT_EQ(read->GetNumOutputs(), 2);
    EXPECT_EQ(opened.Sheet->FindInstanceByNumber(2), nullptr);
    // The record after the refused one is read whole.
    ASSERT_NE(opened.Sheet->FindInstanceByNumber(3), nullptr);
    EXPECT_EQ(opened.Sheet->FindInstanceByNumber(3)->ModelName, "Output");
}

// A blank component's pins are counted by the record's layout: names that read like labels
// are names.
TEST_F(LoaderTest, ABlankComponentCountsItsPinRecordsByTheirPlace) {
    // The pin and library names imitate the record's section labels. A count made by searching for
    // label text would stop early or run on; a count by position gives one input and two outputs.
    InstanceText stored{
        "New", 0, 0, 1, "**In pin name", "X1", "****Pin Data****", {{"**Out pin name", "0"}},
        {},    {}};
    stored.outPins = {{"**In pin name", "1 1"}, {"****Pin Data****", "2 2"}};
    TempDir::Write(dir.File("labels.tnw"), Lines(DesignLines({stored}, {})));
    const OpenedDesign opened = Open("labels.tnw");
    EXPECT_TRUE(opened.Complete);
    const Component* read = opened.Sheet->FindInstanceByNumber(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetNumInputs(), 1);
    EXPECT_EQ(read->GetNumOutputs(), 2);
    EXPECT_EQ(read->GetInPinName(0), "**Out pin name");
    EXPECT_EQ(read->GetOutPinName(1), "****Pin Data****");
    EXPECT_EQ(read->LibraryName, "****Pin Data****");
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

TEST_F(LoaderTest, ABodyThatFailsLeavesNoSheetBehind) {
    // Six Inputs would need six input pins, one more than a component may have, so the file can be
    // read but no instance can be made from it.
    Save("six_inputs.tnw", [](SheetModel& s) {
        for (int n = 1; n <= 6; ++n)
            s.CreateInstance(100 * n, 0, "Input", n, "");
        s.CreateInstance(0, 100, "Output", 7, "");
    });
    // The middle body now points to a file that does not exist. The bad number put into the inner
    // body next plays no part in the table, since nothing there reaches that file; it matters once
    // the link is restored below.
    Edit("nested_mid.tnw", "nested_inner.tnw", "missing.tnw");
    Edit("nested_inner.tnw", "2", "two");
    const struct {
        const char* body;
        std::vector<std::string> errors;
    } cases[] = {
        {"missing.tnw",
         {"error: Cannot open Database file for read", "error: Could not read database file"}},
        {"six_inputs.tnw", {"error: Instance cannot be created."}},
        // A body whose own sub-design failed fails in turn.
        {"nested_mid.tnw",
         {"error: Cannot open Database file for read", "error: Could not read database file",
          "error: One end of wire is not near a pin.", "error: One end of wire is not near a pin.",
          "error: Could not read database file"}},
    };
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    // FailedBodies adds up over the life of the sheet and is not reset, so the expected value
    // grows by one per row.
    int failures = 0;
    for (const auto& c : cases) {
        rec.Clear();
        // Clearing here means that after the loop dropped holds only the names from the last row.
        dropped.clear();
        EXPECT_EQ(sheet.CreateInstance(0, 0, "User", 1, dir.File(c.body)), nullptr) << c.body;
        EXPECT_EQ(rec.Errors(), c.errors) << c.body;
        EXPECT_EQ(Captions(), std::vector<std::string>{"NONAME1"}) << c.body;
        EXPECT_FALSE(dropped.empty()) << c.body;
        EXPECT_TRUE(sheet.SubSheets.empty()) << c.body;
        EXPECT_EQ(sheet.FailedBodies, ++failures) << c.body;
        // Opening a body must not leave another sheet active once it has failed.
        EXPECT_EQ(ws.ActiveSheet, &sheet);
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"X2", "X1"})); // inner, then middle

    // A number that does not convert in a body is passed on, the body's sheets closed.
    rec.Clear();
    dropped.clear();
    // With the link back in place the chain reaches the inner body, whose changed number raises
    // ConversionError. CreateInstance lets it through to the caller, but the half-read sheets are
    // closed first, the inner one before the middle one.
    Edit("nested_mid.tnw", "missing.tnw", "nested_inner.tnw");
    EXPECT_THROW(sheet.CreateInstance(0, 0, "User", 1, dir.File("nested_mid.tnw")),
                 ConversionError);
    EXPECT_EQ(Captions(), std::vector<std::string>{"NONAME1"});
    EXPECT_EQ(dropped, (std::vector<std::string>{"X2", "X1"}));
    EXPECT_EQ(sheet.InstanceCount, 0);
    // Opened as a design: the conversion box, and the design is not complete.
    const OpenedDesign opened = Open("nested.tnw");
    EXPECT_FALSE(opened.Complete);
    // Opening turns the exception into a recorded message instead of passing it on; it is the last
    // entry because reading stops there.
    EXPECT_EQ(rec.Errors().back(), "conversion: 'two' is not a valid whole number");
}

TEST_F(LoaderTest, ABodyThatIsOneOfTheFilesBeingReadIsRefused) {
    // The design's own file.
    OpenedDesign opened = Open("self.tnw");
    EXPECT_FALSE(opened.Complete);
    EXPECT_EQ(rec.Errors().front(), "error: Could not read database file");
    // Only the design's own sheet is open: the body was refused before a second sheet for the same
    // file could remain.
    EXPECT_EQ(Captions(), std::vector<std::string>{dir.File("self.tnw")});
    EXPECT_EQ(opened.Sheet->FindInstanceByNumber(2), nullptr);

    // A body holding the design that holds it.
    rec.Clear();
    // This closes a loop: nested.tnw uses nested_mid.tnw, which now uses nested.tnw again.
    Edit("nested_mid.tnw", "nested_inner.tnw", "nested.tnw");
    opened = Open("nested.tnw");
    EXPECT_FALSE(opened.Complete);
    const std::vector<std::string> errors = rec.Errors();
    EXPECT_EQ(errors.front(), "error: Could not read database file");
    // One message is for the inner use of nested.tnw being refused, the other for the middle body
    // that fails because of it.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "error: Could not read database file"), 2);
    EXPECT_EQ(Captions().size(), 2u); // the two designs opened

    // One body used twice side by side is no recursion.
    rec.Clear();
    Save("twice.tnw", [&](SheetModel& s) {
        s.CreateInstance(0, 0, "User", 1, dir.File("nested_inner.tnw"));
        s.CreateInstance(100, 0, "User", 2, dir.File("nested_inner.tnw"));
    });
    opened = Open("twice.tnw");
    EXPECT_TRUE(opened.Complete);
    // Each use gets its own body sheet, even though both come from the same file.
    EXPECT_EQ(opened.Sheet->SubSheets.size(), 2u);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(LoaderTest, ReplaceDiscardsAContainerOfOtherPinsWithItsBody) {
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    Component* add = sheet.CreateInstance(0, 0, "+", 1, "");
    add->Selected = true;
    ws.ChooseBodyFile = [&] { return dir.File("nested_mid.tnw"); };
    // The User and its body are built before the pins can be compared, so a mismatch has to undo
    // both and leave the selected component in place.
    sheet.ReplaceSelected("User");
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{
                  "error: Can not replace. Number of inputs and outputs do not match."});
    EXPECT_EQ(Captions(), std::vector<std::string>{"NONAME1"});
    EXPECT_EQ(dropped, (std::vector<std::string>{"X2", "X2"})); // the body's body, the body
    EXPECT_TRUE(sheet.SubSheets.empty());
    EXPECT_EQ(sheet.FindInstanceByNumber(1), add);

    // A blank component of the same pins takes the wires; a count that is no number ends the
    // command with nothing replaced.
    rec.Clear();
    Component* k = sheet.CreateInstance(0, 100, "Constant", 2, "");
    const SheetPoint o = k->GetOutPinPosition(0);
    const SheetPoint i = add->GetInPinPosition(0);
    // Pin positions are relative to their component, so the component's X and Y are added to get
    // sheet coordinates for both wire ends.
    Wire* w = sheet.CreateWire(k->X + o.X, k->Y + o.Y, add->X + i.X, add->Y + i.Y, k, add, "w", 1);
    ASSERT_NE(w, nullptr);
    add->Selected = true;
    // The question throws before a new component exists, so the one message is the conversion and
    // instance 1 stays.
    ws.AskNewPinCounts = []() -> std::optional<PinCounts> { throw ConversionError("'?' no"); };
    sheet.ReplaceSelected("New");
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"conversion: '?' no"});
    EXPECT_EQ(sheet.FindInstanceByNumber(1), add);
    // Two inputs and one output match the component being replaced, so this time the exchange goes
    // through.
    ws.AskNewPinCounts = [] { return std::optional<PinCounts>(PinCounts{2, 1}); };
    sheet.ReplaceSelected("New");
    // Instances 1 and 2 still exist when the blank one is made, so it becomes number 3; the failed
    // attempts took no number.
    Component* blank = sheet.FindInstanceByNumber(3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->ModelName, "New");
    EXPECT_EQ(w->Dest, blank);
    // The old instance is looked up by number because the add pointer must not be relied on after
    // a successful replacement.
    EXPECT_EQ(sheet.FindInstanceByNumber(1), nullptr);
}

TEST_F(LoaderTest, ClosingTheDesignLetsItsBodiesGo) {
    const OpenedDesign opened = Open("pin_order.tnw");
    SheetModel& design = *opened.Sheet;
    auto* user = dynamic_cast<UserComp*>(design.FindInstanceByNumber(3));
    ASSERT_NE(user, nullptr);
    // Shares ownership of the design's nets, so that user, which belongs to them, can still be
    // used after the design is closed.
    const std::shared_ptr<NetList> keep = design.Nets;
    SheetModel* body = user->Body().get();
    // A body cannot be closed while a design uses it; the call returns false and reports it. This
    // fixes the order: design first, then body.
    EXPECT_FALSE(ws.CloseSheet(body));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{
                  "error: This window cannot be closed. It is used as a subcomponent."});
    // Closing the design releases the body but does not close it: the mark is cleared, its Inputs
    // lose their outer wires, and the sheet stays open.
    ASSERT_TRUE(ws.CloseSheet(&design));
    EXPECT_FALSE(body->UsedAsSubcomponent);
    // The closed design's wires no longer reach the body.
    EXPECT_EQ(body->FindInstanceByNumber(1)->GetExternalInput(0), nullptr);
    EXPECT_EQ(body->FindInstanceByNumber(2)->GetExternalInput(0), nullptr);
    // The instance still finds its body while that sheet is open, but does not keep it alive: once
    // the sheet is closed below, Body() gives null and the raw body pointer must not be used.
    EXPECT_EQ(user->Body().get(), body);
    ASSERT_TRUE(ws.CloseSheet(body));
    EXPECT_EQ(user->Body(), nullptr);
}

} // namespace
} // namespace tnw::test
