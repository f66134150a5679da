#pragma once
// The text editor window "Text Edit": text files opened, edited, searched, saved and printed,
// VHDL keywords coloured on request, and the VHDL export shown for saving.

#include "core/TextCodec.h"
#include "hdl/forms/EditMenu.h"
#include "hdl/forms/StyledTextView.h"
#include "ui/FileDialogs.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;
class QPrinter;
class QTextEdit;
class QToolBar;
class QToolButton;
class QWindow;

namespace tnw {

class StyledText;
class TFindDlg;
class TFontDlg;

class TTextEditorForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TTextEditorForm(QWidget* parent = nullptr);
    ~TTextEditorForm() override;

    // Where Print prints and what Print Setup sets; without one neither does anything.
    std::function<QPrinter*()> PrinterSource;

    // Shows the window, not modally, in the fresh editing state.
    void ShowEditor();
    // Replaces the text by an export in the text font with its colours, and shows the window.
    void ShowExport(const StyledText& text);
    // Text changed since it was last opened, exported or saved.
    bool HasUnsavedText() const;
    // Before the text is replaced: true when nothing unsaved is lost, or the user agreed to
    // lose it ("Replace text without saving?", OK or Cancel).
    bool MayReplaceText();

    QTextEdit* RichEdit;
    // The file that Save writes; emptied by the fresh editing state.
    QString FileName;
    // VHDL colouring was asked for since the fresh editing state began.
    bool VHDLFormat = false;
    FontChoice TextFont;
    FontChoice KeywordFont;

    QToolBar* SpeedPanel;
    QToolButton* OpenBtn;
    QToolButton* SaveBtn;
    QToolButton* NewBtn;
    QToolButton* PrintButton;
    QToolButton* CutBtn;
    QToolButton* CopyButton;
    QToolButton* PasteButton;
    QToolButton* TextFontButton;
    QToolButton* KeywordFontButton;
    QToolButton* VHDLButton;
    QToolButton* VerilogButton;
    QToolButton* SPICEButton;

    QMenu* PopupMenu1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* New1;
    QAction* Print1;
    QAction* PrintSetup1;
    EditMenu Edit;
    QAction* Font1;

    // Made when first used.
    FileDialogSlot OpenDialog;
    FileDialogSlot SaveDialog;
    TFontDlg* FontDialog;
    TFindDlg* FindDialog;
    TFindDlg* ReplaceDialog;

public slots:
    // The fresh editing state: no file name, Save disabled, VHDL colouring off.
    void FormActivate();
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAs1Click();
    void NewBtnClick() {}
    void PrintButtonClick();
    void PrintSetup1Click();
    void Font1Click();
    void KeywordFontButtonClick();
    void VHDLButtonClick();
    void Find1Click();
    void Replace1Click();
    void FindDialogFind();
    void ReplaceDialogFind();
    void ReplaceDialogReplace();

protected:
    bool event(QEvent* event) override;

private:
    QToolButton* AddSpeedButton(const QString& name, const QString& text, const QString& hint);
    void BuildMenu();
    void EnableSave(bool on);
    // Toggle group: at most one of the buttons stays down, and all may be up.
    void ToggleInGroup(QToolButton* clicked);
    // Selects the next whole-word match of the text after the selection, from the start again
    // past the end; false, the selection kept, when the text holds none.
    bool FindNext(const QString& text);
    // Writes the text into FileName; "Cannot open file for write: " and the file when it cannot.
    bool WriteFile();
    void FocusWindowChanged(QWindow* window);

    TextEncoding encoding_ = TextEncoding::Utf8;
    bool crlf_ = true;
    // The last other window that had the focus was one of the editor's own dialogs.
    bool fromOwnDialog_ = false;
    // Inside one of the editor's commands: a dialog shown now is the editor's own.
    int commandDepth_ = 0;
};

} // namespace tnw
