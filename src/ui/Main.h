#pragma once
// The main window: menus, speed buttons, status bar and the MDI area holding one sub-window per
// open sheet. It keeps the open sheets, the mode flags the sheets obey and the design files.

#include "model/Workspace.h"
#include "ui/EditorModes.h"
#include "ui/FileDialogs.h"
#include "ui/SheetWindows.h"
#include "ui/ShellContext.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QActionGroup;
class QButtonGroup;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tnw {

class GuiSimulatorHost;
class SimulatorHost;
class TMDIChild;
class TSheetPrinter;
class TPalleteForm;
class THelpForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The open sheets' models, the active one and the simulator of the last run. Every sheet
    // is made here; each gets its window from the sheet windows, whoever asked for it.
    Workspace Designs;
    // Written by the speed buttons, read by every sheet.
    EditorModes Modes;
    QMdiArea* MdiArea;
    SheetWindows Sheets;
    // The sheet windows' active sheet and list, under the names the commands use.
    TMDIChild* ActiveSheet() const { return Sheets.ActiveSheet(); }
    const QList<TMDIChild*>& SheetList() const { return Sheets.SheetList(); }
    // Handed to the families' dialogs and the HDL windows.
    ShellContext Shell;
    // No open sheet holds unsaved changes, nor the text editor. Each sheet keeps its own flag,
    // which decides what closing it asks; this only sums them up for leaving the program.
    bool Saved() const;
    bool PrintWindow = false;
    bool PrintSheet = false;
    // The printer with its print and page set-up dialogs, made on first use.
    TSheetPrinter& SheetPrinter();
    QString StartDirectory;
    QString OpenDirectory;

    QString GetStartDirectory() const { return StartDirectory; }
    // The simulator of the current or last run; null before the first.
    std::shared_ptr<Simulator> GetSimulator() const { return Designs.GetSimulator(); }
    QString GetOpenDirectory() const { return OpenDirectory; }

    // The notes file of a design (its name with ".txt" appended) and the notes of a sheet.
    // Writing is false when the notes could not be written; reading a missing file leaves the
    // notes empty.
    void ReadNotes(const QString& designFile, TMDIChild& sheet);

    // The palette of the first checked Tools item (Standard, DSP, Digital, Analog), or null.
    TPalleteForm* CheckedPalette() const;
    void ShowCheckedPalette();
    // The type name selected in the checked palette; empty without one.
    QString CheckedPaletteSelection() const;

    // Prints the current sheet: its instances (PrintSheet) or its window (PrintWindow).
    void PrintCurrentSheet();

    // Enabling rules.
    void UpdateMenuItems();
    void ApplyNewRule();
    void ApplyOpenRule();
    void ApplySaveAsRule();
    void ApplyClosingRule();

    // The application's hint handler: the long part of the hint into the status bar.
    void DisplayHint(const QString& hint);

    // Windows of their own, made when first used.
    FileDialogSlot OpenDialog;
    // Set up afresh when its name field is to be emptied.
    FileDialogSlot SaveDialog;

    QStatusBar* StatusBar = nullptr;
    QToolBar* SpeedBar = nullptr;

    QToolButton* NewBtn = nullptr;
    QToolButton* OpenBtn = nullptr;
    QToolButton* SaveBtn = nullptr;
    QToolButton* CutBtn = nullptr;
    QToolButton* SelectSpeedButton = nullptr;
    QToolButton* WireSpeedButton = nullptr;
    QToolButton* PropertySpeedButton = nullptr;
    QToolButton* InfoSpeedButton = nullptr;
    QToolButton* RunSpeedButton = nullptr;
    QToolButton* ResultsButton = nullptr;
    QToolButton* PlotButton = nullptr;
    QToolButton* PaletteButton = nullptr;
    QToolButton* MessageButton = nullptr;
    QToolButton* NotesButton = nullptr;

    QMenu* FileMenu = nullptr;
    QMenu* PrintMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* ToolsMenu = nullptr;
    QMenu* RunMenu = nullptr;
    QMenu* ExportMenu = nullptr;
    QMenu* HelpMenu = nullptr;

    QAction* FileNewItem = nullptr;
    QAction* FileOpenItem = nullptr;
    QAction* FileCloseItem = nullptr;
    QAction* FileSaveItem = nullptr;
    QAction* FileSaveAsItem = nullptr;
    QAction* PageSetupItem = nullptr;
    QAction* PrintItem = nullptr; // opens the Print submenu
    QAction* PrintSheetItem = nullptr;
    QAction* PrintWindowItem = nullptr;
    QAction* FileExitItem = nullptr;
    QAction* CutItem = nullptr;
    QAction* ReplaceItem = nullptr;
    QAction* SelectAllItem = nullptr;
    QAction* UnSelectAllItem = nullptr;
    QAction* OptionsItem = nullptr;
    QAction* WindowCascadeItem = nullptr;
    QAction* WindowTileItem = nullptr;
    QAction* WindowArrangeItem = nullptr;
    QAction* WindowMinimizeItem = nullptr;
    QAction* MessageItem = nullptr;
    QAction* NetListItem = nullptr;
    QAction* ResultsItem = nullptr;
    QAction* PlotItem = nullptr;
    QAction* SubdesignResultsItem = nullptr;
    QAction* ShowGridItem = nullptr;
    QAction* PalleteItem = nullptr;
    QAction* StandardItem = nullptr;
    QAction* DSPItem = nullptr;
    QAction* AnalogItem = nullptr;
    QAction* DigitalItem = nullptr;
    QAction* TextEditItem = nullptr;
    QAction* CurrentSheetItem = nullptr;
    QAction* RunOptionsItem = nullptr;
    QAction* VHDLItem = nullptr;
    QAction* VerilogItem = nullptr;
    QAction* SPICEItem = nullptr;
    QAction* CItem = nullptr;
    QAction* ContentsItem = nullptr;
    QAction* AboutItem = nullptr;

public slots:
    void FileNewItemClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void FileCloseItemClick();
    void FileExitItemClick();
    void PageSetupItemClick();
    void PrintSheetItemClick();
    void PrintWindowItemClick();
    void CutItemClick();
    void ReplaceItemClick();
    void SelectAllItemClick();
    void UnSelectAllItemClick();
    void OptionsItemClick();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();
    void ShowGridItemClick();
    void ShowPaletteItemClick(QAction* item);
    void TextEditItemClick();
    void CurrentSheetItemClick();
    void RunOptionsItemClick();
    void VHDLItemClick();
    void ContentsItemClick();
    void AboutItemClick();
    void SelectSpeedButtonClick();
    void WireSpeedButtonClick();
    void PropertySpeedButtonClick();
    void InfoSpeedButtonClick();
    void ResultsButtonClick();
    void PlotButtonClick();
    void MessageButtonClick();
    void NotesButtonClick();
    void UpdateWindowList();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildSpeedButtons();
    QToolButton* AddSpeedButton(const QString& name, const QString& text, const QString& hint,
                                bool checkable);
    // A sub-design's body file, chosen in the open dialog; empty when cancelled.
    QString AskBodyFile();
    // The design file, its side files and the notes; a save that fails in any part leaves the
    // sheet modified.
    bool SaveSheet(TMDIChild& sheet, const QString& designFile);
    // Asks for the name first; true when the sheet was saved under it.
    bool SaveSheetAs(TMDIChild& sheet);
    // The name the save dialog offers for the sheet.
    void OfferSaveName(const TMDIChild& sheet);
    // The save dialog, and a question before an existing file is replaced; empty when cancelled.
    QString AskSaveName();
    void SetEnabled(const QList<QAction*>& items, const QList<QToolButton*>& buttons, bool on);
    // The speed button greyed and enabled with its menu item.
    void FollowItem(QToolButton* button, QAction* item);
    QList<QAction*> SheetItems() const;
    QList<QToolButton*> SheetButtons() const;

    QActionGroup* paletteGroup_ = nullptr;
    // The commands a run refuses (core/Report.h, RunState::Progress says why): the group greys
    // them while the run goes on, and each comes back as its own state says.
    QActionGroup* refusedDuringRun_ = nullptr;
    QButtonGroup* selectGroup_ = nullptr;
    QButtonGroup* propertyGroup_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    THelpForm* help_ = nullptr;
    TSheetPrinter* printer_ = nullptr;
    bool exitConfirmed_ = false;
    std::unique_ptr<GuiSimulatorHost> runHost_;
    SimulatorHost* previousHost_ = nullptr;
};

extern TMainForm* MainForm;

} // namespace tnw
