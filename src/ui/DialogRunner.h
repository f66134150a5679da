#pragma once
// Every modal dialog of the program is shown through one runner, so tests can answer dialogs
// from a script instead of entering a modal loop.

#include <functional>

class QDialog;

namespace tnw {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Shows the dialog modally and returns its result; the default enters the dialog's own loop.
    virtual int Run(QDialog& dialog);
};

// Installs the runner used from now on; nullptr restores the default one. Returns the previous.
DialogRunner* SetDialogRunner(DialogRunner* runner);
DialogRunner& CurrentDialogRunner();

// Shows the dialog through the current runner, owned for that time by the active window (the
// innermost running dialog or the topmost modal window), so that it opens above that window.
int RunDialog(QDialog& dialog);

// Runs before every dialog that RunDialog shows (the reporter writes its held log lines, so the
// run log shows everything reported before the dialog). Returns the previous hook.
using BeforeDialogHook = std::function<void()>;
BeforeDialogHook SetBeforeDialogHook(BeforeDialogHook hook);

} // namespace tnw
