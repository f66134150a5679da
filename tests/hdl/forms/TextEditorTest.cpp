#include "ui/MainFormFixture.h"
#include "ui/PrintSteps.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include "hdl/forms/CompEditor.h"
#include "hdl/forms/FindDlg.h"
#include "hdl/forms/FontDlg.h"
#include "hdl/forms/TextEditor.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "ui/Hints.h"
#include "ui/Printing.h"
#include "ui/PropertiesDispatch.h"
#include "ui/TextTools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace tnw::test {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The next dialog is the font dialog; it is answered with the colour and size, or cancelled.
ScriptedDialogRunner::Step PickFont(const QString& colour, int size, bool ok = true) {
    return [colour, size, ok](QDialog& d) {
        auto& font = dynamic_cast<TFontDlg&>(d);
        font.ColourBox->setCurrentIndex(font.ColourBox->findText(colour));
        font.FontSizeBox->setValue(size);
        (ok ? font.OKBtn : font.CancelBtn)->click();
        return d.result();
    };
}

class TextEditorTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        Model().Modified = false;
    }

    TTextEditorForm& Editor() const { return *FamilyForm<TTextEditorForm>(); }
    QTextDocument& Document() const { return *Editor().RichEdit->document(); }
    QString Text() const { return ToQString(DocumentText(Document())); }
    void SetText(const QString& text) const { Editor().RichEdit->setPlainText(text); }

    void Open(const std::string& path) {
        dialogs.ChooseFile(Q(path));
        Editor().OpenBtn->click();
    }
    void SaveAs(const std::string& path) {
        dialogs.ChooseFile(Q(path));
        Editor().SaveAs1->trigger();
    }

    // The colour the character at the position is drawn in.
    QColor ColourAt(int position) const {
        QTextCursor cursor(&Document());
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            return Editor().RichEdit->palette().color(QPalette::Text);
        return format.foreground().color();
    }
    QColor ColourOf(const QString& word, int from = 0) const {
        return ColourAt(int(Text().indexOf(word, from)));
    }
    QString Selected() const { return Editor().RichEdit->textCursor().selectedText(); }
    void Select(int from, int to) const {
        QTextCursor cursor(&Document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Editor().RichEdit->setTextCursor(cursor);
    }

    TempDir dir;
    ScriptedDialogRunner dialogs;
};

// The window has the focus itself. A window above its owner counts as active while the owner
// is, so waiting for it to be active would not wait for its own activation.
bool WaitForFocus(QWidget* window) {
    return QTest::qWaitFor(
        [window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

TEST_F(TextEditorTest, MadeAtStartUpHiddenWithItsControls) {
    ASSERT_NE(FamilyForm<TTextEditorForm>(), nullptr);
    ASSERT_NE(FamilyForm<TCompEditorDlg>(), nullptr);
    EXPECT_EQ(Editor().windowTitle(), "Text Edit");
    EXPECT_EQ(FamilyForm<TCompEditorDlg>()->windowTitle(), "Component Propertys");
    EXPECT_FALSE(Editor().isVisible());
    EXPECT_FALSE(FamilyForm<TCompEditorDlg>()->isVisible());
    EXPECT_FALSE(Editor().SaveBtn->isEnabled());
    EXPECT_FALSE(Editor().Save1->isEnabled());
    EXPECT_TRUE(Editor().FileName.isEmpty());
    const std::pair<QToolButton*, const char*> hints[] = {
        {Editor().OpenBtn, "Open"},
        {Editor().SaveBtn, "Save"},
        {Editor().NewBtn, "New"},
        {Editor().PrintButton, "Print"},
        {Editor().CutBtn, "Cut"},
        {Editor().CopyButton, "Copy"},
        {Editor().PasteButton, "Paste"},
        {Editor().TextFontButton, "Text font"},
        {Editor().KeywordFontButton, "Keyword font"},
        {Editor().VHDLButton, "VHDL format"},
        {Editor().VerilogButton, "Verilog format"},
        {Editor().SPICEButton, "SPICE format"},
    };
    for (const auto& [button, hint] : hints)
        EXPECT_EQ(HintOf(button), hint) << hint;
    EXPECT_EQ(Editor().OpenDialog->nameFilters(),
              QStringList({"Tarnwright database(*.tnw)", "Tarnwright data(*.dat)", "VHDL(*.vhd)",
                           "SPICE(*.spi)", "C(*.c)", "Verilog(*.v)", "Tarnwright Setup(*.sup)"}));
    EXPECT_EQ(Editor().SaveDialog->nameFilters(),
              QStringList({"Tarnwright database(*.tnw)", "Tarnwright data(*.dat)", "VHDL(*.vhd)",
                           "SPICE(*.spi)", "C(*.c)", "Tarnwright setup(*.sup)", "Verilog(*.v)"}));
    EXPECT_EQ(Editor().TextFont.Colour, kBlack);
    EXPECT_EQ(Editor().KeywordFont.Colour, kRed);
    EXPECT_EQ(Editor().TextFont.Font.pointSize(), 12);
}

TEST_F(TextEditorTest, OpenThenSaveGivesBackTheSameBytes) {
    const std::string longLine(1000, 'x');
    const struct {
        const char* name;
        std::string bytes;
        QString text; // as the editor holds it
        std::string saved;
    } cases[] = {
        {"lf", "three\nlines\nhere\n", "three\nlines\nhere\n", "three\nlines\nhere\n"},
        {"crlf", "a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb\r\n"},
        {"long", longLine + "\n", Q(longLine) + "\n", longLine + "\n"},
        {"latin1", "caf\xE9\tx\r\n", QString::fromUtf8("caf\xC3\xA9\tx\n"), "caf\xE9\tx\r\n"},
        {"utf8", "caf\xC3\xA9\xC2\xA0\xE2\x82\xAC\n",
         QString::fromUtf8("caf\xC3\xA9\xC2\xA0\xE2\x82\xAC\n"),
         "caf\xC3\xA9\xC2\xA0\xE2\x82\xAC\n"},
        {"empty", "", "", ""},
        // Only a missing last line end is added, in the file's own kind.
        {"open-end", "x\r\ny", "x\ny", "x\r\ny\r\n"},
        {"open-end-lf", "x\ny", "x\ny", "x\ny\n"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.Put(c.name, c.bytes);
        Open(path);
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(Editor().FileName, Q(path)) << c.name;
        EXPECT_TRUE(Editor().SaveBtn->isEnabled()) << c.name;
        EXPECT_FALSE(Editor().HasUnsavedText()) << c.name;
        Editor().SaveBtn->click();
        EXPECT_EQ(TempDir::Read(path), c.saved) << c.name;
    }
    // A file of three lines ending with a line break shows them and one empty line.
    Open(dir.File("lf"));
    EXPECT_EQ(Document().blockCount(), 4);
    EXPECT_EQ(Document().lastBlock().text(), "");
    // A long line arrives whole.
    Open(dir.File("long"));
    EXPECT_EQ(Document().firstBlock().text().size(), 1000);

    // Latin-1 text that no longer fits is saved as UTF-8.
    Open(dir.File("latin1"));
    QTextCursor end(&Document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromUtf8("\xE2\x82\xAC"));
    Editor().SaveBtn->click();
    EXPECT_EQ(TempDir::Read(dir.File("latin1")), "caf\xC3\xA9\tx\r\n\xE2\x82\xAC\r\n");
}

TEST_F(TextEditorTest, AnOpenThatCannotReadChangesNothing) {
    const std::string kept = dir.Put("kept.txt", "kept\n");
    Open(kept);
    Editor().RichEdit->insertPlainText("typed ");
    std::filesystem::create_directory(dir.File("folder"));
    for (const std::string& bad : {dir.File("missing.txt"), dir.File("folder")}) {
        Open(bad);
        EXPECT_EQ(Text(), "typed kept\n") << bad;
        EXPECT_EQ(Editor().FileName, Q(kept)) << bad;
        EXPECT_TRUE(Editor().SaveBtn->isEnabled()) << bad;
        EXPECT_TRUE(Editor().HasUnsavedText()) << bad;
    }
    // Cancelled: nothing either.
    dialogs.Answer(QDialog::Rejected);
    Editor().Open1->trigger();
    EXPECT_EQ(Text(), "typed kept\n");
    EXPECT_EQ(dialogs.shown.back().objectName, "OpenDialog");
}

TEST_F(TextEditorTest, SaveAsWritesANewTextWithCrLfAndAFailedWriteIsReported) {
    SetText("one\ntwo");
    const std::string path = dir.File("new.vhd");
    SaveAs(path);
    EXPECT_EQ(TempDir::Read(path), "one\r\ntwo\r\n");
    EXPECT_EQ(Editor().FileName, Q(path));
    EXPECT_TRUE(Editor().SaveBtn->isEnabled());
    EXPECT_FALSE(Editor().HasUnsavedText());

    // Into a folder that does not exist, onto a folder or a full device: the message with the
    // file, nothing written or replaced, the text still unsaved.
    std::filesystem::create_directory(dir.File("folder"));
    for (const std::string& bad : {dir.File("none/x.vhd"), dir.File("folder"), std::string("/dev/full")}) {
        Editor().RichEdit->insertPlainText("more");
        Editor().FileName = Q(bad);
        dialogs.Answer(QDialog::Accepted);
        Editor().SaveBtnClick();
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, Q("Cannot open file for write: " + bad)) << bad;
        EXPECT_TRUE(Editor().HasUnsavedText()) << bad;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("none")));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    // Save As enables Save all the same.
    Editor().FormActivate();
    dialogs.ChooseFile(Q(dir.File("folder"))).Answer(QDialog::Accepted);
    Editor().SaveAs1->trigger();
    EXPECT_EQ(dialogs.shown.back().text, Q("Cannot open file for write: " + dir.File("folder")));
    EXPECT_EQ(Editor().FileName, Q(dir.File("folder")));
    EXPECT_TRUE(Editor().SaveBtn->isEnabled());
}

// A disk that fills up during a Save, whatever the text's size against the write buffers: the
// message with the file, the old file byte for byte, the text still unsaved; with room enough
// the text is saved whole.
TEST_F(TextEditorTest, ASaveThatFillsTheDiskKeepsTheOldFileAndTheTextUnsaved) {
    const std::string old(5000, 'o');
    const std::string path = dir.Put("old.vhd", old + "\n");
    Open(path);
    for (int size : {1, 4096, 9000, 16000, 16385, 33000}) {
        SCOPED_TRACE(size);
        std::string text(std::size_t(size - 1), 'x');
        for (std::size_t i = 80; i < text.size(); i += 81)
            text[i] = '\n';
        text += '\n';
        SetText("");
        Editor().RichEdit->insertPlainText(Q(text)); // typed, so not saved
        {
            const FileSizeLimit full{rlim_t(size - 1)};
            dialogs.Answer(QDialog::Accepted);
            Editor().SaveBtnClick();
        }
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, Q("Cannot open file for write: " + path));
        EXPECT_EQ(TempDir::Read(path), old + "\n");
        EXPECT_TRUE(Editor().HasUnsavedText());
        const std::size_t told = dialogs.shown.size();
        {
            const FileSizeLimit room{rlim_t(size)};
            Editor().SaveBtnClick();
        }
        EXPECT_EQ(dialogs.shown.size(), told);
        EXPECT_EQ(TempDir::Read(path), text);
        EXPECT_FALSE(Editor().HasUnsavedText());
        TempDir::Write(path, old + "\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(TextEditorTest, TheFreshEditingStateComesWithTheWindowAndWithOtherWindows) {
    Open(dir.Put("a.txt", "a\n"));
    Editor().VHDLButton->click();
    ASSERT_TRUE(Editor().VHDLFormat);
    MainForm->TextEditItem->trigger();
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_TRUE(Editor().FileName.isEmpty());
    EXPECT_FALSE(Editor().SaveBtn->isEnabled());
    EXPECT_FALSE(Editor().VHDLFormat);
    EXPECT_EQ(Text(), "a\n");

    // Back from the editor's own open and find dialogs: the state stays.
    Open(dir.File("a.txt"));
    QApplication::processEvents();
    Editor().activateWindow();
    ASSERT_TRUE(WaitForFocus(&Editor()));
    Editor().Edit.Find1->trigger();
    ASSERT_TRUE(WaitForFocus(Editor().FindDialog));
    Editor().activateWindow();
    ASSERT_TRUE(WaitForFocus(&Editor()));
    EXPECT_EQ(Editor().FileName, Q(dir.File("a.txt")));
    EXPECT_TRUE(Editor().SaveBtn->isEnabled());

    // Back from the main window: a fresh state.
    MainForm->activateWindow();
    ASSERT_TRUE(WaitForFocus(MainForm));
    Editor().activateWindow();
    ASSERT_TRUE(WaitForFocus(&Editor()));
    EXPECT_TRUE(Editor().FileName.isEmpty());
    EXPECT_FALSE(Editor().SaveBtn->isEnabled());
}

TEST_F(TextEditorTest, ExportShowsTheSheetColouredAndSavesWithCrLf) {
    std::filesystem::create_directory(dir.File("Vhdl"));
    dir.Put("Vhdl/Output.vhd", "Xnum: entity port map (In1);\n");
    MainForm->Designs.StartDirectory = dir.Path();
    Component* in = Model().CreateInstance(60, 80, "Input", 1, "");
    Component* out = Model().CreateInstance(60, 220, "Output", 2, "");
    const SheetPoint from = in->GetOutPinPosition(0);
    const SheetPoint to = out->GetInPinPosition(0);
    ASSERT_NE(Model().CreateWire(in->X + from.X, in->Y + from.Y, out->X + to.X, out->Y + to.Y, in,
                                 out, "A", 1),
              nullptr);
    Model().Modified = false;

    Editor().RichEdit->setPlainText("earlier text");
    Editor().FileName = "earlier";
    // The Input has no template: told once, and the export goes on.
    dialogs.Click("OKBtn");
    MainForm->VHDLItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              "VHDL model template not found in " + dir.File("Vhdl") + ": Input.vhd");
    EXPECT_TRUE(Editor().isVisible());
    const QString text = Text();
    EXPECT_TRUE(text.startsWith("\n--Created by Tarnwright--\n")) << text.toStdString();
    EXPECT_TRUE(
        text.endsWith("X2: entity port map (A);\n\n" + QString(40, '-') + "\nend behavioral;\n"))
        << text.toStdString();
    EXPECT_EQ(ColourOf("X2: "), QColor(0, 128, 0));
    EXPECT_EQ(ColourOf("A);"), QColor(0, 0, 255));
    EXPECT_EQ(ColourOf("entity port"), kRed);
    EXPECT_EQ(ColourOf("library"), kRed);
    EXPECT_EQ(ColourOf("first"), kBlack);
    EXPECT_TRUE(Editor().FileName.isEmpty());
    EXPECT_FALSE(Editor().SaveBtn->isEnabled());
    EXPECT_FALSE(Editor().HasUnsavedText());
    EXPECT_TRUE(MainForm->Saved());

    const std::string path = dir.File("first.vhd");
    SaveAs(path);
    std::string expected = text.toStdString();
    for (std::size_t at = expected.find('\n'); at != std::string::npos;
         at = expected.find('\n', at + 2))
        expected.insert(at, "\r");
    EXPECT_EQ(TempDir::Read(path), expected);
}

TEST_F(TextEditorTest, ExportShowsTheHourglassAndNeedsASheet) {
    std::vector<Qt::CursorShape> during;
    const TextToolHooks previous =
        SetTextToolHooks({{}, [&](const SheetModel&) { during.push_back(ScreenCursor()); }, {}});
    MainForm->WireSpeedButton->click();
    MainForm->VHDLItem->trigger();
    EXPECT_EQ(during, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    // Back to the mode's own cursor.
    EXPECT_EQ(ScreenCursor(), Qt::CrossCursor);
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(MainForm->Sheets.ChildCount(), 0);
    MainForm->VHDLItem->trigger();
    EXPECT_EQ(during.size(), 1u);
    SetTextToolHooks(previous);
}

// The export and Open replace the editor's text: text that is not saved only after the
// question, and Cancel keeps it as it is.
TEST_F(TextEditorTest, UnsavedTextIsReplacedOnlyAfterTheQuestion) {
    std::filesystem::create_directory(dir.File("Vhdl"));
    MainForm->Designs.StartDirectory = dir.Path();
    const std::string kept = dir.Put("kept.txt", "kept\n");
    const std::string other = dir.Put("other.txt", "other\n");
    Open(kept);
    QTest::keyClicks(Editor().RichEdit, "typed ");
    ASSERT_TRUE(Editor().HasUnsavedText());

    // Cancel: neither the export nor Open replaces anything.
    dialogs.Click("CancelBtn");
    MainForm->VHDLItem->trigger();
    dialogs.ChooseFile(Q(other)).Click("CancelBtn");
    Editor().OpenBtn->click();
    ASSERT_EQ(dialogs.shown.size(), 4u);
    for (std::size_t i : {1u, 3u}) {
        EXPECT_EQ(dialogs.shown[i].title, "Warning");
        EXPECT_EQ(dialogs.shown[i].text, "Replace text without saving?");
    }
    EXPECT_EQ(Text(), "typed kept\n");
    EXPECT_TRUE(Editor().HasUnsavedText());
    EXPECT_EQ(Editor().FileName, Q(kept));
    EXPECT_FALSE(Editor().isVisible());
    Editor().Save1->trigger();
    EXPECT_EQ(TempDir::Read(kept), "typed kept\n");

    // Saved text is replaced without a question.
    Open(other);
    EXPECT_EQ(Text(), "other\n");
    MainForm->VHDLItem->trigger();
    EXPECT_TRUE(Text().startsWith("\n--Created by Tarnwright--\n"));
    EXPECT_EQ(dialogs.shown.size(), 5u);
    // OK replaces unsaved text.
    QTest::keyClicks(Editor().RichEdit, "typed");
    dialogs.ChooseFile(Q(other)).Click("OKBtn");
    Editor().OpenBtn->click();
    EXPECT_EQ(Text(), "other\n");
    QTest::keyClicks(Editor().RichEdit, "typed");
    dialogs.Click("OKBtn");
    MainForm->VHDLItem->trigger();
    EXPECT_TRUE(Text().startsWith("\n--Created by Tarnwright--\n"));
    EXPECT_FALSE(Editor().HasUnsavedText());
    EXPECT_EQ(dialogs.shown.size(), 8u);
}

// Cancel on the warning about the model folder or a missing template cancels the export: the
// text, its file and Save stay as they were; OK goes on.
TEST_F(TextEditorTest, CancelOnTheTemplatesWarningCancelsTheExport) {
    MainForm->Designs.StartDirectory = dir.Path();
    ASSERT_NE(Model().CreateInstance(60, 80, "Constant", 1, ""), nullptr);
    const std::string kept = dir.Put("kept.txt", "kept\n");
    Open(kept);
    const std::string folder = dir.File("Vhdl");
    for (const std::string& warning :
         {"VHDL model folder not found: " + folder,
          "VHDL model template not found in " + folder + ": Constant.vhd"}) {
        if (warning.find("template") != std::string::npos)
            std::filesystem::create_directory(folder);
        dialogs.Click("CancelBtn");
        MainForm->VHDLItem->trigger();
        EXPECT_EQ(dialogs.shown.back().text.toStdString(), warning);
        EXPECT_EQ(Text(), "kept\n");
        EXPECT_EQ(Editor().FileName, Q(kept));
        EXPECT_TRUE(Editor().SaveBtn->isEnabled());
        EXPECT_FALSE(Editor().isVisible());
    }
    dialogs.Click("OKBtn");
    MainForm->VHDLItem->trigger();
    EXPECT_TRUE(Text().startsWith("\n--Created by Tarnwright--\n"));
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

TEST_F(TextEditorTest, FindNextSelectsWholeWordsInAnyCaseAndReplaceTakesTheSelection) {
    SetText("End of it: endless end, END x_end");
    TFindDlg& find = *Editor().FindDialog;
    Editor().Edit.Find1->trigger();
    EXPECT_TRUE(find.isVisible());
    find.FindEdit->setText("end");
    const std::vector<int> expected = {0, 19, 24, 0};
    for (int at : expected) {
        find.FindNextBtn->click();
        EXPECT_EQ(Editor().RichEdit->textCursor().selectionStart(), at);
        EXPECT_EQ(Selected().toLower(), "end");
    }
    // No match: the selection stays.
    find.FindEdit->setText("nothing");
    find.FindNextBtn->click();
    EXPECT_EQ(Editor().RichEdit->textCursor().selectionStart(), 0);
    EXPECT_EQ(Selected(), "End");

    TFindDlg& replace = *Editor().ReplaceDialog;
    Editor().Edit.Replace1->trigger();
    replace.FindEdit->setText("END");
    replace.ReplaceEdit->setText("stop");
    replace.FindNextBtn->click();
    EXPECT_EQ(Editor().RichEdit->textCursor().selectionStart(), 19);
    replace.ReplaceBtn->click();
    EXPECT_EQ(Text(), "End of it: endless stop, END x_end");
    // The next match is selected for the next Replace.
    EXPECT_EQ(Editor().RichEdit->textCursor().selectionStart(), 25);
    EXPECT_EQ(Selected(), "END");
}

// Replace changes only a selection that Find Next would select (a whole word, in any case) and
// then selects the next match; any other selection, or none, is only moved to the next match;
// with no match left it says so.
TEST_F(TextEditorTest, ReplaceTakesOnlyASelectedMatchThenSelectsTheNext) {
    const struct {
        const char* what;
        const char* text;
        int from, to;
        const char* after;
        const char* selected;
        int selectedAt;
        bool saysNoneLeft;
    } cases[] = {
        {"a match selected", "end; END; x", 0, 3, "stop; END; x", "END", 6, false},
        {"a match in another case", "a END b end", 2, 5, "a stop b end", "end", 9, false},
        {"the last match selected", "a end b", 2, 5, "a stop b", "", 6, true},
        {"other text selected", "a end b", 0, 1, "a end b", "end", 2, false},
        {"part of a longer word", "endless end", 0, 3, "endless end", "end", 8, false},
        {"nothing selected", "end a end", 4, 4, "end a end", "end", 6, false},
        {"no match left", "a b c", 2, 3, "a b c", "b", 2, true},
    };
    TFindDlg& replace = *Editor().ReplaceDialog;
    replace.FindEdit->setText("end");
    replace.ReplaceEdit->setText("stop");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(c.text);
        Select(c.from, c.to);
        dialogs.shown.clear();
        if (c.saysNoneLeft) dialogs.Answer(QMessageBox::Ok);
        replace.ReplaceBtn->click();
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Editor().RichEdit->textCursor().selectionStart(), c.selectedAt);
        ASSERT_EQ(dialogs.shown.size(), c.saysNoneLeft ? 1u : 0u);
        if (c.saysNoneLeft) {
            EXPECT_EQ(dialogs.shown[0].title, "Replace");
            EXPECT_EQ(dialogs.shown[0].text, "Cannot find \"end\".");
        }
    }
}

// Find Next once, then Replace five times: the one match is replaced once, every further Replace
// says that none is left, and Save writes the text so.
TEST_F(TextEditorTest, RepeatedReplaceChangesTheMatchOnce) {
    Open(dir.Put("w.vhd", "signal W : integer;\n"));
    TFindDlg& replace = *Editor().ReplaceDialog;
    Editor().Edit.Replace1->trigger();
    replace.FindEdit->setText("integer");
    replace.ReplaceEdit->setText("natural");
    replace.FindNextBtn->click();
    EXPECT_EQ(Selected(), "integer");
    dialogs.shown.clear();
    for (int i = 0; i < 5; ++i) {
        dialogs.Answer(QMessageBox::Ok);
        replace.ReplaceBtn->click();
        EXPECT_EQ(Text(), "signal W : natural;\n") << i;
    }
    ASSERT_EQ(dialogs.shown.size(), 5u);
    for (const auto& shown : dialogs.shown)
        EXPECT_EQ(shown.text, "Cannot find \"integer\".");
    Editor().Save1->trigger();
    EXPECT_EQ(TempDir::Read(dir.File("w.vhd")), "signal W : natural;\n");
}

// "Fi&nd what:" shows as an access key of its edit, not as an ampersand.
TEST(FindDlg, EachLabelIsTheAccessKeyOfItsEdit) {
    for (const auto kind : {TFindDlg::Kind::Find, TFindDlg::Kind::Replace}) {
        TFindDlg dlg(kind);
        const auto* find = dlg.findChild<QLabel*>("FindLabel");
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(find->text(), "Fi&nd what:");
        EXPECT_EQ(find->buddy(), dlg.FindEdit);
        const auto* replace = dlg.findChild<QLabel*>("ReplaceLabel");
        EXPECT_EQ(replace != nullptr, kind == TFindDlg::Kind::Replace);
        if (replace) {
            EXPECT_EQ(replace->buddy(), dlg.ReplaceEdit);
        }

        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.FindNextBtn->setFocus();
        QTest::keyClick(&dlg, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dlg.FindEdit);
    }
}

TEST_F(TextEditorTest, VhdlFormatColoursKeywordsInTheKeywordFontsColour) {
    SetText("END PROCESS; endless");
    Editor().VHDLButton->click();
    EXPECT_TRUE(Editor().VHDLFormat);
    EXPECT_EQ(Text(), "end process; endless");
    EXPECT_EQ(ColourOf("end "), kRed);
    EXPECT_EQ(ColourOf("process"), kRed);
    EXPECT_EQ(ColourOf("endless"), kBlack);
    EXPECT_TRUE(Editor().HasUnsavedText()) << "keywords were rewritten";

    // The keyword font leaves the text font alone, and the other way round; Cancel keeps both.
    dialogs.Then(PickFont("Blue", 14));
    Editor().KeywordFontButton->click();
    EXPECT_EQ(Editor().KeywordFont.Colour, QColor(0, 0, 255));
    EXPECT_EQ(Editor().KeywordFont.Font.pointSize(), 14);
    EXPECT_EQ(Editor().TextFont.Colour, kBlack);
    dialogs.Then(PickFont("Green", 20));
    Editor().TextFontButton->click();
    EXPECT_EQ(Editor().TextFont.Colour, QColor(0, 128, 0));
    EXPECT_EQ(Editor().RichEdit->font().pointSize(), 20);
    EXPECT_EQ(ColourOf("endless"), QColor(0, 128, 0));
    EXPECT_EQ(Editor().KeywordFont.Colour, QColor(0, 0, 255));
    dialogs.Then(PickFont("Red", 30, false));
    Editor().Font1->trigger();
    EXPECT_EQ(Editor().TextFont.Colour, QColor(0, 128, 0));
    EXPECT_EQ(Editor().TextFont.Font.pointSize(), 20);

    Editor().VHDLButton->click();
    EXPECT_EQ(ColourOf("process"), QColor(0, 0, 255));
    // Open while VHDL format is on colours the file too; the rewritten text is not saved, so it
    // is replaced after the question.
    dialogs.ChooseFile(Q(dir.Put("k.vhd", "Signal x : integer;\n"))).Click("OKBtn");
    Editor().OpenBtn->click();
    EXPECT_EQ(dialogs.shown.back().text, "Replace text without saving?");
    EXPECT_EQ(Text(), "signal x : integer;\n");
    EXPECT_EQ(ColourOf("signal"), QColor(0, 0, 255));
    EXPECT_EQ(ColourOf("integer"), QColor(0, 128, 0));
}

TEST_F(TextEditorTest, TypedTextCountsForTheExitQuestionUntilSaved) {
    Open(dir.Put("t.txt", "t\n"));
    EXPECT_TRUE(MainForm->Saved());
    QTest::keyClicks(Editor().RichEdit, "typed");
    EXPECT_FALSE(MainForm->Saved());
    dialogs.Answer(QDialog::Rejected);
    MainForm->FileExitItem->trigger();
    EXPECT_EQ(dialogs.shown.back().text, "Exit without saving?");
    EXPECT_TRUE(MainForm->isVisible());
    Editor().Save1->trigger();
    EXPECT_TRUE(MainForm->Saved());
    EXPECT_EQ(TempDir::Read(dir.File("t.txt")), "typedt\n");
}

std::size_t PdfPages(const std::string& pdf) {
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    return pages;
}

// Print asks where to print, a printer or a PDF file, as a sheet's print does, and prints the
// text there; before any print the printer names no place to print to.
TEST_F(TextEditorTest, PrintAsksWhereToPrintAndPrintsTheTextThere) {
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QString("line %1\n").arg(i);
    SetText(text);
    dialogs.Then(PrintToFile(Q(dir.File("text.pdf"))));
    Editor().PrintButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "PrintDialog");
    QPrinter& printer = MainForm->SheetPrinter().Printer();
    EXPECT_EQ(printer.docName(), "File");
    const std::string pdf = TempDir::Read(dir.File("text.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_GT(PdfPages(pdf), 1u) << "300 lines take more than a page";

    // Cancelled, it prints nothing.
    std::filesystem::remove(dir.File("text.pdf"));
    dialogs.Answer(QDialog::Rejected);
    Editor().Print1->trigger();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("text.pdf")));

    // A place that cannot be written is named: a folder that does not exist, a full device.
    for (const QString& bad : {Q(dir.File("none/text.pdf")), QString("/dev/full")}) {
        printer.setOutputFileName(bad);
        dialogs.Then(ClickPrint).Answer(QDialog::Accepted);
        Editor().Print1->trigger();
        EXPECT_EQ(dialogs.shown.back().text, "Cannot print to " + bad);
    }
    ASSERT_EQ(dialogs.shown.size(), 6u);

    dialogs.Answer(QDialog::Rejected);
    Editor().PrintSetup1->trigger();
    EXPECT_EQ(dialogs.shown.back().objectName, "PrintDialog");
}

// The printer is shared with the sheets: the file a sheet was printed into is shown, and asked
// about before it is replaced; the text prints into the file chosen, the sheet's stays as it was.
TEST_F(TextEditorTest, PrintAfterASheetsPrintLeavesTheSheetsPdfAsItWas) {
    ASSERT_NE(Model().CreateInstance(60, 80, "Constant", 1, ""), nullptr);
    const QString sheetPdf = Q(dir.File("sheet.pdf"));
    dialogs.Then(PrintToFile(sheetPdf));
    MainForm->PrintSheetItem->trigger();
    const std::string printedSheet = TempDir::Read(dir.File("sheet.pdf"));
    ASSERT_EQ(printedSheet.rfind("%PDF", 0), 0u);

    SetText("signal W : integer;\n");
    QString offered;
    // Print as it stands would replace the sheet's file: the question, and No keeps the dialog
    // open.
    dialogs
        .Then([&offered](QDialog& d) {
            auto* file = d.findChild<QLineEdit*>("filename");
            if (file) offered = file->text();
            return ClickPrintKeptOpen(d);
        })
        .Answer(QMessageBox::No);
    Editor().PrintButton->click();
    EXPECT_EQ(offered, sheetPdf);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].objectName, "ReplaceQuestion");
    EXPECT_EQ(TempDir::Read(dir.File("sheet.pdf")), printedSheet);

    dialogs.Then(PrintToFile(Q(dir.File("text.pdf"))));
    Editor().PrintButton->click();
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(TempDir::Read(dir.File("sheet.pdf")), printedSheet);
    EXPECT_EQ(TempDir::Read(dir.File("text.pdf")).rfind("%PDF", 0), 0u);
}

TEST_F(TextEditorTest, PastingTakesPlainTextAndTheToggleButtonsStayOneDown) {
    auto* mime = new QMimeData;
    mime->setHtml("<b><font color=\"#00ff00\">bold</font></b>");
    mime->setText("bold");
    QApplication::clipboard()->setMimeData(mime);
    Editor().PasteButton->click();
    EXPECT_EQ(Text(), "bold");
    EXPECT_EQ(ColourAt(1), kBlack);
    QTextCursor cursor(&Document());
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // The menu's clipboard items act on the text as the buttons do.
    Editor().Edit.SelectAll1->trigger();
    Editor().Edit.Cut1->trigger();
    EXPECT_EQ(Text(), "");
    Editor().Edit.Paste1->trigger();
    Editor().Edit.Paste1->trigger();
    EXPECT_EQ(Text(), "boldbold");
    Editor().Edit.Undo1->trigger();
    EXPECT_EQ(Text(), "boldbold") << "Undo does nothing";
    SetText("bold");

    // New, Verilog and SPICE do nothing to the text.
    TTextEditorForm& e = Editor();
    e.NewBtn->click();
    e.VerilogButton->click();
    EXPECT_TRUE(e.VerilogButton->isChecked());
    e.SPICEButton->click();
    EXPECT_EQ(Text(), "bold");
    EXPECT_FALSE(e.VerilogButton->isChecked());
    EXPECT_TRUE(e.SPICEButton->isChecked());
    e.SPICEButton->click();
    for (QToolButton* b : {e.CopyButton, e.VHDLButton, e.VerilogButton, e.SPICEButton})
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

} // namespace
} // namespace tnw::test
