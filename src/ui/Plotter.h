#pragma once
// The plot window: the values of wires of the last successful run, drawn as chart series, one
// per matrix column (magnitude and phase per column of a complex value). The user selects
// wire names; a click fetches each selected wire by name from the run's simulator.
//
// The main window hands over a run with SetSimulator (names, wire types and values all come
// from that simulator and the netlist it ran) and shows the window; nothing is plotted until
// the user clicks.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "ui/FileDialogs.h"
#include "ui/HeldRunView.h"
#include "ui/NotedValue.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace tnw {

class NetList;
class Simulator;
class TChartFX;

class TPlotForm1 : public QWidget, public HeldRunView<TPlotForm1> {
    Q_OBJECT
public:
    explicit TPlotForm1(QWidget* parent = nullptr);

    TChartFX* ChartFX1 = nullptr;
    QListWidget* NameListBox = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrintSetup1 = nullptr;
    // Made when first used.
    FileDialogSlot OpenDialog;
    FileDialogSlot SaveDialog;

    bool IsReal = true;
    bool IsDouble = true;
    bool IsLong = false;
    bool ByColumns = true;
    bool ByRows = false;
    std::int64_t SeriesCount = 0;
    std::shared_ptr<Simulator> SourceSimulator;
    // Kept as handed over; the names listed and the wires looked up are always those of the
    // netlist that SourceSimulator ran.
    std::shared_ptr<NetList> SourceNetList;

    bool SetNetList(const std::shared_ptr<NetList>& nets);
    void SetPlotType(bool isReal, bool isDouble, bool isLong, bool byColumns, bool byRows);
    // Takes the run's simulator and lists the wire names of its netlist; fetches nothing.
    void SetSimulator(std::shared_ptr<Simulator> simulator);
    void PlotWire(const std::string& wireName);
    // Series s holds the values as its points, point i at x = i.
    void AddSeries(std::int64_t s, std::span<const double> values);
    // What a run handed over and is not drawn yet (HeldRunView), drawn now.
    void DrawDue();

    // Handlers.
    void FormCreate();
    void FormShow();
    void NameListBoxClick();
    void Open1Click();
    void SaveAs1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FillNames();
    void ClearChart();
    // The first show after a run plots the run's first wire; later shows keep the user's choice.
    bool runPlotted_ = false;
    template <typename M> bool Plot(const M& value);
    template <typename M> bool PlotReal(const M& value);
    template <typename M> bool PlotComplex(const M& value);

    friend class HeldRunView<TPlotForm1>;
    // FormShow while holding: what it would show, noted.
    void NoteShow();

    struct Due : RunViewDue {
        // The first name plotted, with its wire's value (in noted_) when there is one to plot.
        bool First = false;
        bool Value = false;
        bool Any() const { return Names || Title || Visible || First || Date; }
    };
    // NameListBoxClick with the first name alone selected, its wire's value given.
    void PlotFirst(const NotedValue* value);
    Due due_;
    std::optional<NotedValue> noted_;
};

extern TPlotForm1* PlotForm1;

} // namespace tnw
