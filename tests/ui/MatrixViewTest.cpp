/*
 * Checks the matrix viewer: which wire names it lists, when it fetches a value and how it writes
 * the numbers. A test runs a small net, puts matrices of its own into the wires, hands the
 * simulator to the form and then picks a name, which fills the grid. The values must be in place
 * before the pick, since handing over the simulator lists names and fetches nothing. Tests read
 * the result as text through the Names and Grid helpers.
 */
#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"

#include "ui/MatrixView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Constant -> "+" (both inputs) -> Output, run once; the wires' values are then replaced by
// values of every element type.
struct SmallRun {
    // Members are destroyed in reverse order, so the run's result goes before the net it was made
    // from. The wire pointers below come from Connect and are not deleted here.
    NetBuilder net;
    Wire* w1 = nullptr;
    Wire* w2 = nullptr;
    Wire* w3 = nullptr;
    RunResult result;

    // The order of the connections matters: the form lists the newest wire first, so w3 heads the
    // list as "Wire3" and w1 ends it as "Wire1".
    SmallRun() {
        Component* k = net.Place("Constant");
        Component* add = net.Place("+");
        Component* out = net.Place("Output");
        w1 = net.Connect(k, 1, add, 1);
        w2 = net.Connect(k, 1, add, 2);
        w3 = net.Connect(add, 1, out, 1);
        result = RunDesign(net.Nets);
    }

    // The flags tell the form which typed value to read, so they must agree with M; nothing checks
    // this. RealMatrix<std::int32_t>, for instance, goes with true, false, which also sets IsLong.
    // The value is swapped in, and the wire's former matrix dies with the parameter.
    template <typename M> static void Put(Wire* w, M value, bool isReal, bool isDouble) {
        w->IsReal = isReal;
        w->IsDouble = isDouble;
        w->IsLong = !isDouble;
        w->ValueOf<M>().Swap(value);
    }
};

// Fills row by row, so with two columns the third value lands in cell (1, 0). The list must hold
// rows * cols values, as the iterator is not checked against its end.
RealMatrix<double> RealDoubles(int rows, int cols, std::initializer_list<double> values) {
    RealMatrix<double> m(rows, cols);
    auto it = values.begin();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            m.At(r, c) = *it++;
    return m;
}

QStringList Names(const TResultsForm& form) {
    QStringList names;
    for (int i = 0; i < form.NameComboBox->count(); ++i)
        names << form.NameComboBox->itemText(i);
    return names;
}

// Gives one string per row with the cells joined by "|". A grid without rows gives an empty list,
// which the tests use to say that nothing is shown.
QStringList Grid(const TResultsForm& form) {
    QStringList rows;
    for (int r = 0; r < form.Cells->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < form.Cells->columnCount(); ++c)
            cells << form.Cells->Cell(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// Setting the index from code does not emit activated, which Qt keeps for a user's choice, so it
// is emitted by hand. This also lets a test pick the current name again to fetch a new value. A
// failed ASSERT_GE leaves only this helper, not the calling test.
void Choose(TResultsForm& form, const QString& name) {
    const int index = form.NameComboBox->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    form.NameComboBox->setCurrentIndex(index);
    emit form.NameComboBox->activated(index);
}

class ResultsFormTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    TResultsForm form;
};

// Describes the form before a simulator is set; showing the selection must then be harmless.
TEST_F(ResultsFormTest, StartsEmpty) {
    EXPECT_EQ(form.windowTitle(), "Matrix Viewer");
    EXPECT_EQ(form.Cells->rowCount(), 10);
    EXPECT_EQ(form.Cells->columnCount(), 10);
    EXPECT_EQ(form.StringGrid1->horizontalHeader()->defaultSectionSize(), 70);
    EXPECT_EQ(form.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(form.StringGrid1->showGrid());
    EXPECT_FALSE(form.NameComboBox->isEditable());
    EXPECT_EQ(form.NameLabel->text(), "Name");
    EXPECT_EQ(form.DateLabel->text(), "date:");
    EXPECT_EQ(form.Label1->text(), "Width");
    EXPECT_EQ(form.WidthEdit->text(), "0");
    EXPECT_TRUE(form.IsReal && form.IsDouble && !form.IsLong);
    EXPECT_EQ(form.SourceSimulator, nullptr);
    form.ShowSelected(); // nothing to show, nothing happens
    EXPECT_EQ(form.Cells->rowCount(), 10);
}

TEST_F(ResultsFormTest, CellsOfEveryElementType) {
    SmallRun run;
    ASSERT_TRUE(run.result.simulated);
    // Doubles are written with four significant digits, so 3.14159 becomes 3.142 and 123456
    // becomes 1.235E5. The pair 1e-13 and 1e-11 lies on either side of the limit below which a
    // number is shown as 0.
    SmallRun::Put(run.w1, RealDoubles(3, 2, {3.14159, 2.5, 1e-13, 1e-11, 123456, -7}), true, true);
    ComplexMatrix<double> complex(1, 3);
    // The sign of the imaginary part is written before the i and the size after it. In the last
    // cell -1e-13 is shown as 0 but keeps its minus, giving "4 -i 0".
    complex.Re(0, 0) = 1.5, complex.Im(0, 0) = 2;
    complex.Re(0, 1) = 3, complex.Im(0, 1) = -0.25;
    complex.Re(0, 2) = 4, complex.Im(0, 2) = -1e-13;
    SmallRun::Put(run.w2, std::move(complex), false, true);
    RealMatrix<std::int32_t> longs(1, 2);
    // Real integers get more digits than doubles: 123456 is written in full and 123456789 is
    // shortened to 1.2345679E8.
    longs.At(0, 0) = 123456;
    longs.At(0, 1) = 123456789;
    SmallRun::Put(run.w3, std::move(longs), true, false);

    form.SetSimulator(run.result.sim);
    Choose(form, "Wire1");
    EXPECT_EQ(Grid(form), QStringList({"3.142|2.5", "0|1E-11", "1.235E5|-7"}));
    Choose(form, "Wire2");
    EXPECT_FALSE(form.IsReal);
    EXPECT_EQ(Grid(form), QStringList({"1.5 +i 2|3 -i 0.25|4 -i 0"}));
    Choose(form, "Wire3");
    EXPECT_TRUE(form.IsLong);
    EXPECT_EQ(Grid(form), QStringList({"123456|1.2345679E8"}));

    // Complex integers follow the four digits of the doubles, so 12345 becomes 1.235E4. Wire3 is
    // already selected and changes its type here, so the second choice must read both flags and
    // value afresh.
    ComplexMatrix<std::int32_t> complexLongs(2, 1);
    complexLongs.Re(0, 0) = 7, complexLongs.Im(0, 0) = -2;
    complexLongs.Re(1, 0) = 12345, complexLongs.Im(1, 0) = 1;
    SmallRun::Put(run.w3, std::move(complexLongs), false, false);
    Choose(form, "Wire3");
    EXPECT_EQ(Grid(form), QStringList({"7 -i 2", "1.235E4 +i 1"}));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(ResultsFormTest, RefillingTheNamesFetchesNothing) {
    SmallRun first;
    SmallRun::Put(first.w1, RealDoubles(1, 1, {1}), true, true);
    form.SetSimulator(first.result.sim);
    EXPECT_EQ(Names(form), QStringList({"Wire3", "Wire2", "Wire1"}));
    // No name is preselected after a refill, and the grid drops from its initial ten rows to none.
    EXPECT_EQ(form.NameComboBox->currentIndex(), -1);
    EXPECT_EQ(form.NameComboBox->currentText(), "");
    EXPECT_EQ(form.Cells->rowCount(), 0) << "no value fetched by the refill";
    Choose(form, "Wire1");
    EXPECT_EQ(Grid(form), QStringList({"1"}));

    // The next run's names replace the list, and the earlier run's values and date leave the
    // grid: nothing is shown until a choice, so no value is read as this run's by mistake.
    form.show();
    SmallRun second;
    // The new name makes the two runs' lists differ, so a list left over from the first run would
    // be noticed. The form is visible at this point, and even so the new simulator must not
    // trigger a fetch.
    second.w1->SetName("Sum");
    SmallRun::Put(second.w1, RealDoubles(1, 2, {5, 6}), true, true);
    form.SetSimulator(second.result.sim);
    EXPECT_EQ(Names(form), QStringList({"Wire3", "Wire2", "Sum"}));
    EXPECT_EQ(form.NameComboBox->currentIndex(), -1);
    EXPECT_EQ(Grid(form), QStringList());
    EXPECT_EQ(form.DateLabel->text(), "date:");
    Choose(form, "Sum");
    EXPECT_EQ(Grid(form), QStringList({"5|6"}));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(ResultsFormTest, NamesAlwaysMatchTheSimulatorHandedOver) {
    SmallRun first;
    SmallRun::Put(first.w2, RealDoubles(1, 1, {2}), true, true);
    form.SetSimulator(first.result.sim);

    // A netlist of another run (a nested one, say) alone does not change what is listed.
    SmallRun other;
    // "Inner" must not turn up in the list, because this netlist does not belong to the simulator
    // the form holds.
    other.w2->SetName("Inner");
    form.SetNetList(other.net.Nets);
    EXPECT_EQ(Names(form), QStringList({"Wire3", "Wire2", "Wire1"}));
    Choose(form, "Wire2");
    EXPECT_EQ(Grid(form), QStringList({"2"}));
    EXPECT_TRUE(rec.Errors().empty());

    // The netlist of the simulator's own run refreshes the list.
    first.w2->SetName("Renamed");
    form.SetNetList(first.net.Nets);
    // The wire was renamed after the names had been listed, so the new name can appear only if the
    // list was read again.
    EXPECT_EQ(Names(form), QStringList({"Wire3", "Renamed", "Wire1"}));
}

TEST_F(ResultsFormTest, ShowingTheWindowShowsTheFirstWire) {
    SmallRun run;
    // Rounded to four digits, 9999.7 carries over to 10000 and is written as 1E4.
    SmallRun::Put(run.w3, RealDoubles(2, 1, {0.5, 9999.7}), true, true);
    form.SetSimulator(run.result.sim);
    form.show();
    EXPECT_EQ(form.NameComboBox->currentText(), "Wire3");
    EXPECT_EQ(Grid(form), QStringList({"0.5", "1E4"}));
    EXPECT_NE(form.DateLabel->text(), "date:");
    // The edit started at "0"; once the form is shown it gives the real column width.
    EXPECT_EQ(form.WidthEdit->text(), "70");

    // A run without wires: no names, and showing changes nothing in the grid.
    form.hide();
    NetBuilder empty;
    // A component with no connection gives a run that has no wires to list.
    empty.Place("Constant");
    RunResult none = RunDesign(empty.Nets);
    form.SetSimulator(none.sim);
    EXPECT_EQ(Grid(form), QStringList());
    form.show();
    EXPECT_EQ(form.NameComboBox->count(), 0);
    EXPECT_EQ(Grid(form), QStringList());
}

TEST_F(ResultsFormTest, TypeFlagsChooseTheGetter) {
    SmallRun run;
    SmallRun::Put(run.w1, RealDoubles(1, 1, {4}), true, true);
    form.SetSimulator(run.result.sim);
    // Double and long exclude each other, so this combination selects no getter and the grid is
    // left without rows.
    form.SetType(true, true, true); // no such type: nothing is shown
    form.ShowValue("Wire1");
    EXPECT_EQ(form.Cells->rowCount(), 0);
    form.SetType(true, true, false);
    // An unknown name is reported once, and the grid then holds a single 0 instead of an earlier
    // value.
    form.ShowValue("NoSuchWire");
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>({"error: Cannot get wire value.No such wire"}));
    EXPECT_EQ(Grid(form), QStringList({"0"}));
}

TEST_F(ResultsFormTest, WidthEdit) {
    form.WidthEdit->setText("120");
    QHeaderView* columns = form.StringGrid1->horizontalHeader();
    EXPECT_EQ(columns->defaultSectionSize(), 120);
    // Checks the columns one by one as well, since the default size alone would not show that
    // existing columns were resized.
    for (int c = 0; c < columns->count(); ++c)
        EXPECT_EQ(columns->sectionSize(c), 120);
    // Zero and negative widths are ignored without a message, so the last good width of 120 stays.
    form.WidthEdit->setText("0");
    EXPECT_EQ(columns->defaultSectionSize(), 120);
    form.WidthEdit->setText("-5");
    EXPECT_EQ(columns->defaultSectionSize(), 120);
    // Cleared to type another width: no box, no change.
    for (const char* empty : {"", "  "}) {
        form.WidthEdit->setText(empty);
        EXPECT_EQ(columns->defaultSectionSize(), 120);
    }
    EXPECT_TRUE(rec.messages.empty());
    form.WidthEdit->setText("wide");
    EXPECT_EQ(rec.messages,
              std::vector<std::string>({"conversion: 'wide' is not a valid whole number"}));
    EXPECT_EQ(columns->defaultSectionSize(), 120);

    // The arrows move the text in steps of five, so 0 becomes 5. From 198 a step would reach 203
    // and is held at 200, where a further step changes nothing.
    form.WidthEdit->setText("0");
    form.UpDown1->Step(+1);
    EXPECT_EQ(form.WidthEdit->text(), "5");
    form.WidthEdit->setText("198");
    form.UpDown1->Step(+1);
    EXPECT_EQ(form.WidthEdit->text(), "200");
    form.UpDown1->Step(+1);
    EXPECT_EQ(form.WidthEdit->text(), "200");
    EXPECT_EQ(columns->defaultSectionSize(), 200);
}

} // namespace
} // namespace tnw::test
