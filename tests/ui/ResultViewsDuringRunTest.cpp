// What a run hands the result table and the plot window while it goes on (a loop's body at
// every turn) is drawn later, at the next turn of the event loop or at the end of the Run
// command, and must leave both windows exactly as drawing each hand-over at once would.

#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"

#include "core/Report.h"
#include "ui/ChartFX.h"
#include "ui/MatrixView.h"
#include "ui/Plotter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tnw::test {
namespace {

// Two constants into "+" into an Output, run once: three wires, the newest, Wire3, first.
struct RunOfASum {
    NetBuilder net;
    Wire* sum = nullptr;
    RunResult result;

    explicit RunOfASum(const std::string& sumName = "Wire3") {
        Component* k = net.Place("Constant");
        Component* add = net.Place("+");
        net.Connect(k, 1, add, 1);
        net.Connect(k, 1, add, 2);
        sum = net.Connect(add, 1, net.Place("Output"), 1, sumName);
        result = RunDesign(net.Nets);
    }
    // The next turn's value on the first wire, in place.
    void Next(double v) {
        RealMatrix<double>& value = sum->ValueOf<RealMatrix<double>>();
        for (std::uint32_t r = 0; r < value.GetRows(); ++r)
            for (std::uint32_t c = 0; c < value.GetColumns(); ++c)
                value.At(r, c) = v + r + c;
    }
};

// Everything either window shows that a hand-over can change.
struct Shown {
    std::string title;
    bool visible = false;
    QStringList names;
    int index = -1;
    QStringList grid;
    bool dated = false;
    QString width;
    std::vector<bool> flags;
    QList<int> selected;
    std::vector<std::vector<double>> series;
    std::int64_t seriesCount = 0;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
    *out << s.title << (s.visible ? " shown" : " hidden") << " names "
         << s.names.join(',').toStdString() << " index " << s.index << " grid "
         << s.grid.join(';').toStdString() << (s.dated ? " dated" : " undated") << " width "
         << s.width.toStdString() << " series " << s.series.size() << " of " << s.seriesCount
         << " selected " << s.selected.size() << " flags";
    for (const bool flag : s.flags)
        *out << flag;
}

Shown Of(const TResultsForm& f) {
    Shown s;
    s.title = f.windowTitle().toStdString();
    s.visible = f.isVisible();
    for (int i = 0; i < f.NameComboBox->count(); ++i)
        s.names << f.NameComboBox->itemText(i);
    s.index = f.NameComboBox->currentIndex();
    for (int r = 0; r < f.Cells->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < f.Cells->columnCount(); ++c)
            cells << f.Cells->Cell(r, c);
        s.grid << cells.join('|');
    }
    s.dated = f.DateLabel->text() != "date:";
    s.width = f.WidthEdit->text();
    s.flags = {f.IsReal, f.IsDouble, f.IsLong};
    return s;
}

Shown Of(const TPlotForm1& f) {
    Shown s;
    s.title = f.windowTitle().toStdString();
    s.visible = f.isVisible();
    for (int i = 0; i < f.NameListBox->count(); ++i) {
        s.names << f.NameListBox->item(i)->text();
        if (f.NameListBox->item(i)->isSelected()) s.selected << i;
    }
    s.dated = f.DateLabel->text() != "date:";
    const ChartData& chart = f.ChartFX1->Data();
    for (std::int64_t i = 0; i < chart.SeriesCount(); ++i) {
        std::vector<double> ys;
        for (const ChartPoint& p : chart.Series(i).Points)
            ys.push_back(p.Y);
        s.series.push_back(ys);
    }
    s.seriesCount = f.SeriesCount;
    s.flags = {f.IsReal, f.IsDouble, f.IsLong, f.ByColumns, f.ByRows};
    return s;
}

// The two windows as a run meets them, and what a run does to them.
struct Views {
    TResultsForm results;
    TPlotForm1 plot;
    bool held = false;

    ~Views() {
        results.hide();
        plot.hide();
    }
    void Hand(const std::shared_ptr<Simulator>& sim) {
        results.SetSimulator(sim);
        plot.SetSimulator(sim);
    }
    // The end of a pass of the netlist.
    void PassEnded(const std::shared_ptr<NetList>& nets) {
        results.SetNetList(nets);
        results.SetType(true, true, false);
        plot.SetNetList(nets);
        plot.SetPlotType(true, true, false, true, false);
    }
    void Show(bool visible) {
        results.ShowRun(visible, "Subdesign simulation Tables");
        plot.ShowRun(visible, "Subdesign simulation Plots");
    }
    // A turn of the event loop: only what is held is drawn then.
    void Turn() {
        if (!held) return;
        results.DrawDue();
        plot.DrawDue();
    }
};

TEST(ResultViewsDuringRun, AreLeftAsEachHandOverDrawnAtOnceWouldLeaveThem) {
    RecordingReporter rec;
    RunOfASum a;
    RunOfASum b("Total");
    ASSERT_TRUE(a.result.simulated && b.result.simulated);
    using Step = std::function<void(Views&)>;
    const Step handA = [&](Views& v) { v.Hand(a.result.sim); };
    const Step handB = [&](Views& v) { v.Hand(b.result.sim); };
    const Step handNone = [](Views& v) { v.Hand(nullptr); };
    const Step passA = [&](Views& v) { v.PassEnded(a.net.Nets); };
    const Step passB = [&](Views& v) { v.PassEnded(b.net.Nets); };
    const Step show = [](Views& v) { v.Show(true); };
    const Step hide = [](Views& v) { v.Show(false); };
    const Step turn = [](Views& v) { v.Turn(); };
    const Step nextA = [&](Views&) { a.Next(7); };
    const Step nextB = [&](Views&) { b.Next(-3); };
    const struct {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"shown, then the wire changes", {handA, show, nextA}},
        {"shown, then a pass of the same netlist", {handA, show, passA}},
        {"shown, then a pass of another netlist", {handA, show, passB}},
        {"shown, then hidden", {handA, show, hide}},
        {"hidden, then shown", {handA, hide, show}},
        {"two body runs", {handA, show, passA, nextA, handA, show, nextA}},
        {"two bodies", {handA, show, handB, show, nextB}},
        {"shown at a later turn", {handA, turn, show, nextA}},
        {"shown twice", {handA, show, turn, nextA, show, nextA}},
        {"passes after Subdesign Results went off", {handA, show, turn, passA, passA, nextA}},
        {"a run that lets go of the views", {handA, show, handNone}},
        {"the run after", {handA, show, nextA, handB, passB, show}},
    };
    for (const auto& c : cases) {
        a.Next(1);
        b.Next(2);
        Views now;
        for (const Step& step : c.steps)
            step(now);
        const Shown results = Of(now.results);
        const Shown plot = Of(now.plot);

        a.Next(1);
        b.Next(2);
        Views later;
        later.held = true;
        {
            RunScope run;
            for (const Step& step : c.steps)
                step(later);
        }
        later.results.DrawDue();
        later.plot.DrawDue();
        EXPECT_EQ(Of(later.results), results) << c.what;
        EXPECT_EQ(Of(later.plot), plot) << c.what;
    }
    EXPECT_TRUE(rec.Errors().empty());
}

// Within a run the windows take a hand-over without drawing it; the next turn of the event
// loop draws it once.
TEST(ResultViewsDuringRun, AreDrawnAtTheNextTurnOfTheEventLoop) {
    RecordingReporter rec;
    RunOfASum a;
    Views views;
    int resets = 0;
    QObject::connect(views.results.Cells, &QAbstractItemModel::modelReset, [&] { ++resets; });
    {
        RunScope run;
        for (int turn = 0; turn < 50; ++turn) {
            views.Hand(a.result.sim);
            views.Show(true);
            views.PassEnded(a.net.Nets);
            views.Show(true);
        }
        EXPECT_EQ(resets, 0);
        EXPECT_FALSE(views.results.isVisible());
        QCoreApplication::processEvents();
        EXPECT_TRUE(views.results.isVisible());
        EXPECT_EQ(views.results.windowTitle(), "Subdesign simulation Tables");
        EXPECT_EQ(views.results.NameComboBox->currentText(), "Wire3");
        EXPECT_LE(resets, 2) << "the names once, the value once";
    }
    EXPECT_TRUE(rec.Errors().empty());
}

} // namespace
} // namespace tnw::test
