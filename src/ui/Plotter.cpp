/*
 * Plots matrix values of a run's wires as chart series and keeps the name list, date and caption
 * in step with that run. SetSimulator stores the run and FillNames lists its wires; a click, or
 * the first show after a run, then leads through the wire's type flags to Plot and AddSeries.
 * While Holding() is true, a hand-over or show only notes its effects in due_ and calls PostDue,
 * and DrawDue applies them later. Entry points that find the window no longer holding call DrawDue
 * first, so older notes cannot overwrite newer state.
 */
#include "ui/Plotter.h"

#include "core/Report.h"
#include "model/MatrixKinds.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "ui/ChartFX.h"
#include "ui/FormSupport.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace tnw {

TPlotForm1* PlotForm1 = nullptr;

namespace {

// Magnitudes up to this limit count as zero when plotting: 5e-13 does, 2e-12 does not.
constexpr double kTiny = 1e-12;

// Returns a function that runs later, when the dialog is made, so it captures the mode by value.
FileDialogSlot::Setup ChartFileDialog(QFileDialog::AcceptMode mode) {
    return [mode](QFileDialog& dialog) {
        dialog.setNameFilter("Chart Files(*.chf)");
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        // A name typed without an extension is saved as a chart file, which Open lists.
        if (mode == QFileDialog::AcceptSave) dialog.setDefaultSuffix("chf");
    };
}

// The caption while the window holds no run.
constexpr const char* kCaption = "Plot";

} // namespace

TPlotForm1::TPlotForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      OpenDialog(this, "OpenDialog", ChartFileDialog(QFileDialog::AcceptOpen)),
      SaveDialog(this, "SaveDialog", ChartFileDialog(QFileDialog::AcceptSave)) {
    setObjectName("PlotForm1");
    setWindowTitle(kCaption);
    setFixedSize(680, 420);

    DateLabel = new QLabel("date:", this);
    DateLabel->setObjectName("DateLabel");
    DateLabel->setGeometry(8, 4, 400, 16);

    ChartFX1 = new TChartFX(this);
    ChartFX1->setObjectName("ChartFX1");
    ChartFX1->setGeometry(8, 24, 569, 385);

    NameLabel = new QLabel("Name", this);
    NameLabel->setObjectName("NameLabel");
    NameLabel->setGeometry(584, 8, 88, 16);
    NameListBox = new QListWidget(this);
    NameListBox->setObjectName("NameListBox");
    NameListBox->setGeometry(584, 24, 88, 385);
    NameListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Placeholders until FillNames clears them; with no simulator, clicking one only empties the
    // chart.
    NameListBox->addItems({"A", "B", "C", "D", "E", "F"});
    NameLabel->setBuddy(NameListBox);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    File1 = PopupMenu1->addMenu("&File");
    File1->setObjectName("File1");
    Open1 = File1->addAction("&Open...");
    Open1->setObjectName("Open1");
    SaveAs1 = File1->addAction("Save &As...");
    SaveAs1->setObjectName("SaveAs1");
    Print1 = File1->addAction("&Print...");
    Print1->setObjectName("Print1");
    PrintSetup1 = File1->addAction("P&rint Setup...");
    PrintSetup1->setObjectName("PrintSetup1");

    // Only a click plots; refilling or clearing the list never does.
    connect(NameListBox, &QListWidget::itemClicked, this, [this] { NameListBoxClick(); });
    connect(Open1, &QAction::triggered, this, &TPlotForm1::Open1Click);
    connect(SaveAs1, &QAction::triggered, this, &TPlotForm1::SaveAs1Click);

    // Runs after the widgets exist and sets the starting flags: real, double, by columns.
    FormCreate();
}

void TPlotForm1::FormCreate() {
    SetPlotType(true, true, false, true, false);
    SeriesCount = 0;
}

// The names are refilled only if the simulator already held ran this same netlist. Otherwise the
// old list stays until SetSimulator brings the matching run.
bool TPlotForm1::SetNetList(const std::shared_ptr<NetList>& nets) {
    if (!Holding()) DrawDue();
    // Each turn of a loop hands the same body.
    if (SourceNetList != nets) SourceNetList = nets;
    // The names wait for the simulator of the same run, so they always match the values.
    if (SourceSimulator && SourceSimulator->GetNetList() == SourceNetList) FillNames();
    return true;
}

void TPlotForm1::SetPlotType(bool isReal, bool isDouble, bool isLong, bool byColumns, bool byRows) {
    IsReal = isReal;
    IsDouble = isDouble;
    IsLong = isLong;
    ByColumns = byColumns;
    ByRows = byRows;
}

// A null simulator also drops the netlist, empties the list and restores the plain caption.
// Otherwise the netlist is taken from the simulator, overriding one given to SetNetList.
void TPlotForm1::SetSimulator(std::shared_ptr<Simulator> simulator) {
    if (!Holding()) DrawDue();
    SourceSimulator = std::move(simulator);
    // Each turn of a loop hands a simulator of the same body.
    if (!SourceSimulator)
        SourceNetList.reset();
    else if (SourceNetList != SourceSimulator->GetNetList())
        SourceNetList = SourceSimulator->GetNetList();
    FillNames();
    // Holding no run, it names none.
    if (!SourceSimulator) {
        if (Holding())
            due_.Title = kCaption;
        else
            setWindowTitle(kCaption);
    }
}

// Lists the wires of the current run and clears what the last one left. Resetting runPlotted_
// makes the next show plot the first name again.
void TPlotForm1::FillNames() {
    if (Holding()) {
        // What the list shows once drawn; the plot and date of a show before it are gone.
        due_.Names = true;
        // A plot or date noted earlier belongs to the state being replaced, so only a later
        // NoteShow may set them again.
        due_.First = false;
        due_.Value = false;
        due_.Date.reset();
        runPlotted_ = false;
        PostDue();
        return;
    }
    // Silences the list until this method returns, so refilling it sends no selection signals.
    const QSignalBlocker quiet(NameListBox);
    NameListBox->clear();
    // Nothing of an earlier run stays in view: curves appear when the user picks names.
    ClearChart();
    DateLabel->setText("date:");
    runPlotted_ = false;
    if (!SourceSimulator || !SourceSimulator->GetNetList()) return;
    for (const Wire* wire : SourceSimulator->GetNetList()->Wires)
        NameListBox->addItem(QString::fromStdString(wire->GetName()));
}

void TPlotForm1::ClearChart() {
    // An entry for series 0 with no points removes every series.
    ChartFX1->BeginDataEntry(ChartEntry::Values, 0, 0);
    ChartFX1->EndDataEntry(ChartEntry::Values);
}

// Redraws from the current selection. The chart is cleared before the early return, so it ends up
// empty when there is no run or no name is selected.
void TPlotForm1::NameListBoxClick() {
    if (!Holding()) DrawDue();
    ClearChart();
    ChartFX1->hide();
    ChartFX1->SetChartType(ChartData::kXYChart);
    ChartFX1->show();

    // The placeholder names before the first run have no wires behind them.
    if (!SourceSimulator || !SourceSimulator->GetNetList()) return;
    for (int row = 0; row < NameListBox->count(); ++row) {
        const QListWidgetItem* item = NameListBox->item(row);
        if (!item->isSelected()) continue;
        const std::string name = item->text().toStdString();
        const Wire* wire = SourceSimulator->GetNetList()->FindWire(name);
        // A listed name without a wire in the netlist is skipped.
        if (!wire) continue;
        SetPlotType(wire->IsReal, wire->IsDouble, wire->IsLong, true, false);
        PlotWire(name);
    }
}

// The flags must already describe this wire, because they choose the matrix type asked of the
// simulator. NameListBoxClick sets them just before calling.
void TPlotForm1::PlotWire(const std::string& wireName) {
    // Flags that name both element types, or neither, plot nothing.
    if (!SourceSimulator || IsDouble == IsLong) return;
    WithFlags(*this, [&](auto tag) {
        Plot(SourceSimulator->GetWire<typename decltype(tag)::Type>(wireName));
    });
}

// Real values plot as they are, complex ones as magnitude and phase.
template <typename M> bool TPlotForm1::Plot(const M& value) {
    if constexpr (IsComplexMatrix<M>)
        return PlotComplex(value);
    else
        return PlotReal(value);
}

// Makes one series per column with the row as x, so a 3 by 2 matrix gives series 0 and 1 of three
// points each. A value without storage adds none.
template <typename M> bool TPlotForm1::PlotReal(const M& value) {
    SeriesCount = 0;
    if (!value.HasStorage()) return true;
    const std::uint32_t rows = value.GetRows();
    std::vector<double> column(rows);
    for (std::uint32_t c = 0; c < value.GetColumns(); ++c) {
        for (std::uint32_t r = 0; r < rows; ++r) {
            const double v = static_cast<double>(value.At(r, c));
            column[r] = std::abs(v) <= kTiny ? 0.0 : v;
        }
        AddSeries(SeriesCount, column);
        ++SeriesCount;
    }
    return true;
}

// Makes two series per column, magnitude then phase: column 0 fills series 0 and 1, column 1 fills
// series 2 and 3.
template <typename M> bool TPlotForm1::PlotComplex(const M& value) {
    SeriesCount = 0;
    if (!value.HasStorage()) return true;
    const std::uint32_t rows = value.GetRows();
    std::vector<double> magnitude(rows), phase(rows);
    for (std::uint32_t c = 0; c < value.GetColumns(); ++c) {
        for (std::uint32_t r = 0; r < rows; ++r) {
            double re = static_cast<double>(value.Re(r, c));
            double im = static_cast<double>(value.Im(r, c));
            if (std::abs(re) <= kTiny) re = 0;
            // Never 0, so the phase below is never 0 / 0.
            if (std::abs(im) <= kTiny) im = kTiny;
            magnitude[r] = std::sqrt(re * re + im * im);
            // In radians: 3+4i has magnitude 5 and phase atan(4/3), about 0.927. With re 0 and im
            // 2 the division gives infinity and the phase is pi/2.
            phase[r] = std::atan(im / re);
        }
        AddSeries(SeriesCount, magnitude);
        ++SeriesCount;
        AddSeries(SeriesCount, phase);
        ++SeriesCount;
    }
    return true;
}

// The value and x entries are both opened with the point count before any point is set, and closed
// only after the last one.
void TPlotForm1::AddSeries(std::int64_t s, std::span<const double> values) {
    const auto n = static_cast<std::int64_t>(values.size());
    ChartFX1->BeginDataEntry(ChartEntry::Values, s, n);
    ChartFX1->BeginDataEntry(ChartEntry::XValues, s, n);
    ChartFX1->SetThisSerie(s);
    for (std::int64_t i = 0; i < n; ++i) {
        ChartFX1->SetPointValue(i, values[static_cast<std::size_t>(i)]);
        ChartFX1->SetPointXValue(i, static_cast<double>(i));
    }
    ChartFX1->EndDataEntry(ChartEntry::Values);
    ChartFX1->EndDataEntry(ChartEntry::XValues);
}

void TPlotForm1::Open1Click() {
    const QString file = RunFileDialog(*OpenDialog);
    // An empty name leaves the chart alone. A loaded chart lasts until the next plot or refill
    // clears it.
    if (!file.isEmpty()) ChartFX1->LoadChartFile(file);
}

void TPlotForm1::SaveAs1Click() {
    const QString file = AskFileToSave(*SaveDialog);
    if (!file.isEmpty()) ChartFX1->SaveChartFile(file);
}

// Notes what FormShow would do without touching the widgets, so that DrawDue can do it later.
void TPlotForm1::NoteShow() {
    // As FormShow: the first show after a run plots its first name, alone selected.
    if (!runPlotted_ && SourceSimulator) {
        bool any = false;
        // The list box may still show an earlier run's names while a refill is due, so due_.Names
        // is passed along with the way to read its first row.
        Wire* shown = FirstListedWire(
            SourceSimulator->GetNetList().get(), due_.Names,
            [this]() -> std::optional<QString> {
                if (NameListBox->count() == 0) return std::nullopt;
                return NameListBox->item(0)->text();
            },
            any);
        if (any) {
            runPlotted_ = true;
            due_.First = true;
            // Stays false unless a value is noted below; PlotFirst then selects the name and
            // leaves the chart empty.
            due_.Value = false;
        }
        if (shown) {
            SetPlotType(shown->IsReal, shown->IsDouble, shown->IsLong, true, false);
            // Flags that name both element types, or neither, plot nothing.
            if (IsDouble != IsLong)
                due_.Value = WithFlags(*this, [&](auto tag) {
                    using M = typename decltype(tag)::Type;
                    // Fetches the value now, so the later drawing needs only noted_ and not the
                    // simulator.
                    NoteValue<M>(noted_, *shown);
                    // As many series as plotting it makes.
                    const M& value = std::get<M>(*noted_);
                    // Three columns count as 3 series when real and 6 when complex.
                    SeriesCount = value.HasStorage() ? static_cast<std::int64_t>(value.GetColumns()) *
                                                           (IsComplexMatrix<M> ? 2 : 1)
                                                     : 0;
                });
        }
    }
    due_.Date = RunDate{RunDateNow(), SourceSimulator ? SourceSimulator->GetContinuedErrors() : 0};
}

void TPlotForm1::PlotFirst(const NotedValue* value) {
    if (NameListBox->count() == 0) return;
    NameListBox->clearSelection();
    NameListBox->item(0)->setSelected(true);
    // Moves the current row without altering the selection just made.
    NameListBox->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ClearChart();
    ChartFX1->hide();
    ChartFX1->SetChartType(ChartData::kXYChart);
    ChartFX1->show();
    if (value) std::visit([this](const auto& v) { Plot(v); }, *value);
}

// Applies the notes in a fixed order: names first, because FillNames clears the chart and the
// date, then the window state, the first plot and the date.
void TPlotForm1::DrawDue() {
    if (drawingDue_ || !due_.Any()) return;
    // Emptied before drawing, so anything noted meanwhile goes into a fresh record, while
    // drawingDue_ stops nested calls.
    const Due due = std::exchange(due_, Due{});
    drawingDue_ = true;
    // Whether the run's first name was plotted is kept as the hand-overs left it.
    const bool plotted = runPlotted_;
    if (due.Names) FillNames();
    // FillNames resets this flag; without restoring it, the next show would plot the first name
    // again over the user's choice.
    runPlotted_ = plotted;
    DrawDueWindow(due);
    if (due.First) PlotFirst(due.Value && noted_ ? &*noted_ : nullptr);
    if (due.Date) DateLabel->setText(RunDateText(*due.Date));
    drawingDue_ = false;
}

// When not holding, plots the first name once per run but renews the date on each show. With an
// empty list runPlotted_ stays false, so a later show tries again.
void TPlotForm1::FormShow() {
    if (Holding()) {
        NoteShow();
        PostDue();
        return;
    }
    DrawDue();
    if (!runPlotted_ && SourceSimulator && NameListBox->count() > 0) {
        runPlotted_ = true;
        NameListBox->clearSelection();
        NameListBox->item(0)->setSelected(true);
        NameListBox->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        NameListBoxClick();
    }
    DateLabel->setText(RunDateText(SourceSimulator ? SourceSimulator->GetContinuedErrors() : 0));
}

void TPlotForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Shown(event->spontaneous());
}

// Accepts a left press on bare background, the press whose release counts as a list click. Presses
// over a child widget get the default handling.
void TPlotForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void TPlotForm1::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the window's own background counts as a click on the list.
    const QPoint at = event->position().toPoint();
    // The release must also land on bare background inside the window, so dragging out of it plots
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        NameListBoxClick();
    QWidget::mouseReleaseEvent(event);
}

void TPlotForm1::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
    event->accept();
}

} // namespace tnw
