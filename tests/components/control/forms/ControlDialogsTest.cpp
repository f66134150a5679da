/*
 * Checks the control-flow family's table of property dialogs, then the new-component and user
 * dialogs built alone, then the same dialogs driven through the main window. The window tests
 * share a fixture that copies the sample designs to a temporary folder and records what is
 * reported. A test first queues its answers in a ScriptedDialogRunner and then drops, opens or
 * replaces something, because the dialog comes up inside that call. Instance numbers and sheet
 * counts run on within a test, so its stages depend on their order.
 */
#include "components/control/forms/ControlDialogs.h"
#include "components/control/ControlKinds.h"
#include "components/control/New.h"
#include "components/control/User.h"
#include "components/control/forms/NewCompEditor.h"
#include "components/control/forms/UserDlg.h"
#include "core/Report.h"
#include "model/Factory.h"
#include "model/Sheet.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/Pallete.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"
#include "ui/UpDown.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace tnw::test {
namespace {

// The control-flow family's rows of the properties table name kinds the family makes.
TEST(ControlDialogsTable, RowsForTheFamilysKinds) {
    std::vector<std::string> names;
    // The names are gathered in table order and compared as one list, so a moved, missing or
    // doubled row fails as well as a wrong name.
    for (const DialogLine& row : ControlDialogs().Lines)
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    EXPECT_EQ(names, (std::vector<std::string>{"New", "User", "ForLoop", "WhileLoop", "ForEach",
                                               "LastValue", "Feedback", "ConnectTo", "If",
                                               "FileOut", "FileIn"}));
    // A row only helps if its type can be made, so each name is searched for among the family's
    // factory rows.
    for (const std::string& type : names) {
        bool made = false;
        for (const FactoryRow& row : ControlKinds())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
}

TEST(NewCompDlg, LayoutAndTheTypeChoice) {
    TNewCompDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "New Component Data");
    EXPECT_EQ(dlg.InputsLabel->text(), "Number Inputs");
    EXPECT_EQ(dlg.OutputsLabel->text(), "Outputs");
    for (QLineEdit* edit : {dlg.InputsEdit, dlg.OutputsEdit})
        EXPECT_EQ(edit->text(), "0");
    for (UpDown* upDown : {dlg.InputsUpDown, dlg.OutputsUpDown}) {
        EXPECT_EQ(upDown->Min, 0);
        EXPECT_EQ(upDown->Max, 5);
    }
    EXPECT_EQ(dlg.TypeRadioGroup->title(), "Select Subcomponent Type");
    EXPECT_EQ(dlg.TypeRadioGroup->Item(2)->text(), "While Loop");
    EXPECT_EQ(dlg.TypeRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(dlg.ForLoopBox->title(), "For Loop Options");
    EXPECT_EQ(dlg.StartEdit->text(), "0");
    EXPECT_EQ(dlg.EndEdit->text(), "10");
    EXPECT_EQ(dlg.IncrementEdit->text(), "1");
    EXPECT_EQ(dlg.WhileRadioGroup->title(), "While Loop Options");
    EXPECT_EQ(dlg.WhileRadioGroup->Item(4)->text(), "A>B");
    EXPECT_EQ(dlg.WhileRadioGroup->ItemIndex(), 0);

    // Which loop options a type choice enables.
    const struct {
        // The item to click; -1 clicks nothing and so checks the dialog as it was constructed.
        int item;
        bool loopEdits;
        bool whileGroup;
    } cases[] = {{-1, false, false}, {1, true, false}, {2, false, true}, {0, false, false}};
    // The cases run in order on one dialog. Item 1 enables the three loop edits, item 2 turns them
    // off and enables the while group, and item 0 at the end shows that going back disables both.
    for (const auto& c : cases) {
        if (c.item >= 0) dlg.TypeRadioGroup->Item(c.item)->click();
        for (QLineEdit* edit : {dlg.StartEdit, dlg.EndEdit, dlg.IncrementEdit})
            EXPECT_EQ(edit->isEnabled(), c.loopEdits) << c.item;
        EXPECT_EQ(dlg.WhileRadioGroup->isEnabled(), c.whileGroup) << c.item;
    }

    // Only the two numbers are ever read.
    dlg.InputsEdit->setText(" 3 ");
    // Counts() reads numbers without applying the range: 7 is above the up-downs' maximum of 5 and
    // still comes back, and the blanks around 3 are ignored. The range is enforced when OK is
    // clicked.
    dlg.OutputsEdit->setText("7");
    EXPECT_EQ(dlg.Counts(), (PinCounts{3, 7}));
    dlg.OutputsEdit->setText("two");
    // Text that is no number leaves Counts() as an exception, so a caller has to catch it.
    EXPECT_THROW(dlg.Counts(), ConversionError);

    NewComp blank("X1", 2, 2, 1, 1);
    EXPECT_TRUE(dlg.SetComponent(&blank));
    EXPECT_EQ(dlg.GetComponent(), &blank);
    EXPECT_EQ(dlg.GetRows(), 1);
}

// OK closes the dialog only on two whole numbers from 0 to 5; the first count that is not one
// is named once with its range and left selected, the other text kept as typed.
TEST(NewCompDlg, OkTakesOnlyCountsABlankComponentCanShow) {
    RecordingReporter rec;
    const std::string inputs = "error: The number of inputs must be a whole number from 0 to 5.";
    const std::string outputs = "error: The number of outputs must be a whole number from 0 to 5.";
    // 6 and -1 lie just outside the range, 0 and 5 just inside. In the row "abc", "9" both counts
    // are wrong and only the inputs message is expected, so the inputs are checked first. " 3 "
    // and "+1" show that blanks and a plus sign are accepted.
    const struct {
        const char* in;
        const char* out;
        const std::string* message; // null: accepted
    } cases[] = {
        {"abc", "1", &inputs}, {"9", "1", &inputs},    {"6", "1", &inputs},
        {"-1", "1", &inputs},  {"", "1", &inputs},     {"2.5", "1", &inputs},
        {"abc", "9", &inputs}, {"2", "abc", &outputs}, {"2", "9", &outputs},
        {"2", "6", &outputs},  {"2", "-1", &outputs},  {"0", "0", nullptr},
        {"5", "5", nullptr},   {" 3 ", "+1", nullptr},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so no text, focus or result is carried over from the one
        // before.
        TNewCompDlg dlg;
        rec.Clear();
        // The dialog has to be visible before the click; otherwise the check that an accepted OK
        // hides it would pass without OK doing anything.
        dlg.show();
        dlg.InputsEdit->setText(c.in);
        dlg.OutputsEdit->setText(c.out);
        dlg.OKBtn->click();
        const std::string where = std::string(c.in) + " / " + c.out;
        if (!c.message) {
            EXPECT_FALSE(dlg.isVisible()) << where;
            EXPECT_EQ(dlg.result(), QDialog::Accepted) << where;
            EXPECT_TRUE(rec.messages.empty()) << where;
            continue;
        }
        EXPECT_TRUE(dlg.isVisible()) << where;
        EXPECT_EQ(rec.messages, std::vector<std::string>{*c.message}) << where;
        // The cases point at the two strings above, so comparing addresses is enough to tell which
        // edit was refused.
        QLineEdit* bad = c.message == &inputs ? dlg.InputsEdit : dlg.OutputsEdit;
        // focusWidget() gives the child chosen for focus within the dialog even when the window
        // system has not made the dialog active, which hasFocus() would require.
        EXPECT_EQ(dlg.focusWidget(), bad) << where;
        // The whole text is selected, so typing replaces it. For the empty input both sides are
        // empty.
        EXPECT_EQ(bad->selectedText(), bad->text()) << where;
        EXPECT_EQ(dlg.InputsEdit->text(), c.in);
        EXPECT_EQ(dlg.OutputsEdit->text(), c.out);
        // A refused OK must leave Cancel working and must not have set the result to Accepted.
        dlg.CancelBtn->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

TEST(UserDlg, Layout) {
    TUserDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "User Component Data");
    EXPECT_TRUE(dlg.WireListBox->dragEnabled());
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
}

// A main window with one sheet, a recorder for messages and a private copy of the sample designs,
// so a test can open or write files without touching the originals.
class SubDesignWindowTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        rec.emplace();
        // The iterator does not go into subfolders and copy_file takes regular files only, so a
        // folder placed inside "sub" would make every test of this fixture fail here.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/sub"))
            std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }
    void TearDown() override {
        rec.reset();
        SheetWindowTest::TearDown();
    }
    // Log lines are left out: the body-run test finds one in rec->messages and still expects this
    // list to be empty.
    std::vector<std::string> Errors() const { return rec->Errors(); }
    QString File(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    // The next dialog is the new-component dialog: the counts typed, then the button clicked.
    // A refused OK leaves it open: the counts are typed again, up to the last pair.
    static ScriptedDialogRunner::Step Counts(std::vector<std::pair<QString, QString>> typed,
                                             const char* button = "OKBtn") {
        // The step runs after Counts has returned, so the pairs are captured by value. The
        // button's name is kept as a bare pointer and has to outlive the step, as a string literal
        // does.
        return [typed, button](QDialog& d) {
            auto& dlg = dynamic_cast<TNewCompDlg&>(d);
            for (const auto& [inputs, outputs] : typed) {
                dlg.InputsEdit->setText(inputs);
                dlg.OutputsEdit->setText(outputs);
                // The button is found by its object name, not by its caption.
                dlg.findChild<QPushButton*>(button)->click();
                // With "abc", "9" and "2" as inputs, the first two clicks leave the dialog open
                // and the third closes it. A pair accepted early ends the loop, and the pairs
                // after it are not typed.
                if (!dlg.isVisible()) break;
            }
            EXPECT_FALSE(dlg.isVisible());
            return dlg.result();
        };
    }
    // The sheet list is ordered newest first.
    TMDIChild* Newest() const { return MainForm->SheetList().front(); }
    // The main form and the MDI area each keep their own current window. Both are compared, since
    // a new body window could take over one and not the other.
    bool StillActive() const {
        return MainForm->ActiveSheet() == sheet &&
               MainForm->MdiArea->currentSubWindow() == MainForm->Sheets.FrameOf(sheet);
    }

    // Installed over the program's reporter, and gone before it.
    std::optional<RecordingReporter> rec;
    TempDir dir;
};

TEST_F(SubDesignWindowTest, TheFamilysFormsAreMadeAtStartUp) {
    ASSERT_NE(FamilyForm<TUserDlg>(), nullptr);
    ASSERT_NE(FamilyForm<TNewCompDlg>(), nullptr);
    EXPECT_EQ(FamilyForm<TUserDlg>()->windowTitle(), "User Component Data");
    EXPECT_FALSE(FamilyForm<TUserDlg>()->isVisible());
    EXPECT_FALSE(FamilyForm<TNewCompDlg>()->isVisible());
}

TEST_F(SubDesignWindowTest, ANewComponentIsPlacedByOkWithTheCountsTyped) {
    ScriptedDialogRunner dialogs;
    // Cancel places nothing and opens no sheet, as a cancelled body file of a "User" does.
    Model().Modified = false;
    dialogs.Then(Counts({{"2", "1"}}, "CancelBtn"));
    EXPECT_EQ(Drop("New", QPoint(40, 80)), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"error: New Instance cannot be created."});
    EXPECT_EQ(MainForm->SheetList().size(), 1);
    // A cancelled drop uses up no number, which is why the next component is X1.
    EXPECT_EQ(Model().InstanceCount, 0);
    EXPECT_FALSE(Model().Modified);

    // A count that is no number or out of range keeps the dialog: one message each, then the
    // mended counts are taken.
    rec->Clear();
    // Three pairs but two messages: the third pair is accepted and places the component.
    dialogs.Then(Counts({{"abc", "1"}, {"9", "1"}, {"2", "1"}}));
    auto* blank = dynamic_cast<NewComp*>(Drop("New", QPoint(40, 80)));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetNumInputs(), 2);
    EXPECT_EQ(blank->GetNumOutputs(), 1);
    EXPECT_EQ(LabelCaption(*blank), "comp");
    EXPECT_EQ(Errors(), std::vector<std::string>(
                            2, "error: The number of inputs must be a whole number from 0 to 5."));
    // Its blank sheet has a minimised window; the sheet dropped on keeps the commands.
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(Newest()->windowTitle(), "X1");
    EXPECT_TRUE(MainForm->Sheets.FrameOf(Newest())->isMinimized());
    EXPECT_TRUE(StillActive());

    // No pins at all is a blank component too.
    rec->Clear();
    dialogs.Then(Counts({{"0", "0"}}));
    Component* bare = Drop("New", QPoint(140, 80));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetNumInputs() + bare->GetNumOutputs(), 0);
    EXPECT_TRUE(Errors().empty());
    // The sheet dropped on and one blank sheet for each of the two components.
    ASSERT_EQ(MainForm->SheetList().size(), 3);

    // Replace asks the same; its Cancel replaces nothing.
    rec->Clear();
    // Replace works on the selected instance and takes the new type from the palette's current
    // item, so both are set first.
    blank->Selected = true;
    PalleteForm->ComponentTreeView->setCurrentItem(
        PalleteForm->ComponentTreeView->findItems("New", Qt::MatchExactly | Qt::MatchRecursive)
            .front());
    dialogs.Then(Counts({{"2", "1"}}, "CancelBtn"));
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(Model().FindInstanceByNumber(1), blank);
    EXPECT_EQ(MainForm->SheetList().size(), 3);
    // Unlike a cancelled drop, a cancelled Replace reports no error.
    EXPECT_TRUE(Errors().empty());
    // Selected again, so that the second Replace does not depend on what the cancelled one did to
    // the selection.
    blank->Selected = true;
    dialogs.Then(Counts({{"2", "7"}, {"2", "1"}}));
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "NewCompDlg");
    EXPECT_EQ(Model().FindInstanceByNumber(1), nullptr);
    // The first blank took number 1 and the bare one 2, and the cancelled dialogs took none, so
    // the replacement is 3 and does not inherit 1.
    Component* replaced = Model().FindInstanceByNumber(3);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->ModelName, "New");
    EXPECT_EQ(replaced->GetNumOutputs(), 1);
    // Up from 3 by one: the new blank's sheet is added and no sheet is dropped from the list in
    // exchange.
    EXPECT_EQ(MainForm->SheetList().size(), 4);
    EXPECT_TRUE(StillActive());
    EXPECT_EQ(Errors(), std::vector<std::string>{
                            "error: The number of outputs must be a whole number from 0 to 5."});

    // Its properties show the dialog with the instance; nothing is read back.
    dialogs.Answer(QDialog::Accepted);
    EXPECT_TRUE(ShowProperties(*sheet, replaced));
    EXPECT_EQ(FamilyForm<TNewCompDlg>()->GetComponent(), replaced);
    EXPECT_EQ(replaced->GetNumInputs(), 2);
}

TEST_F(SubDesignWindowTest, AUserDroppedAsksForItsBodyAndItsPropertiesRestoreIt) {
    ScriptedDialogRunner dialogs;
    dialogs.Answer(QDialog::Rejected);
    EXPECT_EQ(Drop("User", QPoint(40, 80)), nullptr);
    EXPECT_EQ(dialogs.shown.back().objectName, "OpenDialog");
    EXPECT_EQ(MainForm->SheetList().size(), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{"error: New Instance cannot be created."});
    rec->Clear();

    dialogs.ChooseFile(File("nested_inner.tnw"));
    Component* user = Drop("User", QPoint(40, 80));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(LabelCaption(*user), "nested_inner");
    TMDIChild* body = Newest();
    EXPECT_EQ(body->windowTitle(), "X1");
    EXPECT_TRUE(MainForm->Sheets.FrameOf(body)->isMinimized());
    EXPECT_TRUE(body->UsedAsSubcomponent);
    // The image starts with undefined pixels, so the grey read below has to come from
    // PaintContents.
    QImage picture(400, 60, QImage::Format_RGB32);
    QPainter painter(&picture);
    body->PaintContents(painter, picture.rect());
    EXPECT_EQ(picture.pixelColor(300, 30), QColor(192, 192, 192)); // beside its instances
    EXPECT_TRUE(StillActive());

    // A second design whose body sheet bears the same caption, newer than this one.
    dialogs.ChooseFile(File("pin_order.tnw"));
    MainForm->FileOpenItem->trigger();
    // The first sheet, the body X1, the design just opened and that design's own body, which is
    // the newest and so stands in front.
    ASSERT_EQ(MainForm->SheetList().size(), 4);
    TMDIChild* other = MainForm->SheetList().front();
    ASSERT_EQ(other->windowTitle(), "X3");
    // Now both bodies are called X3, and a search by caption from the newest sheet would meet the
    // other one first. The two checks for a minimised frame tell which window was restored.
    body->setWindowTitle("X3");
    // The properties of a "User" follow its link, whatever the captions say.
    EXPECT_TRUE(ShowProperties(*sheet, user));
    EXPECT_FALSE(MainForm->Sheets.FrameOf(body)->isMinimized());
    EXPECT_TRUE(MainForm->Sheets.FrameOf(other)->isMinimized());
    EXPECT_TRUE(Errors().empty());
}

// A User's body restored by its properties is the sheet in front: the edit commands act on it,
// never on the sheet of the User behind it.
TEST_F(SubDesignWindowTest, TheEditCommandsActOnARestoredBody) {
    ScriptedDialogRunner dialogs;
    // Stays selected on the parent sheet throughout, so a Replace or Cut sent to the wrong sheet
    // would take it and show.
    Component* kept = Drop("Transpose", QPoint(40, 200));
    dialogs.ChooseFile(File("nested_inner.tnw"));
    Component* user = Drop("User", QPoint(40, 80));
    ASSERT_NE(user, nullptr);
    TMDIChild* body = Newest();
    kept->Selected = true;
    ASSERT_TRUE(ShowProperties(*sheet, user));
    EXPECT_EQ(MainForm->MdiArea->currentSubWindow(), MainForm->Sheets.FrameOf(body));
    EXPECT_EQ(MainForm->ActiveSheet(), body);

    // Lists the types in the order of the sheet's components, a selected one marked with a star: a
    // selected Transpose reads "Transpose* ". Each entry ends in a blank, hence the one at the end
    // of the expected texts.
    const auto types = [](TMDIChild* on) {
        std::string names;
        for (Component* c : on->Model().Nets->Components)
            names += c->ModelName + (c->Selected ? "* " : " ");
        return names;
    };
    const std::string parentBefore = types(sheet);
    PalleteForm->ComponentTreeView->setCurrentItem(
        PalleteForm->ComponentTreeView->findItems("Sine", Qt::MatchExactly | Qt::MatchRecursive)
            .front());
    // Assigns the flag on each component instead of only setting it, so whatever was selected
    // before is deselected.
    const auto select = [&](const char* type) {
        for (Component* c : body->Model().Nets->Components)
            c->Selected = c->ModelName == type;
    };
    select("Transpose");
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(types(body), "Output Input Sine ");
    // The Sine put in by Replace is not selected, as the missing star shows, and Cut needs a
    // selection.
    select("Sine");
    MainForm->CutItem->trigger();
    EXPECT_EQ(types(body), "Output Input ");
    EXPECT_EQ(types(sheet), parentBefore);
    // The text would look the same if another Transpose had taken its place; the pointer shows
    // that it is the same instance.
    EXPECT_TRUE(Model().Nets->Components.Find(kept));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SubDesignWindowTest, ABodyRunShowsItselfInTheRunsWindows) {
    ScriptedDialogRunner dialogs;
    dialogs.ChooseFile(File("pin_order.tnw"));
    MainForm->FileOpenItem->trigger();
    MainForm->MessageItem->setChecked(true);
    MainForm->SubdesignResultsItem->setChecked(true);
    QStringList captions;
    // The body's caption is overwritten before the run ends, so the captions are collected as they
    // change and not read afterwards.
    const auto watch = QObject::connect(ResultsForm, &QWidget::windowTitleChanged, ResultsForm,
                                        [&](const QString& title) { captions << title; });
    MainForm->RunSpeedButton->click();
    // The lambda holds a reference to the local list, while the results window lives on after this
    // test, so the connection must be cut here.
    QObject::disconnect(watch);
    EXPECT_EQ(captions,
              QStringList({"Subdesign simulation Tables", "Simulation Tables - pin_order.tnw"}));
    EXPECT_TRUE(MessageForm->isVisible());
    EXPECT_NE(std::find(rec->messages.begin(), rec->messages.end(),
                        "log: **Subdesign Simulation complete**"),
              rec->messages.end());
    // The body's run left the log red.
    EXPECT_EQ(MessageForm->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));
    // After the body's run the results window is back on the main simulator, in step with the last
    // caption.
    EXPECT_EQ(ResultsForm->SourceSimulator, MainForm->GetSimulator());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SubDesignWindowTest, ABodyThatFailsLeavesNoWindow) {
    ScriptedDialogRunner dialogs;
    dialogs.ChooseFile(File("failed_body.tnw"));
    MainForm->FileOpenItem->trigger();
    EXPECT_EQ(Errors().front(), "error: Cannot open Database file for read");
    // Opening a design with a good body adds two sheets; here only the design's own sheet joins
    // the first one.
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    // The frames are counted as well, since a frame could stay behind after its sheet had left the
    // list.
    EXPECT_EQ(MainForm->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(MainForm->ActiveSheet(), MainForm->SheetList().front());
    // Read in part: Save asks for a name.
    EXPECT_FALSE(MainForm->ActiveSheet()->Model().HasDesignFile);
}

} // namespace
} // namespace tnw::test
