/*
 * Checks the program's small dialogs, which the main form fixture has already made: their
 * captions, sizes and starting contents, then what a user's clicks and keys do to them. A modal
 * dialog blocks the test that opens it, so the test first queues its input with WhenShown and then
 * opens the dialog by a menu action or RunDialog. The queued step has to close the dialog, and the
 * checks after the call see what it left behind.
 */
#include "MainFormFixture.h"

#include "model/SimOptions.h"
#include "ui/About.h"
#include "ui/DialogRunner.h"
#include "ui/EquationEdit.h"
#include "ui/Forms.h"
#include "ui/NetListTextView.h"
#include "ui/OptionsDlg.h"
#include "ui/RadioGroup.h"
#include "ui/SimOptions.h"
#include "ui/WireNameDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace tnw::test {
namespace {

// Runs `step` on the dialog once its own modal loop is running.
void WhenShown(QDialog* dialog, std::function<void()> step) {
    // A zero timer fires only when an event loop runs, so the call must come before the one that
    // opens the dialog. It fires once: each opening needs its own.
    QTimer::singleShot(0, dialog, [dialog, step = std::move(step)] {
        // EXPECT, not ASSERT: a failed ASSERT would return before step() closes the dialog, and
        // the modal loop would go on waiting.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        step();
    });
}

TEST_F(MainFormTest, OptionsDialogKeepsTheChoiceWhateverClosesIt) {
    ASSERT_NE(OptionsDlgForm, nullptr);
    EXPECT_EQ(OptionsDlgForm->windowTitle(), "Options");
    EXPECT_EQ(OptionsDlgForm->size(), QSize(313, 214));
    EXPECT_EQ(OptionsDlgForm->Label1->text(), "Drag Refresh");
    EXPECT_EQ(OptionsDlgForm->Grid->text(), "Grid");
    EXPECT_EQ(OptionsDlgForm->DragRadioGroup->ItemIndex(), 1);
    // Starts at 2, so the later click on item 1 is a real change.
    EXPECT_EQ(OptionsDlgForm->GridRadioGroup->ItemIndex(), 2);
    EXPECT_EQ(OptionsDlgForm->DragRadioGroup->Item(0)->text(), "Continuous");
    EXPECT_EQ(OptionsDlgForm->GridRadioGroup->Item(0)->text(), "Green 10x10");
    EXPECT_EQ(OptionsDlgForm->GridRadioGroup->Item(1)->text(), "Blue dash");
    EXPECT_TRUE(OptionsDlgForm->OKBtn->isDefault());

    // Edit > Options... through the real modal loop: "Blue dash", then Cancel.
    WhenShown(OptionsDlgForm, [] {
        OptionsDlgForm->GridRadioGroup->Item(1)->click();
        OptionsDlgForm->CancelBtn->click();
    });
    MainForm->OptionsItem->trigger();
    EXPECT_FALSE(OptionsDlgForm->isVisible());
    // Still 1, not back to 2: Cancel does not undo the click.
    EXPECT_EQ(OptionsDlgForm->GridRadioGroup->ItemIndex(), 1);
    EXPECT_EQ(OptionsDlgForm->DragRadioGroup->ItemIndex(), 1);
}

TEST_F(MainFormTest, WireNameDialogReturnsTheTypedName) {
    ASSERT_NE(WireNameDlg, nullptr);
    EXPECT_EQ(WireNameDlg->windowTitle(), "Wire Name");
    EXPECT_EQ(WireNameDlg->size(), QSize(313, 152));
    EXPECT_EQ(WireNameDlg->WireNameEdit->text(), "Name");

    WhenShown(WireNameDlg, [] {
        // Typing replaces the selection; with the cursor merely at the end of "Name" the result
        // would be "NameSum".
        QTest::keyClicks(WireNameDlg->WireNameEdit, "Sum");
        QTest::keyClick(WireNameDlg->WireNameEdit, Qt::Key_Return);
    });
    EXPECT_EQ(RunDialog(*WireNameDlg), QDialog::Accepted);
    EXPECT_EQ(WireNameDlg->WireNameEdit->text(), "Sum") << "the old text was selected";

    // The same dialog object is run a second time, now ended by Escape.
    WhenShown(WireNameDlg, [] { QTest::keyClick(WireNameDlg, Qt::Key_Escape); });
    EXPECT_EQ(RunDialog(*WireNameDlg), QDialog::Rejected);
}

TEST_F(MainFormTest, AboutBoxFromTheHelpMenu) {
    ASSERT_NE(AboutBox, nullptr);
    EXPECT_EQ(AboutBox->windowTitle(), "About");
    EXPECT_EQ(AboutBox->size(), QSize(344, 255));
    EXPECT_EQ(AboutBox->NameLabel->text(), "Tarnwright");
    // pixelSize() gives -1 for a font set in points, so this also holds the size to pixels.
    EXPECT_EQ(AboutBox->NameLabel->font().pixelSize(), 27);
    EXPECT_TRUE(AboutBox->NameLabel->font().bold());
    EXPECT_EQ(AboutBox->Version->text(), "Version 1.9");
    EXPECT_EQ(AboutBox->Comments->text(), "A Math, Engineering, and Science Tool");
    EXPECT_TRUE(AboutBox->Comments->wordWrap());
    EXPECT_EQ(AboutBox->ProgramIcon->pixmap().size(), QSize(33, 33));

    bool shown = false;
    WhenShown(AboutBox, [&shown] {
        shown = true;
        AboutBox->OKButton->click();
    });
    MainForm->AboutItem->trigger();
    // Without this flag, a menu item that opened nothing would pass, as the dialog is hidden then
    // too.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(AboutBox->isVisible());
}

TEST_F(MainFormTest, RunOptionsShowsTheSimulationOptions) {
    ASSERT_NE(SimOptionsDlg, nullptr);
    // The setup name checked at the end comes from a sheet's caption, so a sheet has to be open
    // first.
    MainForm->FileNewItem->trigger();
    bool shown = false;
    WhenShown(SimOptionsDlg, [&shown] {
        shown = true;
        SimOptionsDlg->CancelBtn->click();
    });
    MainForm->RunOptionsItem->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(SimOptionsDlg->isVisible());
    // Its setup file name follows the current sheet's caption, NONAME1.
    EXPECT_EQ(SimulationOptions().SetupFileName, "NONAsup");
}

TEST_F(MainFormTest, NetListViewAndEquationFormExistHidden) {
    ASSERT_NE(NetListTextViewForm, nullptr);
    EXPECT_EQ(NetListTextViewForm->windowTitle(), "NetList");
    EXPECT_EQ(NetListTextViewForm->size(), QSize(435, 300));
    EXPECT_FALSE(NetListTextViewForm->RichEdit1->isReadOnly());
    EXPECT_EQ(NetListTextViewForm->RichEdit1->font().pixelSize(), 11);
    EXPECT_TRUE(NetListTextViewForm->RichEdit1->font().bold());
    EXPECT_FALSE(NetListTextViewForm->isVisible());
    ASSERT_NE(EquationEditForm, nullptr);
    EXPECT_EQ(EquationEditForm->windowTitle(), "Equation");
    EXPECT_FALSE(EquationEditForm->isVisible());
}

} // namespace
} // namespace tnw::test
