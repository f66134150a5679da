#include "ui/DialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <utility>
#include <vector>

namespace tnw {

namespace {

DialogRunner g_defaultRunner;
DialogRunner* g_runner = &g_defaultRunner;
BeforeDialogHook g_beforeDialog;
// The dialogs being run, innermost last.
std::vector<QPointer<QDialog>> g_running;

// The window the user works in: the innermost dialog still running, else the topmost modal
// window, else the active window.
QWidget* ActiveWindowFor(const QDialog& dialog) {
    for (auto it = g_running.rbegin(); it != g_running.rend(); ++it)
        if (*it && *it != &dialog && (*it)->isVisible()) return *it;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

bool IsWithin(const QWidget* widget, const QWidget* ancestor) {
    for (; widget; widget = widget->parentWidget())
        if (widget == ancestor) return true;
    return false;
}

// For the time of one run the dialog belongs to the active window, so it opens above it even
// when that window stays on top of the others; the shared dialogs then go back to their owner.
class OwnedByActiveWindow {
public:
    explicit OwnedByActiveWindow(QDialog& dialog) : m_dialog(&dialog) {
        g_running.push_back(&dialog);
        QWidget* owner = ActiveWindowFor(dialog);
        if (!owner || IsWithin(owner, &dialog)) return;
        owner = owner->window();
        QWidget* parent = m_previousParent && m_previousParent->window() == owner
                              ? m_previousParent.data()
                              : owner;
        Qt::WindowFlags flags = m_previousFlags;
        if (owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            flags |= Qt::WindowStaysOnTopHint;
        if (parent == m_previousParent && flags == m_previousFlags) return;
        dialog.setParent(parent, flags);
        m_changed = true;
    }
    ~OwnedByActiveWindow() {
        g_running.pop_back();
        if (m_changed && m_dialog) m_dialog->setParent(m_previousParent, m_previousFlags);
    }
    OwnedByActiveWindow(const OwnedByActiveWindow&) = delete;
    OwnedByActiveWindow& operator=(const OwnedByActiveWindow&) = delete;

private:
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_previousParent{m_dialog->parentWidget()};
    Qt::WindowFlags m_previousFlags{m_dialog->windowFlags()};
    bool m_changed = false;
};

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

BeforeDialogHook SetBeforeDialogHook(BeforeDialogHook hook) {
    return std::exchange(g_beforeDialog, std::move(hook));
}

int RunDialog(QDialog& dialog) {
    if (g_beforeDialog) g_beforeDialog();
    const OwnedByActiveWindow owned(dialog);
    return g_runner->Run(dialog);
}

} // namespace tnw
