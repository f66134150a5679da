#include "ui/DialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

#include <algorithm>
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
        m_owner = owner;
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

    // The window the dialog belongs to outside runs, if any.
    QWidget* HomeWindow() const { return m_previousParent ? m_previousParent->window() : nullptr; }
    QWidget* Owner() const { return m_owner; }

private:
    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_previousParent{m_dialog->parentWidget()};
    Qt::WindowFlags m_previousFlags{m_dialog->windowFlags()};
    QPointer<QWidget> m_owner;
    bool m_changed = false;
};

// Every opening of a dialog puts its client area at one place: centred over the window it
// belongs to outside runs, or on the screen when it belongs to none (the long-lived forms). The
// frame is left out: a window manager makes it known only after a window's first show, so
// reckoning with it put every later opening elsewhere than the first.
class PlacedWhenShown : public QObject {
public:
    PlacedWhenShown(QDialog& dialog, QWidget* over, QWidget* owner)
        : m_dialog(&dialog), m_over(over), m_owner(owner) {
        dialog.installEventFilter(this);
    }
    ~PlacedWhenShown() override {
        if (m_dialog) m_dialog->removeEventFilter(this);
    }
    PlacedWhenShown(const PlacedWhenShown&) = delete;
    PlacedWhenShown& operator=(const PlacedWhenShown&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_dialog || event->type() != QEvent::Show) return false;
        // The dialog's own show handling first: some size themselves there (the message boxes,
        // the warning fitted to its line). The window is not mapped yet when this returns.
        m_dialog->removeEventFilter(this);
        QCoreApplication::sendEvent(m_dialog, event);
        Place();
        return true;
    }

private:
    void Place() {
        QWidget* onScreenOf = m_over ? m_over.data() : m_owner ? m_owner.data() : m_dialog.data();
        QScreen* screen = onScreenOf->screen();
        if (!screen) return;
        const QRect available = screen->availableGeometry();
        QRect client(QPoint(), m_dialog->size());
        client.moveCenter(m_over ? m_over->geometry().center() : available.center());
        // Within the screen, as far as the dialog's size allows.
        client.moveLeft(std::max(available.left(),
                                 std::min(client.left(), available.right() - client.width() + 1)));
        client.moveTop(std::max(available.top(),
                                std::min(client.top(), available.bottom() - client.height() + 1)));
        m_dialog->setGeometry(client);
    }

    QPointer<QDialog> m_dialog;
    QPointer<QWidget> m_over;
    QPointer<QWidget> m_owner;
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
    QWidget* home = owned.HomeWindow();
    const PlacedWhenShown placed(dialog, home && home->isVisible() ? home : nullptr, owned.Owner());
    return g_runner->Run(dialog);
}

} // namespace tnw
