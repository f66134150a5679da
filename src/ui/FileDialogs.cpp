#include "ui/FileDialogs.h"

#include "ui/DialogRunner.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QSignalBlocker>

#include <utility>

namespace tnw {

namespace {

// Qt's own provider finds a file's type and icon by reading the file: the file dialog's model
// asks it for every file it lists, in the main thread. The icons here are the style's, by kind.
class NameOnlyProvider final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return QFileIconProvider::icon(Drive);
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        // Folders, links and the like are typed without reading them.
        if (!info.isFile()) return QFileIconProvider::type(info);
        const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QMimeDatabase mimes_;
};

// Qt's dialog selects in its list whatever the name typed so far names; only while the name
// field holds the keyboard focus does it take back what the name no longer names and leave the
// name as typed. Typed without the focus, a full path leaves every folder it passes through
// selected and the field holding the file's bare name, and accepting goes into the first of the
// folders and empties the field. So a field typed into takes the focus where it can, keeps the
// name as typed where it cannot, and a name typed after the last choice in the list is what
// accepting reads. The completion list goes with the dialog: left
// open, it stays on screen and takes the next click.
class FileDialog final : public QFileDialog {
public:
    explicit FileDialog(QWidget* parent) : QFileDialog(parent) {
        connect(this, &QFileDialog::filesSelected, this,
                [this](const QStringList& files) { accepted_ = files; });
    }

    // What accepting named; empty when the dialog was closed otherwise.
    const QStringList& Accepted() const { return accepted_; }

    // Once the dialog's widgets exist (Qt's own dialog chosen).
    void WatchNameField() {
        name_ = findChild<QLineEdit*>("fileNameEdit");
        if (!name_) return;
        connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
            typed_ = true;
            edited_ = text;
            editing_ = true;
            // Before the dialog's own handling of the change, which follows.
            if (!name_->hasFocus()) name_->setFocus(Qt::OtherFocusReason);
        });
        // Last of the change's handlers. Where the focus could not be taken, the dialog has put
        // another name in place of the one typed (a nested change): it goes back.
        connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!editing_ || text != edited_) return;
            editing_ = false;
            if (name_->text() == edited_) return;
            const QSignalBlocker quiet(name_);
            name_->setText(edited_);
        });
        for (const char* view : {"listView", "treeView"})
            if (auto* list = findChild<QAbstractItemView*>(view)) {
                list->installEventFilter(this);
                list_ = list;
            }
    }

    void accept() override {
        const QString typed = name_ ? name_->text() : QString();
        if (typed_ && list_ && !typed.isEmpty() && !typed.contains('"'))
            list_->selectionModel()->clearSelection();
        QFileDialog::accept();
    }
    void done(int result) override {
        if (QCompleter* completer = name_ ? name_->completer() : nullptr)
            completer->popup()->hide();
        QFileDialog::done(result);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A choice in the list (the list and the details share one selection).
        if (event->type() == QEvent::FocusIn) typed_ = false;
        return QFileDialog::eventFilter(watched, event);
    }
    void showEvent(QShowEvent* event) override {
        typed_ = false;
        accepted_.clear();
        QFileDialog::showEvent(event);
    }

private:
    QPointer<QLineEdit> name_;
    QPointer<QAbstractItemView> list_;
    // The name was typed after the last choice in the list.
    bool typed_ = false;
    QString edited_;
    bool editing_ = false;
    QStringList accepted_;
};


} // namespace

bool AskReplaceFile(const QString& path, const QString& title, QWidget* parent) {
    QMessageBox question(QMessageBox::Warning, title,
                         QString("%1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(path)),
                         QMessageBox::Yes | QMessageBox::No, parent);
    question.setObjectName("ReplaceQuestion");
    question.setDefaultButton(QMessageBox::No);
    return RunDialog(question) == QMessageBox::Yes;
}

const QAbstractFileIconProvider& NameOnlyIconProvider() {
    static const NameOnlyProvider provider;
    return provider;
}

QFileDialog* MakeFileDialog(QWidget* parent, const QString& objectName) {
    auto* dialog = new FileDialog(parent);
    dialog->setObjectName(objectName);
    // Before the provider: only Qt's own dialog has a model to take it. No file has been typed
    // yet: the folder's files are typed when events are next handled.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(const_cast<QAbstractFileIconProvider*>(&NameOnlyIconProvider()));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->WatchNameField();
    return dialog;
}

FileDialogSlot::FileDialogSlot(QWidget* parent, QString objectName, Setup setup)
    : parent_(parent), hasParent_(parent != nullptr), objectName_(std::move(objectName)),
      setup_(std::move(setup)) {}

FileDialogSlot::~FileDialogSlot() {
    Reset();
}

QFileDialog& FileDialogSlot::Get() {
    if (!dialog_) {
        dialog_ = MakeFileDialog(parent_, objectName_);
        if (setup_) setup_(*dialog_);
    }
    return *dialog_;
}

void FileDialogSlot::Renew(const Setup& setup) {
    const QByteArray state = Get().saveState();
    delete dialog_.data();
    dialog_ = MakeFileDialog(parent_, objectName_);
    if (setup) setup(*dialog_);
    dialog_->restoreState(state);
}

void FileDialogSlot::Reset() {
    if (!hasParent_) delete dialog_.data();
}

QString ChosenFile(QFileDialog& dialog) {
    const auto* own = dynamic_cast<const FileDialog*>(&dialog);
    const QStringList files =
        own && !own->Accepted().isEmpty() ? own->Accepted() : dialog.selectedFiles();
    return files.value(0);
}

QString RunFileDialog(QFileDialog& dialog) {
    if (RunDialog(dialog) != QDialog::Accepted) return {};
    return ChosenFile(dialog);
}

QString AskFileToSave(QFileDialog& dialog, QWidget* questionParent,
                      const std::function<bool(const QString&)>& refuse) {
    for (;;) {
        const QString path = RunFileDialog(dialog);
        if (path.isEmpty()) return {};
        if (refuse && refuse(path)) continue;
        // A folder is no file to replace: writing it fails and says so.
        const QFileInfo file(path);
        if (!file.exists() || file.isDir()) return path;
        if (AskReplaceFile(path, dialog.windowTitle(),
                           questionParent ? questionParent : dialog.parentWidget()))
            return path;
    }
}

} // namespace tnw
