// File Open in the main window (offscreen) against the headless reading of the same design, in
// one run: the window's share is what the sheet window, its painting and the run log add.

#include "BenchSupport.h"
#include "DesignGen.h"
#include "components/Kinds.h"
#include "components/forms/KindDialogs.h"
#include "model/DesignFiles.h"
#include "model/Workspace.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/Message.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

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

// File > Open until the sheet window has painted; File > Close and the run log's lines untimed.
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
        MessageForm->Memo1->clear();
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallKinds();
    InstallKindDialogs();
    CreateForms();
    MainForm->show();
    QApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DestroyForms();
    return 0;
}
