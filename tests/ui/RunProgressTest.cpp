// A long run shows what it is doing in a dialog with Stop; Stop ends it as Cancel in the error
// dialog does. A short run shows no dialog.

#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "components/control/Loops.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "support/TempDir.h"
#include "support/WireValues.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/Pallete.h"
#include "ui/Plotter.h"
#include "ui/Printing.h"
#include "ui/RunProgress.h"

#include <QAction>
#include <QChildEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tnw::test {
namespace {

using namespace std::chrono_literals;

// The dialog's delays for one test.
class ProgressDelays {
public:
    ProgressDelays(std::chrono::milliseconds showAfter, std::chrono::milliseconds every)
        : showAfter_(RunProgress::ShowAfter), every_(RunProgress::UpdateEvery) {
        RunProgress::ShowAfter = showAfter;
        RunProgress::UpdateEvery = every;
    }
    ~ProgressDelays() {
        RunProgress::ShowAfter = showAfter_;
        RunProgress::UpdateEvery = every_;
    }

private:
    std::chrono::milliseconds showAfter_;
    std::chrono::milliseconds every_;
};

QStringList LogLines() {
    return MessageForm->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts);
}

class RunProgressTest : public SheetWindowTest {
protected:
    // The accumulating For loop, made to count from 2 to `last`, the largest count there is
    // unless told.
    void OpenCountingLoop(std::int32_t last = 2147483647) {
        dialogs.ChooseFile(TNW_TEST_DATA "/loops/for_accumulate.tnw");
        MainForm->FileOpenItem->trigger();
        ForLoopComp* loop = nullptr;
        TMDIChild* outer = nullptr;
        for (TMDIChild* sheet : MainForm->SheetList())
            for (Component* c : sheet->Model().Nets->Components)
                if (c->ModelName == "ForLoop") {
                    loop = dynamic_cast<ForLoopComp*>(c);
                    outer = sheet;
                }
        ASSERT_NE(loop, nullptr);
        loop->StartCount = 2;
        loop->MaxCount = last;
        loop->CountDelta = 1;
        // The run is of the outer sheet, not of the body.
        MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(outer));
    }

    // The loop's sheet, active once OpenCountingLoop is done, and its Constant.
    void LoopSheet(TMDIChild*& outer, Component*& constant) {
        outer = MainForm->ActiveSheet();
        ASSERT_NE(outer, nullptr);
        for (Component* c : outer->Model().Nets->Components)
            if (c->ModelName == "Constant") constant = c;
        ASSERT_NE(constant, nullptr);
    }

    // Runs the active sheet; once the progress dialog has been up for `looks` turns of the
    // event loop, `act` gets it, as the user would while the run goes on.
    void RunAndWhenShown(int looks, const std::function<void(QProgressDialog&)>& act) {
        int seen = 0;
        std::function<void()> poll = [&] {
            auto* dialog = MainForm->findChild<QProgressDialog*>("RunProgressDlg");
            if (!dialog || !dialog->isVisible() || ++seen < looks) {
                QTimer::singleShot(0, MainForm, poll);
                return;
            }
            act(*dialog);
        };
        QTimer::singleShot(0, MainForm, poll);
        MainForm->CurrentSheetItem->trigger();
    }

    ScriptedDialogRunner dialogs;
};

TEST_F(RunProgressTest, StopEndsALongLoopAsCancelDoesAndTheLogSaysItWasStopped) {
    ASSERT_NO_FATAL_FAILURE(OpenCountingLoop());
    const ProgressDelays fast(0ms, 0ms);
    // The Stop button, and Escape, which closes the dialog as Stop does.
    for (const bool escape : {false, true}) {
        // What the dialog showed when the user pressed Stop.
        QString shown;
        const std::size_t before = dialogs.shown.size();
        QElapsedTimer clock;
        clock.start();
        // Some turns go by first, as they would while the user reaches for the button.
        RunAndWhenShown(20, [&](QProgressDialog& dialog) {
            shown = dialog.labelText();
            auto* stop = dialog.findChild<QPushButton*>();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(stop->text(), "Stop");
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                stop->click();
        });
        EXPECT_LT(clock.elapsed(), 20000) << escape;
        EXPECT_TRUE(shown.contains("Simulation pass")) << shown.toStdString();
        EXPECT_EQ(dialogs.shown.size(), before) << "no message after Stop";
        ASSERT_FALSE(LogLines().isEmpty());
        EXPECT_EQ(LogLines().back(), "Simulation stopped") << escape;
        EXPECT_FALSE(LogLines().contains("Simulation pass failed")) << escape;
        EXPECT_EQ(MainForm->findChild<QProgressDialog*>("RunProgressDlg"), nullptr)
            << "the dialog goes with the run";
        EXPECT_FALSE(RunState::Aborted());
        EXPECT_FALSE(RunState::Stopped());
    }
}

// Every menu item and speed button of the main window with its state.
std::map<std::string, bool> EnabledStates() {
    std::map<std::string, bool> states;
    for (QAction* item : MainForm->findChildren<QAction*>())
        if (!item->objectName().isEmpty())
            states[item->objectName().toStdString()] = item->isEnabled();
    for (QToolButton* button : MainForm->SpeedBar->findChildren<QToolButton*>())
        if (!button->objectName().isEmpty())
            states[button->objectName().toStdString()] = button->isEnabled();
    return states;
}

// The progress dialog lets the windows take events from inside the run: what would edit a
// sheet, open, close or save one, or start a second run is greyed and refused then, the menus
// still open, and everything is as before once the run is over.
TEST_F(RunProgressTest, WhileARunGoesOnEditsAndCommandsAreRefused) {
    ASSERT_NO_FATAL_FAILURE(OpenCountingLoop());
    const ProgressDelays fast(0ms, 0ms);
    TMDIChild* outer = nullptr;
    Component* constant = nullptr;
    ASSERT_NO_FATAL_FAILURE(LoopSheet(outer, constant));
    MainForm->PropertySpeedButton->click();
    const QPoint onConstant = outer->PictureRect(*constant).center();
    const auto sheets = MainForm->SheetList().size();
    const int instances = outer->Model().InstanceCount;
    const std::size_t dialogsBefore = dialogs.shown.size();

    const std::vector<std::string> refused{
        "FileNewItem",  "FileOpenItem",     "FileCloseItem",  "FileSaveItem",  "FileSaveAsItem",
        "FileExitItem", "CutItem",          "ReplaceItem",    "SelectAllItem", "UnSelectAllItem",
        "OptionsItem",  "CurrentSheetItem", "RunOptionsItem", "NewBtn",        "OpenBtn",
        "SaveBtn",      "CutBtn",           "RunSpeedButton"};
    const std::map<std::string, bool> before = EnabledStates();
    for (const std::string& name : refused)
        ASSERT_TRUE(before.count(name)) << name;
    const std::vector<std::pair<const char*, std::function<void()>>> attempts{
        {"File > New", [] { MainForm->FileNewItem->trigger(); }},
        {"the Save button", [] { MainForm->SaveBtn->click(); }},
        {"the Cut button", [] { MainForm->CutBtn->click(); }},
        {"the Run button", [] { MainForm->RunSpeedButton->click(); }},
        {"File > Open", [] { MainForm->FileOpenItem->trigger(); }},
        {"File > Save As", [] { MainForm->FileSaveAsItem->trigger(); }},
        {"File > Close", [] { MainForm->FileCloseItem->trigger(); }},
        {"Run", [] { MainForm->CurrentSheetItem->trigger(); }},
        {"Run > Options", [] { MainForm->RunOptionsItem->trigger(); }},
        {"Edit > Select All", [] { MainForm->SelectAllItem->trigger(); }},
        {"a palette drop", [&] { outer->DropPaletteEntry("Constant", QPoint(300, 300)); }},
        {"the properties of an instance",
         [&] { QTest::mouseDClick(outer->viewport(), Qt::LeftButton, {}, onConstant); }},
        {"closing the sheet", [&] { MainForm->Sheets.FrameOf(outer)->close(); }},
        {"closing the main window", [] { MainForm->close(); }},
    };
    bool tried = false;
    RunAndWhenShown(5, [&](QProgressDialog& dialog) {
        // Greyed, the others as they were; a look-up of the enabling rules keeps them so.
        MainForm->UpdateMenuItems();
        std::map<std::string, bool> during = before;
        for (const std::string& name : refused)
            during[name] = false;
        EXPECT_EQ(EnabledStates(), during);
        // The menus open: the click comes as the window system sends it, to the main window.
        QMenuBar* bar = MainForm->menuBar();
        const QPoint file = bar->actionGeometry(MainForm->FileMenu->menuAction()).center();
        QTest::mouseClick(MainForm->windowHandle(), Qt::LeftButton, {}, bar->mapTo(MainForm, file));
        EXPECT_TRUE(MainForm->FileMenu->isVisible());
        MainForm->FileMenu->close();
        for (const auto& [what, act] : attempts) {
            act();
            EXPECT_EQ(MainForm->SheetList().size(), sheets) << what;
            EXPECT_EQ(outer->Model().InstanceCount, instances) << what;
            EXPECT_FALSE(constant->Selected) << what;
            EXPECT_EQ(dialogs.shown.size(), dialogsBefore) << what;
            EXPECT_TRUE(MainForm->isVisible()) << what;
        }
        tried = true;
        dialog.findChild<QPushButton*>()->click();
    });
    ASSERT_TRUE(tried);
    EXPECT_EQ(LogLines().count("*******Simulation started**********"), 1) << "no second run";
    EXPECT_EQ(EnabledStates(), before);

    // The same commands do their work once the run is over.
    MainForm->SelectAllItem->trigger();
    EXPECT_TRUE(constant->Selected);
    MainForm->FileNewItem->trigger();
    EXPECT_EQ(MainForm->SheetList().size(), sheets + 1);
}

// A command used while a run goes on reports its own error: shown, and answered for the command
// alone, whichever the answer. The run ends as it ends without it.
TEST_F(RunProgressTest, ACommandsErrorDuringARunIsShownAndLeavesTheRunAlone) {
    ASSERT_NO_FATAL_FAILURE(OpenCountingLoop(3000));
    TMDIChild* outer = MainForm->ActiveSheet();
    ASSERT_NE(outer, nullptr);
    MainForm->CurrentSheetItem->trigger();
    ASSERT_EQ(LogLines().back(), "Simulation complete");
    const std::vector<std::string> values = WireValues(outer->Model());

    TempDir dir;
    const QString unwritable = QString::fromStdString(dir.File("no such folder/sheet.pdf"));
    const struct {
        const char* what;
        bool print;
        const char* answer;
    } cases[] = {
        {"a print, Continue", true, "OKBtn"},
        {"a print, Cancel", true, "CancelBtn"},
        {"an error, Continue", false, "OKBtn"},
        {"an error, Cancel", false, "CancelBtn"},
    };
    const ProgressDelays fast(0ms, 0ms);
    for (const auto& c : cases) {
        const std::size_t before = dialogs.shown.size();
        if (c.print) {
            MainForm->SheetPrinter().Printer().setOutputFileName(unwritable);
            // The print dialog as it stands, then the error.
            dialogs.Answer(QDialog::Accepted);
        }
        dialogs.Click(c.answer);
        bool acted = false;
        RunAndWhenShown(3, [&](QProgressDialog&) {
            if (c.print)
                MainForm->PrintSheetItem->trigger();
            else
                ReportError("Cannot open file for write");
            acted = true;
        });
        ASSERT_TRUE(acted) << c.what;
        ASSERT_EQ(dialogs.shown.size(), before + (c.print ? 2 : 1)) << c.what;
        EXPECT_EQ(dialogs.shown.back().text,
                  c.print ? "Cannot print to " + unwritable : "Cannot open file for write")
            << c.what;
        const QStringList log = LogLines();
        const QStringList run = log.mid(log.lastIndexOf("*******Simulation started**********"));
        EXPECT_EQ(run.back(), "Simulation complete") << c.what;
        EXPECT_TRUE(run.filter("Continued after").isEmpty()) << c.what;
        EXPECT_EQ(WireValues(outer->Model()), values) << c.what;
        ASSERT_NE(MainForm->GetSimulator(), nullptr);
        EXPECT_EQ(ResultsForm->SourceSimulator, MainForm->GetSimulator()) << c.what;
        EXPECT_EQ(MainForm->GetSimulator()->GetContinuedErrors(), 0) << c.what;
    }
}

// Each action a run refuses says why on the status line, which is clear again after the run.
TEST_F(RunProgressTest, EachRefusalDuringARunSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(OpenCountingLoop());
    const ProgressDelays fast(0ms, 0ms);
    TMDIChild* outer = nullptr;
    Component* constant = nullptr;
    ASSERT_NO_FATAL_FAILURE(LoopSheet(outer, constant));
    const QPoint onConstant = outer->PictureRect(*constant).center();
    QWidget* client = outer->viewport();
    const std::vector<std::pair<const char*, std::function<void()>>> attempts{
        {"a click on the sheet",
         [&] { QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(300, 300)); }},
        {"a double click on an instance",
         [&] { QTest::mouseDClick(client, Qt::LeftButton, {}, onConstant); }},
        {"a right click on an instance",
         [&] { QTest::mouseClick(client, Qt::RightButton, {}, onConstant); }},
        {"a palette entry dragged onto the sheet",
         [&] {
             std::unique_ptr<QMimeData> data(MakePaletteMimeData("Constant"));
             QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, data.get(), Qt::LeftButton,
                                   {});
             QCoreApplication::sendEvent(client, &enter);
             EXPECT_FALSE(enter.isAccepted());
         }},
        {"a palette drop", [&] { outer->DropPaletteEntry("Constant", QPoint(300, 300)); }},
        {"closing the sheet", [&] { MainForm->Sheets.FrameOf(outer)->close(); }},
        {"closing the sheet's own window", [&] { outer->close(); }},
        {"closing the main window", [] { MainForm->close(); }},
    };
    const int instances = outer->Model().InstanceCount;
    bool tried = false;
    RunAndWhenShown(5, [&](QProgressDialog& dialog) {
        for (const auto& [what, act] : attempts) {
            MainForm->StatusBar->clearMessage();
            act();
            EXPECT_EQ(MainForm->StatusBar->currentMessage(), "A simulation is running") << what;
        }
        tried = true;
        dialog.findChild<QPushButton*>()->click();
    });
    ASSERT_TRUE(tried);
    EXPECT_EQ(outer->Model().InstanceCount, instances);
    EXPECT_TRUE(MainForm->SheetList().contains(outer));
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(MainForm->StatusBar->currentMessage().isEmpty()) << "not so any more";
}

// Counts the turns of the event loop a run lets through, and at the second turns Subdesign
// Results off again and closes the result table, as the user would from the View menu.
class TurnsOfTheEventLoop : public QObject {
public:
    TurnsOfTheEventLoop() { startTimer(0); }
    int turns = 0;

protected:
    void timerEvent(QTimerEvent*) override {
        if (!RunState::InRun()) return;
        if (++turns != 2) return;
        MainForm->SubdesignResultsItem->setChecked(false);
        ResultsForm->close();
    }
};

// A loop's body handed to the result views at every turn is drawn at most once per turn of the
// event loop, not once per body run; once Subdesign Results is off again and the table closed,
// the passes that follow leave the views alone.
TEST_F(RunProgressTest, ABodysResultsAreDrawnAtMostOncePerTurnOfTheEventLoop) {
    ASSERT_NO_FATAL_FAILURE(OpenCountingLoop(20000));
    const ProgressDelays fast(0ms, 20ms);
    MainForm->SubdesignResultsItem->setChecked(true);
    int resets = 0;
    int refills = 0;
    const auto counting = QObject::connect(ResultsForm->Cells, &QAbstractItemModel::modelReset,
                                           [&] { resets += RunState::InRun(); });
    const auto refilling =
        QObject::connect(PlotForm1->NameListBox->model(), &QAbstractItemModel::rowsRemoved,
                         [&] { refills += RunState::InRun(); });
    TurnsOfTheEventLoop loop;
    MainForm->CurrentSheetItem->trigger();
    QObject::disconnect(counting);
    QObject::disconnect(refilling);
    ASSERT_GE(loop.turns, 2);
    EXPECT_LE(resets, 2 * loop.turns) << "the names and the value, once a turn at most";
    EXPECT_LE(refills, loop.turns);
    EXPECT_EQ(LogLines().back(), "Simulation complete");
    // The run's own views, as ever.
    EXPECT_EQ(ResultsForm->SourceSimulator, MainForm->GetSimulator());
    EXPECT_TRUE(ResultsForm->windowTitle().startsWith("Simulation Tables"));
    EXPECT_EQ(ResultsForm->NameComboBox->currentIndex(), 0);
}

// Counts the progress dialogs made as children of the watched window.
class DialogsMade : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded &&
            qobject_cast<QProgressDialog*>(static_cast<QChildEvent*>(event)->child()))
            ++count;
        return false;
    }
};

TEST_F(RunProgressTest, AShortRunShowsNoDialogAndLeavesNoSinkBehind) {
    Component* k = Drop("Constant", QPoint(40, 40));
    Component* out = Drop("Output", QPoint(40, 160));
    ASSERT_NE(WireByClicks(k, 0, out, 0), nullptr);
    DialogsMade made;
    MainForm->installEventFilter(&made);
    MainForm->CurrentSheetItem->trigger();
    MainForm->removeEventFilter(&made);
    EXPECT_EQ(LogLines().back(), "Simulation complete");
    EXPECT_EQ(made.count, 0);
    EXPECT_EQ(RunState::SetProgressSink(nullptr), nullptr);
}

} // namespace
} // namespace tnw::test
