#include "ReportingFormsFixture.h"
#include "ScriptedDialogRunner.h"

#include "components/basic/Constant.h"
#include "support/TempDir.h"
#include "ui/Error.h"
#include "ui/MatrixEditor.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace tnw::test {
namespace {

// The box is a window of its own owned by the window under it, so the window manager keeps it
// above that one; an owner that stays on top passes that on.
void ExpectOpensAbove(QDialog& box, QWidget* owner) {
    EXPECT_EQ(box.parentWidget(), owner);
    EXPECT_TRUE(box.isWindow());
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(&box));
    EXPECT_FALSE(box.isAncestorOf(owner));
    ASSERT_NE(box.windowHandle(), nullptr);
    EXPECT_EQ(box.windowHandle()->transientParent(), owner->windowHandle());
    EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
              owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

class DialogRunnerTest : public ReportingFormsTest {
protected:
    void TearDown() override {
        delete MatrixEditorDlg;
        MatrixEditorDlg = nullptr;
        ReportingFormsTest::TearDown();
    }

    ConstantComp k{"X1", 2, 2};
    TempDir dir;
};

// The hook runs before the runner shows the dialog, and only while it is set.
TEST(BeforeDialogHook, RunsBeforeEveryDialogUntilCleared) {
    std::vector<std::string> order;
    ScriptedDialogRunner runner;
    const auto shown = [&](QDialog& d) {
        order.push_back("dialog");
        d.done(QDialog::Accepted);
        return int(QDialog::Accepted);
    };
    runner.Then(shown).Then(shown);
    const BeforeDialogHook previous = SetBeforeDialogHook([&] { order.push_back("hook"); });
    QDialog box;
    RunDialog(box);
    SetBeforeDialogHook(previous);
    RunDialog(box);
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "dialog", "dialog"}));
}

// The three ways the issue met a box hidden under the editor: a cell that does not convert, a
// size that does not convert, and an empty file loaded. Each box opens owned by the editor and
// goes back to no owner afterwards.
TEST_F(DialogRunnerTest, BoxesOfTheMatrixEditorOpenAboveIt) {
    const std::string empty = dir.Put("empty.dat", "");
    ScriptedDialogRunner dialogs;
    const auto above = [](QDialog& box) {
        ExpectOpensAbove(box, MatrixEditorDlg);
        box.done(QDialog::Accepted);
        return int(QDialog::Accepted);
    };
    dialogs
        .Then([&](QDialog& editor) {
            EXPECT_EQ(&editor, MatrixEditorDlg);
            EXPECT_TRUE(editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            MatrixEditorDlg->DataGrid->item(0, 0)->setText("q");
            MatrixEditorDlg->OKBtn->click();
            MatrixEditorDlg->RowsEdit->setText("abc");
            MatrixEditorDlg->RowColumnEnter();
            MatrixEditorDlg->LoadItemClick();
            MatrixEditorDlg->CancelBtn->click();
            return editor.result();
        })
        .Then(above)
        .Then(above)
        .Then([&](QDialog& files) {
            // Already the editor's own: it stays so.
            ExpectOpensAbove(files, MatrixEditorDlg);
            static_cast<QFileDialog&>(files).selectFile(QString::fromStdString(empty));
            files.accept();
            return files.result();
        })
        .Then(above);
    EXPECT_EQ(EditMatrix(&k), QDialog::Rejected);

    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[1].text, "'q' is not a valid number");
    EXPECT_EQ(dialogs.shown[2].text, "'abc' is not a valid whole number");
    EXPECT_EQ(dialogs.shown[4].objectName, "ErrorDlg");
    EXPECT_EQ(dialogs.shown[4].text, "Data file empty");
    // The shared dialogs live on without the editor.
    EXPECT_EQ(ErrorDlg->parentWidget(), nullptr);
    EXPECT_FALSE(ErrorDlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(MatrixEditorDlg->parentWidget(), nullptr);
    EXPECT_EQ(MatrixEditorDlg->OpenDialog->parentWidget(), MatrixEditorDlg);
}

// Without a dialog running, a box belongs to the active window; with none, to nobody.
TEST_F(DialogRunnerTest, ABoxBelongsToTheActiveWindow) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ScriptedDialogRunner dialogs;
    dialogs.Then([&](QDialog& box) {
        ExpectOpensAbove(box, &window);
        return int(QDialog::Accepted);
    });
    ReportError("Cannot open Database file for read");
    EXPECT_EQ(ErrorDlg->parentWidget(), nullptr);

    window.hide();
    QApplication::setActiveWindow(nullptr);
    dialogs.Then([](QDialog& box) {
        EXPECT_EQ(box.parentWidget(), nullptr);
        return int(QDialog::Accepted);
    });
    ReportError("Could not read database file");
}

} // namespace
} // namespace tnw::test
