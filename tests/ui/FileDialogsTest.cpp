// Every file dialog of the program: Qt's own, made when first used, typing files by their names
// alone (reading /proc/kmsg as root blocks for ever), and asking through the dialog runner before
// a file is replaced.

#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "components/basic/Constant.h"
#include "components/control/ControlExtension.h"
#include "hdl/forms/TextEditor.h"
#include "support/TempDir.h"
#include "ui/FileDialogs.h"
#include "ui/Forms.h"
#include "ui/MatrixEditor.h"
#include "ui/Plotter.h"
#include "ui/PropertiesDispatch.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QMap>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QSettings>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace tnw::test {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Ends the test program when what it guards outlasts the limit: a read that blocks for ever
// cannot be interrupted, and a hang must fail rather than wait.
class Watchdog {
public:
    // Both arguments end up in the thread's own closure, so the caller's string need not outlive
    // the constructor. The thread also uses the members through this, which is why the class can
    // be neither copied nor assigned.
    Watchdog(std::chrono::seconds limit, std::string what)
        : thread_([this, limit, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              // The predicate is checked before the first sleep and after every wake-up, so a
              // stray wake-up does not end the wait, and a flag set before the thread got here is
              // still seen. The result is false only when the limit passes with done_ unset.
              if (!ended_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not end within %lld s\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  // std::exit would run static destructors while the main thread may still be
                  // stuck in its read. _Exit ends the process at once with status 1, and stderr is
                  // unbuffered, so the message is already out.
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            // Setting the flag under the mutex keeps it from falling between the thread's check
            // and its sleep, where the notification would be lost. The inner scope releases the
            // lock before join(), because the waiting thread must take it again to return.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_; // last: it starts once the others exist
};

// Counts hidden dialogs too, since allWidgets() lists every widget, shown or not. Each match adds
// true, which counts as 1.
int FileDialogCount() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<QFileDialog*>(widget) != nullptr;
    return count;
}

// CreateForms() comes first because the lines after it dereference MainForm. The events are run at
// the end so that whatever showing the window sets off happens inside the test.
void StartUp() {
    CreateForms();
    InstallControlFlow(MainForm->Designs);
    MainForm->show();
    QApplication::processEvents();
}

// The tests that call StartUp() use EXPECT, not ASSERT, from there on, so a failed check still
// reaches this and the next test does not inherit the forms.
void ShutDown() {
    DestroyForms();
    QApplication::processEvents();
}

// Qt keeps the file dialog's last folder in the QtProject settings, and the /proc test below
// writes and removes keys there. Were that file under the home folder's .config, running the tests
// would change the user's own dialogs.
TEST(FileDialogsTest, TheTestsKeepQtSettingsOfTheirOwn) {
    const QString file = QSettings(QSettings::UserScope, "QtProject").fileName();
    EXPECT_FALSE(file.startsWith(QDir::homePath() + "/.config/")) << file.toStdString();
    EXPECT_TRUE(file.startsWith(QDir::tempPath() + "/")) << file.toStdString();
}

TEST(FileDialogsTest, NoFileDialogIsMadeAtStartUp) {
    // Compared with the count beforehand rather than with zero, since dialogs made elsewhere in
    // the same process may still exist.
    const int before = FileDialogCount();
    StartUp();
    EXPECT_EQ(FileDialogCount(), before);
    ShutDown();
}

// The remembered folder holds a file whose reading never ends (as root): the window still
// shows, and File Open lists the folder.
TEST(FileDialogsTest, WithProcRememberedTheProgramStartsAndOpenListsIt) {
    if (!QFileInfo(QStringLiteral("/proc")).isDir()) GTEST_SKIP() << "no /proc";
    // Declared before StartUp() so that it covers the whole test. The limit has to exceed the
    // waits in the script, which may take 60 s for the listing and 10 s for the type.
    const Watchdog watchdog(std::chrono::seconds(120), "Start-up and File Open in /proc");
    // Stored as a URL, the form in which Qt keeps this key, and before StartUp(), so that a dialog
    // made during start-up would already open in /proc.
    QSettings(QSettings::UserScope, "QtProject")
        .setValue("FileDialog/lastVisited", QUrl::fromLocalFile("/proc"));

    StartUp();
    EXPECT_TRUE(MainForm->isVisible());
    ScriptedDialogRunner dialogs;
    int listed = 0;
    QString kmsgType;
    dialogs.Then([&](QDialog& d) {
        // The cast is unchecked: it relies on File Open showing a QFileDialog and nothing else
        // first.
        auto& files = static_cast<QFileDialog&>(d);
        // Already there unless this program's dialogs have been elsewhere since it started.
        files.setDirectory("/proc");
        auto* model = files.findChild<QFileSystemModel*>();
        // ASSERT_NE cannot be used here, because it returns without a value and this lambda
        // returns an int. Hence the separate test for null.
        EXPECT_NE(model, nullptr);
        if (model) {
            const QModelIndex proc = model->index("/proc");
            // The model lists a folder in a background thread and takes in the results through the
            // event loop, which qWaitFor keeps running. Until then the row count is 0.
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(proc) > 0; }, 60000));
            QTest::qWait(300); // the rest of the listing
            listed = model->rowCount(proc);
            if (QFileInfo::exists("/proc/kmsg")) {
                // Listed, not only typed: the name filter hides it.
                const QStringList filters = files.nameFilters();
                files.setNameFilter("*");
                // Looked up afresh on each call, because an index held across the wait could go
                // stale as rows are added.
                const auto kmsg = [model] { return model->index("/proc/kmsg"); };
                EXPECT_TRUE(QTest::qWaitFor([&] { return !model->type(kmsg()).isEmpty(); }, 10000));
                kmsgType = model->type(kmsg());
                files.setNameFilters(filters);
            }
        }
        files.setDirectory(QDir::tempPath()); // where the next test's dialogs open
        d.reject();
        return int(QDialog::Rejected);
    });
    // The script runs inside this call, so listed and kmsgType are filled in by the time it
    // returns.
    MainForm->FileOpenItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_GT(listed, 0);
    if (QFileInfo::exists("/proc/kmsg")) {
        EXPECT_FALSE(kmsgType.isEmpty());
    }
    ShutDown();
    // Removes the whole FileDialog group, so that later dialogs do not start in /proc.
    QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
}

// The two files have names and contents that disagree: "picture" holds a PNG signature but has no
// suffix, and "words.png" holds plain text. Typing by content and typing by name therefore give
// opposite answers.
TEST(FileDialogsTest, AFileIsTypedByItsNameNotByWhatItHolds) {
    TempDir dir;
    const QString picture = Q(dir.Put("picture", std::string("\x89PNG\r\n\x1a\n", 8) + "data"));
    dir.Put("words.png", "no picture\n");
    const QMimeDatabase mimes;
    // Proves that reading the file would reveal a PNG. Without this, the later check that
    // "picture" is not typed as one would prove nothing.
    ASSERT_EQ(mimes.mimeTypeForFile(picture).name(), "image/png") << "read, it is a picture";
    const QString png = mimes.mimeTypeForName("image/png").comment();

    const std::unique_ptr<QFileDialog> dialog(MakeFileDialog(nullptr, "Probe"));
    dialog->setDirectory(Q(dir.Path()));
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex folder = model->index(Q(dir.Path()));
    // Listed as the dialog lists a folder, not asked for one by one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) == 2; }, 10000));
    // A row can appear before its type is known, so the type gets a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !model->type(model->index(0, 0, folder)).isEmpty(); }, 2000));
    QMap<QString, QString> types;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex file = model->index(row, 0, folder);
        // Keyed by name, so the checks do not depend on the order in which the model sorts the two
        // rows.
        types[model->fileName(file)] = model->type(file);
    }
    EXPECT_EQ(types["words.png"], png);
    EXPECT_NE(types["picture"], png);
    EXPECT_FALSE(types["picture"].isEmpty());
}

// Gives each test an empty folder of its own and a constant holding the 1 by 1 matrix 7, so that
// the matrix editor has something to save.
class FileDialogsInFormsTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        RealMatrix<double> value(1, 1);
        value.At(0, 0) = 7;
        constant.SetValueRealDouble(value, 1, 1, 0);
    }

    TTextEditorForm& Editor() const { return *FamilyForm<TTextEditorForm>(); }

    TempDir dir;
    ConstantComp constant{"X1", 1, 1};
};

TEST_F(FileDialogsInFormsTest, EveryFileDialogIsQtsOwnTypingFilesByName) {
    // Get() runs for every row while the table is being built, so all the dialogs exist together
    // before the first is checked.
    const struct {
        const char* dialog;
        QFileDialog* made;
    } dialogs[] = {
        {"File Open", &MainForm->OpenDialog.Get()},
        {"File Save", &MainForm->SaveDialog.Get()},
        {"FileOut's file", &SaveDataDialog(*sheet)},
        {"FileIn's file", &OpenDataDialog(*sheet)},
        {"chart Open", &PlotForm1->OpenDialog.Get()},
        {"chart Save As", &PlotForm1->SaveDialog.Get()},
        {"matrix Load", &MatrixEditorDlg->OpenDialog.Get()},
        {"matrix Save", &MatrixEditorDlg->SaveDialog.Get()},
        {"Text Edit Open", &Editor().OpenDialog.Get()},
        {"Text Edit Save As", &Editor().SaveDialog.Get()},
    };
    for (const auto& [name, made] : dialogs) {
        EXPECT_TRUE(made->testOption(QFileDialog::DontUseNativeDialog)) << name;
        // Compares addresses: the dialogs must share the one provider, not merely have one of the
        // same type.
        EXPECT_EQ(made->iconProvider(), &NameOnlyIconProvider()) << name;
        // Qt's own replace question would not go through the dialog runner.
        EXPECT_TRUE(made->testOption(QFileDialog::DontConfirmOverwrite)) << name;
    }
}

// No leaves the file as it was and writes nothing else; Yes replaces it.
TEST_F(FileDialogsInFormsTest, EverySaveDialogAsksBeforeItReplacesAFile) {
    // Each save function runs twice, first with the replacement refused and then with it allowed,
    // so it must be repeatable.
    const struct {
        const char* command;
        std::string file;
        std::function<void()> save;
    } saves[] = {
        {"design Save As", "taken.tnw",
         [] {
             MainForm->FileNewItem->trigger();
             MainForm->FileSaveAsItem->trigger();
         }},
        {"Text Edit Save As", "taken.vhd",
         [this] {
             Editor().RichEdit->setPlainText("new text");
             Editor().SaveAs1->trigger();
         }},
        {"matrix Save", "taken.dat",
         [this] {
             MatrixEditorDlg->SetComponent(&constant);
             MatrixEditorDlg->show();
             MatrixEditorDlg->SaveItem->trigger();
             MatrixEditorDlg->hide();
         }},
        {"chart Save As", "taken.chf", [] { PlotForm1->SaveAs1->trigger(); }},
    };
    for (const auto& [command, name, save] : saves) {
        SCOPED_TRACE(command);
        const std::string file = dir.Put(name, "keep me");
        ScriptedDialogRunner dialogs;
        // Answers are used in order: choose the taken name, say No to the question, then cancel
        // the file dialog that comes back. That makes the three dialogs expected below, with the
        // first and third alike.
        dialogs.ChooseFile(Q(file)).Answer(QMessageBox::No).Answer(QDialog::Rejected);
        save();
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[1].objectName, "ReplaceQuestion");
        EXPECT_EQ(dialogs.shown[1].title, dialogs.shown[0].title);
        EXPECT_EQ(dialogs.shown[1].text,
                  Q(file) + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(dialogs.shown[2].objectName, dialogs.shown[0].objectName) << "asked again";
        EXPECT_EQ(TempDir::Read(file), "keep me");
        // One entry means that only the file put there exists. A copy or a file under another name
        // would make it 2.
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            ++files;
        EXPECT_EQ(files, 1u) << "nothing else written";

        // The same runner takes two more answers. Yes ends the exchange, and the check is only
        // that the old content has gone, not what replaced it.
        dialogs.ChooseFile(Q(file)).Answer(QMessageBox::Yes);
        save();
        EXPECT_NE(TempDir::Read(file), "keep me");
        // Empties the folder for the next command, which would otherwise find this file beside its
        // own and count 2.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
    }
}

// Naming a FileOut's file writes nothing: each run writes that file afresh, so nothing is asked.
TEST_F(FileDialogsInFormsTest, NamingAFileOutsFileAsksNothing) {
    Component* out = Model().DropInstance(100, 0, "FileOut");
    const std::string file = dir.Put("result.dat", "last run");
    ScriptedDialogRunner dialogs;
    // One answer is enough, as the only dialog expected is the file dialog itself. A replace
    // question would make the count below 2.
    dialogs.ChooseFile(Q(file));
    EXPECT_TRUE(ShowProperties(*sheet, out));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The chosen path is stored in the component, while the file keeps the content of the last
    // run.
    EXPECT_EQ(out->FileName, file);
    EXPECT_EQ(TempDir::Read(file), "last run");
}

} // namespace
} // namespace tnw::test
