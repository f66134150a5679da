/*
 * Tests the option dialogs of the for, while and for-each loops. The first three tests bind a loop
 * component to a form and check which way values travel: the for and while forms store on OK,
 * while the for-each form only displays. The last test opens saved designs in the main window and
 * checks that ShowLoop brings a minimized loop body back without closing the dialog. Its fixture
 * works on copies of the design files in a temporary directory.
 */
#include "components/control/forms/LoopDialogs.h"
#include "components/control/Loops.h"
#include "components/control/forms/ControlDialogs.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <filesystem>
#include <optional>

namespace tnw::test {
namespace {

TEST(ForLoopCompDlg, ShowsTheCountsAndStoresThemOnOK) {
    RecordingReporter rec;
    TForLoopCompDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "For Loop Options");
    EXPECT_EQ(dlg.StartEdit->text(), "0");
    EXPECT_EQ(dlg.EndEdit->text(), "10");
    EXPECT_EQ(dlg.IncrementEdit->text(), "1");
    EXPECT_EQ(dlg.ShowLoopButton->text(), "ShowLoop");
    // The new loop holds 1, 1 and 0, which differ from the form's initial 0, 10 and 1, so the
    // texts below can only come from the component.
    ForLoopComp loop("X1", 2, 2, 1, 1);
    ASSERT_TRUE(dlg.SetComponent(&loop));
    dlg.FormActivate();
    EXPECT_EQ(dlg.StartEdit->text(), "1");
    EXPECT_EQ(dlg.EndEdit->text(), "1");
    EXPECT_EQ(dlg.IncrementEdit->text(), "0");

    dlg.StartEdit->setText("2");
    dlg.EndEdit->setText("8");
    dlg.IncrementEdit->setText("3");
    // Cancel stores nothing but leaves the typed texts in the edits, so the OK that follows stores
    // 2, 8 and 3 without retyping.
    dlg.CancelBtn->click();
    EXPECT_EQ(loop.StartCount, 1);
    dlg.OKBtn->click();
    EXPECT_EQ(loop.StartCount, 2);
    EXPECT_EQ(loop.MaxCount, 8);
    EXPECT_EQ(loop.CountDelta, 3);

    // Text that is no number stores nothing, before it or after it.
    dlg.StartEdit->setText("4");
    // The bad text sits between two good ones, so storing field by field would show up as a start
    // of 4 or an increment of 5.
    dlg.EndEdit->setText("ten");
    dlg.IncrementEdit->setText("5");
    dlg.OKBtn->click();
    EXPECT_EQ(loop.StartCount, 2);
    EXPECT_EQ(loop.MaxCount, 8);
    EXPECT_EQ(loop.CountDelta, 3);
    // The count covers the whole test: the bad text gives one message and the earlier OK gave
    // none.
    EXPECT_EQ(rec.messages.size(), 1u);
}

TEST(WhileLoopCompDlg, ShowsTheConditionAndStoresItOnOK) {
    TWhileLoopCompDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Dialog");
    EXPECT_EQ(dlg.RadioGroup1->Item(3)->text(), "A>=B");
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), 0);
    WhileLoopComp loop("X1", 2, 2, 2, 1);
    loop.Condition = 2;
    ASSERT_TRUE(dlg.SetComponent(&loop));
    dlg.FormActivate();
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), 2);
    dlg.RadioGroup1->Item(4)->click();
    dlg.CancelBtn->click();
    EXPECT_EQ(loop.Condition, 2);
    // Puts the group back to the stored 2 after the cancelled click, so the next click on 4 is a
    // real change.
    dlg.FormActivate();
    dlg.RadioGroup1->Item(4)->click();
    dlg.OKBtn->click();
    EXPECT_EQ(loop.Condition, 4);

    // A condition outside the list checks nothing, and OK without a choice keeps it.
    loop.Condition = 7;
    dlg.FormActivate();
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), -1);
    dlg.OKBtn->click();
    EXPECT_EQ(loop.Condition, 7);
}

TEST(ForEachCompDlg, FillsItsEditsFromTheOutputSizeAndReadsNothingBack) {
    TForEachCompDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "ForEach Loop Options");
    EXPECT_EQ(dlg.RowEndIndexEdit->text(), "5");
    ForEachComp each("X1", 2, 2, 1, 1);
    // No FormActivate follows, so binding the component is what fills the edits; the row end goes
    // from the form's initial 5 to 4.
    ASSERT_TRUE(dlg.SetComponent(&each));
    QStringList texts;
    for (QLineEdit* edit : {dlg.RowStartIndexEdit, dlg.RowEndIndexEdit, dlg.RowIndexIncrementEdit,
                            dlg.ColStartIndexEdit, dlg.ColEndIndexEdit, dlg.ColIndexIncrementEdit})
        texts << edit->text();
    EXPECT_EQ(texts, (QStringList{"0", "4", "1", "0", "4", "1"}));
    dlg.RowEndIndexEdit->setText("9");
    dlg.OKBtn->click();
    // The 9 typed before OK is not stored; the component keeps its own row end of 1.
    EXPECT_EQ(each.RowEnd, 1);
}

class LoopWindowTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        // The recorder is optional so that it starts after the base fixture is set up and ends
        // before that is torn down.
        rec.emplace();
        // The files are copied flat under their own names. The folder must hold plain files only,
        // since copy_file throws on a directory.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/loops"))
            std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }
    void TearDown() override {
        rec.reset();
        SheetWindowTest::TearDown();
    }
    std::optional<RecordingReporter> rec;
    TempDir dir;
};

TEST_F(LoopWindowTest, ShowLoopRestoresTheBodyAndKeepsTheDialogOpen) {
    ASSERT_NE(FamilyForm<TForLoopCompDlg>(), nullptr);
    ASSERT_NE(FamilyForm<TWhileLoopCompDlg>(), nullptr);
    ASSERT_NE(FamilyForm<TForEachCompDlg>(), nullptr);
    const struct {
        const char* design;
        int instance;
    } cases[] = {{"for_accumulate.tnw", 2}, {"while_modulus.tnw", 3}};
    for (const auto& c : cases) {
        // A new runner for each design starts with an empty script, so no answer is left over from
        // the previous one.
        ScriptedDialogRunner dialogs;
        dialogs.ChooseFile(QString::fromStdString(dir.File(c.design)));
        MainForm->FileOpenItem->trigger();
        TMDIChild* design = MainForm->ActiveSheet();
        ASSERT_NE(design, nullptr) << c.design;
        Component* loop = design->Model().FindInstanceByNumber(c.instance);
        ASSERT_NE(loop, nullptr) << c.design;
        const auto* container = dynamic_cast<SubDesignComp*>(loop);
        // The window is found from the loop itself: its body leads to the sheet showing it, and
        // the sheet to its frame.
        QMdiSubWindow* body =
            MainForm->Sheets.FrameOf(MainForm->Sheets.SheetOf(container->Body().get()));
        ASSERT_NE(body, nullptr);
        // Minimized first, so that the button has something visible to undo.
        body->showMinimized();
        bool restored = false;
        // The button leaves the dialog open, so the step must close it with done. The captured
        // locals are still alive because the step runs inside the ShowProperties call below.
        dialogs.Then([&](QDialog& d) {
            d.findChild<QPushButton*>("ShowLoopButton")->click();
            restored = !body->isMinimized();
            EXPECT_FALSE(d.isHidden());
            d.done(QDialog::Rejected);
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(ShowProperties(*design, loop)) << c.design;
        EXPECT_TRUE(restored) << c.design;
    }
    EXPECT_TRUE(rec->Errors().empty());
}

} // namespace
} // namespace tnw::test
