#include "ui/DialogRunner.h"

#include <QDialog>

namespace tnw {

namespace {
DialogRunner g_defaultRunner;
DialogRunner* g_runner = &g_defaultRunner;
} // namespace

int DialogRunner::Run(QDialog& dialog) {
    return dialog.exec();
}

DialogRunner* SetDialogRunner(DialogRunner* runner) {
    DialogRunner* previous = g_runner;
    g_runner = runner ? runner : &g_defaultRunner;
    return previous;
}

DialogRunner& CurrentDialogRunner() {
    return *g_runner;
}

int RunDialog(QDialog& dialog) {
    return g_runner->Run(dialog);
}

} // namespace tnw
