/*
 * Tests the dialog that edits an If component's condition and the file dialogs of the FileOut and
 * FileIn components. The first test drives the form directly: SetComponent binds a component,
 * FormActivate loads its Condition into the radio group, and OK writes the checked index back. The
 * second goes through ShowProperties on a real sheet, with a scripted runner standing in for the
 * user, so each answer must be queued before the call that opens its dialog.
 */
#include "components/control/forms/IfEditor.h"
#include "components/control/If.h"
#include "components/control/forms/ControlDialogs.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QPushButton>

namespace tnw::test {
namespace {

TEST(IfDialogForm, ShowsTheConditionAndStoresItOnOK) {
    TIfDialogForm dlg;
    EXPECT_EQ(dlg.windowTitle(), "If Dialog");
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
    EXPECT_NE(dlg.Bevel1, nullptr);
    // The position in this list is the number stored in Condition, so "A=B" is 2 and "A>B" is 4.
    const char* items[] = {"A<B", "A<=B", "A=B", "A>=B", "A>B"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dlg.RadioGroup1->Item(i)->text(), items[i]);
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), 0);

    IfComp comp("X1", 2, 2);
    comp.Condition = 2;
    ASSERT_TRUE(dlg.SetComponent(&comp));
    EXPECT_EQ(dlg.EditedComponent, &comp);
    // The form is not shown here, so the test makes the call that loads the component's value into
    // the radio group.
    dlg.FormActivate();
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), 2);
    dlg.RadioGroup1->Item(4)->click();
    dlg.CancelBtn->click();
    EXPECT_EQ(comp.Condition, 2);
    // Loads the stored 2 again, so the choice of 4 that was cancelled does not carry over into the
    // next OK.
    dlg.FormActivate();
    dlg.RadioGroup1->Item(3)->click();
    dlg.OKBtn->click();
    EXPECT_EQ(comp.Condition, 3);

    // A stored value outside the items: none checked, and OK without a choice keeps it.
    comp.Condition = 7;
    dlg.FormActivate();
    EXPECT_EQ(dlg.RadioGroup1->ItemIndex(), -1);
    dlg.OKBtn->click();
    EXPECT_EQ(comp.Condition, 7);
    dlg.FormActivate();
    // A value outside the list does not block a later choice: 7 is replaced by 1.
    dlg.RadioGroup1->Item(1)->click();
    dlg.OKBtn->click();
    EXPECT_EQ(comp.Condition, 1);
}

using IfAndFileDialogsTest = SheetWindowTest;

TEST_F(IfAndFileDialogsTest, TheDispatchOpensTheIfDialogAndTheSheetsFileDialogs) {
    RecordingReporter rec;
    TempDir dir;
    ScriptedDialogRunner dialogs;
    auto* choice = dynamic_cast<IfComp*>(Model().DropInstance(0, 0, "If"));
    Component* out = Model().DropInstance(100, 0, "FileOut");
    Component* in = Model().DropInstance(200, 0, "FileIn");
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(in, nullptr);

    // The step runs while the dialog is open inside ShowProperties; clicking OK closes the form
    // and sets the result that is returned.
    dialogs.Then([](QDialog& d) {
        d.findChild<TRadioGroup*>("RadioGroup1")->Item(4)->click();
        d.findChild<QPushButton*>("OKBtn")->click();
        return d.result();
    });
    EXPECT_TRUE(ShowProperties(*sheet, choice));
    EXPECT_EQ(choice->Condition, 4);

    // Cancel keeps the name; a chosen file, also one still to be written, becomes it.
    dialogs.Answer(QDialog::Rejected);
    // The call returns true although the dialog was cancelled, so its result does not tell whether
    // anything was accepted.
    EXPECT_TRUE(ShowProperties(*sheet, out));
    EXPECT_EQ(out->FileName, "temp.dat");
    dialogs.ChooseFile(QString::fromStdString(dir.File("result.dat")));
    EXPECT_TRUE(ShowProperties(*sheet, out));
    EXPECT_EQ(out->FileName, dir.File("result.dat"));
    dialogs.ChooseFile(QString::fromStdString(dir.Put("input.dat", "1\t\r\n")));
    EXPECT_TRUE(ShowProperties(*sheet, in));
    EXPECT_EQ(in->FileName, dir.File("input.dat"));
    dialogs.Answer(QDialog::Rejected);
    EXPECT_TRUE(ShowProperties(*sheet, in));
    EXPECT_EQ(in->FileName, dir.File("input.dat"));

    // One If dialog, then two save and two open dialogs, cancelled ones included. The count is
    // asserted first because the lines below index into the list.
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].objectName, "IfDialogForm");
    EXPECT_EQ(dialogs.shown[0].title, "If Dialog");
    for (int i : {1, 2})
        EXPECT_EQ(dialogs.shown[i].objectName, "SaveDialog");
    for (int i : {3, 4})
        EXPECT_EQ(dialogs.shown[i].objectName, "OpenDataDialog");
    // Each dialog was made once and kept with the sheet.
    EXPECT_EQ(sheet->findChildren<QFileDialog*>().size(), 2);
    EXPECT_EQ(SaveDataDialog(*sheet).nameFilters(), QStringList{"Tarnwright Data(*.dat)"});
    EXPECT_EQ(SaveDataDialog(*sheet).acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(OpenDataDialog(*sheet).nameFilters(), QStringList{"Tarnwright data (*.dat)"});
    EXPECT_EQ(OpenDataDialog(*sheet).acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(rec.Errors().empty());
}

} // namespace
} // namespace tnw::test
