#include "MainFormFixture.h"
#include "ReportingFormsFixture.h"
#include "ScriptedDialogRunner.h"
#include "WindowManager.h"

#include "components/basic/Constant.h"
#include "model/Factory.h"
#include "support/TempDir.h"
#include "ui/ChildWin.h"
#include "ui/Error.h"
#include "ui/MatrixEditor.h"
#include "ui/PropertiesDispatch.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>

#include <functional>
#include <memory>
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

// Each opening puts a dialog's client area at one place, whatever window is active: a form of
// its own centred on the screen, a dialog of a window centred over that window. Offscreen no
// window manager frames a window after its first show, so this cannot see a frame move a later
// opening: EachOpeningPutsADialogsFrameAtOnePlaceUnderAWindowManager does.
TEST_F(MainFormTest, EachOpeningPutsADialogAtOnePlace) {
    MainForm->FileNewItem->trigger();
    MainForm->setGeometry(20, 30, 520, 300);
    QApplication::setActiveWindow(MainForm);
    const QPoint screenCentre = MainForm->screen()->availableGeometry().center();
    ConstantComp k{"X1", 2, 2};
    std::unique_ptr<Component> integrator = MakeComponent("Integrator", "X2");
    integrator->ModelName = "Integrator";
    const struct {
        const char* name;
        std::function<void()> open;
    } forms[] = {
        {"MatrixEditorDlg", [&] { EditMatrix(&k); }},
        {"SimOptionsDlg", [] { MainForm->RunOptionsItem->trigger(); }},
        {"IntegratorDlg",
         [&] {
             ShowProperties({MainForm->ActiveSheet()->Model(), *integrator, {}, {}});
         }},
    };
    for (const auto& form : forms) {
        std::vector<QRect> places;
        ScriptedDialogRunner dialogs;
        for (int i = 0; i < 3; ++i) {
            dialogs.Then([&](QDialog& d) {
                places.push_back(d.geometry());
                d.reject();
                return d.result();
            });
            form.open();
        }
        ASSERT_EQ(places.size(), 3u) << form.name;
        EXPECT_EQ(places[0].center(), screenCentre) << form.name;
        EXPECT_EQ(places[1], places[0]) << form.name;
        EXPECT_EQ(places[2], places[0]) << form.name;
    }

    // The editor's file dialog, over the editor.
    ScriptedDialogRunner dialogs;
    QRect editor;
    QRect files;
    dialogs
        .Then([&](QDialog& d) {
            editor = d.geometry();
            MatrixEditorDlg->LoadItemClick();
            d.reject();
            return d.result();
        })
        .Then([&](QDialog& d) {
            files = d.geometry();
            d.reject();
            return d.result();
        });
    EditMatrix(&k);
    EXPECT_EQ(files.center(), editor.center());
}

// Under a window manager a window's frame is known only once it has been shown, and a dialog
// placed by its frame (or by Qt's placement over its owner, which reckons with the frame) opened
// 20 px lower from its second opening on: every opening shows the client area, and the frame
// where the platform tells it, at the same place, the client area centred.
TEST_F(MainFormTest, EachOpeningPutsADialogsFrameAtOnePlaceUnderAWindowManager) {
    if (!FramedByAWindowManager(*MainForm)) GTEST_SKIP() << kNeedsWindowManager;
    MainForm->FileNewItem->trigger();
    MainForm->setGeometry(40, 60, 700, 450);
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    const QPoint screenCentre = MainForm->screen()->availableGeometry().center();
    ConstantComp k{"X1", 2, 2};
    const struct {
        const char* name;
        std::function<void()> open;
    } forms[] = {
        {"SimOptionsDlg", [] { MainForm->RunOptionsItem->trigger(); }},
        {"MatrixEditorDlg", [&] { EditMatrix(&k); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        std::vector<QRect> clients;
        std::vector<QRect> frames;
        ScriptedDialogRunner dialogs;
        for (int i = 0; i < 3; ++i) {
            dialogs.Then([&](QDialog& d) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
                // Framed and placed by the window manager by then.
                QTest::qWait(200);
                clients.push_back(d.geometry());
                // The platform may not have heard of the frame yet: compared where it has.
                if (d.frameGeometry() != d.geometry()) frames.push_back(d.frameGeometry());
                d.reject();
                return d.result();
            });
            form.open();
            QApplication::processEvents();
        }
        ASSERT_EQ(clients.size(), 3u);
        EXPECT_EQ(clients[0].center(), screenCentre) << RectText(clients[0]);
        for (std::size_t i = 1; i < clients.size(); ++i)
            EXPECT_EQ(clients[i], clients[0]) << "opening " << i + 1 << ": " << RectText(clients[i])
                                              << ", first " << RectText(clients[0]);
        for (std::size_t i = 1; i < frames.size(); ++i)
            EXPECT_EQ(frames[i], frames[0]) << "frame " << i + 1 << ": " << RectText(frames[i])
                                            << ", first " << RectText(frames[0]);
    }
}

} // namespace
} // namespace tnw::test
