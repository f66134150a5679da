/*
 * Carries reports to the forms: an error or warning fills its dialog and runs it, and a log line
 * goes to the run log or, during a burst, into a list shared by the whole program. That list is
 * emptied when the burst ends, before a dialog, or ahead of the next line logged outside a burst,
 * so lines keep their order. Without its form, a report is dropped and the run goes on.
 */
#include "ui/GuiReporter.h"

#include "ui/DialogRunner.h"
#include "ui/Error.h"
#include "ui/Message.h"
#include "ui/Warning.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

#include <string>
#include <vector>

namespace tnw {

namespace {

GuiReporter g_guiReporter;
std::vector<std::string> g_heldLines;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

ErrorAnswer GuiReporter::Error(const std::string& text) {
    if (!ErrorDlg) return ErrorAnswer::Continue;
    ErrorDlg->Message->setText(Text(text));
    // Only a real Cancel stops a run; a dialog that could not be shown (already open) does not.
    return RunDialog(*ErrorDlg) == QDialog::Rejected ? ErrorAnswer::Cancel : ErrorAnswer::Continue;
}

bool GuiReporter::Warning(const std::string& title, const std::string& text) {
    if (!WarningDlg) return true;
    WarningDlg->setWindowTitle(title.empty() ? QString("Warning") : Text(title));
    WarningDlg->Message->setText(Text(text));
    // Unlike an error, anything but Accepted counts as a no here.
    return RunDialog(*WarningDlg) == QDialog::Accepted;
}

void GuiReporter::LogLine(const std::string& line) {
    if (!MessageForm) return;
    if (LogBurst::Active()) {
        g_heldLines.push_back(line);
        return;
    }
    WriteHeldLogLines();
    MessageForm->AddUtf8Line(line);
}

void GuiReporter::LogBurstEnded() {
    WriteHeldLogLines();
}

void WriteHeldLogLines() {
    if (g_heldLines.empty()) return;
    // The list is emptied before the form is called, so a nested call finds nothing to write
    // twice.
    const std::vector<std::string> lines = std::move(g_heldLines);
    g_heldLines.clear();
    if (MessageForm) MessageForm->AddUtf8Lines(lines);
}

void GuiReporter::ConversionFailure(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), Text(text),
                    QMessageBox::Ok);
    // Keeps text that looks like markup from being rendered as such.
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

void CreateReportingForms() {
    if (!WarningDlg) WarningDlg = new TWarningDlg;
    if (!ErrorDlg) ErrorDlg = new TErrorDlg;
    if (!MessageForm) MessageForm = new TMessageForm;
    SetReporter(&g_guiReporter);
    // The run log shows everything reported before a dialog.
    SetBeforeDialogHook(WriteHeldLogLines);
}

void DestroyReportingForms() {
    // A reporter installed by someone else since then stays in place.
    if (&CurrentReporter() == &g_guiReporter) SetReporter(nullptr);
    SetBeforeDialogHook({});
    delete MessageForm;
    MessageForm = nullptr;
    delete ErrorDlg;
    ErrorDlg = nullptr;
    delete WarningDlg;
    WarningDlg = nullptr;
}

} // namespace tnw
