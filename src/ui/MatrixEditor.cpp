/*
 * Runs the matrix dialog as a view over m_model, which holds the size, element type and cell
 * texts. EditMatrix binds a component, and showing the window then activates the model and fills
 * the widgets from it. Typed cells reach the model through CellChanged, while ShowFormat, ShowSize
 * and ShowGrid carry its state back to the screen. Commands that resize, retype, generate, load,
 * save or accept first end the open cell edit, so the model never works without the text still
 * being typed. Closing with any result but Accepted tells the model to cancel.
 */
#include "ui/MatrixEditor.h"

#include "core/NumberText.h"
#include "model/Component.h"
#include "ui/DialogRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace tnw {

// EditMatrix makes the dialog when this is null and reuses it afterwards, so texts such as the
// start value and increment carry over from one component to the next.
TMatrixEditorDlg* MatrixEditorDlg = nullptr;

// Remembers the open cell editor so that a command can end the edit before it reads the grid.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The view asks for an editor each time a cell edit starts, so the newest one replaces the one
    // remembered before.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_editor = editor;
        return editor;
    }
    // Does nothing when no cell is being edited. Otherwise the text is written by commitData
    // before closeEditor takes the widget away; the other order would lose what was typed. NoHint
    // keeps the view from opening the next cell.
    void Commit() {
        if (!m_editor) return;
        QWidget* editor = m_editor;
        // Cleared before the signals go out, so a call made while they are handled finds no editor
        // and cannot commit the same one twice.
        m_editor = nullptr;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

private:
    // The view deletes an editor when the edit ends by itself, and QPointer then turns null, so
    // Commit does not reach a dead widget. It is mutable because createEditor is const.
    mutable QPointer<QWidget> m_editor;
};

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

std::string FromQ(const QString& text) {
    return text.toStdString();
}

// A focus change that leaves the edit for another control of the dialog.
bool IsLeaving(const QFocusEvent& event) {
    // Opening a menu or switching to another window takes the focus only for a while, so a
    // half-typed number is not applied then.
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

TMatrixEditorDlg::TMatrixEditorDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      OpenDialog(this, "OpenDialog",
                 [](QFileDialog& dialog) {
                     dialog.setAcceptMode(QFileDialog::AcceptOpen);
                     dialog.setFileMode(QFileDialog::ExistingFile);
                     dialog.setNameFilter("TarnwrightData(*.dat)");
                 }),
      SaveDialog(this, "SaveDialog", [](QFileDialog& dialog) {
          dialog.setAcceptMode(QFileDialog::AcceptSave);
          dialog.setFileMode(QFileDialog::AnyFile);
          dialog.setNameFilter("Tarnwright data(*.dat)");
      }) {
    setObjectName("MatrixEditorDlg");
    setWindowTitle("Define or Edit Matrix");
    // The controls sit at absolute positions without a layout, so the window must not be resized.
    // A control moved or added has to fit these bounds.
    setFixedSize(322, 477);
    // The controls and the menu must both exist before ShowFormat, which sets the radio buttons of
    // the one and the ticks of the other.
    BuildControls();
    BuildMenu();
    ShowFormat();
    ShowGrid();
}

void TMatrixEditorDlg::BuildControls() {
    NameLabel = new QLabel("Instance", this);
    NameLabel->setGeometry(8, 8, 52, 16);
    InstanceLabel = new QLabel("A", this);
    InstanceLabel->setObjectName("InstanceLabel");
    QFont bold = InstanceLabel->font();
    bold.setBold(true);
    InstanceLabel->setFont(bold);
    InstanceLabel->setGeometry(64, 8, 160, 16);

    // Places a label at y and its edit 16 pixels below, the label 20 pixels wider than the edit.
    // Rows, at 8, 28 with width 49, gets a label 69 wide and an edit at y 44. The new widgets are
    // stored in the members passed by reference.
    auto labelledEdit = [this](const char* label, const char* name, const char* text, int x, int y,
                               int width, QLabel*& labelOut, QLineEdit*& editOut) {
        labelOut = new QLabel(label, this);
        labelOut->setGeometry(x, y, width + 20, 16);
        editOut = new QLineEdit(text, this);
        editOut->setObjectName(name);
        editOut->setGeometry(x, y + 16, width, 21);
    };
    labelledEdit("Rows", "RowsEdit", "1", 8, 28, 49, RowsLabel, RowsEdit);
    labelledEdit("Columns", "ColumnsEdit", "1", 64, 28, 49, ColumnsLabel, ColumnsEdit);
    // The size is applied when one of these edits loses the focus, which eventFilter watches for;
    // no signal of the edits is connected.
    RowsEdit->installEventFilter(this);
    ColumnsEdit->installEventFilter(this);

    FileOpenSpeedButton = new QToolButton(this);
    FileOpenSpeedButton->setObjectName("FileOpenSpeedButton");
    FileOpenSpeedButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    FileOpenSpeedButton->setGeometry(256, 40, 25, 25);
    FileSaveSpeedButton = new QToolButton(this);
    FileSaveSpeedButton->setObjectName("FileSaveSpeedButton");
    FileSaveSpeedButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    FileSaveSpeedButton->setGeometry(288, 40, 25, 25);
    connect(FileOpenSpeedButton, &QToolButton::clicked, this, &TMatrixEditorDlg::LoadItemClick);
    connect(FileSaveSpeedButton, &QToolButton::clicked, this, &TMatrixEditorDlg::SaveItemClick);

    // Radio buttons exclude each other only among children of the same parent, so each pair needs
    // its own group box to be chosen independently of the other.
    auto radioGroup = [this](const char* name, const char* first, const char* second, int x,
                             QGroupBox*& group, QRadioButton*& a, QRadioButton*& b) {
        group = new QGroupBox(this);
        group->setObjectName(name);
        group->setGeometry(x, 72, 97, 57);
        a = new QRadioButton(first, group);
        a->setGeometry(8, 8, 80, 20);
        b = new QRadioButton(second, group);
        b->setGeometry(8, 30, 80, 20);
        a->setChecked(true);
    };
    radioGroup("RealComplexRadioGroup", "Real", "Complex", 8, RealComplexRadioGroup, RealRadio,
               ComplexRadio);
    radioGroup("SizeRadioGroup", "Double", "Integer", 112, SizeRadioGroup, DoubleRadio,
               IntegerRadio);
    // Connected to clicked rather than toggled, because setChecked in ShowFormat would emit
    // toggled and run the command again.
    connect(RealRadio, &QRadioButton::clicked, this, [this] { RealComplexRadioGroupClick(0); });
    connect(ComplexRadio, &QRadioButton::clicked, this, [this] { RealComplexRadioGroupClick(1); });
    connect(DoubleRadio, &QRadioButton::clicked, this, [this] { SizeRadioGroupClick(0); });
    connect(IntegerRadio, &QRadioButton::clicked, this, [this] { SizeRadioGroupClick(1); });

    BitsLabel = new QLabel("Bits", this);
    BitsLabel->setGeometry(216, 72, 40, 16);
    BitsEdit = new QLineEdit("32", this);
    BitsEdit->setObjectName("BitsEdit");
    BitsEdit->setGeometry(216, 88, 41, 21);
    BitsEdit->installEventFilter(this);
    BitsUpDown = new QWidget(this);
    BitsUpDown->setObjectName("BitsUpDown");
    BitsUpDown->setGeometry(257, 88, 16, 21);
    BitsUpButton = new QToolButton(BitsUpDown);
    BitsUpButton->setArrowType(Qt::UpArrow);
    BitsUpButton->setGeometry(0, 0, 16, 10);
    BitsDownButton = new QToolButton(BitsUpDown);
    BitsDownButton->setArrowType(Qt::DownArrow);
    BitsDownButton->setGeometry(0, 11, 16, 10);
    connect(BitsUpButton, &QToolButton::clicked, this, [this] { StepBits(1); });
    connect(BitsDownButton, &QToolButton::clicked, this, [this] { StepBits(-1); });
    SignedCheckBox = new QCheckBox("Signed", this);
    SignedCheckBox->setObjectName("SignedCheckBox");
    SignedCheckBox->setGeometry(216, 112, 90, 20);
    SignedCheckBox->setChecked(true);
    connect(SignedCheckBox, &QCheckBox::clicked, this, &TMatrixEditorDlg::SignedCheckBoxClick);
    // Bits and Signed start greyed to match the checked Double button; a change to Integer enables
    // them.
    EnableBits(false);

    labelledEdit("Start Value", "StartValueEdit", "1", 8, 136, 65, StartValueLabel, StartValueEdit);
    labelledEdit("Increment", "IncrementEdit", "1", 88, 136, 65, IncrementLabel, IncrementEdit);
    labelledEdit("Repeat", "RepeatNumberEdit", "1", 168, 136, 65, RepeatLabel, RepeatNumberEdit);

    // The ten by ten size is only a start: ShowGrid sets the counts the model asks for.
    DataGrid = new QTableWidget(10, 10, this);
    DataGrid->setObjectName("DataGrid");
    DataGrid->setGeometry(8, 180, 306, 252);
    DataGrid->horizontalHeader()->hide();
    DataGrid->verticalHeader()->hide();
    DataGrid->setTabKeyNavigation(true);
    DataGrid->viewport()->setCursor(Qt::CrossCursor);
    // setItemDelegate does not take ownership, so the grid is made the parent and deletes the
    // delegate.
    m_delegate = new GridCellDelegate(DataGrid);
    DataGrid->setItemDelegate(m_delegate);
    // This signal also fires when the program sets a text, which is why ShowGrid raises
    // m_showingGrid while it fills the cells.
    connect(DataGrid, &QTableWidget::itemChanged, this, &TMatrixEditorDlg::CellChanged);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(76, 442, 75, 25);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(170, 442, 75, 25);
    // Enter belongs to the cells and edits; Escape cancels through the dialog itself.
    for (QPushButton* button : {OKBtn, CancelBtn}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(OKBtn, &QPushButton::clicked, this, &TMatrixEditorDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TMatrixEditorDlg::CancelBtnClick);
}

void TMatrixEditorDlg::BuildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");

    FileMenu = PopupMenu1->addMenu("File");
    LoadItem = FileMenu->addAction("Load...", this, &TMatrixEditorDlg::LoadItemClick);
    SaveItem = FileMenu->addAction("Save...", this, &TMatrixEditorDlg::SaveItemClick);

    FormatMenu = PopupMenu1->addMenu("Format");
    FloatItem = FormatMenu->addAction("Float", this, &TMatrixEditorDlg::FloatItemClick);
    IntegerItem = FormatMenu->addAction("Integer", this, &TMatrixEditorDlg::IntegerItemClick);
    FormatMenu->addSeparator();
    RealItem = FormatMenu->addAction("Real", this, &TMatrixEditorDlg::RealItemClick);
    ComplexItem = FormatMenu->addAction("Complex", this, &TMatrixEditorDlg::ComplexItemClick);
    // A click flips the tick of a checkable item, and no action group keeps the pairs exclusive.
    // ShowFormat does that by setting all four after each click.
    for (QAction* item : {FloatItem, IntegerItem, RealItem, ComplexItem})
        item->setCheckable(true);

    Generate2 = PopupMenu1->addMenu("Generate");
    connect(Generate2, &QMenu::aboutToShow, this, &TMatrixEditorDlg::Generate2Click);
    IncrementalItem =
        Generate2->addAction("Incremental", this, &TMatrixEditorDlg::IncrementalItemClick);
    IdentityItem = Generate2->addAction("Identity", this, &TMatrixEditorDlg::IdentityItemClick);
    ZerosItem = Generate2->addAction("Zeros", this, &TMatrixEditorDlg::ZerosItemClick);
    OnesItem = Generate2->addAction("Ones", this, &TMatrixEditorDlg::OnesItemClick);
    DiagonalItem = Generate2->addAction("Diagonal", this, &TMatrixEditorDlg::DiagonalItemClick);
    RandomItem = Generate2->addAction("Random", this, &TMatrixEditorDlg::RandomItemClick);
    for (const char* name :
         {"Toeplitz", "Magic Square", "Hadamard", "Hankel", "Hilbert", "Vandermode"})
        Generate2->addAction(name)->setVisible(false);
}

// ---- Showing the model

void TMatrixEditorDlg::ShowFormat() {
    // Two independent choices, each shown twice. With FloatTicked false and RealTicked true, the
    // menu ticks Integer and Real, and the same two radio buttons are checked.
    const bool isFloat = m_model.FloatTicked();
    const bool isReal = m_model.RealTicked();
    FloatItem->setChecked(isFloat);
    IntegerItem->setChecked(!isFloat);
    RealItem->setChecked(isReal);
    ComplexItem->setChecked(!isReal);
    (isFloat ? DoubleRadio : IntegerRadio)->setChecked(true);
    (isReal ? RealRadio : ComplexRadio)->setChecked(true);
}

// Overwrites whatever the edits hold, so a caller that needs the typed size must read it first.
void TMatrixEditorDlg::ShowSize() {
    RowsEdit->setText(ToQ(FormatLong(m_model.NumRows)));
    ColumnsEdit->setText(ToQ(FormatLong(m_model.NumCols)));
}

void TMatrixEditorDlg::ShowGrid() {
    // While this is set, CellChanged ignores the changes made below; otherwise each cell drawn
    // would be written back to the model as if the user had typed it.
    m_showingGrid = true;
    // The earlier state is restored at the end, so a caller that had already switched painting off
    // keeps it off.
    const bool updates = DataGrid->updatesEnabled();
    DataGrid->setUpdatesEnabled(false);
    const int rows = m_model.GridRows();
    const int cols = m_model.GridCols();
    DataGrid->setRowCount(rows);
    DataGrid->setColumnCount(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The model takes the column first and the table the row first: for r 2 and c 5 this
            // reads Cell(5, 2) and fills item(2, 5).
            const QString text = ToQ(m_model.Cell(c, r));
            // An existing item is reused and gets even an empty text, which clears what an earlier
            // matrix left there. A cell without an item stays without one while its text is empty.
            if (QTableWidgetItem* item = DataGrid->item(r, c))
                item->setText(text);
            else if (!text.isEmpty())
                DataGrid->setItem(r, c, new QTableWidgetItem(text));
        }
    }
    DataGrid->setUpdatesEnabled(updates);
    m_showingGrid = false;
}

void TMatrixEditorDlg::CellChanged(QTableWidgetItem* item) {
    if (m_showingGrid || !item) return;
    m_model.SetCell(item->column(), item->row(), FromQ(item->text()));
}

// The signals are handled before Commit returns, so the typed text has already passed through
// CellChanged into the model when the caller goes on.
void TMatrixEditorDlg::CommitCellEdit() {
    m_delegate->Commit();
}

void TMatrixEditorDlg::EnableBits(bool enabled) {
    // Disabling BitsUpDown also disables the two arrow buttons inside it. The casts give the list
    // a single element type.
    for (QWidget* w : {static_cast<QWidget*>(BitsLabel), static_cast<QWidget*>(BitsEdit),
                       BitsUpDown, static_cast<QWidget*>(SignedCheckBox)})
        w->setEnabled(enabled);
}

// ---- Opening

bool TMatrixEditorDlg::SetComponent(Component* instance, std::optional<MatrixEdits>* held) {
    // Only binds the component and shows its name; the edits and the grid are filled when the
    // dialog is shown.
    m_model.SetComponent(instance, held);
    InstanceLabel->setText(ToQ(m_model.InstanceName));
    return true;
}

void TMatrixEditorDlg::FormActivate() {
    // The model goes first, since the three calls after it only display what it then holds.
    m_model.FormActivate();
    ShowFormat();
    ShowSize();
    ShowGrid();
}

void TMatrixEditorDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Activating again then would replace a size typed but not yet applied.
    if (!event->spontaneous()) FormActivate();
}

void TMatrixEditorDlg::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

bool TMatrixEditorDlg::eventFilter(QObject* watched, QEvent* event) {
    // Focus lost while the dialog is hidden applies nothing. The event is still passed on below,
    // so the edit gets its own focus handling.
    if (event->type() == QEvent::FocusOut && isVisible() &&
        IsLeaving(*static_cast<QFocusEvent*>(event))) {
        if (watched == RowsEdit || watched == ColumnsEdit)
            RowColumnEnter();
        else if (watched == BitsEdit)
            BitsEditExit();
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Size, OK and Cancel

void TMatrixEditorDlg::RowColumnEnter() {
    // Must come before the size changes, so that the typed text goes into the cell as it was
    // numbered when the edit began.
    CommitCellEdit();
    m_model.RowColumnEnter(FromQ(RowsEdit->text()), FromQ(ColumnsEdit->text()));
    // A refused size leaves the edits showing the size in force.
    ShowSize();
    ShowGrid();
}

void TMatrixEditorDlg::OKBtnClick() {
    CommitCellEdit();
    // The size texts are handed over again, so OK does not depend on a focus change having applied
    // them. When the model returns false the dialog stays open, showing the model's size and
    // cells.
    const bool handedOver = m_model.OKBtnClick(FromQ(RowsEdit->text()), FromQ(ColumnsEdit->text()));
    ShowSize();
    ShowGrid();
    if (handedOver) accept();
}

void TMatrixEditorDlg::CancelBtnClick() {
    reject();
}

void TMatrixEditorDlg::done(int result) {
    // The Cancel button, Escape and the window's close button all end here with Rejected, so the
    // model is told in one place. An accepted dialog skips this.
    if (result != QDialog::Accepted) m_model.CancelBtnClick();
    QDialog::done(result);
}

// ---- Element type

void TMatrixEditorDlg::TypeItemClick(bool (MatrixEditorModel::*click)(), bool integerChange) {
    CommitCellEdit();
    // The model's handler reports whether the type changed. After a change to Integer, FloatTicked
    // is false and the bit controls are enabled; Real and Complex pass integerChange as false and
    // leave them alone.
    const bool changed = (m_model.*click)();
    if (changed && integerChange) EnableBits(!m_model.FloatTicked());
    // Runs even without a change, because the click has already moved the tick or radio button and
    // it must go back to the type in force.
    ShowFormat();
    if (changed) ShowGrid();
}

void TMatrixEditorDlg::FloatItemClick() {
    TypeItemClick(&MatrixEditorModel::FloatItemClick, true);
}
void TMatrixEditorDlg::IntegerItemClick() {
    TypeItemClick(&MatrixEditorModel::IntegerItemClick, true);
}
void TMatrixEditorDlg::RealItemClick() {
    TypeItemClick(&MatrixEditorModel::RealItemClick, false);
}
void TMatrixEditorDlg::ComplexItemClick() {
    TypeItemClick(&MatrixEditorModel::ComplexItemClick, false);
}
void TMatrixEditorDlg::SizeRadioGroupClick(int index) {
    // The index follows the order of the buttons in the group, 0 for Double and 1 for Integer.
    // Sharing the menu's handlers keeps menu and radio buttons in step.
    index == 0 ? FloatItemClick() : IntegerItemClick();
}
void TMatrixEditorDlg::RealComplexRadioGroupClick(int index) {
    index == 0 ? RealItemClick() : ComplexItemClick();
}

// ---- Generators

void TMatrixEditorDlg::Generate2Click() {
    m_model.Generate2Click();
}

void TMatrixEditorDlg::IncrementalItemClick() {
    CommitCellEdit();
    m_model.IncrementalItemClick(FromQ(StartValueEdit->text()), FromQ(IncrementEdit->text()));
    ShowGrid();
}
void TMatrixEditorDlg::IdentityItemClick() {
    CommitCellEdit();
    m_model.IdentityItemClick();
    ShowGrid();
}
void TMatrixEditorDlg::ZerosItemClick() {
    // An editor left open over the new cells would later write its old text into the generated
    // matrix.
    CommitCellEdit();
    m_model.ZerosItemClick();
    ShowGrid();
}
void TMatrixEditorDlg::OnesItemClick() {
    CommitCellEdit();
    m_model.OnesItemClick();
    ShowGrid();
}
void TMatrixEditorDlg::DiagonalItemClick() {
    CommitCellEdit();
    m_model.DiagonalItemClick();
    // Unlike the other generators, this one refreshes the size edits as well, so a size changed by
    // the model shows there.
    ShowSize();
    ShowGrid();
}
void TMatrixEditorDlg::RandomItemClick() {
    CommitCellEdit();
    m_model.RandomItemClick();
    ShowGrid();
}

// ---- Files

void TMatrixEditorDlg::LoadItemClick() {
    CommitCellEdit();
    const QString file = RunFileDialog(*OpenDialog);
    // An empty name means the file dialog was cancelled. Then, or when loading returns false, the
    // screen is left as it is.
    if (file.isEmpty() || !m_model.LoadFile(FromQ(file))) return;
    ShowSize();
    ShowGrid();
}

void TMatrixEditorDlg::SaveItemClick() {
    // Ends the edit before the file is written, so the cell being typed is saved too.
    CommitCellEdit();
    const QString file = AskFileToSave(*SaveDialog);
    if (!file.isEmpty()) m_model.SaveFile(FromQ(file));
}

// ---- Bits and Signed

void TMatrixEditorDlg::BitsEditExit() {
    m_model.BitsEditExit(FromQ(BitsEdit->text()));
}

void TMatrixEditorDlg::StepBits(int delta) {
    std::int32_t bits = 32;
    TryParseLong(FromQ(BitsEdit->text()), bits);
    // The sum is made in 64 bits, so stepping up from 2147483647 cannot overflow, and the clamp
    // keeps it within 1 to 32: 32 up stays 32, 1 down stays 1, and a typed 100 stepped down gives
    // 32.
    const auto stepped = std::clamp<std::int64_t>(static_cast<std::int64_t>(bits) + delta, 1, 32);
    BitsEdit->setText(ToQ(FormatLong(static_cast<std::int32_t>(stepped))));
    // Setting the text causes no focus change, so the new value is handed to the model directly.
    BitsEditExit();
}

void TMatrixEditorDlg::SignedCheckBoxClick() {
    m_model.SignedCheckBoxClick(SignedCheckBox->isChecked());
}

// ---- Entry point for the properties dispatch and the connection dialog

int EditMatrix(Component* instance, std::optional<MatrixEdits>* held) {
    if (!MatrixEditorDlg) MatrixEditorDlg = new TMatrixEditorDlg;
    // Must precede RunDialog, because showing the window activates the model for the component
    // bound here.
    MatrixEditorDlg->SetComponent(instance, held);
    return RunDialog(*MatrixEditorDlg);
}

} // namespace tnw
