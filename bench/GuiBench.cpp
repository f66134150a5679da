// File Open and a loop's Run in the main window (offscreen) against the headless reading and
// running of the same design, in one run: the window's share is what the sheet windows, their
// painting, the run log and the progress dialog add.

#include "BenchSupport.h"
#include "DesignGen.h"
#include "components/Kinds.h"
#include "components/control/ControlExtension.h"
#include "components/forms/KindDialogs.h"
#include "core/Report.h"
#include "model/DesignFiles.h"
#include "model/NetList.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/PrivateSettings.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/RunProgress.h"
#include "ui/SheetWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMdiArea>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

using namespace tnw;

namespace {

// Answers the open dialog with the design file, as the user picking it would.
class ChoosingRunner : public DialogRunner {
public:
    explicit ChoosingRunner(QString file) : m_file(std::move(file)) {}
    int Run(QDialog& dialog) override {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files) return QDialog::Rejected;
        files->selectFile(m_file);
        static_cast<QDialog*>(files)->done(QDialog::Accepted);
        return QDialog::Accepted;
    }

private:
    QString m_file;
};

const std::string& DesignFile() {
    static bench::ScratchDirectory directory;
    static const std::string file = bench::WriteAdderChain(directory.Path(), 5000, true);
    return file;
}

// The open dialog lists the design's directory (20,002 side files beside it) as the user
// browses to it, before any choice: that listing, with its file types found in the
// background, is the file dialog's work, not File Open's, and is let finish untimed.
void ListDirectoryOnce(const QString& file) {
    QFileDialog& dialog = *MainForm->OpenDialog;
    QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
    QElapsedTimer sinceChange;
    sinceChange.start();
    const auto changed = [&] { sinceChange.restart(); };
    const QList<QMetaObject::Connection> connections{
        QObject::connect(model, &QFileSystemModel::directoryLoaded, changed),
        QObject::connect(model, &QFileSystemModel::dataChanged, changed),
        QObject::connect(model, &QFileSystemModel::rowsInserted, changed)};
    dialog.selectFile(file);
    QElapsedTimer total;
    total.start();
    while (sinceChange.elapsed() < 3000 && total.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    for (const auto& c : connections)
        QObject::disconnect(c);
}

// File > Open until the sheet window has painted; File > Close untimed.
void BM_GuiFileOpen(benchmark::State& state) {
    ChoosingRunner runner(QString::fromStdString(DesignFile()));
    ListDirectoryOnce(QString::fromStdString(DesignFile()));
    DialogRunner* previous = SetDialogRunner(&runner);
    for (auto _ : state) {
        MainForm->FileOpenItem->trigger();
        if (MainForm->ActiveSheet()) MainForm->ActiveSheet()->viewport()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        if (!MainForm->ActiveSheet() ||
            MainForm->ActiveSheet()->Model().Nets->Components.Count() != 10002)
            state.SkipWithError("the design did not open");
        MainForm->FileCloseItem->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    SetDialogRunner(previous);
}
BENCHMARK(BM_GuiFileOpen)->Apply(bench::MillisecondArgs);

// The reference: the same file read headless, its messages dropped.
void BM_HeadlessOpen(benchmark::State& state) {
    bench::QuietReporter quiet;
    for (auto _ : state) {
        auto workspace = std::make_unique<Workspace>();
        const OpenedDesign opened = OpenDesign(*workspace, DesignFile());
        state.PauseTiming();
        if (!opened.Complete || quiet.Errors) state.SkipWithError("the design did not open");
        workspace.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HeadlessOpen)->Apply(bench::MillisecondArgs);

// ---- A ForLoop of 3000 turns whose body adds the loop value to the loop's input

constexpr int kLoopTurns = 3000;
// The input, 100, plus the last loop value.
constexpr double kLoopResult = 100 + kLoopTurns;

const std::string& LoopFile() {
    static bench::ScratchDirectory directory;
    static const std::string file = bench::WriteForLoopCounter(directory.Path(), kLoopTurns);
    return file;
}

// The value on the wire from the loop to the Output, or -1 without one.
double LoopResult(SheetModel& sheet) {
    for (Wire* w : sheet.Nets->Wires)
        if (w && w->GetDestInstance() == 3 && w->Holds<RealMatrix<double>>())
            return w->ValueOf<RealMatrix<double>>().At(0, 0);
    return -1;
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// The loop's own sheet (three instances, not its body's), made the active one; null when the
// design did not open.
TMDIChild* ActivateLoopSheet() {
    TMDIChild* top = nullptr;
    for (TMDIChild* sheet : MainForm->SheetList())
        if (sheet->Model().Nets->Components.Count() == 3) top = sheet;
    if (top) MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(top));
    return top;
}

// Run > Current Sheet on the loop's sheet, the run log hidden (0) or shown (1), until the
// events the run left are handled; the log keeps the runs' newest lines, as in a session.
void BM_GuiLoopRun(benchmark::State& state) {
    ListDirectoryOnce(QString::fromStdString(LoopFile()));
    ChoosingRunner runner(QString::fromStdString(LoopFile()));
    DialogRunner* previous = SetDialogRunner(&runner);
    MainForm->FileOpenItem->trigger();
    SetDialogRunner(previous);
    QApplication::processEvents();
    TMDIChild* top = ActivateLoopSheet();
    if (!top) {
        state.SkipWithError("the design did not open");
        return;
    }
    MainForm->MessageItem->setChecked(state.range(0) != 0);
    QApplication::processEvents();
    const double residentBefore = ResidentMegabytes();
    for (auto _ : state) {
        MainForm->CurrentSheetItem->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        if (LoopResult(top->Model()) != kLoopResult) state.SkipWithError("the run went wrong");
        state.ResumeTiming();
    }
    state.counters["resident_growth_MB"] = ResidentMegabytes() - residentBefore;
    state.counters["log_lines"] = MessageForm->LineCount();
    state.counters["log_held_MB"] = static_cast<double>(MessageForm->Memo1->HeldBytes()) / 1e6;
    while (!MainForm->SheetList().isEmpty()) {
        MainForm->FileCloseItem->trigger();
        QApplication::processEvents();
    }
    MainForm->MessageItem->setChecked(false);
}
BENCHMARK(BM_GuiLoopRun)->Arg(0)->Arg(1)->Apply(bench::MillisecondArgs);

// ---- The same loop, long enough for the progress dialog to let the windows take events, with
// View > Subdesign Results: off (0); on throughout, the result table taking every turn's body
// (1); or turned on at the first turn of the event loop and off at the next, the result table
// then closed (2), so the rest of the run goes on with it hidden. Each is to cost about what the
// run without it does.

constexpr int kLongLoopTurns = 1000000;

const std::string& LongLoopFile() {
    static bench::ScratchDirectory directory;
    static const std::string file = bench::WriteForLoopCounter(directory.Path(), kLongLoopTurns);
    return file;
}

// At the turns of the event loop that the run lets through, does what the user would from the
// View menu: Subdesign Results on at the first; off again, and the result table closed, at the
// first after which the table took a body's run.
class SubdesignResultsToggle : public QObject {
public:
    explicit SubdesignResultsToggle(bool toggle) {
        if (toggle) m_timer = startTimer(0);
    }
    bool On = false;
    bool Off = false;

protected:
    void timerEvent(QTimerEvent*) override {
        if (!RunState::InRun()) return;
        if (!On) {
            MainForm->SubdesignResultsItem->setChecked(true);
            On = true;
        } else if (ResultsForm->SourceSimulator &&
                   ResultsForm->SourceSimulator != MainForm->GetSimulator()) {
            MainForm->SubdesignResultsItem->setChecked(false);
            ResultsForm->close();
            Off = true;
            killTimer(m_timer);
        }
    }

private:
    int m_timer = 0;
};

void BM_GuiLoopRunSubdesignResults(benchmark::State& state) {
    // The dialog at once, so that the View menu can be reached from the first turn.
    const auto showAfter = RunProgress::ShowAfter;
    RunProgress::ShowAfter = std::chrono::milliseconds(0);
    // Read without the open dialog: its folder model, listing and watching the busy temporary
    // folder from threads of its own, would take turns from the run being timed.
    OpenDesign(MainForm->Designs, LongLoopFile());
    MainForm->ApplyOpenRule();
    QApplication::processEvents();
    TMDIChild* top = ActivateLoopSheet();
    if (!top) {
        state.SkipWithError("the design did not open");
        return;
    }
    QApplication::processEvents();
    const int variant = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MainForm->SubdesignResultsItem->setChecked(variant == 1);
        SubdesignResultsToggle toggle(variant == 2);
        MainForm->CurrentSheetItem->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        const bool ran = LoopResult(top->Model()) == 100.0 + kLongLoopTurns;
        if (!ran || (variant == 2 && !toggle.Off)) {
            state.SkipWithError(ran ? "the run was over too soon" : "the run went wrong");
            break;
        }
        state.ResumeTiming();
    }
    MainForm->SubdesignResultsItem->setChecked(false);
    while (!MainForm->SheetList().isEmpty()) {
        MainForm->FileCloseItem->trigger();
        QApplication::processEvents();
    }
    RunProgress::ShowAfter = showAfter;
}
BENCHMARK(BM_GuiLoopRunSubdesignResults)->Arg(0)->Arg(1)->Arg(2)->Apply(bench::MillisecondArgs);

// The reference: the same design run through the core, its messages dropped.
void BM_HeadlessLoopRun(benchmark::State& state) {
    bench::QuietReporter quiet;
    Workspace workspace;
    InstallControlFlow(workspace);
    WorkspaceHost host(workspace);
    SimulatorHost* previous = SetSimulatorHost(&host);
    const OpenedDesign opened = OpenDesign(workspace, LoopFile());
    if (!opened.Sheet || !opened.Complete || quiet.Errors) {
        SetSimulatorHost(previous);
        state.SkipWithError("the design did not open");
        return;
    }
    for (auto _ : state) {
        const bool completed = RunSheet(workspace, *opened.Sheet);
        state.PauseTiming();
        if (!completed || LoopResult(*opened.Sheet) != kLoopResult)
            state.SkipWithError("the run went wrong");
        state.ResumeTiming();
    }
    SetSimulatorHost(previous);
}
BENCHMARK(BM_HeadlessLoopRun)->Apply(bench::MillisecondArgs);

} // namespace

int main(int argc, char** argv) {
    // The file dialogs it opens leave nothing in the user's settings.
    const tnw::test::PrivateSettings settings;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallKinds();
    InstallKindDialogs();
    CreateForms();
    InstallControlFlow(MainForm->Designs);
    MainForm->show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
