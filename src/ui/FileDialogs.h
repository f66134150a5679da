#pragma once
// Every file dialog of the program is made here. Each is Qt's own dialog, so that the dialog
// runner shows it, and types a file by its name alone: Qt's would read a file to type it, and
// reading some files (/proc/kmsg as root) blocks for ever in the main thread, in whatever folder
// the dialog remembers from the user's Qt settings. A window makes its dialogs when they are
// first used, never when the window is made, so start-up lists no folder at all.

#include <QFileDialog>
#include <QPointer>

#include <functional>

class QAbstractFileIconProvider;

namespace tnw {

// A file dialog with the object name: not the platform's, typing files by name, and asking
// nothing itself before a file is replaced (AskFileToSave asks through the dialog runner).
// Without a parent the caller deletes it.
QFileDialog* MakeFileDialog(QWidget* parent, const QString& objectName);

// The icon provider of every file dialog: icons by kind (folder, file, drive), types from the
// name only.
const QAbstractFileIconProvider& NameOnlyIconProvider();

// A window's file dialog, made with its setup when it is first asked for. One without a parent
// goes with this slot; one with a parent goes with the parent.
class FileDialogSlot {
public:
    using Setup = std::function<void(QFileDialog&)>;

    FileDialogSlot(QWidget* parent, QString objectName, Setup setup);
    ~FileDialogSlot();
    FileDialogSlot(const FileDialogSlot&) = delete;
    FileDialogSlot& operator=(const FileDialogSlot&) = delete;

    QFileDialog& Get();
    QFileDialog& operator*() { return Get(); }
    QFileDialog* operator->() { return &Get(); }
    // Null until first asked for.
    QFileDialog* Made() const { return dialog_; }

    // Makes it afresh with this setup in place of the first, in the same folder with the same
    // history (a file dialog cannot be told to empty its name field; a new one has none).
    void Renew(const Setup& setup);
    // Deletes a dialog without a parent now.
    void Reset();

private:
    QPointer<QWidget> parent_;
    bool hasParent_;
    QString objectName_;
    Setup setup_;
    QPointer<QFileDialog> dialog_;
};

// The file an accepted dialog named: what accepting it named (the dialog may change its selection
// and name field afterwards: a completion list answers the same Enter), else its selection.
QString ChosenFile(QFileDialog& dialog);
// Runs the dialog through the dialog runner; the file chosen, empty when cancelled.
QString RunFileDialog(QFileDialog& dialog);

// Runs a save dialog until it names a file to write; empty when cancelled. A name that
// refuse() refuses asks again, and so does an existing file the user does not want replaced
// ("... already exists. Do you want to replace it?", through the dialog runner, No by default,
// belonging to questionParent, else to the dialog's parent).
// The replace question for an existing file, through the dialog runner, No by default: true for Yes.
bool AskReplaceFile(const QString& path, const QString& title, QWidget* parent);

QString AskFileToSave(QFileDialog& dialog, QWidget* questionParent = nullptr,
                      const std::function<bool(const QString&)>& refuse = {});

} // namespace tnw
