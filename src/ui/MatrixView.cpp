/*
 * Shows the matrix of one wire as a grid of texts, fetched by wire name from a run's simulator.
 * SetSimulator stores the simulator with its netlist and refills the name list; picking a name
 * leads through ShowSelected and ShowValue to Show, which formats the elements into the grid
 * model. While Holding() is true, filling the names and showing the form only leave notes in due_
 * and noted_, and DrawDue puts them on screen later. The methods that draw directly from a
 * handed-over run call DrawDue first, so older notes cannot land on top of newer content.
 */
#include "ui/MatrixView.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "core/ResultFormat.h"
#include "model/MatrixKinds.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "ui/FormSupport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <utility>

namespace tnw {

TResultsForm* ResultsForm = nullptr;

namespace {

constexpr int kDefaultColumnWidth = 70;

// The text of element (r, c) in the format of its type.
std::string CellText(const RealDouble& m, std::uint32_t r, std::uint32_t c) {
    return FormatRealDouble(m.At(r, c));
}
// The overloads let Show stay one template: the matrix type picks the formatter.
std::string CellText(const RealLong& m, std::uint32_t r, std::uint32_t c) {
    return FormatRealLong(m.At(r, c));
}
std::string CellText(const ComplexDouble& m, std::uint32_t r, std::uint32_t c) {
    return FormatComplexDouble(m.Re(r, c), m.Im(r, c));
}
std::string CellText(const ComplexLong& m, std::uint32_t r, std::uint32_t c) {
    return FormatComplexLong(m.Re(r, c), m.Im(r, c));
}

} // namespace

// ---- Grid model ----

int ResultGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : rows_;
}

int ResultGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const {
    // Other roles get an invalid QVariant, which leaves font, colour and alignment to the view's
    // defaults.
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Cell(index.row(), index.column());
}

// Overridden because the base class would answer the display role with section numbers.
QVariant ResultGridModel::headerData(int, Qt::Orientation, int role) const {
    // The header is only a strip for resizing columns; it shows no text.
    if (role == Qt::DisplayRole) return QString();
    return {};
}

void ResultGridModel::SetCells(int rows, int cols, std::vector<QString> texts) {
    // The reset makes attached views drop their indexes and sizes, so size and texts must change
    // between begin and end.
    beginResetModel();
    rows_ = rows;
    cols_ = cols;
    texts_ = std::move(texts);
    // Pads a short list with empty texts, so that Cell's index stays in range. SetCells(10, 10,
    // {}) thus gives 100 blank cells.
    texts_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    endResetModel();
}

QString ResultGridModel::Cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return {};
    // Row-major, the order in which Show pushes the texts: with 4 columns, row 2, column 3 is text
    // 2 * 4 + 3 = 11.
    return texts_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(col)];
}

// ---- Up-down arrows ----

TUpDown::TUpDown(QLineEdit* associate, int min, int max, int increment, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), increment_(increment),
      position_(min) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Up comes first because the layout stacks the arrows from the top.
    for (int direction : {+1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(direction > 0 ? "Up" : "Down");
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(16, 11);
        // Holding an arrow down repeats clicked, and each click is one Step.
        arrow->setAutoRepeat(true);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { Step(direction); });
        layout->addWidget(arrow);
    }
}

void TUpDown::Step(int direction) {
    // Starts from the number the edit shows, when it shows one.
    std::int32_t shown = 0;
    // Text that is not a number leaves position_ as it was, so stepping goes on from the last
    // position.
    if (TryParseLong(associate_->text().toStdString(), shown))
        position_ = std::clamp<int>(shown, min_, max_);
    // Clamped a second time after the step. With range 0 to 200 and increment 5, "198" stepped up
    // gives 203, cut to 200; "250" stepped down is first cut to 200 and then gives 195.
    position_ = std::clamp(position_ + direction * increment_, min_, max_);
    associate_->setText(QString::number(position_));
}

// ---- The form ----

// The caption while the window holds no run.
constexpr const char* kCaption = "Matrix Viewer";

TResultsForm::TResultsForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ResultsForm");
    setWindowTitle(kCaption);
    resize(520, 330);

    NameLabel = new QLabel("Name", this);
    NameLabel->setObjectName("NameLabel");
    NameComboBox = new QComboBox(this);
    NameComboBox->setObjectName("NameComboBox");
    NameComboBox->setEditable(false);
    NameComboBox->setMinimumContentsLength(12);
    NameComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    NameLabel->setBuddy(NameComboBox);

    Label1 = new QLabel("Width", this);
    Label1->setObjectName("Label1");
    WidthEdit = new QLineEdit("0", this);
    WidthEdit->setObjectName("WidthEdit");
    WidthEdit->setFixedWidth(48);
    UpDown1 = new TUpDown(WidthEdit, 0, 200, 5, this);
    UpDown1->setObjectName("UpDown1");
    Label1->setBuddy(WidthEdit);

    DateLabel = new QLabel("date:", this);
    DateLabel->setObjectName("DateLabel");

    Cells = new ResultGridModel(this);
    // A blank grid of 10 by 10 until a run is handed over.
    Cells->SetCells(10, 10, {});
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(Cells);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setShowGrid(true);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* columns = StringGrid1->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setDefaultSectionSize(kDefaultColumnWidth);
    columns->setMinimumSectionSize(5);
    columns->setFixedHeight(6);

    auto* top = new QHBoxLayout;
    top->addWidget(NameLabel);
    top->addWidget(NameComboBox);
    top->addSpacing(12);
    top->addWidget(Label1);
    top->addWidget(WidthEdit);
    top->addWidget(UpDown1);
    top->addStretch();
    top->addWidget(DateLabel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addWidget(StringGrid1);

    // Only the user's choice fetches a value; refilling the list never does.
    connect(NameComboBox, &QComboBox::activated, this, &TResultsForm::NameComboBoxChange);
    // textChanged also fires for setText, so the arrows of UpDown1 and the width written by
    // FormShow or DrawDue take effect like typed text.
    connect(WidthEdit, &QLineEdit::textChanged, this, &TResultsForm::WidthEditChange);
}

// When the new netlist comes before its simulator, it differs from the old simulator's, so the
// list keeps its names until SetSimulator refills it. The result is true on every path.
bool TResultsForm::SetNetList(const std::shared_ptr<NetList>& nets) {
    if (!Holding()) DrawDue();
    // Each turn of a loop hands the same body.
    if (SourceNetList != nets) SourceNetList = nets;
    // The names wait for the simulator of the same run, so they always match the values.
    if (SourceSimulator && SourceSimulator->GetNetList() == SourceNetList) FillNames();
    return true;
}

// The flags choose the matrix type in which ShowValue and NoteShow read a wire, so they must be
// set from that wire beforehand.
void TResultsForm::SetType(bool isReal, bool isDouble, bool isLong) {
    IsReal = isReal;
    IsDouble = isDouble;
    IsLong = isLong;
}

void TResultsForm::SetSimulator(std::shared_ptr<Simulator> simulator) {
    if (!Holding()) DrawDue();
    SourceSimulator = std::move(simulator);
    // Each turn of a loop hands a simulator of the same body.
    if (!SourceSimulator)
        SourceNetList.reset();
    else if (SourceNetList != SourceSimulator->GetNetList())
        SourceNetList = SourceSimulator->GetNetList();
    // Comes after both members are settled, since the names are read through the simulator's
    // netlist.
    FillNames();
    // Holding no run, it names none.
    if (!SourceSimulator) {
        if (Holding())
            due_.Title = kCaption;
        else
            setWindowTitle(kCaption);
    }
}

void TResultsForm::FillNames() {
    if (Holding()) {
        // What the list shows once drawn; the value and date of a show before it are gone.
        due_.Names = true;
        due_.Index.reset();
        // Only the flag is dropped. The matrix in noted_ stays, so NoteValue can copy a later
        // value of the same type and size into its storage.
        due_.Value = false;
        due_.Date.reset();
        PostDue();
        return;
    }
    const QSignalBlocker quiet(NameComboBox);
    NameComboBox->clear();
    // Nothing of an earlier run stays in view: values appear when the user picks a name.
    Cells->SetCells(0, 0, {});
    DateLabel->setText("date:");
    if (SourceSimulator && SourceSimulator->GetNetList())
        for (const Wire* wire : SourceSimulator->GetNetList()->Wires)
            NameComboBox->addItem(QString::fromStdString(wire->GetName()));
    // Qt selects the first item added to an empty combo box; this undoes it, so no name looks
    // chosen beside an empty grid.
    NameComboBox->setCurrentIndex(-1);
}

void TResultsForm::ShowValue(const std::string& wireName) {
    // Flags that name both element types, or neither, show nothing.
    if (!SourceSimulator || IsDouble == IsLong) return;
    // Turns the run-time flags into a compile-time type: the tag's Type is the matrix type asked
    // of GetWire.
    WithFlags(*this, [&](auto tag) {
        Show(SourceSimulator->GetWire<typename decltype(tag)::Type>(wireName));
    });
}

void TResultsForm::ShowSelected() {
    if (!Holding()) DrawDue();
    if (!SourceSimulator || !SourceSimulator->GetNetList() || NameComboBox->currentIndex() < 0)
        return;
    const std::string name = NameComboBox->currentText().toStdString();
    for (const Wire* wire : SourceSimulator->GetNetList()->Wires) {
        // If several wires bear the name, the first in list order decides the type. If none does,
        // the grid keeps what it shows.
        if (wire->GetName() != name) continue;
        SetType(wire->IsReal, wire->IsDouble, wire->IsLong);
        ShowValue(name);
        return;
    }
}

template <typename M> bool TResultsForm::Show(const M& value) {
    // A matrix left without elements shows as an empty grid.
    const int rows = value.HasStorage() ? static_cast<int>(value.GetRows()) : 0;
    // The size is taken as 0 without storage, whatever the matrix reports, so the loops below
    // never read an element that is not there.
    const int cols = value.HasStorage() ? static_cast<int>(value.GetColumns()) : 0;
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.push_back(QString::fromStdString(
                CellText(value, static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(c))));
    Cells->SetCells(rows, cols, std::move(texts));
    return true;
}

void TResultsForm::NoteShow() {
    // As FormShow: the first name chosen, the value of the first wire bearing it, the date.
    const NetList* nets = SourceSimulator ? SourceSimulator->GetNetList().get() : nullptr;
    bool any = false;
    Wire* shown = FirstListedWire(
        nets, due_.Names,
        [this]() -> std::optional<QString> {
            if (NameComboBox->count() == 0) return std::nullopt;
            return NameComboBox->itemText(0);
        },
        any);
    // The first entry if there is a name to list, else no selection, as FormShow does when drawing
    // directly.
    due_.Index = any ? 0 : -1;
    if (shown) {
        SetType(shown->IsReal, shown->IsDouble, shown->IsLong);
        // Flags that name both element types, or neither, leave the grid as it is.
        if (IsDouble != IsLong)
            due_.Value = WithFlags(*this, [&](auto tag) {
                // Notes the value now, because the run may change the wire before DrawDue. When
                // noted_ already holds an unshared matrix of this type and size, up to 256
                // elements are copied: 16 by 16 is copied, 16 by 17 is shared.
                NoteValue<typename decltype(tag)::Type>(noted_, *shown);
            });
    }
    // Time and error count are also taken now, so the label tells of this show and not of the
    // later drawing.
    due_.Date = RunDate{RunDateNow(), SourceSimulator ? SourceSimulator->GetContinuedErrors() : 0};
    due_.Width = true;
}

void TResultsForm::DrawDue() {
    // drawingDue_ stops a nested call from starting a second drawing while one is under way.
    if (drawingDue_ || !due_.Any()) return;
    // due_ is emptied before anything is drawn, so a note made during the drawing stays for the
    // next call.
    const Due due = std::exchange(due_, Due{});
    drawingDue_ = true;
    // The names must come first: FillNames clears the grid, the date and the selection, which the
    // steps below then set.
    if (due.Names) FillNames();
    DrawDueWindow(due);
    if (due.Index) {
        const QSignalBlocker quiet(NameComboBox);
        NameComboBox->setCurrentIndex(*due.Index);
    }
    if (due.Value && noted_) std::visit([this](const auto& value) { Show(value); }, *noted_);
    if (due.Date) DateLabel->setText(RunDateText(*due.Date));
    if (due.Width)
        WidthEdit->setText(QString::number(StringGrid1->horizontalHeader()->defaultSectionSize()));
    drawingDue_ = false;
    // In view at once while the run goes on.
    if (RunState::InRun() && isVisible()) repaint();
}

void TResultsForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimizing, and
    // not from a show() in the program; Shown is told which it was.
    Shown(event->spontaneous());
}

void TResultsForm::FormShow() {
    if (Holding()) {
        NoteShow();
        PostDue();
        return;
    }
    // Older notes are drawn first; left for later, they would replace the value and date set
    // below.
    DrawDue();
    {
        const QSignalBlocker quiet(NameComboBox);
        NameComboBox->setCurrentIndex(NameComboBox->count() > 0 ? 0 : -1);
    }
    ShowSelected();
    DateLabel->setText(RunDateText(SourceSimulator ? SourceSimulator->GetContinuedErrors() : 0));
    // If this changes the text, WidthEditChange resizes every column to the default. If the text
    // is the same, no signal comes and columns dragged by hand keep their widths.
    WidthEdit->setText(QString::number(StringGrid1->horizontalHeader()->defaultSectionSize()));
}

void TResultsForm::NameComboBoxChange() {
    ShowSelected();
}

void TResultsForm::WidthEditChange() {
    // Emptied on the way to another width: nothing to convert yet.
    if (WidthEdit->text().trimmed().isEmpty()) return;
    std::int32_t width = 0;
    try {
        width = ParseLong(WidthEdit->text().toStdString());
    } catch (const ConversionError& error) {
        // The columns keep their widths, and the text stays for the user to correct.
        ReportConversionError(error);
        return;
    }
    // UpDown1 can step down to 0, for example from 5; the columns then keep their last width.
    if (width <= 0) return;
    QHeaderView* columns = StringGrid1->horizontalHeader();
    // The default sizes columns that a later SetCells brings; the loop resizes those already
    // there.
    columns->setDefaultSectionSize(width);
    for (int c = 0; c < columns->count(); ++c)
        columns->resizeSection(c, width);
}

} // namespace tnw
