/*
 * Checks the dialog that picks a pin number for an Input or Output component. Apart from the
 * layout test, the tests attach a component with SetComponent, show the form and click a button.
 * OK stores the selected row plus one, and Cancel leaves the number alone. A click runs its
 * handler before it returns, so no event loop is needed.
 */
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/Input.h"
#include "components/basic/Output.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tnw;

namespace {

TEST(PinMapDlg, Layout) {
    TPinMapForm form;
    EXPECT_EQ(form.windowTitle(), "Set Pin Connection");
    EXPECT_EQ(form.size(), QSize(276, 214));
    // ASSERT ends the test on a wrong count, because item(i) returns null for a missing row and
    // the loop dereferences it.
    ASSERT_EQ(form.ListBox1->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form.ListBox1->item(i)->text(), QString::number(i + 1));
    EXPECT_FALSE(form.ListBox1->isEnabled());
    EXPECT_EQ(form.ListBox1->font().pixelSize(), 16);
    EXPECT_EQ(form.OKBtn->text(), "OK");
    EXPECT_TRUE(form.OKBtn->isDefault());
    EXPECT_EQ(form.CancelBtn->text(), "Cancel");
}

TEST(PinMapDlg, NewOutputShowsOneAndOkKeepsIt) {
    TPinMapForm form;
    OutputComp out("X", 2, 2);
    EXPECT_TRUE(form.SetComponent(&out));
    form.show();
    EXPECT_EQ(form.ListBox1->currentRow(), 0);
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(out.PinNumber, 1);
}

TEST(PinMapDlg, InputShowsItsNumber) {
    TPinMapForm form;
    InputComp in("X", 2, 2);
    in.SetPinNumber(3);
    form.SetComponent(&in);
    form.show();
    EXPECT_EQ(form.ListBox1->currentRow(), 2);
    form.OKBtn->click();
    EXPECT_EQ(in.PinNumber, 3);
}

TEST(PinMapDlg, NumberBeyondTheListSelectsNothingAndOkGivesZero) {
    TPinMapForm form;
    InputComp first("X", 2, 2), second("X", 2, 2);
    form.SetComponent(&first);
    form.show();
    form.hide();
    second.SetPinNumber(7);
    form.SetComponent(&second);
    form.show();
    // Number 7 would need row 6, but the rows end at 4. The first showing left row 0 selected, so
    // that selection has to go.
    EXPECT_TRUE(form.ListBox1->selectedItems().isEmpty());
    form.OKBtn->click();
    EXPECT_EQ(second.PinNumber, 0);
    EXPECT_EQ(first.PinNumber, 1);
}

TEST(PinMapDlg, CancelChangesNothing) {
    TPinMapForm form;
    InputComp in("X", 2, 2);
    in.SetPinNumber(4);
    form.SetComponent(&in);
    form.show();
    // Row 0 stands for number 1, so a Cancel that stored the selection would turn the 4 into 1.
    form.ListBox1->setCurrentRow(0);
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(in.PinNumber, 4);
}

TEST(PinMapDlg, OtherKindsAreIgnored) {
    TPinMapForm form;
    Component plain;
    EXPECT_TRUE(form.SetComponent(&plain));
    form.show();
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
