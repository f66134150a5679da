/*
 * Loads, edits, colours, searches, saves and prints one text held in a QTextEdit. Saving,
 * colouring and searching each take the text out anew through DocumentText, so no second copy has
 * to be kept in step. Opening a file records its encoding and line ends in encoding_ and crlf_,
 * which WriteFile applies again. FileName, the Save controls and VHDLFormat form an editing state
 * that FormActivate resets when the window is activated from other work. Commands that show
 * dialogs hold a CommandScope, by which FocusWindowChanged recognises the editor's own dialogs
 * before event() decides on that reset.
 */
#include "hdl/forms/TextEditor.h"

#include "core/Report.h"
#include "hdl/FormatVHDL.h"
#include "hdl/forms/EditMenu.h"
#include "hdl/forms/FindDlg.h"
#include "hdl/forms/FontDlg.h"
#include "ui/DialogRunner.h"
#include "ui/Hints.h"
#include "ui/Printing.h"
#include "ui/SpeedIcons.h"
#include "ui/WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace tnw {

namespace {

// Marks the dialogs shown meanwhile as the editor's own.
class CommandScope {
public:
    // Counted rather than flagged, because commands nest: OpenBtnClick takes the depth to 1 and
    // MayReplaceText to 2, and leaving the inner scope must keep the outer one in force.
    explicit CommandScope(int& depth) : depth_(depth) { ++depth_; }
    ~CommandScope() { --depth_; }
    // A copy would lower the count a second time when destroyed.
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    int& depth_;
};

// Where the word stands in the text as a whole word, in any letter case (beyond ASCII too,
// where folding keeps the positions).
class WordSearch {
public:
    // Folds text and word once, so that FindNext can search twice with one object. The
    // initialisers depend on the order of the members: foldedText_ is made from text_ after the
    // move, and folds_ compares the results.
    WordSearch(std::u16string text, const QString& word)
        : text_(std::move(text)), word_(word), foldedText_(ToQString(text_).toCaseFolded()),
          foldedWord_(word.toCaseFolded()),
          folds_(std::size_t(foldedText_.size()) == text_.size() &&
                 foldedWord_.size() == word.size()) {}

    // The first match at or after the position; npos when there is none.
    std::size_t From(std::size_t at) const {
        // The position returned must fit the unfolded text. When folding changed a length, the
        // original text is searched instead; otherwise the folded strings are compared exactly,
        // since their case is already gone.
        if (!folds_) return FindWholeWord(text_, View(word_), at, LetterCase::Any);
        return FindWholeWord(View(foldedText_), View(foldedWord_), at, LetterCase::Match);
    }

private:
    std::u16string text_;
    QString word_;
    QString foldedText_;
    QString foldedWord_;
    bool folds_;
};

// What Replace says when the text holds no match to select.
QString NotFoundText(const QString& word) {
    return QString("Cannot find \"%1\".").arg(word);
}

// The mode and filters are captured by value, because the dialog is made at its first use, long
// after the constructor's arguments are gone.
FileDialogSlot::Setup FileDialogSetup(QFileDialog::AcceptMode mode, const QStringList& filters) {
    return [mode, filters](QFileDialog& dialog) {
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setNameFilters(filters);
    };
}

} // namespace

TTextEditorForm::TTextEditorForm(QWidget* parent)
    : QMainWindow(parent),
      OpenDialog(this, "OpenDialog",
                 FileDialogSetup(QFileDialog::AcceptOpen,
                                 {"Tarnwright database(*.tnw)", "Tarnwright data(*.dat)",
                                  "VHDL(*.vhd)", "SPICE(*.spi)", "C(*.c)", "Verilog(*.v)",
                                  "Tarnwright Setup(*.sup)"})),
      SaveDialog(this, "SaveDialog",
                 FileDialogSetup(QFileDialog::AcceptSave,
                                 {"Tarnwright database(*.tnw)", "Tarnwright data(*.dat)",
                                  "VHDL(*.vhd)", "SPICE(*.spi)", "C(*.c)",
                                  "Tarnwright setup(*.sup)", "Verilog(*.v)"})) {
    setObjectName("TextEditorForm");
    setWindowTitle("Text Edit");
    resize(560, 420);

    RichEdit = new QTextEdit(this);
    RichEdit->setObjectName("RichEdit");
    // Plain text only, pasting included; lines are not wrapped, so both scroll bars show.
    RichEdit->setAcceptRichText(false);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    // The Tab key types a tab instead of moving the focus.
    RichEdit->setTabChangesFocus(false);
    // Replaces the edit's built-in menu: a right click now only sends the signal that is connected
    // to PopupMenu1 below.
    RichEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(RichEdit);

    TextFont = DefaultFontChoice(Qt::black);
    KeywordFont = DefaultFontChoice(QColor(255, 0, 0));
    SetTextFont(*RichEdit, TextFont);

    SpeedPanel = new QToolBar(this);
    SpeedPanel->setObjectName("SpeedPanel");
    SpeedPanel->setMovable(false);
    SpeedPanel->setFloatable(false);
    // Hides the bar's entry in the main window's own context menu, where the user could otherwise
    // switch the bar off.
    SpeedPanel->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, SpeedPanel);
    OpenBtn = AddSpeedButton("OpenBtn", "Open", "Open");
    SaveBtn = AddSpeedButton("SaveBtn", "Save", "Save");
    NewBtn = AddSpeedButton("NewBtn", "New", "New");
    PrintButton = AddSpeedButton("PrintButton", "Print", "Print");
    SpeedPanel->addSeparator();
    CutBtn = AddSpeedButton("CutBtn", "Cut", "Cut");
    CopyButton = AddSpeedButton("CopyButton", "Copy", "Copy");
    PasteButton = AddSpeedButton("PasteButton", "Paste", "Paste");
    SpeedPanel->addSeparator();
    TextFontButton = AddSpeedButton("TextFontButton", "Font", "Text font");
    KeywordFontButton = AddSpeedButton("KeywordFontButton", "Keywords", "Keyword font");
    SpeedPanel->addSeparator();
    VHDLButton = AddSpeedButton("VHDLButton", "VHDL", "VHDL format");
    VerilogButton = AddSpeedButton("VerilogButton", "Verilog", "Verilog format");
    SPICEButton = AddSpeedButton("SPICEButton", "SPICE", "SPICE format");
    for (QToolButton* button : {CopyButton, VHDLButton, VerilogButton, SPICEButton}) {
        button->setCheckable(true);
        // The clicked signal comes after the button has changed its state, so ToggleInGroup sees
        // the new one.
        connect(button, &QToolButton::clicked, this, [this, button] { ToggleInGroup(button); });
    }

    connect(OpenBtn, &QToolButton::clicked, this, &TTextEditorForm::OpenBtnClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TTextEditorForm::SaveBtnClick);
    connect(NewBtn, &QToolButton::clicked, this, &TTextEditorForm::NewBtnClick);
    connect(PrintButton, &QToolButton::clicked, this, &TTextEditorForm::PrintButtonClick);
    connect(CutBtn, &QToolButton::clicked, RichEdit, &QTextEdit::cut);
    connect(CopyButton, &QToolButton::clicked, RichEdit, &QTextEdit::copy);
    connect(PasteButton, &QToolButton::clicked, RichEdit, &QTextEdit::paste);
    connect(TextFontButton, &QToolButton::clicked, this, &TTextEditorForm::Font1Click);
    connect(KeywordFontButton, &QToolButton::clicked, this,
            &TTextEditorForm::KeywordFontButtonClick);
    connect(VHDLButton, &QToolButton::clicked, this, &TTextEditorForm::VHDLButtonClick);

    BuildMenu();
    connect(RichEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(RichEdit->mapToGlobal(at)); });

    FontDialog = new TFontDlg(this);
    FindDialog = new TFindDlg(TFindDlg::Kind::Find, this);
    ReplaceDialog = new TFindDlg(TFindDlg::Kind::Replace, this);
    connect(FindDialog, &TFindDlg::Find, this, &TTextEditorForm::FindDialogFind);
    connect(ReplaceDialog, &TFindDlg::Find, this, &TTextEditorForm::ReplaceDialogFind);
    connect(ReplaceDialog, &TFindDlg::Replace, this, &TTextEditorForm::ReplaceDialogReplace);

    // Connected only after the find, replace and font dialogs are made, because FocusWindowChanged
    // reads their pointers and these have no value before.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TTextEditorForm::FocusWindowChanged);
    // Comes last because it disables SaveBtn and Save1, which the steps above create.
    FormActivate();
}

TTextEditorForm::~TTextEditorForm() {
    // Cut here rather than left to the QObject destructor: the focus can move while the window and
    // its children are torn down, and FocusWindowChanged would then read members already
    // destroyed.
    qApp->disconnect(this);
}

QToolButton* TTextEditorForm::AddSpeedButton(const QString& name, const QString& text,
                                             const QString& hint) {
    auto* button = new QToolButton(SpeedPanel);
    button->setObjectName(name);
    button->setText(text);
    const QIcon icon = SpeedButtonIcon(name);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    // The name also selects the icon; a button without one shows its text, so it is not left
    // blank.
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    SetHint(button, hint);
    SpeedPanel->addWidget(button);
    return button;
}

// Needs RichEdit to exist, since the edit menu is built for it. Items that have a tool button
// share its slot, so both ways run the same command.
void TTextEditorForm::BuildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QMenu* file = PopupMenu1->addMenu("&File");
    file->setObjectName("File1");
    Open1 = AddMenuItem(file, "Open1", "&Open...");
    Save1 = AddMenuItem(file, "Save1", "&Save");
    SaveAs1 = AddMenuItem(file, "SaveAs1", "Save &As...");
    New1 = AddMenuItem(file, "New1", "&New");
    Print1 = AddMenuItem(file, "Print1", "&Print...");
    PrintSetup1 = AddMenuItem(file, "PrintSetup1", "P&rint Setup...");
    Edit = AddEditMenu(PopupMenu1, RichEdit);
    Font1 = AddMenuItem(PopupMenu1, "Font1", "Font");

    connect(Open1, &QAction::triggered, this, &TTextEditorForm::OpenBtnClick);
    connect(Save1, &QAction::triggered, this, &TTextEditorForm::SaveBtnClick);
    connect(SaveAs1, &QAction::triggered, this, &TTextEditorForm::SaveAs1Click);
    connect(New1, &QAction::triggered, this, &TTextEditorForm::NewBtnClick);
    connect(Print1, &QAction::triggered, this, &TTextEditorForm::PrintButtonClick);
    connect(PrintSetup1, &QAction::triggered, this, &TTextEditorForm::PrintSetup1Click);
    connect(Edit.Find1, &QAction::triggered, this, &TTextEditorForm::Find1Click);
    connect(Edit.Replace1, &QAction::triggered, this, &TTextEditorForm::Replace1Click);
    connect(Font1, &QAction::triggered, this, &TTextEditorForm::Font1Click);
}

void TTextEditorForm::ShowEditor() {
    // Reset here as well as in event(), because a window that is already active gets no new
    // activation event.
    FormActivate();
    // A minimised window would stay minimised after show() alone.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TTextEditorForm::ShowExport(const StyledText& text) {
    // Set outright, because ShowStyledText alone might edit in place. setPlainText also clears the
    // undo history, so Undo cannot bring the replaced text back.
    RichEdit->setPlainText(ToQString(text.Text()));
    ShowStyledText(*RichEdit, text, TextFont, KeywordFont.Colour);
    // Cleared after the colouring, since a change of character format marks the document modified
    // too.
    RichEdit->document()->setModified(false);
    // Saved as a new text: CR LF line ends, UTF-8 where ASCII does not do.
    crlf_ = true;
    encoding_ = TextEncoding::Utf8;
    // Resets FileName and disables Save, so the export gets its file through Save As.
    ShowEditor();
}

bool TTextEditorForm::HasUnsavedText() const {
    return RichEdit->document()->isModified();
}

bool TTextEditorForm::MayReplaceText() {
    if (!HasUnsavedText()) return true;
    // The question's window is not among the dialogs FocusWindowChanged knows by handle, so the
    // scope has to mark it as the editor's own.
    CommandScope command(commandDepth_);
    // Asked whatever a run in progress says: the question is the command's, not the run's.
    return CurrentReporter().Warning("", "Replace text without saving?");
}

// Leaves the text, its modified mark, encoding_ and crlf_ alone, so a reset loses no typing and a
// later Save As still writes the file's encoding and line ends.
void TTextEditorForm::FormActivate() {
    EnableSave(false);
    FileName.clear();
    VHDLFormat = false;
}

void TTextEditorForm::EnableSave(bool on) {
    SaveBtn->setEnabled(on);
    Save1->setEnabled(on);
}

bool TTextEditorForm::event(QEvent* event) {
    // A window of the user's other work starts a fresh editing state; a dialog of the editor's
    // own closing does not.
    if (event->type() == QEvent::WindowActivate) {
        if (!fromOwnDialog_) FormActivate();
        // Good for one activation. Coming back from another program, with no dialog of the editor
        // in between, finds it false and resets the state.
        fromOwnDialog_ = false;
    }
    return QMainWindow::event(event);
}

void TTextEditorForm::FocusWindowChanged(QWindow* window) {
    // A null window means the focus left the program. That, the editor itself and popups such as
    // its menu do not show where the user worked, so the last answer stands.
    if (!window || window == windowHandle() || window->type() == Qt::Popup) return;
    bool own = commandDepth_ > 0;
    // Find and Replace stay open after their command has returned and the depth is 0 again, so
    // they are also recognised by handle. A dialog never shown may have a null handle, which
    // cannot equal the non-null window.
    for (QWidget* dialog : std::initializer_list<QWidget*>{OpenDialog.Made(), SaveDialog.Made(),
                                                           FontDialog, FindDialog, ReplaceDialog})
        own = own || (dialog && dialog->windowHandle() == window);
    fromOwnDialog_ = own;
}

void TTextEditorForm::ToggleInGroup(QToolButton* clicked) {
    // A button clicked up ends here, which leaves the whole group up. One clicked down releases
    // the others; setChecked sends no clicked signal, so this does not call itself.
    if (!clicked->isChecked()) return;
    for (QToolButton* button : {CopyButton, VHDLButton, VerilogButton, SPICEButton})
        if (button != clicked) button->setChecked(false);
}

void TTextEditorForm::OpenBtnClick() {
    CommandScope command(commandDepth_);
    const QString path = RunFileDialog(*OpenDialog);
    if (path.isEmpty()) return;
    // Only a plain file: a pipe or a device might never end. What cannot be read changes nothing.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off; without this check part of a file
    // would pass for the whole.
    if (file.error() != QFileDevice::NoError) return;
    // Asked once the file is read: a file that cannot be read replaces nothing, asks nothing.
    if (!MayReplaceText()) return;

    TextEncoding used = TextEncoding::Utf8;
    std::u16string text = DecodeText(std::string_view(bytes.constData(), bytes.size()), &used);
    // Saved again with the line ends of the first line.
    const std::size_t firstEnd = text.find(u'\n');
    // In "a\r\nb" the first line feed is at 2 with a carriage return at 1, so crlf_ becomes true.
    // A text with no line feed, or with one at 0, gives false, and the test for 0 keeps the index
    // from going below the start.
    crlf_ = firstEnd != std::u16string::npos && firstEnd > 0 && text[firstEnd - 1] == u'\r';
    std::u16string lines;
    lines.reserve(text.size());
    // A document counts one unit for a line end, so the pair must become one before any spans are
    // made: in "ab\r\ncd" the c stands at 4, in the document at 3. Left in, each line would push
    // the colours one unit further off.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) lines += text[i];
    encoding_ = used;

    StyledText styled(std::move(lines));
    if (VHDLFormat) FormatVHDL::ColourKeywords(styled);
    // Taken from styled, not from the decoded text, because colouring may have rewritten keywords.
    // ShowStyledText then has only colours to add.
    RichEdit->setPlainText(ToQString(styled.Text()));
    ShowStyledText(*RichEdit, styled, TextFont, KeywordFont.Colour);
    RichEdit->document()->setModified(false);
    FileName = path;
    EnableSave(true);
}

bool TTextEditorForm::WriteFile() {
    std::u16string text = DocumentText(*RichEdit->document());
    // A last line without an end gets one in the file, not in the document; an empty text stays an
    // empty file.
    if (!text.empty() && text.back() != u'\n') text += u'\n';
    if (crlf_) {
        std::u16string ended;
        // The extra sixteenth is only an estimate of the number of lines; a text with more of them
        // just makes the string grow again.
        ended.reserve(text.size() + text.size() / 16);
        for (char16_t c : text) {
            if (c == u'\n') ended += u'\r';
            ended += c;
        }
        text = std::move(ended);
    }
    TextEncoding used = encoding_;
    const std::string bytes = EncodeText(text, encoding_, &used);
    // Whole or not at all: a failed write leaves the old file.
    if (!WriteFileWhole(FileName, QByteArray(bytes.data(), qsizetype(bytes.size())))) {
        ReportError("Cannot open file for write: " +
                    QDir::toNativeSeparators(FileName).toStdString());
        return false;
    }
    // Taken over only after the write has succeeded, so a failure leaves the encoding and the
    // modified mark as they were.
    encoding_ = used;
    RichEdit->document()->setModified(false);
    return true;
}

// Needs a FileName: both controls that lead here are disabled whenever FormActivate clears it. The
// scope makes a message about a failed write count as the editor's own.
void TTextEditorForm::SaveBtnClick() {
    CommandScope command(commandDepth_);
    WriteFile();
}

void TTextEditorForm::SaveAs1Click() {
    CommandScope command(commandDepth_);
    const QString chosen = AskFileToSave(*SaveDialog);
    if (chosen.isEmpty()) return;
    // Set before the call, because WriteFile takes its target from here.
    FileName = chosen;
    WriteFile();
    EnableSave(true);
}

void TTextEditorForm::PrintButtonClick() {
    CommandScope command(commandDepth_);
    // The source is tested before the call, since calling an empty std::function throws; it may
    // also return no printer.
    QPrinter* printer = PrinterSource ? PrinterSource() : nullptr;
    if (!printer) return;
    // The printer is shared with the sheets: where it prints is asked each time, as a sheet's
    // print asks, so a file an earlier print wrote is never written over unasked.
    PrintDocument(*RichEdit->document(), *printer, this, "PrintDialog", "File", TextFont.Colour);
}

void TTextEditorForm::PrintSetup1Click() {
    CommandScope command(commandDepth_);
    QPrinter* printer = PrinterSource ? PrinterSource() : nullptr;
    if (!printer) return;
    // Only chooses: nothing is printed, so nothing is replaced yet.
    RunPrintDialog(*printer, this, "PrintDialog", false);
}

void TTextEditorForm::Font1Click() {
    CommandScope command(commandDepth_);
    FontDialog->SetChoice(TextFont);
    if (RunDialog(*FontDialog) != QDialog::Accepted) return;
    TextFont = FontDialog->Choice();
    // Changes the default font and the palette, not the character formats, so coloured keywords
    // keep their colour.
    SetTextFont(*RichEdit, TextFont);
}

void TTextEditorForm::KeywordFontButtonClick() {
    CommandScope command(commandDepth_);
    FontDialog->SetChoice(KeywordFont);
    // Nothing on the screen changes yet; the new colour is used the next time keywords are
    // coloured.
    if (RunDialog(*FontDialog) == QDialog::Accepted) KeywordFont = FontDialog->Choice();
}

void TTextEditorForm::VHDLButtonClick() {
    // Stays set until the next fresh editing state, so a file opened before then is coloured as it
    // is loaded.
    VHDLFormat = true;
    StyledText text(DocumentText(*RichEdit->document()));
    FormatVHDL::ColourKeywords(text);
    QTextDocument& document = *RichEdit->document();
    // Read before the colouring, which sets the mark by itself. An unmodified text that only gains
    // colours goes back to unmodified, while one with a rewritten keyword stays marked.
    const bool modified = document.isModified();
    // Colours alone change no text; rewritten keywords do.
    const bool changed = ShowStyledText(*RichEdit, text, TextFont, KeywordFont.Colour);
    document.setModified(modified || changed);
}

void TTextEditorForm::Find1Click() {
    CommandScope command(commandDepth_);
    FindDialog->show();
    FindDialog->raise();
    FindDialog->activateWindow();
}

void TTextEditorForm::Replace1Click() {
    CommandScope command(commandDepth_);
    ReplaceDialog->show();
    ReplaceDialog->raise();
    ReplaceDialog->activateWindow();
}

void TTextEditorForm::FindDialogFind() {
    FindNext(FindDialog->FindEdit->text());
}

void TTextEditorForm::ReplaceDialogFind() {
    FindNext(ReplaceDialog->FindEdit->text());
}

void TTextEditorForm::ReplaceDialogReplace() {
    const QString word = ReplaceDialog->FindEdit->text();
    if (word.isEmpty()) return;
    // Only a selection that Find Next would select is replaced; any other selection, or none,
    // is left as it is and the next match is selected for the next Replace.
    QTextCursor selection = RichEdit->textCursor();
    const std::size_t start = std::size_t(selection.selectionStart());
    // With the word "cat" in "cat scatter", the selection 0 to 3 passes, because the search from 0
    // finds 0. The letters selected at 5 to 8 inside "scatter" fail, as no whole word starts at 5.
    // The length test rejects a selection that starts at a match but is longer or shorter.
    if (selection.hasSelection() &&
        std::size_t(selection.selectionEnd()) - start == std::size_t(word.size()) &&
        WordSearch(DocumentText(*RichEdit->document()), word).From(start) == start) {
        // The cursor ends up behind the inserted text and FindNext goes on from there, so
        // replacing "cat" by "cat food" does not select the new "cat" while another match follows.
        selection.insertText(ReplaceDialog->ReplaceEdit->text());
        RichEdit->setTextCursor(selection);
    }
    if (FindNext(word)) return;
    CommandScope command(commandDepth_);
    QMessageBox box(QMessageBox::Information, ReplaceDialog->windowTitle(), NotFoundText(word),
                    QMessageBox::Ok, ReplaceDialog);
    // The word is the user's own input; as plain text, something like <b> is shown as typed and
    // not read as markup.
    box.setTextFormat(Qt::PlainText);
    RunDialog(box);
}

bool TTextEditorForm::FindNext(const QString& word) {
    if (word.isEmpty()) return false;
    const WordSearch search(DocumentText(*RichEdit->document()), word);
    // Starting at the selection's end passes over the match already selected. In "cat dog cat"
    // with 8 to 11 selected, the search from 11 finds nothing and the one from 0 finds 0. A sole
    // match that is already selected is found again in this way.
    std::size_t at = search.From(std::size_t(RichEdit->textCursor().selectionEnd()));
    if (at == std::u16string::npos) at = search.From(0);
    if (at == std::u16string::npos) return false;
    QTextCursor cursor = RichEdit->textCursor();
    cursor.setPosition(int(at));
    // The word's own length fits the match, because folded text is searched only when folding
    // changed neither length.
    cursor.setPosition(int(at + std::size_t(word.size())), QTextCursor::KeepAnchor);
    RichEdit->setTextCursor(cursor);
    return true;
}

} // namespace tnw
