/*
 * Checks the dialog that picks one row and column for either a Set or a Get component.
 * SetComponent decides which of two pointers the form holds, the boxes are read once the form is
 * shown, and OK writes them back while Cancel does not. The arrows keep to 0 through 1000, but
 * typed text and stored values may lie outside that range.
 */
#include "components/basic/forms/GetSetDlg.h"

#include "components/basic/Get.h"
#include "components/basic/Set.h"
#include "support/RecordingReporter.h"
#include "ui/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tnw;
using test::RecordingReporter;

namespace {

// A Get instance as the sheet places it: its model name becomes the type name.
struct PlacedGet : GetComp {
    // The name is assigned after the base constructor has run. Without it the form would not
    // attach to the instance, as the unplaced one below shows.
    PlacedGet() : GetComp("X", 2, 2) { ModelName = "Get"; }
};

TEST(GetSetForm, Layout) {
    TGetSetForm form;
    EXPECT_EQ(form.windowTitle(), "Element to Reference");
    EXPECT_EQ(form.RowLabel->text(), "Row");
    EXPECT_EQ(form.ColumnLabel->text(), "Column");
    EXPECT_EQ(form.RowEdit->text(), "0");
    EXPECT_EQ(form.ColumnEdit->text(), "0");
    for (UpDown* u : {form.UpDown1, form.UpDown2}) {
        EXPECT_EQ(u->Min, 0);
        EXPECT_EQ(u->Max, 1000);
        EXPECT_EQ(u->Position, 0);
    }
    EXPECT_EQ(form.UpDown1->Associated(), form.RowEdit);
    EXPECT_EQ(form.UpDown2->Associated(), form.ColumnEdit);
    // In Qt the default button is the one that Enter presses in a dialog.
    EXPECT_TRUE(form.OKBtn->isDefault());
}

TEST(GetSetForm, AttachesByModelName) {
    TGetSetForm form;
    SetComp set("X", 2, 2);
    PlacedGet get;
    GetComp unplaced("X", 2, 2); // model name still "Set"
    form.SetComponent(&set);
    EXPECT_EQ(form.EditedSetComp, &set);
    EXPECT_EQ(form.EditedGetComp, nullptr);
    // The same form is attached again and again, so each call must also clear the pointer left by
    // the one before.
    form.SetComponent(&get);
    EXPECT_EQ(form.EditedSetComp, nullptr);
    EXPECT_EQ(form.EditedGetComp, &get);
    // Being a GetComp is not enough. Its name does not select the Get side, its class does not
    // suit the Set side, and the earlier attachment is dropped too.
    form.SetComponent(&unplaced);
    EXPECT_EQ(form.EditedSetComp, nullptr);
    EXPECT_EQ(form.EditedGetComp, nullptr);
}

TEST(GetSetForm, ShowsAndStoresRowAndColumn) {
    RecordingReporter rec;
    TGetSetForm form;
    PlacedGet get;
    get.Row = 3;
    // Below the arrows' minimum of 0, yet shown unchanged: attaching does not clamp.
    get.Column = -7;
    form.SetComponent(&get);
    form.show();
    EXPECT_EQ(form.RowEdit->text(), "3");
    EXPECT_EQ(form.ColumnEdit->text(), "-7");
    // Values outside the arrows' range are taken as typed.
    form.RowEdit->setText("-1");
    form.ColumnEdit->setText("5000");
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(get.Row, -1);
    EXPECT_EQ(get.Column, 5000);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(GetSetForm, CancelWritesNothing) {
    TGetSetForm form;
    SetComp set("X", 2, 2);
    form.SetComponent(&set);
    form.show();
    form.RowEdit->setText("9");
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(set.Row, 0);
}

// No component is attached here; stepping needs only the box and its arrows.
TEST(GetSetForm, ArrowsStepWithinZeroToAThousand) {
    TGetSetForm form;
    form.show();
    form.UpDown1->UpButton->click();
    EXPECT_EQ(form.RowEdit->text(), "1");
    // A step starts from the typed text, not from the last arrow position. The first click reaches
    // 1000 and the second is held there.
    form.RowEdit->setText("999");
    form.UpDown1->UpButton->click();
    form.UpDown1->UpButton->click();
    EXPECT_EQ(form.RowEdit->text(), "1000");
    // Stepping down from -40 lands on 0, because the result is brought back into the range.
    form.RowEdit->setText("-40");
    form.UpDown1->DownButton->click();
    EXPECT_EQ(form.RowEdit->text(), "0");
    // Text that is no number steps from the last position.
    form.RowEdit->setText("abc");
    // The last position was 0, so one step up gives 1.
    form.UpDown1->UpButton->click();
    EXPECT_EQ(form.RowEdit->text(), "1");
    // The arrow keys in the box step too.
    QTest::keyClick(form.ColumnEdit, Qt::Key_Up);
    // Two steps up and one down from 0 leave 1.
    QTest::keyClick(form.ColumnEdit, Qt::Key_Up);
    QTest::keyClick(form.ColumnEdit, Qt::Key_Down);
    EXPECT_EQ(form.ColumnEdit->text(), "1");
}

} // namespace
