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
    for (const DialogLine& row : ControlDialogs().Lines)
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    EXPECT_EQ(names, (std::vector<std::string>{"New", "User", "ForLoop", "WhileLoop", "ForEach",
                                               "LastValue", "Feedback", "ConnectTo", "If",
                                               "FileOut", "FileIn"}));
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
    EXPECT_EQ(dlg.OutputsLabel->text(), "OutputsLabel");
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
        int item;
        bool loopEdits;
        bool whileGroup;
    } cases[] = {{-1, false, false}, {1, true, false}, {2, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        if (c.item >= 0) dlg.TypeRadioGroup->Item(c.item)->click();
        for (QLineEdit* edit : {dlg.StartEdit, dlg.EndEdit, dlg.IncrementEdit})
            EXPECT_EQ(edit->isEnabled(), c.loopEdits) << c.item;
        EXPECT_EQ(dlg.WhileRadioGroup->isEnabled(), c.whileGroup) << c.item;
    }

    // Only the two numbers are ever read.
    dlg.InputsEdit->setText(" 3 ");
    dlg.OutputsEdit->setText("7");
    EXPECT_EQ(dlg.Counts(), (PinCounts{3, 7}));
    dlg.OutputsEdit->setText("two");
    EXPECT_THROW(dlg.Counts(), ConversionError);

    NewComp blank("X1", 2, 2, 1, 1);
    EXPECT_TRUE(dlg.SetComponent(&blank));
    EXPECT_EQ(dlg.GetComponent(), &blank);
    EXPECT_EQ(dlg.GetRows(), 1);
}

TEST(UserDlg, Layout) {
    TUserDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "User Component Data");
    EXPECT_TRUE(dlg.WireListBox->dragEnabled());
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
}

class SubDesignWindowTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        rec.emplace();
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/sub"))
            std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }
    void TearDown() override {
        rec.reset();
        SheetWindowTest::TearDown();
    }
    std::vector<std::string> Errors() const { return rec->Errors(); }
    QString File(const std::string& name) const { return QString::fromStdString(dir.File(name)); }

    // The next dialog is the new-component dialog: the counts typed, then Cancel.
    static ScriptedDialogRunner::Step Counts(const QString& inputs, const QString& outputs) {
        return [inputs, outputs](QDialog& d) {
            auto& dlg = dynamic_cast<TNewCompDlg&>(d);
            dlg.InputsEdit->setText(inputs);
            dlg.OutputsEdit->setText(outputs);
            dlg.CancelBtn->click();
            return dlg.result();
        };
    }
    TMDIChild* Newest() const { return MainForm->SheetList().front(); }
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

TEST_F(SubDesignWindowTest, ANewComponentDroppedAsksItsCountsWhicheverButtonCloses) {
    ScriptedDialogRunner dialogs;
    dialogs.Then(Counts("2", "1"));
    auto* blank = dynamic_cast<NewComp*>(Drop("New", QPoint(40, 80)));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetNumInputs(), 2);
    EXPECT_EQ(blank->GetNumOutputs(), 1);
    // Its blank sheet has a minimised window; the sheet dropped on keeps the commands.
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(Newest()->windowTitle(), "X1");
    EXPECT_TRUE(MainForm->Sheets.FrameOf(Newest())->isMinimized());
    EXPECT_TRUE(StillActive());

    // A count that is no number: the conversion box, nothing placed, no sheet.
    dialogs.Then(Counts("two", "1"));
    EXPECT_EQ(Drop("New", QPoint(140, 80)), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"conversion: 'two' is not a valid whole number"});
    EXPECT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(Model().InstanceCount, 1);

    // Replace asks the same.
    rec->Clear();
    blank->Selected = true;
    PalleteForm->ComponentTreeView->setCurrentItem(
        PalleteForm->ComponentTreeView->findItems("New", Qt::MatchExactly | Qt::MatchRecursive)
            .front());
    dialogs.Then(Counts("2", "1"));
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "NewCompDlg");
    EXPECT_EQ(Model().FindInstanceByNumber(1), nullptr);
    ASSERT_NE(Model().FindInstanceByNumber(2), nullptr);
    EXPECT_EQ(MainForm->SheetList().size(), 3);
    EXPECT_TRUE(StillActive());
    EXPECT_TRUE(Errors().empty());

    // Its properties show the dialog with the instance; nothing is read back.
    dialogs.Answer(QDialog::Accepted);
    EXPECT_TRUE(ShowProperties(*sheet, Model().FindInstanceByNumber(2)));
    EXPECT_EQ(FamilyForm<TNewCompDlg>()->GetComponent(), Model().FindInstanceByNumber(2));
    EXPECT_EQ(Model().FindInstanceByNumber(2)->GetNumInputs(), 2);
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
    QImage picture(400, 60, QImage::Format_RGB32);
    QPainter painter(&picture);
    body->PaintContents(painter, picture.rect());
    EXPECT_EQ(picture.pixelColor(300, 30), QColor(192, 192, 192)); // beside its instances
    EXPECT_TRUE(StillActive());

    // A second design whose body sheet bears the same caption, newer than this one.
    dialogs.ChooseFile(File("pin_order.tnw"));
    MainForm->FileOpenItem->trigger();
    ASSERT_EQ(MainForm->SheetList().size(), 4);
    TMDIChild* other = MainForm->SheetList().front();
    ASSERT_EQ(other->windowTitle(), "X3");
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
    Component* kept = Drop("Transpose", QPoint(40, 200));
    dialogs.ChooseFile(File("nested_inner.tnw"));
    Component* user = Drop("User", QPoint(40, 80));
    ASSERT_NE(user, nullptr);
    TMDIChild* body = Newest();
    kept->Selected = true;
    ASSERT_TRUE(ShowProperties(*sheet, user));
    EXPECT_EQ(MainForm->MdiArea->currentSubWindow(), MainForm->Sheets.FrameOf(body));
    EXPECT_EQ(MainForm->ActiveSheet(), body);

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
    const auto select = [&](const char* type) {
        for (Component* c : body->Model().Nets->Components)
            c->Selected = c->ModelName == type;
    };
    select("Transpose");
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(types(body), "Output Input Sine ");
    select("Sine");
    MainForm->CutItem->trigger();
    EXPECT_EQ(types(body), "Output Input ");
    EXPECT_EQ(types(sheet), parentBefore);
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
    const auto watch = QObject::connect(ResultsForm, &QWidget::windowTitleChanged, ResultsForm,
                                        [&](const QString& title) { captions << title; });
    MainForm->RunSpeedButton->click();
    QObject::disconnect(watch);
    EXPECT_EQ(captions,
              QStringList({"Subdesign simulation Tables", "Simulation Tables - pin_order.tnw"}));
    EXPECT_TRUE(MessageForm->isVisible());
    EXPECT_NE(std::find(rec->messages.begin(), rec->messages.end(),
                        "log: **Subdesign Simulation complete**"),
              rec->messages.end());
    // The body's run left the log red.
    EXPECT_EQ(MessageForm->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(ResultsForm->SourceSimulator, MainForm->GetSimulator());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SubDesignWindowTest, ABodyThatFailsLeavesNoWindow) {
    ScriptedDialogRunner dialogs;
    dialogs.ChooseFile(File("failed_body.tnw"));
    MainForm->FileOpenItem->trigger();
    EXPECT_EQ(Errors().front(), "error: Cannot open Database file for read");
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(MainForm->MdiArea->subWindowList().size(), 2);
    EXPECT_EQ(MainForm->ActiveSheet(), MainForm->SheetList().front());
    // Read in part: Save asks for a name.
    EXPECT_FALSE(MainForm->ActiveSheet()->Model().HasDesignFile);
}

} // namespace
} // namespace tnw::test
