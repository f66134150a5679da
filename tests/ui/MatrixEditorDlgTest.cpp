/*
 * Drives the matrix editor through its widgets and compares the text in its grid with what the
 * constant behind it holds. Edits collect in the dialog and reach the component at OK, so many
 * tests check the component twice, once while edits are pending and again after the button. Most
 * tests show the fixture's own dialog without blocking and act on it line by line. Those that go
 * through EditMatrix or a file dialog block in a modal dialog instead, so their answers must be
 * queued in a ScriptedDialogRunner beforehand. Reported messages are read back from the fixture's
 * recorder.
 */
#include "ScriptedDialogRunner.h"

#include "components/basic/Constant.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/MatrixEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

// Takes the values row by row: i / cols gives the row and i % cols the column, so with 3 columns
// index 4 lands in cell (1, 1). The list must hold at least rows * cols values, because operator[]
// does not check the index.
RealMatrix<double> RealDoubleOf(int rows, int cols, std::vector<double> values) {
    RealMatrix<double> m(rows, cols);
    for (int i = 0; i < rows * cols; ++i)
        m.At(i / cols, i % cols) = values[i];
    return m;
}

// A scripted answer for a file dialog: the file is chosen and the dialog accepted.
ScriptedDialogRunner::Step Choose(const std::string& path) {
    // The path is captured by value because the step runs after Choose has returned. The reference
    // cast below throws std::bad_cast if the dialog shown is not a file dialog, so a wrong dialog
    // cannot pass for an answered one.
    return [path](QDialog& d) {
        auto& files = dynamic_cast<QFileDialog&>(d);
        files.selectFile(QString::fromStdString(path));
        d.accept(); // QFileDialog's own accept checks the chosen name
        return d.result();
    };
}

// Delivers a focus-out event straight to the edit, which works even when the test window never
// gets real keyboard focus. sendEvent handles it before returning, so the effects can be checked
// on the next line, and it does not take ownership, so the event may live on the stack.
void Leave(QWidget* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

// Gives each test a fresh dialog and a 2 by 3 constant. Members are destroyed in reverse order, so
// the dialog goes before the constant that Open may have handed to it.
class MatrixEditorDlgTest : public ::testing::Test {
protected:
    // Only the real double value gets 1 to 6, so cell (1, 2) holds 6. The constant's values of the
    // other element types keep their initial ones, which is how the tests tell a switch of type
    // from a conversion.
    void SetUp() override { k.SetValueRealDouble(RealDoubleOf(2, 3, {1, 2, 3, 4, 5, 6}), 2, 3, 0); }
    // EditMatrix leaves its dialog in this global pointer. Resetting it after the delete keeps the
    // next test from meeting a dangling pointer; in tests that never call EditMatrix it is null
    // and the delete does nothing.
    void TearDown() override {
        delete MatrixEditorDlg;
        MatrixEditorDlg = nullptr;
    }
    // show() does not block, unlike EditMatrix, so the test can go on to work the widgets itself.
    // The component is set first so that the window appears for the right instance.
    void Open(Component& c) {
        dlg.SetComponent(&c);
        dlg.show();
    }
    // The grid as text: cells joined by ", ", rows by "; ".
    std::string Grid(const TMatrixEditorDlg& d) const {
        std::string out;
        for (int r = 0; r < d.DataGrid->rowCount(); ++r) {
            if (r) out += "; ";
            for (int c = 0; c < d.DataGrid->columnCount(); ++c) {
                if (c) out += ", ";
                // A table cell that was never given an item yields null. It is printed as empty
                // text, so a gap stays visible between its separators.
                if (QTableWidgetItem* item = d.DataGrid->item(r, c))
                    out += item->text().toStdString();
            }
        }
        return out;
    }
    // Types into a cell as the user's edit does.
    void Type(TMatrixEditorDlg& d, int col, int row, const QString& text) {
        // The arguments come as column then row, while the table wants row then column: Type(d, 2,
        // 1, ...) changes the cell that the matrix calls At(1, 2). An item created here belongs to
        // the table once setItem has taken it.
        QTableWidgetItem* item = d.DataGrid->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            d.DataGrid->setItem(row, col, item);
        }
        item->setText(text);
    }

    RecordingReporter rec;
    TempDir dir;
    ConstantComp k{"X1", 2, 3};
    TMatrixEditorDlg dlg;
};

// Checks the dialog as constructed, before a component is set, so the sizes, ticks and texts here
// are its own defaults.
TEST_F(MatrixEditorDlgTest, Layout) {
    EXPECT_EQ(dlg.windowTitle(), "Define or Edit Matrix");
    EXPECT_EQ(dlg.size(), QSize(322, 477));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dlg.NameLabel->text(), "Instance");
    EXPECT_EQ(dlg.InstanceLabel->text(), "A");
    EXPECT_TRUE(dlg.InstanceLabel->font().bold());
    EXPECT_EQ(dlg.RowsLabel->text(), "Rows");
    EXPECT_EQ(dlg.ColumnsLabel->text(), "Columns");
    EXPECT_EQ(dlg.RowsEdit->text(), "1");
    EXPECT_EQ(dlg.ColumnsEdit->text(), "1");
    EXPECT_EQ(dlg.RealRadio->text(), "Real");
    EXPECT_EQ(dlg.ComplexRadio->text(), "Complex");
    EXPECT_TRUE(dlg.RealRadio->isChecked());
    EXPECT_EQ(dlg.DoubleRadio->text(), "Double");
    EXPECT_EQ(dlg.IntegerRadio->text(), "Integer");
    EXPECT_TRUE(dlg.DoubleRadio->isChecked());
    EXPECT_EQ(dlg.BitsLabel->text(), "Bits");
    EXPECT_EQ(dlg.BitsEdit->text(), "32");
    // Double is the ticked element type, and bits and sign are editable only for integers, so
    // these controls start disabled.
    EXPECT_FALSE(dlg.BitsEdit->isEnabled());
    EXPECT_FALSE(dlg.BitsUpDown->isEnabled());
    EXPECT_EQ(dlg.SignedCheckBox->text(), "Signed");
    EXPECT_TRUE(dlg.SignedCheckBox->isChecked());
    EXPECT_FALSE(dlg.SignedCheckBox->isEnabled());
    EXPECT_EQ(dlg.StartValueLabel->text(), "Start Value");
    EXPECT_EQ(dlg.IncrementLabel->text(), "Increment");
    EXPECT_EQ(dlg.RepeatLabel->text(), "Repeat");
    EXPECT_EQ(dlg.StartValueEdit->text(), "1");
    EXPECT_EQ(dlg.IncrementEdit->text(), "1");
    EXPECT_EQ(dlg.RepeatNumberEdit->text(), "1");
    EXPECT_EQ(dlg.DataGrid->rowCount(), 10);
    EXPECT_EQ(dlg.DataGrid->columnCount(), 10);
    EXPECT_FALSE(dlg.DataGrid->horizontalHeader()->isVisible());
    EXPECT_TRUE(dlg.DataGrid->tabKeyNavigation());
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
    EXPECT_EQ(dlg.OpenDialog->nameFilters(), QStringList{"TarnwrightData(*.dat)"});
    EXPECT_EQ(dlg.SaveDialog->nameFilters(), QStringList{"Tarnwright data(*.dat)"});
    EXPECT_EQ(dlg.SaveDialog->acceptMode(), QFileDialog::AcceptSave);

    QStringList menus;
    for (QAction* a : dlg.PopupMenu1->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"File", "Format", "Generate"}));
    EXPECT_EQ(dlg.LoadItem->text(), "Load...");
    EXPECT_EQ(dlg.SaveItem->text(), "Save...");
    // A separator has no text of its own, so it is written as "-" to make its place in the menu
    // part of the comparison.
    QStringList format;
    for (QAction* a : dlg.FormatMenu->actions())
        format << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(format, (QStringList{"Float", "Integer", "-", "Real", "Complex"}));
    EXPECT_TRUE(dlg.FloatItem->isChecked());
    EXPECT_FALSE(dlg.IntegerItem->isChecked());
    EXPECT_TRUE(dlg.RealItem->isChecked());
    EXPECT_FALSE(dlg.ComplexItem->isChecked());
    // isVisible on an action is its own setting and does not depend on the menu being open, so the
    // two groups can be told apart without showing it.
    QStringList visible;
    QStringList hidden;
    for (QAction* a : dlg.Generate2->actions())
        (a->isVisible() ? visible : hidden) << a->text();
    EXPECT_EQ(visible,
              (QStringList{"Incremental", "Identity", "Zeros", "Ones", "Diagonal", "Random"}));
    EXPECT_EQ(hidden, (QStringList{"Toeplitz", "Magic Square", "Hadamard", "Hankel", "Hilbert",
                                   "Vandermode"}));
}

TEST_F(MatrixEditorDlgTest, EditMatrixOpensTheEditorOnTheInstanceAndOkGivesTheCells) {
    ScriptedDialogRunner runner;
    // The step has to be queued before EditMatrix is called, since that call returns only when the
    // dialog has closed. Capturing by reference is fine because the step runs while this test body
    // is still active.
    runner.Then([&](QDialog& d) {
        auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
        EXPECT_EQ(editor.InstanceLabel->text(), "X1");
        EXPECT_EQ(editor.RowsEdit->text(), "2");
        EXPECT_EQ(editor.ColumnsEdit->text(), "3");
        EXPECT_EQ(Grid(editor), "1, 2, 3; 4, 5, 6");
        // Column 2, row 1 is the cell that held 6; it is read back below as At(1, 2).
        Type(editor, 2, 1, "-0.5");
        editor.OKBtn->click();
        return d.result();
    });
    EXPECT_EQ(EditMatrix(&k), QDialog::Accepted);
    ASSERT_NE(MatrixEditorDlg, nullptr);
    EXPECT_EQ(runner.shown.at(0).title, "Define or Edit Matrix");
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 2), -0.5);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorDlgTest, CancelNeverWipesTheValueOfTheInstancesType) {
    // Complex and integer, with no value set, so it starts as 1+i1 in both cells. A cancel that
    // wrote back zeros or the wrong type would show up against that.
    ConstantComp other("X2", 1, 2);
    other.IsReal = false;
    other.IsDouble = false;
    other.IsLong = true;
    ScriptedDialogRunner runner;
    // Steps are used up in the order of the dialogs: the click answers the first EditMatrix call,
    // on k, and the lambda the second, on the complex instance.
    runner.Click("CancelBtn").Then([&](QDialog& d) {
        auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
        EXPECT_TRUE(editor.ComplexRadio->isChecked());
        EXPECT_TRUE(editor.IntegerItem->isChecked());
        EXPECT_EQ(Grid(editor), "1+i1, 1+i1");
        // Passing through the size edits resizes to the same size.
        Leave(editor.RowsEdit);
        Leave(editor.ColumnsEdit);
        editor.CancelBtn->click();
        return d.result();
    });
    EXPECT_EQ(EditMatrix(&k), QDialog::Rejected);
    EXPECT_EQ(EditMatrix(&other), QDialog::Rejected);
    const auto& held = other.Held<ComplexMatrix<std::int32_t>>();
    ASSERT_EQ(held.GetColumns(), 2u);
    EXPECT_EQ(held.Re(0, 1), 1);
    EXPECT_EQ(held.Im(0, 1), 1);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 2), 6);
}

TEST_F(MatrixEditorDlgTest, TickingComplexShowsTheComplexValueAndCancelKeepsTheInstanceReal) {
    Open(k);
    // The complex value is held beside the real one and not computed from it, so the grid turns to
    // ones instead of showing 1 to 6 with zero imaginary parts.
    dlg.ComplexRadio->click();
    EXPECT_TRUE(dlg.ComplexItem->isChecked());
    EXPECT_FALSE(dlg.RealItem->isChecked());
    EXPECT_EQ(Grid(dlg), "1+i1, 1+i1, 1+i1; 1+i1, 1+i1, 1+i1");
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(k.IsReal);
    // Opened again, the editor follows the instance.
    Open(k);
    EXPECT_TRUE(dlg.RealItem->isChecked());
    EXPECT_EQ(Grid(dlg), "1, 2, 3; 4, 5, 6");
    // The menu item drives the same switch as the radio button above, and this time OK makes it
    // permanent.
    dlg.ComplexItem->trigger();
    dlg.OKBtn->click();
    EXPECT_FALSE(k.IsReal);
}

// Cancel, Escape and the close box: whatever the editor did, the instance stays as it was.
TEST_F(MatrixEditorDlgTest, EveryWayOfCancellingLeavesTheInstanceAsItWas) {
    // The ways run one after another on the same dialog and constant, so something left behind by
    // one of them would also upset the next round.
    const std::vector<std::pair<const char*, std::function<void(TMatrixEditorDlg&)>>> ways = {
        {"Cancel", [](TMatrixEditorDlg& d) { d.CancelBtn->click(); }},
        {"Escape", [](TMatrixEditorDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TMatrixEditorDlg& d) { d.close(); }},
    };
    // The wire hangs on the constant's output so that a change of shape leaking out before OK
    // would be seen in its rows or colour.
    Wire w(2, 3, true, true, false);
    k.SetOutWire(0, &w, 1);
    k.SetOutWireCount(0, 1);
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        const auto colour = w.GetColour();
        Open(k);
        dlg.IntegerRadio->click();
        dlg.BitsEdit->setText("12");
        Leave(dlg.BitsEdit);
        // setChecked fixes the starting state, and click then toggles the box to checked and emits
        // clicked as a user's click does. The pending sign is therefore the opposite of the
        // instance's, which is unsigned.
        dlg.SignedCheckBox->setChecked(false);
        dlg.SignedCheckBox->click();
        dlg.ComplexItem->trigger();
        dlg.RowsEdit->setText("1");
        Leave(dlg.RowsEdit);
        dlg.IdentityItem->trigger();
        // By now the pending matrix is complex, integer and 1 by 3, so the identity has a single
        // one in its only row.
        EXPECT_EQ(Grid(dlg), "1+i0, 0+i0, 0+i0");
        cancel(dlg);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_TRUE(k.IsReal);
        EXPECT_TRUE(k.IsDouble);
        EXPECT_FALSE(k.IsLong);
        EXPECT_EQ(k.GetBits(), 32);
        EXPECT_FALSE(k.GetSigned());
        EXPECT_EQ(k.GetOutPinRows(0), 2);
        EXPECT_EQ(k.GetOutPinCols(0), 3);
        EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 2), 6);
        // The edits above were made in this very element type, so its two rows and its ones prove
        // that both the resize and the identity were dropped.
        EXPECT_EQ(k.Held<ComplexMatrix<std::int32_t>>().GetRows(), 2u);
        EXPECT_EQ(k.Held<ComplexMatrix<std::int32_t>>().Re(0, 0), 1);
        EXPECT_EQ(w.Rows, 2);
        EXPECT_EQ(w.GetColour(), colour);
        // The edits are gone, not waiting: shown again and OK, the editor gives back what the
        // instance holds.
        dlg.show();
        EXPECT_EQ(Grid(dlg), "1, 2, 3; 4, 5, 6");
        dlg.OKBtn->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(k.IsReal);
        EXPECT_TRUE(k.IsDouble);
        EXPECT_EQ(k.GetBits(), 32);
        EXPECT_FALSE(k.GetSigned());
        EXPECT_EQ(k.GetOutPinRows(0), 2);
        EXPECT_EQ(k.Held<ComplexMatrix<std::int32_t>>().GetRows(), 2u);
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorDlgTest, IntegerEnablesBitsAndSignedAndFloatDisablesThem) {
    Open(k);
    dlg.IntegerRadio->click();
    EXPECT_TRUE(dlg.Model().IsRealLong);
    EXPECT_TRUE(dlg.IntegerItem->isChecked());
    EXPECT_TRUE(dlg.BitsEdit->isEnabled());
    EXPECT_TRUE(dlg.SignedCheckBox->isEnabled());
    // These are the ones of the integer value; the doubles 1 to 6 are kept apart and not rounded
    // into it.
    EXPECT_EQ(Grid(dlg), "1, 1, 1; 1, 1, 1");
    // Ticking the ticked item changes nothing.
    dlg.IntegerItem->trigger();
    EXPECT_TRUE(dlg.IntegerItem->isChecked());
    EXPECT_TRUE(dlg.BitsEdit->isEnabled());
    dlg.FloatItem->trigger();
    EXPECT_TRUE(dlg.Model().IsRealDouble);
    EXPECT_TRUE(dlg.DoubleRadio->isChecked());
    EXPECT_FALSE(dlg.BitsEdit->isEnabled());
    EXPECT_FALSE(dlg.BitsUpDown->isEnabled());
    dlg.hide();
}

TEST_F(MatrixEditorDlgTest, BitsAndSignedReachTheConstantAtOk) {
    Open(k);
    dlg.IntegerRadio->click();
    // 40 lies above the range. Stepping up from it gives 32, stepping down then gives 31, and
    // further below a step down from 1 stays at 1.
    dlg.BitsEdit->setText("40");
    Leave(dlg.BitsEdit);
    // The arrows stay within 1 to 32.
    dlg.BitsUpButton->click();
    EXPECT_EQ(dlg.BitsEdit->text(), "32");
    dlg.BitsDownButton->click();
    EXPECT_EQ(dlg.BitsEdit->text(), "31");
    dlg.BitsEdit->setText("1");
    dlg.BitsDownButton->click();
    EXPECT_EQ(dlg.BitsEdit->text(), "1");
    dlg.BitsEdit->setText("7");
    Leave(dlg.BitsEdit);
    dlg.SignedCheckBox->setChecked(false);
    dlg.SignedCheckBox->click();
    // Both settings are still pending here, so the constant reports its old 32 bits and no sign
    // until OK.
    EXPECT_EQ(k.GetBits(), 32);
    EXPECT_FALSE(k.GetSigned());
    dlg.OKBtn->click();
    EXPECT_EQ(k.GetBits(), 7);
    EXPECT_TRUE(k.GetSigned());
    Open(k);
    // The instance is signed now, so the box opens checked and one click clears it.
    dlg.SignedCheckBox->click();
    dlg.OKBtn->click();
    EXPECT_FALSE(k.GetSigned());
}

TEST_F(MatrixEditorDlgTest, LeavingTheSizeEditsResizesKeepingTheOverlap) {
    Open(k);
    // The typed 9 has not reached the constant yet, so it must survive the resize from within the
    // editor.
    Type(dlg, 0, 0, "9");
    dlg.RowsEdit->setText("3");
    dlg.ColumnsEdit->setText("2");
    // Leaving one edit applies both sizes, 2 by 3 becoming 3 by 2. Rows 0 and 1 keep their first
    // two columns, giving 9, 2 and 4, 5, while column 2 is dropped and the new row is filled with
    // zeros.
    Leave(dlg.ColumnsEdit);
    EXPECT_EQ(Grid(dlg), "9, 2; 4, 5; 0, 0");
    EXPECT_EQ(k.GetOutPinRows(0), 2);

    // A size of zero is refused: one error is reported, the edit goes back to 3 and the grid keeps
    // its shape.
    dlg.RowsEdit->setText("0");
    Leave(dlg.RowsEdit);
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{std::string("error: ") + MatrixEditorModel::kSizeMessage});
    EXPECT_EQ(dlg.RowsEdit->text(), "3");
    EXPECT_EQ(dlg.DataGrid->rowCount(), 3);

    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(k.GetOutPinRows(0), 3);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(0, 0), 9);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 1), 5);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(2, 1), 0);
}

TEST_F(MatrixEditorDlgTest, ACellThatDoesNotConvertKeepsTheDialogOpen) {
    Open(k);
    // The bad text sits over the 5 in cell (1, 1). OK has to convert the cells before it may close
    // or write, so the constant still holds 5 afterwards.
    Type(dlg, 1, 1, "five");
    dlg.OKBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(rec.messages, std::vector<std::string>{"conversion: 'five' is not a valid number"});
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 1), 5);
    dlg.hide();
}

TEST_F(MatrixEditorDlgTest, OkEndsACellEditInProgress) {
    Open(k);
    QTableWidgetItem* item = dlg.DataGrid->item(0, 1);
    dlg.DataGrid->setCurrentItem(item);
    dlg.DataGrid->editItem(item);
    // The cell's line edit has the focus only if the window system gave it, so the search among
    // the viewport's children is the fallback. Its text is not in the table item until the edit
    // ends, which makes this differ from Type.
    auto* editor = qobject_cast<QLineEdit*>(dlg.DataGrid->viewport()->focusWidget());
    if (!editor) editor = dlg.DataGrid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("42");
    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(0, 1), 42);
}

TEST_F(MatrixEditorDlgTest, GeneratorsFromTheMenu) {
    Open(k);
    // Emits the menu's signal by hand, so whatever is connected to it runs without a menu popping
    // up.
    dlg.Generate2->aboutToShow();
    dlg.IncrementalItem->trigger();
    // With start and increment at 1 the numbers run down the columns: 1, 2 in the first, then 3, 4
    // and 5, 6.
    EXPECT_EQ(Grid(dlg), "1, 3, 5; 2, 4, 6");
    dlg.IdentityItem->trigger();
    EXPECT_EQ(Grid(dlg), "1, 0, 0; 0, 1, 0");
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 1), 5);
    dlg.OnesItem->trigger();
    EXPECT_EQ(Grid(dlg), "1, 1, 1; 1, 1, 1");
    dlg.ComplexItem->trigger();
    dlg.ZerosItem->trigger();
    EXPECT_EQ(Grid(dlg), "0+i0, 0+i0, 0+i0; 0+i0, 0+i0, 0+i0");
    dlg.OKBtn->click();
    // The zeros were generated after the switch to complex, so they belong to the complex value.
    // OK also hands over the real value generated before the switch, as the checks below show.
    EXPECT_EQ(k.Held<ComplexMatrix<double>>().Re(1, 2), 0);
    EXPECT_EQ(k.Held<ComplexMatrix<double>>().Im(1, 2), 0);
    // The real value is the last one generated in that type.
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 1), 1);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 2), 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorDlgTest, IncrementalOnOneByOneKeepsTheStartTextAsTyped) {
    ConstantComp one("X3", 1, 1);
    Open(one);
    // The trailing zero makes the difference visible: a number converted and formatted again would
    // not come back as "7.50". OK then stores it as 7.5.
    dlg.StartValueEdit->setText("7.50");
    dlg.IncrementalItem->trigger();
    EXPECT_EQ(Grid(dlg), "7.50");
    dlg.OKBtn->click();
    EXPECT_EQ(one.Held<RealMatrix<double>>().At(0, 0), 7.5);
}

TEST_F(MatrixEditorDlgTest, DiagonalSquaresTheMatrixAndShowsTheColumns) {
    ConstantComp column("X4", 3, 1);
    // A 3 by 1 column becomes the diagonal of a 3 by 3 matrix, so the generator changes the size
    // as well as the cells. The instance keeps its single column until OK.
    column.SetValueRealDouble(RealDoubleOf(3, 1, {4, 5, 6}), 3, 1, 0);
    Open(column);
    dlg.DiagonalItem->trigger();
    EXPECT_EQ(dlg.ColumnsEdit->text(), "3");
    EXPECT_EQ(Grid(dlg), "4, 0, 0; 0, 5, 0; 0, 0, 6");
    EXPECT_EQ(column.GetOutPinCols(0), 1);
    dlg.OKBtn->click();
    EXPECT_EQ(column.GetOutPinCols(0), 3);
    EXPECT_EQ(column.Held<RealMatrix<double>>().At(2, 2), 6);
}

TEST_F(MatrixEditorDlgTest, RandomWritesWholeNumbers) {
    ConstantComp pair("X5", 1, 2);
    pair.IsDouble = false;
    pair.IsLong = true;
    Open(pair);
    dlg.RandomItem->trigger();
    dlg.OKBtn->click();
    for (int c = 0; c < 2; ++c) {
        bool ok = false;
        // The cells are still readable after OK has closed the dialog, so the random text can be
        // compared with the stored number. toInt fails on a fraction, which is what checks that
        // the number is whole.
        const int v = dlg.DataGrid->item(0, c)->text().toInt(&ok);
        EXPECT_TRUE(ok);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
        EXPECT_EQ(pair.Held<RealMatrix<std::int32_t>>().At(0, c), v);
    }
}

TEST_F(MatrixEditorDlgTest, SaveWritesTheGridWhichTheInstanceGetsAtOk) {
    const std::string file = dir.File("saved.dat");
    Open(k);
    // Column 0, row 1, the cell holding 4. The file gets the pending -4 while the constant keeps 4
    // until OK.
    Type(dlg, 0, 1, "-4");
    ScriptedDialogRunner runner;
    runner.Then(Choose(file));
    dlg.FileSaveSpeedButton->click();
    EXPECT_EQ(runner.shown.at(0).objectName, "SaveDialog");
    // Each value is followed by a tab, the last in a row too, and each row ends in a carriage
    // return and line feed.
    EXPECT_EQ(TempDir::Read(file), "1\t2\t3\t\r\n-4\t5\t6\t\r\n");
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 0), 4);
    dlg.OKBtn->click();
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 0), -4);
}

TEST_F(MatrixEditorDlgTest, LoadShowsTheFileWithoutChangingTheInstance) {
    const std::string file = dir.File("loaded.dat");
    TempDir::Write(file, "7\t8\t\r\n");
    Open(k);
    ScriptedDialogRunner runner;
    // Two file dialogs are answered in turn: the one from the menu item is rejected and must leave
    // the grid alone, the one from the button picks the file.
    runner.Answer(QDialog::Rejected).Then(Choose(file));
    dlg.LoadItem->trigger();
    EXPECT_EQ(Grid(dlg), "1, 2, 3; 4, 5, 6");
    dlg.FileOpenSpeedButton->click();
    EXPECT_EQ(runner.shown.at(1).objectName, "OpenDialog");
    // The size comes from the file, whose one row of two values replaces the 2 by 3 grid.
    EXPECT_EQ(dlg.RowsEdit->text(), "1");
    EXPECT_EQ(dlg.ColumnsEdit->text(), "2");
    EXPECT_EQ(Grid(dlg), "7, 8");
    EXPECT_EQ(k.GetOutPinRows(0), 2);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(0, 0), 1);
    dlg.OKBtn->click();
    EXPECT_EQ(k.GetOutPinRows(0), 1);
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(0, 1), 8);
}

TEST_F(MatrixEditorDlgTest, OkRestylesTheInstancesWires) {
    Wire w(2, 3, true, true, false);
    k.SetOutWire(0, &w, 1);
    k.SetOutWireCount(0, 1);
    Open(k);
    // No Leave is sent for either edit, so OK itself has to take up the new 1 by 5 size before it
    // passes the shape on to the wire.
    dlg.RowsEdit->setText("1");
    dlg.ColumnsEdit->setText("5");
    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(w.GetColour(), colours::Yellow);
}

} // namespace
