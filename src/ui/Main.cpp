#include "ui/Main.h"
#include "ui/FormSupport.h"

#include "core/Report.h"
#include "core/TextCodec.h"
#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "ui/About.h"
#include "ui/AnalogPallete.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/DigitalPallete.h"
#include "ui/GuiSimulatorHost.h"
#include "ui/Help.h"
#include "ui/Hints.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/OptionsDlg.h"
#include "ui/Plotter.h"
#include "ui/Printing.h"
#include "ui/ProgramIcon.h"
#include "ui/RunProgress.h"
#include "ui/ScreenCursor.h"
#include "ui/SimOptions.h"
#include "ui/SpeedIcons.h"
#include "ui/TextTools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace tnw {

TMainForm* MainForm = nullptr;

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QString& hint = QString()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    SetHint(item, hint);
    return item;
}

QAction* AddCheckItem(QMenu* menu, const QString& name, const QString& caption, bool checked) {
    QAction* item = AddItem(menu, name, caption);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

// The result views name the design whose run they show: its file without the folder, or the
// sheet's caption while it has no file.
std::string RunCaption(const char* view, const SheetModel& sheet) {
    const std::string design =
        sheet.HasDesignFile
            ? QFileInfo(QString::fromStdString(sheet.DesignFileName)).fileName().toStdString()
            : sheet.Caption;
    return std::string(view) + " - " + design;
}

bool IsNamePattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

void SetUpOpenDialog(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter("Tarnwright database(*.tnw)");
}

// The design Save dialog, its name field empty.
void SetUpSaveDialog(QFileDialog& dialog) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle("Save Tarnwright File");
    dialog.setNameFilter("Tarnwright database(*.tnw)");
    dialog.setDefaultSuffix("txt");
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), MdiArea(new QMdiArea(this)),
      Sheets(Designs, *MdiArea, Modes), Shell{Designs, Sheets, Modes,
                                              [this] { return &SheetPrinter().Printer(); }},
      // Windows of their own, like the other forms, so that the dialog runner shows them.
      OpenDialog(nullptr, "OpenDialog", SetUpOpenDialog),
      SaveDialog(nullptr, "SaveDialog", [](QFileDialog& dialog) {
          SetUpSaveDialog(dialog);
          dialog.selectFile("*.tnw");
      }) {
    setObjectName("MainForm");
    setWindowTitle("Tarnwright");
    Shell.ToolOwner = this;
    setWindowIcon(ProgramIcon());
    StartDirectory = QDir::currentPath().left(255);

    MdiArea->setObjectName("MdiArea");
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MdiArea);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName("StatusBar");
    setStatusBar(StatusBar);

    BuildMenus();
    BuildSpeedButtons();
    resize(655, 375 + menuBar()->sizeHint().height());

    SetScreenCursor(Qt::ArrowCursor);
    SetHintHandler([this](const QString& hint) { DisplayHint(hint); });
    Designs.ChooseBodyFile = [this] { return AskBodyFile().toStdString(); };
    runHost_ = std::make_unique<GuiSimulatorHost>(
        Designs,
        RunViewItems{*MessageItem, *NetListItem, *ResultsItem, *PlotItem, *SubdesignResultsItem});
    previousHost_ = SetSimulatorHost(runHost_.get());
    connect(&Sheets, &SheetWindows::SheetsChanged, this, &TMainForm::UpdateMenuItems);
    connect(&Sheets, &SheetWindows::LastSheetClosed, this, &TMainForm::ApplyClosingRule);
    // Every change of the active window, and of the active sheet inside the area.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMainForm::UpdateMenuItems);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::UpdateMenuItems);
    UpdateMenuItems();
}

TMainForm::~TMainForm() {
    // The children go after this body; none of their last signals may reach a half-gone form.
    qApp->disconnect(this);
    Sheets.disconnect(this);
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    SetHintHandler({});
    SetSimulatorHost(previousHost_);
    Designs.ChooseBodyFile = {};
    OpenDialog.Reset();
    SaveDialog.Reset();
    delete help_;
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::BuildMenus() {
    QMenuBar* bar = menuBar();

    FileMenu = bar->addMenu("&File");
    FileMenu->setObjectName("FileMenu");
    FileNewItem = AddItem(FileMenu, "FileNewItem", "&New", "Create a new file");
    FileOpenItem = AddItem(FileMenu, "FileOpenItem", "&Open", "Open an existing file");
    FileCloseItem = AddItem(FileMenu, "FileCloseItem", "&Close", "Close current file");
    FileSaveItem = AddItem(FileMenu, "FileSaveItem", "&Save", "Save current file");
    FileSaveAsItem = AddItem(FileMenu, "FileSaveAsItem", "Save &As...", "Save current file as...");
    FileMenu->addSeparator();
    PageSetupItem = AddItem(FileMenu, "PageSetupItem", "Page Setup...");
    PrintMenu = FileMenu->addMenu("&Print...");
    PrintMenu->setObjectName("PrintMenu");
    PrintItem = PrintMenu->menuAction();
    PrintItem->setObjectName("PrintItem");
    SetHint(PrintItem, QString());
    PrintSheetItem = AddItem(PrintMenu, "PrintSheetItem", "Sheet");
    PrintWindowItem = AddItem(PrintMenu, "PrintWindowItem", "Window");
    FileMenu->addSeparator();
    FileExitItem = AddItem(FileMenu, "FileExitItem", "E&xit", "Exit the application");

    EditMenu = bar->addMenu("&Edit");
    EditMenu->setObjectName("EditMenu");
    CutItem = AddItem(EditMenu, "CutItem", "Cu&t", "Cut to clipboard");
    ReplaceItem = AddItem(EditMenu, "ReplaceItem", "&Replace");
    SelectAllItem = AddItem(EditMenu, "SelectAllItem", "SelectAll");
    UnSelectAllItem = AddItem(EditMenu, "UnSelectAllItem", "UnSelectAll");
    EditMenu->addSeparator();
    OptionsItem = AddItem(EditMenu, "OptionsItem", "Options...");

    WindowMenu = bar->addMenu("&Window");
    WindowMenu->setObjectName("WindowMenu");
    WindowCascadeItem =
        AddItem(WindowMenu, "WindowCascadeItem", "&Cascade", "Arrange windows to overlap");
    WindowTileItem =
        AddItem(WindowMenu, "WindowTileItem", "&Tile", "Arrange windows without overlap");
    WindowArrangeItem = AddItem(WindowMenu, "WindowArrangeItem", "&Arrange Icons",
                                "Arrange window icons at bottom of main window");
    WindowMinimizeItem =
        AddItem(WindowMenu, "WindowMinimizeItem", "&Minimize All", "Minimize all windows");
    windowListSeparator_ = WindowMenu->addSeparator();
    windowListSeparator_->setVisible(false);
    connect(WindowMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateWindowList);

    ViewMenu = bar->addMenu("View");
    ViewMenu->setObjectName("ViewMenu");
    MessageItem = AddCheckItem(ViewMenu, "MessageItem", "Message", false);
    NetListItem = AddCheckItem(ViewMenu, "NetListItem", "NetList", false);
    ResultsItem = AddCheckItem(ViewMenu, "ResultsItem", "Results", true);
    PlotItem = AddCheckItem(ViewMenu, "PlotItem", "Plot", false);
    SubdesignResultsItem =
        AddCheckItem(ViewMenu, "SubdesignResultsItem", "Subdesign Results", false);
    ViewMenu->addSeparator();
    ShowGridItem = AddCheckItem(ViewMenu, "ShowGridItem", "ShowGrid", false);
    PalleteItem = AddItem(ViewMenu, "PalleteItem", "Pallete");

    ToolsMenu = bar->addMenu("Tools");
    ToolsMenu->setObjectName("ToolsMenu");
    StandardItem = AddCheckItem(ToolsMenu, "StandardItem", "Standard", true);
    DSPItem = AddCheckItem(ToolsMenu, "DSPItem", "DSP", false);
    AnalogItem = AddCheckItem(ToolsMenu, "AnalogItem", "Analog", false);
    DigitalItem = AddCheckItem(ToolsMenu, "DigitalItem", "Digital", false);
    paletteGroup_ = new QActionGroup(this);
    for (QAction* item : {StandardItem, DSPItem, AnalogItem, DigitalItem})
        paletteGroup_->addAction(item);
    ToolsMenu->addSeparator();
    TextEditItem = AddItem(ToolsMenu, "TextEditItem", "Text Edit");

    RunMenu = bar->addMenu("Run");
    RunMenu->setObjectName("RunMenu");
    CurrentSheetItem = AddItem(RunMenu, "CurrentSheetItem", "Current Sheet");
    RunOptionsItem = AddItem(RunMenu, "RunOptionsItem", "Options...");

    ExportMenu = bar->addMenu("Export");
    ExportMenu->setObjectName("ExportMenu");
    VHDLItem = AddItem(ExportMenu, "VHDLItem", "VHDL");
    VerilogItem = AddItem(ExportMenu, "VerilogItem", "Verilog");
    SPICEItem = AddItem(ExportMenu, "SPICEItem", "SPICE");
    CItem = AddItem(ExportMenu, "CItem", "C");

    HelpMenu = bar->addMenu("&Help");
    HelpMenu->setObjectName("HelpMenu");
    ContentsItem = AddItem(HelpMenu, "ContentsItem", "Contents");
    AboutItem = AddItem(HelpMenu, "AboutItem", "&About");

    // What would edit, open, close or save a sheet, change the options or start a run.
    refusedDuringRun_ = new QActionGroup(this);
    refusedDuringRun_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* item : {FileNewItem, FileOpenItem, FileCloseItem, FileSaveItem, FileSaveAsItem,
                          FileExitItem, CutItem, ReplaceItem, SelectAllItem, UnSelectAllItem,
                          OptionsItem, CurrentSheetItem, RunOptionsItem})
        refusedDuringRun_->addAction(item);

    // Initial states: only what needs no sheet is enabled.
    for (QAction* item : {FileCloseItem,      FileSaveItem,   FileSaveAsItem,
                          PageSetupItem,      PrintItem,      CutItem,
                          ReplaceItem,        SelectAllItem,  UnSelectAllItem,
                          WindowCascadeItem,  WindowTileItem, WindowArrangeItem,
                          WindowMinimizeItem, MessageItem,    NetListItem,
                          ResultsItem,        PlotItem,       SubdesignResultsItem,
                          ShowGridItem,       PalleteItem,    CurrentSheetItem,
                          RunOptionsItem,     VHDLItem,       VerilogItem,
                          SPICEItem,          CItem})
        item->setEnabled(false);

    connect(FileNewItem, &QAction::triggered, this, &TMainForm::FileNewItemClick);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpenItemClick);
    connect(FileCloseItem, &QAction::triggered, this, &TMainForm::FileCloseItemClick);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSaveItemClick);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAsItemClick);
    connect(PageSetupItem, &QAction::triggered, this, &TMainForm::PageSetupItemClick);
    connect(PrintSheetItem, &QAction::triggered, this, &TMainForm::PrintSheetItemClick);
    connect(PrintWindowItem, &QAction::triggered, this, &TMainForm::PrintWindowItemClick);
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::FileExitItemClick);
    connect(CutItem, &QAction::triggered, this, &TMainForm::CutItemClick);
    connect(ReplaceItem, &QAction::triggered, this, &TMainForm::ReplaceItemClick);
    connect(SelectAllItem, &QAction::triggered, this, &TMainForm::SelectAllItemClick);
    connect(UnSelectAllItem, &QAction::triggered, this, &TMainForm::UnSelectAllItemClick);
    connect(OptionsItem, &QAction::triggered, this, &TMainForm::OptionsItemClick);
    connect(WindowCascadeItem, &QAction::triggered, this, &TMainForm::WindowCascadeItemClick);
    connect(WindowTileItem, &QAction::triggered, this, &TMainForm::WindowTileItemClick);
    connect(WindowArrangeItem, &QAction::triggered, this, &TMainForm::WindowArrangeItemClick);
    connect(WindowMinimizeItem, &QAction::triggered, this, &TMainForm::WindowMinimizeItemClick);
    connect(ShowGridItem, &QAction::triggered, this, &TMainForm::ShowGridItemClick);
    connect(PalleteItem, &QAction::triggered, this, &TMainForm::ShowCheckedPalette);
    connect(paletteGroup_, &QActionGroup::triggered, this, &TMainForm::ShowPaletteItemClick);
    connect(TextEditItem, &QAction::triggered, this, &TMainForm::TextEditItemClick);
    connect(CurrentSheetItem, &QAction::triggered, this, &TMainForm::CurrentSheetItemClick);
    connect(RunOptionsItem, &QAction::triggered, this, &TMainForm::RunOptionsItemClick);
    connect(VHDLItem, &QAction::triggered, this, &TMainForm::VHDLItemClick);
    connect(ContentsItem, &QAction::triggered, this, &TMainForm::ContentsItemClick);
    connect(AboutItem, &QAction::triggered, this, &TMainForm::AboutItemClick);
}

QToolButton* TMainForm::AddSpeedButton(const QString& name, const QString& text,
                                       const QString& hint, bool checkable) {
    auto* button = new QToolButton(SpeedBar);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(SpeedButtonIcon(name));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    SetHint(button, hint);
    SpeedBar->addWidget(button);
    return button;
}

void TMainForm::BuildSpeedButtons() {
    SpeedBar = new QToolBar(this);
    SpeedBar->setObjectName("SpeedBar");
    SpeedBar->setMovable(false);
    SpeedBar->setFloatable(false);
    SpeedBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, SpeedBar);

    NewBtn = AddSpeedButton("NewBtn", "New", "New", false);
    OpenBtn = AddSpeedButton("OpenBtn", "Open", "Open|", false);
    SaveBtn = AddSpeedButton("SaveBtn", "Save", "Save|", false);
    CutBtn = AddSpeedButton("CutBtn", "Cut", "Cut|", false);
    SpeedBar->addSeparator();
    SelectSpeedButton = AddSpeedButton("SelectSpeedButton", "Select", "Select", true);
    WireSpeedButton = AddSpeedButton("WireSpeedButton", "Wire", "Wire", true);
    SpeedBar->addSeparator();
    PropertySpeedButton = AddSpeedButton("PropertySpeedButton", "Property", "Property", true);
    InfoSpeedButton = AddSpeedButton("InfoSpeedButton", "Info", "Info", true);
    SpeedBar->addSeparator();
    RunSpeedButton = AddSpeedButton("RunSpeedButton", "Run", "Run", false);
    ResultsButton = AddSpeedButton("ResultsButton", "Results", "Results", false);
    PlotButton = AddSpeedButton("PlotButton", "Plotter", "Plotter", false);
    SpeedBar->addSeparator();
    PaletteButton = AddSpeedButton("PaletteButton", "Palette", "Palette", false);
    MessageButton = AddSpeedButton("MessageButton", "Message", "Message", false);
    NotesButton = AddSpeedButton("NotesButton", "Notes", "Notes", true);

    selectGroup_ = new QButtonGroup(this);
    selectGroup_->addButton(SelectSpeedButton);
    selectGroup_->addButton(WireSpeedButton);
    propertyGroup_ = new QButtonGroup(this);
    propertyGroup_->addButton(PropertySpeedButton);
    propertyGroup_->addButton(InfoSpeedButton);
    SelectSpeedButton->setChecked(true);
    PropertySpeedButton->setChecked(true);
    NotesButton->setChecked(true);

    FollowItem(NewBtn, FileNewItem);
    FollowItem(OpenBtn, FileOpenItem);
    FollowItem(SaveBtn, FileSaveItem);
    FollowItem(CutBtn, CutItem);
    FollowItem(RunSpeedButton, CurrentSheetItem);
    for (QToolButton* button : {SelectSpeedButton, WireSpeedButton, PropertySpeedButton,
                                InfoSpeedButton, ResultsButton, PlotButton, NotesButton})
        button->setEnabled(false);

    connect(NewBtn, &QToolButton::clicked, this, &TMainForm::FileNewItemClick);
    connect(OpenBtn, &QToolButton::clicked, this, &TMainForm::FileOpenItemClick);
    connect(SaveBtn, &QToolButton::clicked, this, &TMainForm::FileSaveItemClick);
    connect(CutBtn, &QToolButton::clicked, this, &TMainForm::CutItemClick);
    connect(SelectSpeedButton, &QToolButton::clicked, this, &TMainForm::SelectSpeedButtonClick);
    connect(WireSpeedButton, &QToolButton::clicked, this, &TMainForm::WireSpeedButtonClick);
    connect(PropertySpeedButton, &QToolButton::clicked, this, &TMainForm::PropertySpeedButtonClick);
    connect(InfoSpeedButton, &QToolButton::clicked, this, &TMainForm::InfoSpeedButtonClick);
    connect(RunSpeedButton, &QToolButton::clicked, this, &TMainForm::CurrentSheetItemClick);
    connect(ResultsButton, &QToolButton::clicked, this, &TMainForm::ResultsButtonClick);
    connect(PlotButton, &QToolButton::clicked, this, &TMainForm::PlotButtonClick);
    connect(PaletteButton, &QToolButton::clicked, this, &TMainForm::ShowCheckedPalette);
    connect(MessageButton, &QToolButton::clicked, this, &TMainForm::MessageButtonClick);
    connect(NotesButton, &QToolButton::clicked, this, &TMainForm::NotesButtonClick);
}

// ---- Sheets ----

QString TMainForm::AskBodyFile() {
    return RunFileDialog(*OpenDialog);
}

bool TMainForm::Saved() const {
    const auto& unsavedText = TextTools().HasUnsavedText;
    return !Designs.AnyModified() && !(unsavedText && unsavedText());
}

// ---- Palettes ----

TPalleteForm* TMainForm::CheckedPalette() const {
    if (StandardItem->isChecked()) return PalleteForm;
    if (DSPItem->isChecked()) return DSPPalleteForm;
    if (DigitalItem->isChecked()) return DigitalPalleteForm1;
    if (AnalogItem->isChecked()) return AnalogPalleteForm;
    return nullptr;
}

void TMainForm::ShowCheckedPalette() {
    if (TPalleteForm* palette = CheckedPalette()) {
        palette->show();
        palette->raise();
    }
}

QString TMainForm::CheckedPaletteSelection() const {
    TPalleteForm* palette = CheckedPalette();
    return palette ? palette->SelectedTypeName() : QString();
}

void TMainForm::ShowPaletteItemClick(QAction* item) {
    // The group has already checked this item and unchecked the others.
    TPalleteForm* palette = nullptr;
    if (item == StandardItem) palette = PalleteForm;
    if (item == DSPItem) palette = DSPPalleteForm;
    if (item == AnalogItem) palette = AnalogPalleteForm;
    if (item == DigitalItem) palette = DigitalPalleteForm1;
    if (palette) {
        palette->show();
        palette->raise();
    }
}

// ---- Enabling rules ----

QList<QAction*> TMainForm::SheetItems() const {
    return {CutItem,       ReplaceItem, SelectAllItem,    UnSelectAllItem,      FileSaveAsItem,
            PageSetupItem, PrintItem,   MessageItem,      NetListItem,          ResultsItem,
            ShowGridItem,  PlotItem,    PalleteItem,      SubdesignResultsItem, DSPItem,
            DigitalItem,   AnalogItem,  CurrentSheetItem, RunOptionsItem,       VHDLItem};
}

QList<QToolButton*> TMainForm::SheetButtons() const {
    return {NotesButton, SelectSpeedButton, WireSpeedButton, PropertySpeedButton, InfoSpeedButton};
}

void TMainForm::FollowItem(QToolButton* button, QAction* item) {
    button->setEnabled(item->isEnabled());
    connect(item, &QAction::enabledChanged, button, &QWidget::setEnabled);
}

void TMainForm::SetEnabled(const QList<QAction*>& items, const QList<QToolButton*>& buttons,
                           bool on) {
    for (QAction* item : items)
        item->setEnabled(on);
    for (QToolButton* button : buttons)
        button->setEnabled(on);
}

void TMainForm::UpdateMenuItems() {
    const bool any = Sheets.ChildCount() > 0;
    SetEnabled({FileCloseItem, FileSaveAsItem, CutItem, ReplaceItem, WindowCascadeItem,
                WindowTileItem, WindowArrangeItem, WindowMinimizeItem},
               {}, any);
}

void TMainForm::ApplyNewRule() {
    SetEnabled(SheetItems(), SheetButtons(), true);
    SetEnabled({FileNewItem, FileOpenItem, FileCloseItem, StandardItem}, {}, true);
    SetEnabled({FileSaveItem}, {}, false);
}

void TMainForm::ApplyOpenRule() {
    SetEnabled(SheetItems(), SheetButtons(), true);
    SetEnabled({FileSaveItem}, {}, true);
}

void TMainForm::ApplySaveAsRule() {
    SetEnabled({FileSaveItem}, {}, true);
}

void TMainForm::ApplyClosingRule() {
    SetEnabled({CutItem, ReplaceItem, SelectAllItem, UnSelectAllItem, FileSaveItem, FileSaveAsItem,
                CurrentSheetItem, RunOptionsItem, MessageItem, NetListItem, ResultsItem,
                ShowGridItem, PlotItem, AnalogItem, SubdesignResultsItem, PageSetupItem, PrintItem,
                VHDLItem},
               {SelectSpeedButton, WireSpeedButton, PropertySpeedButton, InfoSpeedButton,
                PlotButton, ResultsButton, NotesButton},
               false);
    SetEnabled({PalleteItem, DSPItem, DigitalItem}, {}, true);
}

void TMainForm::DisplayHint(const QString& hint) {
    const QString text = GetLongHint(hint);
    if (text.isEmpty())
        StatusBar->clearMessage();
    else
        StatusBar->showMessage(text);
}

// ---- File ----

void TMainForm::FileNewItemClick() {
    // The palette first: the sheet opens clear of it.
    ShowCheckedPalette();
    Sheets.NewSheet(QString("NONAME%1").arg(Sheets.ChildCount() + 1));
    ApplyNewRule();
    ActiveSheet()->ShowGrid = true;
    ShowGridItem->setChecked(true);
    ActiveSheet()->PaintSheet();
    ActiveSheet()->SheetNumber = Sheets.ChildCount();
    ActiveSheet()->MarkModified();
}

void TMainForm::FileOpenItemClick() {
    const QString path = RunFileDialog(*OpenDialog);
    if (path.isEmpty()) return;
    if (SimOptionsDlg) SimOptionsDlg->SetSetupFileName(path.toStdString());

    // The palette first: the sheets open clear of it.
    ShowCheckedPalette();
    const OpenedDesign opened = OpenDesign(Designs, path.toStdString());
    OpenDirectory = QString::fromStdString(Designs.OpenDirectory);
    // Sub-designs read on the way made their own sheets active: the rest is for this one.
    QPointer<TMDIChild> sheet = Sheets.SheetOf(opened.Sheet);
    if (!sheet) return;
    // A refused file is not the sheet's: it is left as a new sheet, named as File New names one.
    if (opened.NotADesign) sheet->setWindowTitle(QString("NONAME%1").arg(Sheets.ChildCount()));
    ApplyOpenRule();
    sheet->ShowGrid = true;
    ShowGridItem->setChecked(true);
    ReadNotes(path, *sheet);
    sheet->PaintSheet();
    Sheets.Activate(sheet);
}

void TMainForm::FileSaveItemClick() {
    if (!Sheets.CurrentChild()) return;
    TMDIChild* sheet = Sheets.FindCurrentSheet();
    if (!sheet) return;
    // A sheet that was not read in full from a file, nor saved under a name the user gave,
    // asks for one: no "NONAME1" or instance-named file appears unasked, and no design read
    // in part replaces its file.
    if (!sheet->Model().HasDesignFile) {
        SaveSheetAs(*sheet);
        return;
    }
    SaveSheet(*sheet, QString::fromStdString(sheet->Model().DesignFileName));
}

void TMainForm::FileSaveAsItemClick() {
    if (!Sheets.CurrentChild()) return;
    if (TMDIChild* sheet = Sheets.FindCurrentSheet()) SaveSheetAs(*sheet);
}

void TMainForm::OfferSaveName(const TMDIChild& sheet) {
    // Never another design's file, which Enter would replace: the sheet's own file, else the
    // field is left empty (or with the pattern it starts with).
    const SheetModel& model = sheet.Model();
    if (model.HasDesignFile) {
        SaveDialog->selectFile(QString::fromStdString(model.DesignFileName));
        return;
    }
    const QFileInfo offered(SaveDialog->selectedFiles().value(0));
    if (IsNamePattern(offered.fileName())) return;
    const QFileInfo folder(SaveDialog->directory().absolutePath());
    if (offered == folder) return; // no name in the field
    SaveDialog.Renew(SetUpSaveDialog);
}

QString TMainForm::AskSaveName() {
    // The default name "*.tnw" is a pattern, not a name: a Save pressed on it (or on any other
    // pattern) asks again instead of writing a file named after the pattern.
    return AskFileToSave(*SaveDialog, this,
                         [](const QString& path) { return IsNamePattern(QFileInfo(path).fileName()); });
}

bool TMainForm::SaveSheetAs(TMDIChild& target) {
    QPointer<TMDIChild> sheet = &target;
    OfferSaveName(target);
    const QString path = AskSaveName();
    if (path.isEmpty() || !sheet) return false;
    if (!SaveSheet(*sheet, path)) return false;
    sheet->Model().DesignFileName = path.toStdString();
    sheet->Model().HasDesignFile = true;
    // A sheet that serves as the body of an instance is found by its caption when it runs; the
    // model's caption follows the window's.
    if (!sheet->UsedAsSubcomponent) sheet->setWindowTitle(path);
    ApplySaveAsRule();
    if (SimOptionsDlg) SimOptionsDlg->SetSetupFileName(path.toStdString());
    return true;
}

bool TMainForm::SaveSheet(TMDIChild& sheet, const QString& designFile) {
    const std::string notes = sheet.NotesText().toStdString();
    const bool saved = SaveDesign(sheet.Model(), designFile.toStdString(), &notes);
    // The save did not take the sheet: its changes stay marked.
    if (!saved) sheet.MarkModified();
    return saved;
}

void TMainForm::ReadNotes(const QString& designFile, TMDIChild& sheet) {
    std::string bytes;
    ReadNotesFile(designFile.toStdString(), bytes);
    // Notes written by other programs may not be UTF-8: their bytes are kept as Latin-1.
    const std::u16string text = DecodeText(bytes);
    sheet.SetNotesText(QString::fromUtf16(text.data(), qsizetype(text.size())));
}

void TMainForm::FileCloseItemClick() {
    if (!Sheets.CurrentChild()) return;
    TMDIChild* sheet = Sheets.FindCurrentSheet();
    TSheetSubWindow* frame = Sheets.FrameOf(sheet);
    if (!frame) return;
    // The sheet asks before it drops its changes, and a sheet serving as a sub-design refuses
    // and is minimised instead. The frame re-points the active sheet and applies the closing
    // rule through SheetClosed.
    frame->close();
}

void TMainForm::FileExitItemClick() {
    if (!Saved() && !ReportWarning("", "Exit without saving?")) return;
    exitConfirmed_ = true;
    close();
    exitConfirmed_ = false;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (RefusedDuringRun()) {
        event->ignore();
        return;
    }
    // The frame asks as File > Exit does, so unsaved work is not lost by a click on the frame.
    if (!exitConfirmed_ && !Saved() && !ReportWarning("", "Exit without saving?")) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends here, sheets and tool windows as they are: nothing is closed one by one.
    QCoreApplication::quit();
}

TSheetPrinter& TMainForm::SheetPrinter() {
    if (!printer_) printer_ = new TSheetPrinter(this);
    return *printer_;
}

void TMainForm::PageSetupItemClick() {
    SheetPrinter().PageSetup();
}

void TMainForm::PrintSheetItemClick() {
    PrintSheet = true;
    PrintWindow = false;
    PrintCurrentSheet();
}

void TMainForm::PrintWindowItemClick() {
    PrintWindow = true;
    PrintSheet = false;
    PrintCurrentSheet();
}

void TMainForm::PrintCurrentSheet() {
    // The current sheet is the one of the current sub-window.
    if (!Sheets.CurrentChild()) return;
    TMDIChild* sheet = Sheets.FindCurrentSheet();
    if (!sheet) return;
    if (PrintSheet) {
        // Both windows are maximised for the whole sheet, and stay so.
        showMaximized();
        if (TSheetSubWindow* frame = Sheets.FrameOf(sheet)) frame->showMaximized();
    }
    SheetPrinter().Print(*sheet, PrintSheet ? PrintScope::Sheet : PrintScope::Window);
}

// ---- Edit ----

void TMainForm::CutItemClick() {
    if (!ActiveSheet()) return;
    ActiveSheet()->DeleteSelected();
    ActiveSheet()->MarkModified();
}

void TMainForm::ReplaceItemClick() {
    if (!ActiveSheet()) return;
    ActiveSheet()->ReplaceSelected(CheckedPaletteSelection().toStdString());
    ActiveSheet()->MarkModified();
}

void TMainForm::SelectAllItemClick() {
    if (!ActiveSheet()) return;
    ActiveSheet()->SelectAll();
    ActiveSheet()->MarkModified();
}

void TMainForm::UnSelectAllItemClick() {
    if (!ActiveSheet()) return;
    ActiveSheet()->UnselectAll();
    ActiveSheet()->MarkModified();
}

void TMainForm::OptionsItemClick() {
    if (!OptionsDlgForm) return;
    RunDialog(*OptionsDlgForm);
    // The choice stays whichever button closed the dialog: every sheet shows its grid now.
    for (TMDIChild* sheet : SheetList())
        sheet->PaintSheet();
}

// ---- Window ----

void TMainForm::WindowCascadeItemClick() {
    MdiArea->cascadeSubWindows();
}

void TMainForm::WindowTileItemClick() {
    MdiArea->tileSubWindows();
}

void TMainForm::WindowArrangeItemClick() {
    // Minimised sheets in rows along the bottom of the area, left to right.
    const QRect area = MdiArea->viewport()->rect();
    int x = 0;
    int y = -1;
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        if (y < 0) y = area.height() - size.height();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y);
        x += size.width();
    }
}

void TMainForm::WindowMinimizeItemClick() {
    const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->showMinimized();
}

void TMainForm::UpdateWindowList() {
    Sheets.UpdateWindowList(*WindowMenu, *windowListSeparator_);
}

// ---- View ----

void TMainForm::ShowGridItemClick() {
    if (!ActiveSheet()) {
        ShowGridItem->setChecked(!ShowGridItem->isChecked());
        return;
    }
    ActiveSheet()->ShowGrid = ShowGridItem->isChecked();
    ActiveSheet()->PaintSheet();
}

// ---- Tools, Run, Export, Help ----

void TMainForm::TextEditItemClick() {
    if (const auto& show = TextTools().ShowTextEditor) show();
}

void TMainForm::CurrentSheetItemClick() {
    TMDIChild* sheet = Sheets.FindCurrentSheet();
    if (!sheet) return;
    SheetModel& model = sheet->Model();
    // A wire begun before the run is not ended by a click after it.
    for (TMDIChild* open : SheetList())
        open->AbandonWire();
    runHost_->ShowNetListView(NetListItem->isChecked(), model.Nets);
    runHost_->ShowRunLog(MessageItem->isChecked(), Rgb{0, 0, 0});
    // What the run refuses is greyed while it goes on (the progress dialog lets the windows
    // take events), and enabled again as its own state says when it ends.
    struct RefusedCommands {
        QActionGroup& group;
        explicit RefusedCommands(QActionGroup& g) : group(g) { group.setEnabled(false); }
        ~RefusedCommands() { group.setEnabled(true); }
    } refused(*refusedDuringRun_);
    // A long run shows its progress and can be stopped.
    RunProgress progress(this);
    // The run itself: a new simulator, the passes, the log lines, the hand-over to the views.
    const bool completed = RunSheet(Designs, model);
    // What the run handed the views, a body's run at every turn, as the last hand-over left it.
    runHost_->DrawDueViews();
    if (completed) {
        // Only the first run changes them: enabling an enabled button still redraws it.
        if (!PlotButton->isEnabled()) PlotButton->setEnabled(true);
        if (!ResultsButton->isEnabled()) ResultsButton->setEnabled(true);
        runHost_->ShowResultsView(ResultsItem->isChecked(), RunCaption("Simulation Tables", model));
        // The host has handed the plot window the simulator; nothing is plotted until a
        // name is chosen.
        runHost_->ShowPlotView(PlotItem->isChecked(), RunCaption("Simulation Plots", model));
    }
    // Wire colours follow the values now held.
    for (TMDIChild* open : SheetList())
        open->viewport()->update();
    if (NetListTextViewForm) NetListTextViewForm->ListPending();
    // What a refusal said during the run is no longer so.
    if (StatusBar->currentMessage() == RunningText()) StatusBar->clearMessage();
}

void TMainForm::RunOptionsItemClick() {
    if (SimOptionsDlg) RunDialog(*SimOptionsDlg);
}

void TMainForm::VHDLItemClick() {
    TMDIChild* sheet = Sheets.FindCurrentSheet();
    const auto& exportVhdl = TextTools().ExportVHDL;
    if (!sheet || !exportVhdl) return;
    // Back to the cursor of the mode afterwards (the cross-hair in wire mode).
    const Qt::CursorShape previous = ScreenCursor();
    SetScreenCursor(Qt::WaitCursor);
    exportVhdl(sheet->Model());
    SetScreenCursor(previous);
}

void TMainForm::ContentsItemClick() {
    if (!help_) help_ = new THelpForm;
    help_->ShowContents();
}

void TMainForm::AboutItemClick() {
    if (AboutBox) RunDialog(*AboutBox);
}

// ---- Speed buttons ----

void TMainForm::SelectSpeedButtonClick() {
    Modes.SetSelect();
    SetScreenCursor(Qt::ArrowCursor);
}

void TMainForm::WireSpeedButtonClick() {
    Modes.SetWire();
    SetScreenCursor(Qt::CrossCursor);
}

void TMainForm::PropertySpeedButtonClick() {
    Modes.SetProperty();
}

void TMainForm::InfoSpeedButtonClick() {
    Modes.SetInfo();
}

void TMainForm::ResultsButtonClick() {
    if (!ResultsForm) return;
    BringForward(*ResultsForm);
}

void TMainForm::PlotButtonClick() {
    if (!PlotForm1) return;
    BringForward(*PlotForm1);
}

void TMainForm::MessageButtonClick() {
    if (!MessageForm) return;
    BringForward(*MessageForm);
}

void TMainForm::NotesButtonClick() {
    if (!ActiveSheet()) return;
    ActiveSheet()->NotesRichEdit->setVisible(NotesButton->isChecked());
}

} // namespace tnw
