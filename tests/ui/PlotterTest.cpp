/*
 * Drives the plot window end to end with GoogleTest: a small design is simulated, its netlist and
 * simulator are handed to the form, and the tests then read the chart the form fills. Control runs
 * from a design helper through the hand-over to a selection in the name list and a click, after
 * which the chart's stored data, its drawn Qt series and the reported messages are compared. The
 * stored data can be checked right after a click, while the drawing needs the event loop or an
 * explicit draw call. The form, the host and the message recorder belong to the fixture, so each
 * test begins with fresh ones. Tests of chart files add a temporary folder and scripted answers
 * for the file dialogs.
 */
#include "ui/Plotter.h"

#include "components/basic/Constant.h"
#include "model/MatrixKinds.h"
#include "support/NetBuilder.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"
#include "support/TempDir.h"
#include "ui/ChartFX.h"
#include "ui/ScriptedDialogRunner.h"

#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tnw;
using namespace tnw::test;

namespace {

// Builds a matrix from nested rows, so {{1, 2}, {3, 4}} puts 2 at row 0, column 1. The column
// count comes from the first row, so at least one row must be given and no later row may be
// shorter than the first.
RealMatrix<double> RealDouble(std::vector<std::vector<double>> rows) {
    RealMatrix<double> m(rows.size(), rows[0].size());
    for (std::uint32_t r = 0; r < m.GetRows(); ++r)
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c)
            m.At(r, c) = rows[r][c];
    return m;
}

// One design: constants feeding outputs through named wires, run like the Run command.
class Design {
public:
    // Places a constant holding the matrix, wires it to a fresh output under the given name and
    // returns the constant. The element flags come from the matrix type, with long set exactly
    // when double is not, so they cannot disagree with the value stored.
    template <typename M> ConstantComp* Add(M value, const std::string& wireName) {
        auto* k = net.PlaceAs<ConstantComp>("Constant");
        k->IsReal = MatrixTraits<M>::Real;
        k->IsDouble = MatrixTraits<M>::Double;
        k->IsLong = !MatrixTraits<M>::Double;
        // The sizes are read before the call below moves the matrix away; reading them among its
        // arguments would depend on an unspecified evaluation order.
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        MatrixTraits<M>::SetValue(*k, std::move(value), rows, cols, 0);
        wires.push_back(net.Connect(k, 1, net.Place("Output"), 1, wireName));
        return k;
    }

    // Runs the design and hands the run to the window the way the run does.
    std::shared_ptr<Simulator> RunInto(TPlotForm1& form, RecordingHost& host) {
        // The run comes before the host's netlist is read, because the hand-over tests expect the
        // form to receive the netlist of the design just run. The simulator goes last: it is the
        // step that refills the name list, and it adopts the netlist given before it.
        RunResult r = RunDesign(net.Nets);
        EXPECT_TRUE(r.simulated);
        form.SetNetList(host.plotNetList);
        form.SetPlotType(true, true, false, true, false);
        form.SetSimulator(r.sim);
        return r.sim;
    }

    NetBuilder net;
    // Filled in the order of the Add calls, so wires[1] belongs to the second constant added.
    std::vector<Wire*> wires;
};

class PlotterTest : public ::testing::Test {
protected:
    // Runs after the test body has ended, so a Design local to the test is already destroyed when
    // the form is hidden.
    void TearDown() override { form.hide(); }

    // Refers to the chart's live data, which the next click changes. A test that needs earlier
    // values has to copy them first, as Ys and Xs do.
    const ChartData& Chart() const { return form.ChartFX1->Data(); }
    std::vector<double> Ys(std::int64_t s) const {
        std::vector<double> out;
        for (const ChartPoint& p : Chart().Series(s).Points)
            out.push_back(p.Y);
        return out;
    }
    std::vector<double> Xs(std::int64_t s) const {
        std::vector<double> out;
        for (const ChartPoint& p : Chart().Series(s).Points)
            out.push_back(p.X);
        return out;
    }
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < form.NameListBox->count(); ++i)
            names << form.NameListBox->item(i)->text();
        return names;
    }
    // Sets the state of every item, so names left out become deselected and an empty list clears
    // the selection. A name that is not in the list is ignored. Selecting alone plots nothing,
    // which the mouse click test relies on.
    void Select(const QStringList& names) {
        for (int i = 0; i < form.NameListBox->count(); ++i) {
            QListWidgetItem* item = form.NameListBox->item(i);
            item->setSelected(names.contains(item->text()));
        }
    }
    // Calls the click handler directly, so it works on a form that was never shown. The order of
    // the names passed in has no effect; the list's own order decides what is plotted first.
    void Plot(const QStringList& names) {
        Select(names);
        form.NameListBoxClick();
    }

    // Members are destroyed in reverse order, so the form goes first, while the recorder and the
    // host still exist. Keep the form last.
    RecordingReporter rec;
    RecordingHost host;
    TPlotForm1 form;
};

// ---- The window

TEST_F(PlotterTest, Layout) {
    EXPECT_EQ(form.windowTitle(), "Plot");
    EXPECT_EQ(form.size(), QSize(680, 420));
    EXPECT_EQ(form.ChartFX1->geometry(), QRect(8, 24, 569, 385));
    EXPECT_EQ(form.NameLabel->text(), "Name");
    EXPECT_EQ(form.DateLabel->text(), "date:");
    EXPECT_EQ(Names(), (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(form.NameListBox->selectionMode(), QAbstractItemView::ExtendedSelection);
    // These starting flags match what RunInto passes to SetPlotType: real, double, by columns.
    EXPECT_TRUE(form.IsReal && form.IsDouble && !form.IsLong && form.ByColumns && !form.ByRows);
    EXPECT_EQ(form.SeriesCount, 0);
    EXPECT_EQ(form.SourceSimulator, nullptr);

    ASSERT_EQ(form.PopupMenu1->actions().size(), 1);
    EXPECT_EQ(form.PopupMenu1->actions()[0]->menu(), form.File1);
    EXPECT_EQ(form.File1->title(), "&File");
    QStringList items;
    for (QAction* a : form.File1->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"&Open...", "Save &As...", "&Print...", "P&rint Setup..."}));
    for (QFileDialog* d : {&form.OpenDialog.Get(), &form.SaveDialog.Get()})
        EXPECT_EQ(d->nameFilters(), QStringList{"Chart Files(*.chf)"});
    EXPECT_EQ(form.OpenDialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(form.SaveDialog->acceptMode(), QFileDialog::AcceptSave);
}

TEST_F(PlotterTest, ShowingSetsTheDateAndPlotsNothing) {
    form.show();
    EXPECT_NE(form.DateLabel->text(), "date:");
    EXPECT_FALSE(form.DateLabel->text().isEmpty());
    EXPECT_EQ(Chart().SeriesCount(), 0);
}

TEST_F(PlotterTest, ContextMenuOffersTheFileItemsAndPrintItemsDoNothing) {
    form.show();
    // The point lies inside the 680 x 420 window but outside the chart, which ends at x = 577 and
    // y = 409, so the event concerns the form's own background.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(676, 415),
                            form.mapToGlobal(QPoint(676, 415)));
    QApplication::sendEvent(&form, &event);
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    form.PopupMenu1->hide();
    ScriptedDialogRunner runner; // fails on any dialog
    form.Print1->trigger();
    form.PrintSetup1->trigger();
    EXPECT_TRUE(runner.shown.empty());
}

// Before the first run the list holds placeholders with no wire behind them.
TEST_F(PlotterTest, ClickBeforeAnyRunOnlyResetsTheChart) {
    Plot({"A", "C"});
    EXPECT_EQ(Chart().SeriesCount(), 0);
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kXYChart);
    EXPECT_TRUE(rec.messages.empty());
}

// ---- Series of each value type

TEST_F(PlotterTest, RealMatrixGivesOneSeriesPerColumn) {
    Design d;
    // The two tiny entries, one of each sign, must come out as exactly 0, which shows that the
    // cut-off looks at the magnitude and does not simply drop negative values.
    d.Add(RealDouble({{1, 11, 21}, {2, 12, 1e-13}, {3, -1e-13, 23}, {4, 14, 24}}), "Real");
    d.RunInto(form, host);
    Plot({"Real"});
    ASSERT_EQ(Chart().SeriesCount(), 3);
    EXPECT_EQ(Ys(0), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Ys(1), (std::vector<double>{11, 12, 0, 14}));
    EXPECT_EQ(Ys(2), (std::vector<double>{21, 0, 23, 24}));
    // X is the row index, the same for each column's series.
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(Xs(s), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(form.SeriesCount, 3);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, RealLongValuesArePlottedAsDoubles) {
    RealMatrix<std::int32_t> v(2, 2);
    v.At(0, 0) = -7;
    // The largest 32-bit signed value; a double holds it exactly, so the comparison below can be
    // exact.
    v.At(1, 0) = 2147483647;
    v.At(0, 1) = 0;
    v.At(1, 1) = 5;
    Design d;
    d.Add(std::move(v), "Long");
    d.RunInto(form, host);
    Plot({"Long"});
    // RunInto announced double values, so these flags show that the click takes them from the
    // selected wire itself.
    EXPECT_TRUE(form.IsReal && !form.IsDouble && form.IsLong);
    ASSERT_EQ(Chart().SeriesCount(), 2);
    EXPECT_EQ(Ys(0), (std::vector<double>{-7, 2147483647.0}));
    EXPECT_EQ(Ys(1), (std::vector<double>{0, 5}));
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, ComplexColumnGivesMagnitudeAndPhase) {
    const double pi = std::numbers::pi;
    ComplexMatrix<double> v(4, 2);
    // Indexed by row, then column, then real and imaginary part: elements[1][0] is 0 + 2i.
    const double elements[4][2][2] = {
        {{1, 0}, {3, -4}}, {{0, 2}, {-1e-13, -1}}, {{3, 4}, {-2, 1e-13}}, {{-1, -1}, {5, 0}}};
    for (std::uint32_t r = 0; r < 4; ++r)
        for (std::uint32_t c = 0; c < 2; ++c)
            v.SetElement(r, c, elements[r][c][0], elements[r][c][1]);
    Design d;
    d.Add(std::move(v), "Complex");
    d.RunInto(form, host);
    Plot({"Complex"});
    EXPECT_TRUE(!form.IsReal && form.IsDouble && !form.IsLong);
    // Each complex column takes two series, so column c has its magnitude in series 2c and its
    // phase in series 2c + 1; two columns give four.
    ASSERT_EQ(Chart().SeriesCount(), 4);
    // Column 0: series 0 (magnitude) and 1 (phase).
    const std::vector<double> mag0 = Ys(0), phase0 = Ys(1);
    EXPECT_DOUBLE_EQ(mag0[0], 1);
    EXPECT_DOUBLE_EQ(phase0[0], std::atan(1e-12)); // a zero imaginary part counts as 1e-12
    EXPECT_DOUBLE_EQ(mag0[1], 2);
    EXPECT_DOUBLE_EQ(phase0[1], pi / 2); // real part 0
    EXPECT_DOUBLE_EQ(mag0[2], 5);
    EXPECT_DOUBLE_EQ(phase0[2], std::atan(4.0 / 3.0));
    EXPECT_DOUBLE_EQ(mag0[3], std::sqrt(2.0));
    // For -1 - 1i the quotient is 1 and the phase pi / 4, where a full-circle angle would be -3 pi
    // / 4.
    EXPECT_DOUBLE_EQ(phase0[3], pi / 4); // arc tangent of im / re, not the full angle
    // Column 1: series 2 and 3.
    const std::vector<double> mag1 = Ys(2), phase1 = Ys(3);
    EXPECT_DOUBLE_EQ(mag1[0], 5);
    EXPECT_DOUBLE_EQ(phase1[0], std::atan(-4.0 / 3.0));
    EXPECT_DOUBLE_EQ(mag1[1], 1);
    EXPECT_DOUBLE_EQ(phase1[1], -pi / 2); // tiny real part, negative imaginary part
    EXPECT_DOUBLE_EQ(mag1[2], 2);
    // The imaginary part 1e-13 is itself below the limit and is raised to 1e-12, so the phase is
    // about -5e-13 and keeps the sign given by the real part -2.
    EXPECT_DOUBLE_EQ(phase1[2], std::atan(1e-12 / -2));
    EXPECT_DOUBLE_EQ(phase1[3], std::atan(1e-12 / 5));
    EXPECT_EQ(Xs(3), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(form.SeriesCount, 4);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, ComplexLongColumn) {
    ComplexMatrix<std::int32_t> v(2, 1);
    v.SetElement(0, 0, 3, 4);
    // An integer zero is treated like a floating one: the phase becomes atan(1e-12 / -2), not 0.
    v.SetElement(1, 0, -2, 0);
    Design d;
    d.Add(std::move(v), "CL");
    d.RunInto(form, host);
    Plot({"CL"});
    EXPECT_TRUE(!form.IsReal && !form.IsDouble && form.IsLong);
    ASSERT_EQ(Chart().SeriesCount(), 2);
    EXPECT_DOUBLE_EQ(Ys(0)[0], 5);
    EXPECT_DOUBLE_EQ(Ys(0)[1], 2);
    EXPECT_DOUBLE_EQ(Ys(1)[0], std::atan(4.0 / 3.0));
    EXPECT_DOUBLE_EQ(Ys(1)[1], std::atan(1e-12 / -2));
    EXPECT_TRUE(rec.messages.empty());
}

// Point and series numbers are not cut to 16 bits: a wire of any size plots all its points.
TEST_F(PlotterTest, LargeValuesPlotEveryPoint) {
    // 70000 rows exceed the 65536 values of a 16-bit index, so a cut index would send point 65536
    // back to 0. The 40000 columns below exceed the signed 16-bit maximum of 32767.
    RealMatrix<double> tall(70000, 1);
    // The half keeps each Y different from its X, so a mix-up of the two would show.
    for (std::uint32_t r = 0; r < 70000; ++r)
        tall.At(r, 0) = r + 0.5;
    RealMatrix<double> wide(1, 40000);
    for (std::uint32_t c = 0; c < 40000; ++c)
        wide.At(0, c) = -double(c);
    Design d;
    d.Add(std::move(tall), "Tall");
    d.Add(std::move(wide), "Wide");
    d.RunInto(form, host);

    Plot({"Tall"});
    ASSERT_EQ(Chart().SeriesCount(), 1);
    const auto& points = Chart().Series(0).Points;
    ASSERT_EQ(points.size(), 70000u);
    EXPECT_EQ(points[0].Y, 0.5);
    EXPECT_EQ(points[65536].Y, 65536.5);
    EXPECT_EQ(points[69999].X, 69999);
    EXPECT_EQ(points[69999].Y, 69999.5);
    // Draws at once instead of waiting for the event loop. Only the drawn copy is thinned to the
    // budget; the stored series still has all 70000 points, and the last one must survive the
    // thinning so that the curve reaches its true end.
    form.ChartFX1->DrawNow();
    auto* drawn = qobject_cast<QLineSeries*>(form.ChartFX1->chart()->series().value(0));
    ASSERT_NE(drawn, nullptr);
    EXPECT_LE(std::size_t(drawn->count()), TChartFX::kDrawnPointBudget);
    EXPECT_EQ(drawn->points().back(), QPointF(69999, 69999.5));

    Plot({"Wide"});
    ASSERT_EQ(Chart().SeriesCount(), 40000);
    EXPECT_EQ(Ys(39999), std::vector<double>{-39999});
    EXPECT_EQ(form.SeriesCount, 40000);
    form.ChartFX1->DrawNow();
    // The same split holds for the number of series: all 40000 are stored, 512 are drawn, and the
    // title tells the user so.
    EXPECT_EQ(form.ChartFX1->DrawnSeriesCount(), TChartFX::kMaxDrawnSeries);
    EXPECT_EQ(form.ChartFX1->chart()->series().size(), TChartFX::kMaxDrawnSeries);
    EXPECT_EQ(form.ChartFX1->chart()->title(), "Showing 512 of 40000 series");
    EXPECT_TRUE(rec.messages.empty());
}

// ---- The click

TEST_F(PlotterTest, ClickResetsTheChartAndPlotsTheSelectedWiresInListOrder) {
    Design d;
    d.Add(RealDouble({{1}, {2}}), "Short");
    d.Add(RealDouble({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}), "Three");
    d.RunInto(form, host);
    EXPECT_EQ(Names(), (QStringList{"Three", "Short"})); // newest wire first

    Plot({"Three"});
    ASSERT_EQ(Chart().SeriesCount(), 3);
    // Each wire numbers its series from 0, so a later one writes over those numbers only.
    Plot({"Three", "Short"});
    ASSERT_EQ(Chart().SeriesCount(), 3);
    // \"Three\" first writes series 0 to 2, then \"Short\" replaces series 0. The result has two
    // points, not four, so the old tail 7, 10 must go along with the old values 1, 4.
    EXPECT_EQ(Ys(0), (std::vector<double>{1, 2}));
    EXPECT_EQ(Ys(1), (std::vector<double>{2, 5, 8, 11}));
    EXPECT_EQ(Ys(2), (std::vector<double>{3, 6, 9, 12}));

    // The reset removes every series, whatever was shown before.
    Plot({"Short"});
    ASSERT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(Ys(0), (std::vector<double>{1, 2}));
    // An empty selection still resets the chart, which other tests use to clear it.
    Plot({});
    EXPECT_EQ(Chart().SeriesCount(), 0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, ChartTypeIsSetByEveryClick) {
    // Before any click the chart has the control's own type, so the change seen below comes from
    // the click.
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kLineChart);
    form.show();
    Plot({});
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kXYChart);
    EXPECT_TRUE(form.ChartFX1->isVisible());

    // A chart file may bring another type; the next click sets the plot's own again.
    TempDir dir;
    const std::string file = dir.File("line.chf");
    // The smallest useful chart file: one series with one point, X and Y separated by a tab. Type
    // 1 loads as the line chart, which differs from the type a click sets.
    TempDir::Write(file, "Tarnwright chart 1\nChartType 1\nSeries 1\nPoints 1\n0\t1\nEnd\n");
    ASSERT_TRUE(form.ChartFX1->LoadChartFile(QString::fromStdString(file)));
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kLineChart);
    Plot({});
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kXYChart);
    EXPECT_EQ(Chart().SeriesCount(), 0);
}

TEST_F(PlotterTest, WiresGoneFromTheNetListAreSkipped) {
    Design d;
    d.Add(RealDouble({{1}}), "Kept");
    d.Add(RealDouble({{2}}), "Removed");
    d.Add(RealDouble({{3}}), "Renamed");
    d.RunInto(form, host);
    // The list keeps the three names from the hand-over, so the click meets one name whose wire
    // has left the netlist and one whose wire now bears another name. Both are passed over without
    // a message, unlike a direct PlotWire call with an unknown name, which reports an error.
    d.net.Nets->RemoveWire(d.wires[1]);
    d.wires[2]->SetName("Other");
    Plot({"Kept", "Removed", "Renamed"});
    ASSERT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(Ys(0), std::vector<double>{1});
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, MouseClicksOnTheListAndOnTheBackgroundPlot) {
    Design d;
    d.Add(RealDouble({{4}, {5}}), "W");
    d.RunInto(form, host);
    form.show();
    // Mouse events need a window that is really on screen, and the item's rectangle is only
    // meaningful once the list is laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidgetItem* item = form.NameListBox->item(0);
    // The click goes to the viewport because visualItemRect gives its coordinates there.
    QTest::mouseClick(form.NameListBox->viewport(), Qt::LeftButton, {},
                      form.NameListBox->visualItemRect(item).center());
    EXPECT_TRUE(item->isSelected());
    ASSERT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(Ys(0), (std::vector<double>{4, 5}));

    // A click on a label is not a click on the window.
    Plot({});
    // The chart is empty and \"W\" is selected without plotting, so a series can appear only
    // through one of the two mouse clicks that follow.
    Select({"W"});
    QTest::mouseClick(form.DateLabel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Chart().SeriesCount(), 0);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(676, 415));
    EXPECT_EQ(Chart().SeriesCount(), 1);
    EXPECT_TRUE(rec.messages.empty());
}

// ---- The hand-over

TEST_F(PlotterTest, NamesComeFromTheSimulatorAndRefillingFetchesNothing) {
    Design first;
    first.Add(RealDouble({{1, 2}}), "First");
    std::shared_ptr<Simulator> sim1 = first.RunInto(form, host);
    EXPECT_EQ(form.SourceSimulator, sim1);
    EXPECT_EQ(form.SourceNetList, first.net.Nets);
    EXPECT_EQ(Names(), QStringList{"First"});
    Plot({"First"});
    ASSERT_EQ(Chart().SeriesCount(), 2);

    // The next run's netlist on its own changes no name: the names wait for its simulator.
    Design second;
    second.Add(RealDouble({{7}, {8}, {9}}), "Second");
    // The run is made without RunInto so that the hand-over can be stopped halfway, between the
    // netlist and the simulator.
    RunResult r2 = RunDesign(second.net.Nets);
    ASSERT_TRUE(r2.simulated);
    form.SetNetList(host.plotNetList);
    EXPECT_EQ(Names(), QStringList{"First"});
    // A click meanwhile still fetches from the simulator whose names are shown.
    Plot({"First"});
    // Series 1 exists only for \"First\", which has two columns; \"Second\" has one. Finding 2
    // here therefore proves that the earlier simulator supplied the values.
    EXPECT_EQ(Ys(1), std::vector<double>{2});

    form.SetPlotType(true, true, false, true, false);
    form.SetSimulator(r2.sim);
    EXPECT_EQ(Names(), QStringList{"Second"});
    EXPECT_EQ(form.SourceNetList, second.net.Nets);
    EXPECT_TRUE(form.NameListBox->selectedItems().isEmpty());
    // Refilling the list plotted nothing, and the earlier run's curves and date are gone.
    EXPECT_EQ(Chart().SeriesCount(), 0);
    EXPECT_EQ(form.DateLabel->text(), "date:");

    Plot({"Second"});
    ASSERT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(Ys(0), (std::vector<double>{7, 8, 9}));
    EXPECT_TRUE(rec.messages.empty());

    // A null simulator is accepted: it empties the list, and a click afterwards reports nothing.
    form.SetSimulator(nullptr);
    EXPECT_TRUE(Names().isEmpty());
    Plot({});
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterTest, PlotWireWithANameNoWireBears) {
    Design d;
    d.Add(RealDouble({{1}}), "W");
    d.RunInto(form, host);
    // Called directly because a click would skip a name that no wire bears. The failed lookup is
    // reported and a single 0 is still plotted.
    form.PlotWire("nowhere");
    EXPECT_EQ(rec.messages, std::vector<std::string>{"error: Cannot get wire value.No such wire"});
    ASSERT_EQ(Chart().SeriesCount(), 1); // the 1 x 1 matrix the getter answers with
    EXPECT_EQ(Ys(0), std::vector<double>{0});
}

TEST_F(PlotterTest, FlagsNamingBothOrNoElementTypePlotNothing) {
    Design d;
    d.Add(RealDouble({{1}}), "W");
    d.RunInto(form, host);
    for (const bool both : {true, false}) {
        // The first pass claims double and long together, the second neither. PlotWire is called
        // directly, since a click would replace the flags with those of the wire.
        form.SetPlotType(true, both, both, true, false);
        form.PlotWire("W");
        EXPECT_EQ(Chart().SeriesCount(), 0) << both;
    }
    EXPECT_TRUE(rec.messages.empty());
}

// ---- Drawing

TEST_F(PlotterTest, DrawingFollowsTheDataOnceTheEventLoopRuns) {
    Design d;
    d.Add(RealDouble({{1, -1}, {2, -2}, {3, -3}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    // The click only marks the chart for drawing; the Qt series are rebuilt when events are
    // processed.
    EXPECT_TRUE(form.ChartFX1->IsDrawPending());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.ChartFX1->IsDrawPending());
    const QList<QAbstractSeries*> series = form.ChartFX1->chart()->series();
    ASSERT_EQ(series.size(), 2);
    auto* second = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->points(), (QList<QPointF>{{0, -1}, {1, -2}, {2, -3}}));
    EXPECT_TRUE(second->pointsVisible());
    EXPECT_TRUE(form.ChartFX1->chart()->title().isEmpty());

    Plot({});
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.ChartFX1->chart()->series().isEmpty());
}

// ---- Chart files

class PlotterFileTest : public PlotterTest {
protected:
    // Makes a dialog step that picks the given file and accepts. The path is captured by value
    // because the step runs later, when the dialog opens. Closing with done skips the checks and
    // questions that QFileDialog's own accept would go through.
    static ScriptedDialogRunner::Step Choose(const std::string& file) {
        return [file](QDialog& d) {
            auto* dialog = qobject_cast<QFileDialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            if (dialog) dialog->selectFile(QString::fromStdString(file));
            d.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        };
    }
    TempDir dir;
    // Initialised from dir, so dir has to stay declared before it.
    std::string file = dir.File("plot.chf");
};

TEST_F(PlotterFileTest, SaveAsThenOpenShowsWhatWasSaved) {
    Design d;
    d.Add(RealDouble({{0.1, 1.0 / 3}, {-2.5e-300, 4}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    // A copy, because the chart is cleared before the file is opened. The comparison is with what
    // the chart held rather than with the matrix, since plotting turns tiny values into 0.
    const std::vector<ChartSeries> saved = Chart().AllSeries();

    ScriptedDialogRunner runner;
    // The answer is queued before the menu item is triggered, because the dialog is answered
    // during the trigger.
    runner.Then(Choose(file));
    form.SaveAs1->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].objectName, "SaveDialog");

    // With the chart emptied, the two series seen later can only come from the file.
    Plot({});
    ASSERT_EQ(Chart().SeriesCount(), 0);
    runner.Then(Choose(file));
    form.Open1->trigger();
    EXPECT_EQ(runner.shown.back().objectName, "OpenDialog");
    ASSERT_EQ(Chart().SeriesCount(), 2);
    EXPECT_EQ(form.ChartFX1->ChartType(), ChartData::kXYChart);
    for (std::size_t s = 0; s < 2; ++s) {
        ASSERT_EQ(Chart().AllSeries()[s].Points.size(), saved[s].Points.size());
        for (std::size_t i = 0; i < saved[s].Points.size(); ++i) {
            // Compared exactly, not within a tolerance: the text in the file must carry enough
            // digits to restore values such as 0.1 and 1/3 bit for bit.
            EXPECT_EQ(Chart().AllSeries()[s].Points[i].X, saved[s].Points[i].X);
            EXPECT_EQ(Chart().AllSeries()[s].Points[i].Y, saved[s].Points[i].Y);
        }
    }
    form.ChartFX1->DrawNow();
    EXPECT_EQ(form.ChartFX1->chart()->series().size(), 2);
    EXPECT_TRUE(rec.messages.empty());
}

// A name typed without an extension is saved as a chart file, which Open lists.
TEST_F(PlotterFileTest, ANameWithoutAnExtensionIsSavedAsAChartFile) {
    Design d;
    d.Add(RealDouble({{1, 2}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    ScriptedDialogRunner runner;
    runner.Then(Choose(dir.File("plot")));
    form.SaveAs1->trigger();
    // The extension replaces the bare name rather than adding a second file beside it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("plot")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("plot.chf")));
}

TEST_F(PlotterFileTest, CancelledDialogsDoNothing) {
    Design d;
    d.Add(RealDouble({{1}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    ScriptedDialogRunner runner;
    // One rejection for each dialog, in the order they are triggered below.
    runner.Answer(QDialog::Rejected).Answer(QDialog::Rejected);
    form.SaveAs1->trigger();
    form.Open1->trigger();
    EXPECT_EQ(runner.shown.size(), 2u);
    // The folder must stay completely empty, so a cancelled save may not even leave an empty file.
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(file).parent_path()));
    EXPECT_EQ(Chart().SeriesCount(), 1);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(PlotterFileTest, OpeningABadFileKeepsTheChart) {
    Design d;
    d.Add(RealDouble({{1}, {2}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    TempDir::Write(file, "Tarnwright chart 1\nChartType 8\nSeries 3\nPoints 1\n0\t1\n");
    ScriptedDialogRunner runner;
    runner.Then(Choose(file));
    form.Open1->trigger();
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{"error: Chart file " + file + " is damaged at line 6"});
    ASSERT_EQ(Chart().SeriesCount(), 1);
    EXPECT_EQ(Ys(0), (std::vector<double>{1, 2}));
}

// Names longer than 255 characters are used whole.
TEST_F(PlotterFileTest, LongFileNames) {
    // The relative part alone has 200 + 1 + 204 = 405 characters, while each single name stays
    // below the 255 that common file systems allow. Only the whole path is long.
    const std::string longName =
        dir.File(std::string(200, 'a') + "/" + std::string(200, 'b') + ".chf");
    // The folder has to exist before the save, which is expected to write the file into it.
    std::filesystem::create_directory(std::filesystem::path(longName).parent_path());
    Design d;
    d.Add(RealDouble({{3}}), "W");
    d.RunInto(form, host);
    Plot({"W"});
    ScriptedDialogRunner runner;
    runner.Then(Choose(longName));
    form.SaveAs1->trigger();
    EXPECT_TRUE(std::filesystem::exists(longName));
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
