// The File commands on real sheet windows, with every dialog answered from a script and every
// file in a temporary directory that is also the working directory while a test runs.

#include "MainFormFixture.h"
#include "ScriptedDialogRunner.h"

#include "model/Component.h"
#include "model/DesignFiles.h"
#include "model/Factory.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/SimOptions.h"
#include "support/TempDir.h"
#include "support/WireValues.h"
#include "ui/ChildWin.h"
#include "ui/SimOptions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>

namespace tnw::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

class FileCommandsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(Q(dir.Path()));
    }
    void TearDown() override {
        QDir::setCurrent(previousDir_);
        MainFormTest::TearDown();
    }

    // Files of the working directory, by name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A new sheet holding a constant and its notes.
    TMDIChild* NewSheetWithConstant(const QString& notes) {
        MainForm->FileNewItem->trigger();
        TMDIChild* sheet = MainForm->ActiveSheet();
        sheet->Model().DropInstance(10, 10, "Constant");
        sheet->SetNotesText(notes);
        return sheet;
    }

    // Saves the current sheet under a new name through Save As.
    void SaveAs(ScriptedDialogRunner& dialogs, const QString& file) {
        dialogs.ChooseFile(file);
        MainForm->FileSaveAsItem->trigger();
    }

    TMDIChild* Open(ScriptedDialogRunner& dialogs, const QString& file) {
        dialogs.ChooseFile(file);
        MainForm->FileOpenItem->trigger();
        return MainForm->ActiveSheet();
    }

    TempDir dir;

private:
    QString previousDir_;
};

TEST_F(FileCommandsTest, DialogsCarryTheirFiltersTitlesAndDefaults) {
    QFileDialog* open = &MainForm->OpenDialog.Get();
    EXPECT_EQ(open->nameFilters(), QStringList{"Tarnwright database(*.tnw)"});
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);

    QFileDialog* save = &MainForm->SaveDialog.Get();
    EXPECT_EQ(save->windowTitle(), "Save Tarnwright File");
    EXPECT_EQ(save->nameFilters(), QStringList{"Tarnwright database(*.tnw)"});
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "txt");
    auto* name = save->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "*.tnw");
}

TEST_F(FileCommandsTest, SaveOfANewSheetAsksForANameAndWritesNothingElse) {
    ScriptedDialogRunner dialogs;
    TMDIChild* sheet = NewSheetWithConstant("first line");
    ASSERT_TRUE(sheet->IsModified());
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled()) << "Save waits for Save As after New";

    // Save (here called directly, as the item is disabled) asks; Cancel writes nothing.
    dialogs.Answer(QDialog::Rejected);
    MainForm->FileSaveItemClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "SaveDialog");
    EXPECT_EQ(dialogs.shown[0].title, "Save Tarnwright File");
    EXPECT_TRUE(Files().empty()) << "no NONAME1 in the working directory";
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(sheet->windowTitle(), "NONAME1");

    // A name typed without an extension gets ".txt"; every file is named after it.
    dialogs.ChooseFile(Q(dir.File("mydesign")));
    MainForm->FileSaveItemClick();
    const QString design = Q(dir.File("mydesign.txt"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"mydesign.txt", "mydesign.txt.X1.dat",
                                                 "mydesign.txt.X1.sup", "mydesign.txt.txt"}));
    EXPECT_EQ(sheet->windowTitle(), design);
    EXPECT_EQ(Q(sheet->Model().Caption), design);
    EXPECT_FALSE(sheet->IsModified());
    EXPECT_TRUE(MainForm->Saved());
    EXPECT_TRUE(MainForm->FileSaveItem->isEnabled());
    EXPECT_TRUE(MainForm->SaveBtn->isEnabled());
    EXPECT_EQ(TempDir::Read(dir.File("mydesign.txt.txt")), "first line\r\n");

    // From now on Save writes that file without a question.
    sheet->Model().DropInstance(100, 10, "Constant");
    fs::remove(dir.File("mydesign.txt"));
    MainForm->SaveBtn->click();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(fs::exists(dir.File("mydesign.txt")));
    EXPECT_TRUE(fs::exists(dir.File("mydesign.txt.X2.sup")));
    EXPECT_FALSE(sheet->IsModified());
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFile) {
    ScriptedDialogRunner dialogs;
    NewSheetWithConstant("");
    const std::string design = dir.Put("taken.tnw", "keep me");

    // No: the name is asked for again; cancelling then leaves the file alone.
    dialogs.ChooseFile(Q(design));
    dialogs.Answer(QMessageBox::No);
    dialogs.Answer(QDialog::Rejected);
    MainForm->FileSaveAsItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].objectName, "ReplaceQuestion");
    EXPECT_EQ(dialogs.shown[1].title, "Save Tarnwright File");
    EXPECT_TRUE(dialogs.shown[1].text.contains("taken.tnw already exists."));
    EXPECT_EQ(dialogs.shown[2].objectName, "SaveDialog");
    EXPECT_EQ(TempDir::Read(design), "keep me");
    EXPECT_TRUE(MainForm->ActiveSheet()->IsModified());

    // Yes replaces it.
    dialogs.ChooseFile(Q(design));
    dialogs.Answer(QMessageBox::Yes);
    MainForm->FileSaveAsItem->trigger();
    EXPECT_NE(TempDir::Read(design), "keep me");
    EXPECT_EQ(MainForm->ActiveSheet()->windowTitle(), Q(design));
    EXPECT_FALSE(MainForm->ActiveSheet()->IsModified());
}

TEST_F(FileCommandsTest, APatternIsNoNameToSaveUnder) {
    ScriptedDialogRunner dialogs;
    TMDIChild* sheet = NewSheetWithConstant("notes");
    // The default text as it stands, then a pattern typed: asked again each time.
    dialogs.ChooseFile(Q(dir.File("*.tnw")));
    dialogs.ChooseFile(Q(dir.File("de?ign.tnw")));
    dialogs.ChooseFile(Q(dir.File("design.tnw")));
    MainForm->FileSaveAsItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(Files(), (std::vector<std::string>{"design.X1.dat", "design.X1.sup", "design.tnw",
                                                 "design.tnw.txt"}));
    EXPECT_EQ(sheet->windowTitle(), Q(dir.File("design.tnw")));
    EXPECT_FALSE(sheet->IsModified());
}

TEST_F(FileCommandsTest, NotesComeBackAsTheyWereWhateverTheirLines) {
    const QString longLine(3000, QChar('n'));
    const QString cases[] = {
        "",
        "one line",
        "two\nlines",
        "ends with an empty line\n",
        longLine + "\n" + longLine,
        QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"),
    };
    int number = 0;
    for (const QString& notes : cases) {
        ScriptedDialogRunner dialogs;
        const QString design = Q(dir.File("notes" + std::to_string(++number) + ".tnw"));
        NewSheetWithConstant(notes);
        SaveAs(dialogs, design);
        // Closed, opened and saved again, three times over: the notes neither grow nor change.
        for (int round = 0; round < 3; ++round) {
            MainForm->FileCloseItem->trigger();
            ASSERT_TRUE(MainForm->SheetList().isEmpty());
            TMDIChild* sheet = Open(dialogs, design);
            EXPECT_EQ(sheet->NotesText(), notes) << notes.left(40).toStdString();
            EXPECT_FALSE(sheet->IsModified()) << "reading the notes is no change";
            MainForm->FileSaveItem->trigger();
        }
        MainForm->FileCloseItem->trigger();
        EXPECT_EQ(dialogs.shown.size(), 4u) << "no question, no message";
    }

    // Notes typed by the user are a change of the sheet; a notes file from another program
    // that is no UTF-8 keeps its characters.
    ScriptedDialogRunner dialogs;
    TMDIChild* sheet = NewSheetWithConstant("");
    SaveAs(dialogs, Q(dir.File("typed.tnw")));
    ASSERT_FALSE(sheet->IsModified());
    sheet->NotesRichEdit->insertPlainText("typed");
    EXPECT_TRUE(sheet->IsModified());
    TempDir::Write(dir.File("typed.tnw.txt"), "caf\xe9\r\n");
    sheet = Open(dialogs, Q(dir.File("typed.tnw")));
    EXPECT_EQ(sheet->NotesText(), QString::fromUtf8("caf\xc3\xa9"));
}

TEST_F(FileCommandsTest, OpenReadsTheDesignIntoItsOwnSheetAndMakesItCurrent) {
    ScriptedDialogRunner dialogs;
    // A sub-design instance makes a body sheet of its own, which becomes active, whenever it
    // is made: drawn here, and read below.
    SheetModel* body = nullptr;
    MainForm->Designs.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                                          const std::string&, const std::optional<PinCounts>&) {
        body = MainForm->Designs.CreateSheet(name);
        return MakeComponent("Output", name);
    };
    TMDIChild* drawn = NewSheetWithConstant("notes of the design");
    drawn->Model().CreateInstance(0, 200, "User", 5, "");
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(drawn));
    const QString design = Q(dir.File("withbody.tnw"));
    SaveAs(dialogs, design);
    MainForm->FileNewItem->trigger(); // another sheet is current
    TMDIChild* other = MainForm->ActiveSheet();

    body = nullptr;
    TMDIChild* opened = Open(dialogs, design);
    ASSERT_NE(body, nullptr);
    TMDIChild* bodySheet = MainForm->Sheets.SheetOf(body);
    ASSERT_NE(bodySheet, nullptr);
    ASSERT_NE(opened, bodySheet);
    ASSERT_NE(opened, other);
    EXPECT_EQ(opened->windowTitle(), design);
    EXPECT_EQ(MainForm->ActiveSheet(), opened);
    EXPECT_EQ(MainForm->Designs.ActiveSheet, &opened->Model());
    EXPECT_EQ(MainForm->Sheets.CurrentChild()->Sheet(), opened);
    EXPECT_EQ(opened->NotesText(), "notes of the design");
    EXPECT_EQ(bodySheet->NotesText(), "");
    EXPECT_TRUE(opened->ShowGrid);
    EXPECT_TRUE(MainForm->ShowGridItem->isChecked());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(opened->Model().Nets->Components.Count(), 2);
    EXPECT_TRUE(MainForm->FileSaveItem->isEnabled());
    EXPECT_TRUE(MainForm->SaveBtn->isEnabled());
    EXPECT_EQ(MainForm->OpenDirectory, Q(dir.Path()));
    EXPECT_EQ(MainForm->Designs.GetOpenDirectory(), dir.Path());
    EXPECT_EQ(SimulationOptions().SetupFileName, dir.File("withbody.sup"));
    MainForm->Designs.MakeSubDesign = nullptr;
}

// A name typed into File Open opens that design, a full path included, wherever the keyboard
// focus is as it is typed; the completion list goes with the dialog.
TEST_F(FileCommandsTest, ANameTypedIntoOpenOpensThatDesign) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    const QString shown = Q(dir.File("shown.tnw"));
    SaveAs(dialogs, shown);
    MainForm->FileCloseItem->trigger();
    fs::create_directory(dir.File("other"));
    fs::copy_file(dir.File("shown.tnw"), dir.File("other/away.tnw"));
    const QString away = Q(dir.File("other/away.tnw"));

    enum class Focus { OnTheName, OnTheList, InAnotherWindow };
    const struct {
        QString typed;
        QString opened;
    } names[] = {{shown, shown}, {away, away}, {"other/away.tnw", away}, {"shown.tnw", shown}};
    for (const auto& [typed, opened] : names)
        for (const Focus focus : {Focus::OnTheName, Focus::OnTheList, Focus::InAnotherWindow}) {
            SCOPED_TRACE(typed.toStdString() + ", focus " + std::to_string(int(focus)));
            bool listClosed = false;
            dialogs.Then([&, focus](QDialog& d) {
                static_cast<QFileDialog&>(d).setDirectory(Q(dir.Path()));
                auto* name = d.findChild<QLineEdit*>("fileNameEdit");
                QAbstractItemView* list = nullptr; // the list or the details, as shown
                for (const char* view : {"listView", "treeView"})
                    if (auto* shownView = d.findChild<QAbstractItemView*>(view))
                        if (shownView->isVisible()) list = shownView;
                if (!name || !list) return int(QDialog::Rejected);
                name->clear();
                QWidget& active = focus == Focus::InAnotherWindow ? *MainForm : static_cast<QWidget&>(d);
                active.activateWindow();
                EXPECT_TRUE(QTest::qWaitFor([&active] { return active.isActiveWindow(); }));
                if (focus == Focus::OnTheName) name->setFocus();
                if (focus == Focus::OnTheList) list->setFocus();
                EXPECT_EQ(name->hasFocus(), focus == Focus::OnTheName);
                QTest::keyClicks(name, typed);
                QTest::keyClick(name, Qt::Key_Return);
                listClosed = !name->completer()->popup()->isVisible();
                return d.result();
            });
            MainForm->FileOpenItem->trigger();
            ASSERT_NE(MainForm->ActiveSheet(), nullptr);
            EXPECT_EQ(MainForm->ActiveSheet()->windowTitle(), opened);
            EXPECT_TRUE(listClosed);
            MainForm->FileCloseItem->trigger();
        }
}

TEST_F(FileCommandsTest, ADesignReadInPartIsSavedOnlyUnderANameGivenAgain) {
    ScriptedDialogRunner dialogs;
    // A constant without its setup file: the reading reports it.
    const std::string design = dir.Put("part.tnw", "");
    {
        ScriptedDialogRunner more;
        NewSheetWithConstant("");
        SaveAs(more, Q(dir.File("full.tnw")));
    }
    fs::copy_file(dir.File("full.tnw"), design, fs::copy_options::overwrite_existing);
    const std::string before = TempDir::Read(design);

    // The setup file under both names, then the data file.
    dialogs.ChooseFile(Q(design));
    dialogs.Click("OKBtn").Click("OKBtn").Click("OKBtn");
    MainForm->FileOpenItem->trigger();
    TMDIChild* sheet = MainForm->ActiveSheet();
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[1].text,
              Q("Cannot open setup file for read: " + dir.File("part.X1.sup") + " (X1)"));
    EXPECT_EQ(dialogs.shown[3].text,
              Q("Cannot open data file for read: " + dir.File("part.X1.dat") + " (X1)"));
    EXPECT_FALSE(sheet->IsModified());
    EXPECT_EQ(sheet->windowTitle(), Q(design));

    // Save asks for a name; cancelled, the file read in part stays as it was.
    dialogs.Answer(QDialog::Rejected);
    MainForm->FileSaveItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[4].objectName, "SaveDialog");
    EXPECT_EQ(TempDir::Read(design), before);
    EXPECT_FALSE(fs::exists(dir.File("part.X1.sup")));

    // A design file that cannot be read at all leaves an empty sheet with the name.
    dialogs.ChooseFile(Q(dir.File("gone.tnw")));
    dialogs.Click("OKBtn").Click("OKBtn");
    MainForm->FileOpenItem->trigger();
    sheet = MainForm->ActiveSheet();
    ASSERT_EQ(dialogs.shown.size(), 8u);
    EXPECT_EQ(dialogs.shown[6].text, "Cannot open Database file for read");
    EXPECT_EQ(dialogs.shown[7].text, "Could not read database file");
    EXPECT_EQ(sheet->windowTitle(), Q(dir.File("gone.tnw")));
    EXPECT_TRUE(sheet->Model().Nets->Components.IsEmpty());
    EXPECT_FALSE(sheet->IsModified());
    dialogs.Answer(QDialog::Rejected);
    MainForm->FileSaveItem->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "SaveDialog");
    EXPECT_FALSE(fs::exists(dir.File("gone.tnw")));
}

// A file refused as no design is not the sheet's: the sheet is named as a new one, and Save
// offers no design's file to write over, neither the refused one nor the one saved last.
TEST_F(FileCommandsTest, ASheetLeftByAFileThatIsNoDesignIsANewSheet) {
    ScriptedDialogRunner dialogs;
    NewSheetWithConstant("");
    const QString saved = Q(dir.File("saved.tnw"));
    SaveAs(dialogs, saved);
    const std::string refused = dir.Put("notes.tnw", "hello\r\nthere\r\n");

    dialogs.ChooseFile(Q(refused));
    dialogs.Answer(QDialog::Accepted);
    MainForm->FileOpenItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "notes.tnw is not a design file: at the end of the file");
    TMDIChild* sheet = MainForm->ActiveSheet();
    EXPECT_EQ(sheet->windowTitle(), "NONAME2");
    EXPECT_TRUE(sheet->Model().Nets->Components.IsEmpty());

    QString offered = "not shown";
    dialogs.Then([&offered](QDialog& d) {
        if (auto* name = d.findChild<QLineEdit*>("fileNameEdit")) offered = name->text();
        d.reject();
        return int(QDialog::Rejected);
    });
    MainForm->FileSaveItem->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "SaveDialog");
    EXPECT_EQ(offered, "");
    EXPECT_EQ(TempDir::Read(refused), "hello\r\nthere\r\n");

    // The saved design's own Save As offers its own file.
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(MainForm->SheetList().back()));
    dialogs.Then([&offered](QDialog& d) {
        offered = static_cast<QFileDialog&>(d).selectedFiles().value(0);
        d.reject();
        return int(QDialog::Rejected);
    });
    MainForm->FileSaveAsItem->trigger();
    EXPECT_EQ(offered, saved);
}

// A sheet without a file is offered no name once a name was in the field, whatever Qt names
// the widgets of its file dialog: the field is emptied through the dialog's own interface.
TEST_F(FileCommandsTest, ANewSheetIsOfferedNoNameAfterASave) {
    ScriptedDialogRunner dialogs;
    NewSheetWithConstant("");
    for (QLineEdit* field : MainForm->SaveDialog->findChildren<QLineEdit*>())
        field->setObjectName("renamedByALaterQt");
    SaveAs(dialogs, Q(dir.File("saved.tnw")));
    ASSERT_TRUE(fs::exists(dir.File("saved.tnw")));

    NewSheetWithConstant("");
    QStringList offered;
    QString folder;
    dialogs.Then([&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        offered = files.selectedFiles();
        folder = files.directory().absolutePath();
        d.reject();
        return int(QDialog::Rejected);
    });
    MainForm->FileSaveAsItem->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "SaveDialog");
    // An empty field names the folder alone; the folder is the one saved in.
    EXPECT_EQ(offered, QStringList{folder});
    EXPECT_EQ(QDir(folder), QDir(Q(dir.Path())));
}

TEST_F(FileCommandsTest, AFailedSaveLeavesTheSheetModified) {
    ScriptedDialogRunner dialogs;
    TMDIChild* sheet = NewSheetWithConstant("notes");

    // Save As into a folder that does not exist: one message, nothing written or adopted.
    dialogs.ChooseFile(Q(dir.File("none/d.tnw")));
    dialogs.Click("OKBtn");
    MainForm->FileSaveAsItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The path as the dialog gives it for a folder that is not there.
    EXPECT_TRUE(dialogs.shown[1].text.startsWith("Cannot open file for write: /"));
    EXPECT_TRUE(dialogs.shown[1].text.endsWith("/none/d.tnw"));
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(sheet->windowTitle(), "NONAME1");
    EXPECT_FALSE(sheet->Model().HasDesignFile);
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled());

    // A folder that no one may write into, root neither: one message naming the file. The
    // dialogs list it without reading its files, and the folder is remembered only in this test
    // program's own settings.
    if (fs::is_directory("/proc")) {
        dialogs.ChooseFile("/proc/d.tnw").Click("OKBtn");
        MainForm->FileSaveAsItem->trigger();
        ASSERT_EQ(dialogs.shown.size(), 4u);
        EXPECT_EQ(dialogs.shown[3].text, "Cannot open file for write: /proc/d.tnw");
        EXPECT_EQ(sheet->windowTitle(), "NONAME1");
    }

    // Saved once, then the notes file cannot be written: the unmodified sheet counts as
    // changed again, since its files no longer hold it.
    SaveAs(dialogs, Q(dir.File("d.tnw")));
    ASSERT_FALSE(sheet->IsModified());
    fs::remove(dir.File("d.tnw.txt"));
    fs::create_directory(dir.File("d.tnw.txt"));
    const std::size_t before = dialogs.shown.size();
    dialogs.Click("OKBtn");
    MainForm->FileSaveItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), before + 1);
    EXPECT_EQ(dialogs.shown.back().text,
              Q("Cannot open notes file for write: " + dir.File("d.tnw.txt")));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_FALSE(MainForm->Saved());
}

TEST_F(FileCommandsTest, ClosingAsksForTheSheetsOwnChangesOnly) {
    ScriptedDialogRunner dialogs;
    TMDIChild* a = NewSheetWithConstant("a");
    TMDIChild* b = NewSheetWithConstant("b");
    SaveAs(dialogs, Q(dir.File("b.tnw")));
    ASSERT_FALSE(b->IsModified());
    ASSERT_TRUE(a->IsModified());

    // Saving B did not make A's changes safe: closing A asks, and Cancel keeps it.
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(a));
    dialogs.Click("CancelBtn");
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Warning");
    EXPECT_EQ(dialogs.shown[1].text, "Exit without saving?");
    EXPECT_TRUE(MainForm->SheetList().contains(a));
    EXPECT_TRUE(a->IsModified());

    // The frame's own close asks the same.
    dialogs.Click("CancelBtn");
    MainForm->Sheets.FrameOf(a)->close();
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(MainForm->SheetList().contains(a));

    // The saved sheet closes without a question, by the menu or the frame.
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(b));
    MainForm->FileCloseItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_FALSE(MainForm->SheetList().contains(b));
    EXPECT_EQ(MainForm->ActiveSheet(), a);

    dialogs.Click("OKBtn");
    MainForm->Sheets.FrameOf(a)->close();
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_TRUE(MainForm->Designs.SheetList.empty());
    EXPECT_FALSE(MainForm->FileSaveItem->isEnabled());
}

TEST_F(FileCommandsTest, ExitAsksOnceForAllSheetsAndClosesNoneOfThem) {
    ScriptedDialogRunner dialogs;
    TMDIChild* saved = NewSheetWithConstant("");
    SaveAs(dialogs, Q(dir.File("s.tnw")));
    ASSERT_TRUE(MainForm->Saved());
    // Nothing unsaved: no question at all.
    MainForm->FileExitItem->trigger();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    MainForm->show();

    // A second sheet, not the current one, holds changes; a third serves as a sub-design.
    TMDIChild* changed = NewSheetWithConstant("");
    MainForm->FileNewItem->trigger();
    TMDIChild* body = MainForm->ActiveSheet();
    body->UsedAsSubcomponent = true;
    body->Model().Modified = false;
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(saved));
    ASSERT_FALSE(MainForm->Saved());

    dialogs.Click("CancelBtn");
    MainForm->FileExitItem->trigger();
    EXPECT_TRUE(MainForm->isVisible());
    dialogs.Click("CancelBtn");
    MainForm->close();
    EXPECT_TRUE(MainForm->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].text, "Exit without saving?");
    EXPECT_EQ(dialogs.shown[2].text, "Exit without saving?");

    // OK ends the program: one question, no sheet closed one by one, no refusal.
    dialogs.Click("OKBtn");
    MainForm->FileExitItem->trigger();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(MainForm->SheetList().size(), 3);
    EXPECT_TRUE(changed->IsModified());
}

TEST_F(FileCommandsTest, ADesignSavedClosedAndOpenedAgainRunsAlike) {
    for (const char* name : {"add_real", "complex_long", "compound_complex", "structure_real"}) {
        ScriptedDialogRunner dialogs;
        // The fixture design and its side files, copied into the working directory.
        for (const auto& entry : fs::directory_iterator(TNW_TEST_DATA)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(std::string(name) + ".", 0) == 0)
                fs::copy_file(entry.path(), dir.File(file), fs::copy_options::overwrite_existing);
        }
        TMDIChild* first = Open(dialogs, Q(dir.File(std::string(name) + ".tnw")));
        ASSERT_TRUE(first->Model().HasDesignFile) << name;
        first->SetNotesText("notes of " + QString(name));
        ASSERT_TRUE(RunSheet(MainForm->Designs, first->Model())) << name;
        const std::vector<std::string> values = WireValues(first->Model());
        ASSERT_FALSE(values.empty()) << name;

        const QString copy = Q(dir.File(std::string(name) + "_copy.tnw"));
        SaveAs(dialogs, copy);
        MainForm->FileCloseItem->trigger();
        EXPECT_TRUE(MainForm->SheetList().isEmpty()) << name;

        TMDIChild* second = Open(dialogs, copy);
        EXPECT_EQ(second->NotesText(), "notes of " + QString(name));
        ASSERT_TRUE(RunSheet(MainForm->Designs, second->Model())) << name;
        EXPECT_EQ(WireValues(second->Model()), values) << name;
        EXPECT_FALSE(second->IsModified()) << "a run is no change";
        MainForm->FileCloseItem->trigger();
        EXPECT_TRUE(dialogs.shown.size() == 3u) << name;
    }
}

} // namespace
} // namespace tnw::test
