#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "components/basic/Constant.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "support/TempDir.h"
#include "ui/ChartFX.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/Plotter.h"
#include "ui/ScreenCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QTextEdit>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <string>

namespace tnw::test {
namespace {

QStringList LogLines() {
    return MessageForm->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts);
}

QStringList GridRow(int row) {
    QStringList cells;
    for (int c = 0; c < ResultsForm->Cells->columnCount(); ++c)
        cells << ResultsForm->Cells->Cell(row, c);
    return cells;
}

// Two constants into "+" into an Output, placed and wired with the mouse.
class RunTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        k1 = Drop("Constant", QPoint(40, 80));
        k2 = Drop("Constant", QPoint(240, 80));
        add = Drop("+", QPoint(140, 190));
        out = Drop("Output", QPoint(140, 300));
        ASSERT_TRUE(k1 && k2 && add && out);
        ASSERT_NE(WireByClicks(k1, 0, add, 0), nullptr);
        ASSERT_NE(WireByClicks(k2, 0, add, 1), nullptr);
        ASSERT_NE(WireByClicks(add, 0, out, 0), nullptr);
    }

    Component* k1 = nullptr;
    Component* k2 = nullptr;
    Component* add = nullptr;
    Component* out = nullptr;
};

TEST_F(RunTest, ARunLogsItsStepsAndShowsTheResultTable) {
    ASSERT_FALSE(MainForm->ResultsButton->isEnabled());
    MainForm->WireSpeedButton->click();
    MainForm->RunSpeedButton->click();

    EXPECT_EQ(LogLines(), QStringList({"*******Simulation started**********",
                                       "**Pre-simulation pass complete**", "3 Wires in design:",
                                       "4 Instances in design", "Simulation complete"}));
    // The initial View items: only the result table shows.
    EXPECT_FALSE(MessageForm->isVisible());
    EXPECT_EQ(MessageForm->size(), QSize(450, 150));
    EXPECT_FALSE(NetListTextViewForm->isVisible());
    ASSERT_TRUE(ResultsForm->isVisible());
    EXPECT_EQ(ResultsForm->windowTitle(), "Simulation Tables - NONAME1");
    EXPECT_TRUE(MainForm->ResultsButton->isEnabled());
    EXPECT_TRUE(MainForm->PlotButton->isEnabled());
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor) << "the arrow again, though wire mode stays on";
    EXPECT_TRUE(MainForm->Modes.Wire());

    // The result table shows the first wire of the run, the newest: "+" into the Output.
    ASSERT_NE(MainForm->GetSimulator(), nullptr);
    EXPECT_EQ(ResultsForm->SourceSimulator, MainForm->GetSimulator());
    QStringList names;
    for (int i = 0; i < ResultsForm->NameComboBox->count(); ++i)
        names << ResultsForm->NameComboBox->itemText(i);
    EXPECT_EQ(names, QStringList({"Wire3", "Wire2", "Wire1"}));
    EXPECT_EQ(ResultsForm->NameComboBox->currentText(), "Wire3");
    ASSERT_EQ(ResultsForm->Cells->rowCount(), 2);
    EXPECT_EQ(GridRow(0), QStringList({"2", "2"}));
    EXPECT_EQ(GridRow(1), QStringList({"2", "2"}));

    // The netlist listing is written whether its view shows or not: the instances in the order
    // they were placed, the wires newest first.
    EXPECT_EQ(NetListTextViewForm->RichEdit1->toPlainText().split('\n'),
              QStringList({"Net List instances:", "Instance  Constant Named  X1 Numbered  1",
                           "Instance  Constant Named  X2 Numbered  2",
                           "Instance  Adder Named  X3 Numbered  3",
                           "Instance  Output Named  X4 Numbered  4", "Wire  Wire3 From  X3 To  X4",
                           "Wire  Wire2 From  X2 To  X3", "Wire  Wire1 From  X1 To  X3"}));
}

// Notes the cursor as each run-log line is reported, then passes the line on.
class CursorAtEachLine : public Reporter {
public:
    CursorAtEachLine() : next_(SetReporter(this)) {}
    ~CursorAtEachLine() override { SetReporter(next_); }
    ErrorAnswer Error(const std::string& text) override { return next_->Error(text); }
    bool Warning(const std::string& title, const std::string& text) override {
        return next_->Warning(title, text);
    }
    void LogLine(const std::string& line) override {
        lines << QString::fromStdString(line);
        cursors.push_back(ScreenCursor());
        next_->LogLine(line);
    }
    void ConversionFailure(const std::string& text) override { next_->ConversionFailure(text); }
    void LogBurstEnded() override { next_->LogBurstEnded(); }

    QStringList lines;
    std::vector<Qt::CursorShape> cursors;

private:
    Reporter* next_;
};

TEST_F(RunTest, TheHourglassShowsWhileTheRunSolves) {
    MainForm->MessageItem->trigger();
    CursorAtEachLine seen;
    MainForm->RunSpeedButton->click();
    const QStringList& lines = seen.lines;
    const std::vector<Qt::CursorShape>& cursors = seen.cursors;
    EXPECT_EQ(LogLines().mid(LogLines().size() - lines.size()), lines)
        << "every line reached the log";
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.front(), "*******Simulation started**********");
    EXPECT_EQ(lines.back(), "Simulation complete");
    // From the end of the pre-simulation pass to the last line.
    const int solving = lines.indexOf("**Pre-simulation pass complete**");
    ASSERT_GT(solving, 0);
    for (int i = solving; i < lines.size(); ++i)
        EXPECT_EQ(cursors[i], Qt::WaitCursor) << lines[i].toStdString();
    EXPECT_EQ(ScreenCursor(), Qt::ArrowCursor) << "the arrow once the run is over";
}

// A loop's body runs log their lines and list their netlist at every turn, all of it reaching
// the windows once per turn of the event loop: after the run the log holds every line in order,
// as the headless driver prints them, and the netlist view lists the body.
TEST_F(SheetWindowTest, ALoopLogsEveryLineInOrderAndTheViewListsItsBody) {
    ScriptedDialogRunner dialogs;
    dialogs.ChooseFile(TNW_TEST_DATA "/loops/for_accumulate.tnw");
    MainForm->FileOpenItem->trigger();
    TMDIChild* outer = nullptr;
    TMDIChild* body = nullptr;
    for (TMDIChild* open : MainForm->SheetList()) {
        if (open->UsedAsSubcomponent)
            body = open;
        else if (open->Model().InstanceCount > 0)
            outer = open;
    }
    ASSERT_TRUE(outer && body);
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(outer));
    MainForm->MessageItem->setChecked(true);
    MainForm->NetListItem->setChecked(true);
    MainForm->CurrentSheetItem->trigger();

    QStringList expected;
    std::ifstream printed(TNW_TEST_DATA "/expected/loops/for_accumulate.out");
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("log: ", 0) == 0) expected << QString::fromStdString(line.substr(5));
    expected = expected.mid(expected.lastIndexOf("*******Simulation started**********"));
    ASSERT_GT(expected.size(), 20);
    const QStringList log = LogLines();
    EXPECT_EQ(log.mid(log.lastIndexOf("*******Simulation started**********")), expected);

    QStringList listing;
    for (const std::string& line : NetListListing(*body->Model().Nets))
        listing << QString::fromStdString(line);
    EXPECT_EQ(NetListTextViewForm->RichEdit1->toPlainText(), listing.join('\n'));
}

QStringList PlotNames() {
    QStringList names;
    for (int i = 0; i < PlotForm1->NameListBox->count(); ++i)
        names << PlotForm1->NameListBox->item(i)->text();
    return names;
}

TEST_F(RunTest, ARunHandsThePlotWindowItsSimulator) {
    // Plot unchecked: the window takes the run but stays hidden, and plots nothing yet.
    MainForm->CurrentSheetItem->trigger();
    const std::shared_ptr<Simulator> first = MainForm->GetSimulator();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PlotForm1->SourceSimulator, first);
    EXPECT_EQ(PlotForm1->SourceNetList, Model().Nets);
    EXPECT_EQ(PlotNames(), QStringList({"Wire3", "Wire2", "Wire1"}));
    EXPECT_FALSE(PlotForm1->isVisible());
    EXPECT_EQ(PlotForm1->windowTitle(), "Plot");
    EXPECT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 0);

    // The Plotter button shows it.
    MainForm->PlotButton->click();
    EXPECT_TRUE(PlotForm1->isVisible());
    PlotForm1->hide();

    // Plot checked: the next run's simulator, the caption, shown.
    MainForm->PlotItem->trigger();
    MainForm->RunSpeedButton->click();
    ASSERT_NE(MainForm->GetSimulator(), first);
    EXPECT_EQ(PlotForm1->SourceSimulator, MainForm->GetSimulator());
    EXPECT_TRUE(PlotForm1->isVisible());
    EXPECT_EQ(PlotForm1->windowTitle(), "Simulation Plots - NONAME1");

    // A click on a name plots that wire's value of the run: one series per column.
    QListWidget* list = PlotForm1->NameListBox;
    const QRect wire3 = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, wire3.center());
    const ChartData& chart = PlotForm1->ChartFX1->Data();
    ASSERT_EQ(chart.SeriesCount(), 2);
    for (std::int64_t s = 0; s < 2; ++s) {
        std::vector<double> ys;
        for (const ChartPoint& p : chart.Series(s).Points)
            ys.push_back(p.Y);
        EXPECT_EQ(ys, (std::vector<double>{2, 2})) << s;
    }

    // Unchecked again: the next run hides it.
    MainForm->PlotItem->trigger();
    MainForm->CurrentSheetItem->trigger();
    EXPECT_FALSE(PlotForm1->isVisible());
}

TEST_F(RunTest, ViewItemsChooseTheWindowsOfTheNextRun) {
    MainForm->MessageItem->trigger();
    MainForm->NetListItem->trigger();
    MainForm->ResultsItem->trigger();
    MainForm->CurrentSheetItem->trigger();
    EXPECT_TRUE(MessageForm->isVisible());
    EXPECT_TRUE(NetListTextViewForm->isVisible());
    EXPECT_FALSE(ResultsForm->isVisible());
    // With the run log shown, each evaluated output pin has its line.
    const QStringList first = LogLines();
    EXPECT_EQ(first.front(), "*******Simulation started**********");
    EXPECT_EQ(first.back(), "Simulation complete");
    EXPECT_TRUE(first.contains("Solving: Instance 3 Model: +"));

    // A second run appends its own group.
    MainForm->ResultsItem->trigger();
    MainForm->CurrentSheetItem->trigger();
    const QStringList both = LogLines();
    EXPECT_EQ(both.mid(0, first.size()), first);
    EXPECT_EQ(both.mid(first.size()), first);
    EXPECT_TRUE(ResultsForm->isVisible());
}

// The windows a run fills belong to the main window, so a click on it never buries them; a run
// brings each forward, also out of being minimised, and one left open shows no number of the
// run before.
TEST_F(RunTest, TheViewsAreToolWindowsOfTheMainWindowAndARunBringsThemForward) {
    const QList<QWidget*> views = {ResultsForm, MessageForm, NetListTextViewForm, PlotForm1};
    for (QWidget* view : views) {
        EXPECT_EQ(view->parentWidget(), MainForm) << view->objectName().toStdString();
        EXPECT_TRUE(view->isWindow());
        EXPECT_EQ(view->windowType(), Qt::Tool);
    }
    for (QAction* item : {MainForm->MessageItem, MainForm->NetListItem, MainForm->PlotItem})
        item->trigger();
    MainForm->RunSpeedButton->click();
    for (QWidget* view : views) {
        ASSERT_TRUE(view->isVisible()) << view->objectName().toStdString();
        ASSERT_NE(view->windowHandle(), nullptr);
        EXPECT_EQ(view->windowHandle()->transientParent(), MainForm->windowHandle());
    }
    EXPECT_EQ(ResultsForm->Cells->rowCount(), 2);
    QListWidget* list = PlotForm1->NameListBox;
    list->item(0)->setSelected(true);
    PlotForm1->NameListBoxClick();
    EXPECT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 2);
    PlotForm1->DateLabel->setText("yesterday");

    for (QWidget* view : views)
        view->showMinimized();
    MainForm->RunSpeedButton->click();
    for (QWidget* view : views) {
        EXPECT_TRUE(view->isVisible()) << view->objectName().toStdString();
        EXPECT_FALSE(view->isMinimized()) << view->objectName().toStdString();
    }
    EXPECT_EQ(ResultsForm->NameComboBox->count(), 3);
}

// Every run, not only the first, comes up with its first wire and its date in both views, also
// when they were left open.
TEST_F(RunTest, EachRunsViewsShowItsFirstWireWithTheDate) {
    MainForm->PlotItem->trigger();
    for (int run = 0; run < 3; ++run) {
        if (run > 0) {
            // The user has looked at another wire meanwhile; the dates are old.
            ResultsForm->NameComboBox->setCurrentIndex(2);
            ResultsForm->ShowSelected();
            ResultsForm->DateLabel->setText("yesterday");
            PlotForm1->DateLabel->setText("yesterday");
        }
        if (run == 2) {
            ResultsForm->hide();
            PlotForm1->hide();
        }
        MainForm->RunSpeedButton->click();
        ASSERT_TRUE(ResultsForm->isVisible()) << run;
        ASSERT_TRUE(PlotForm1->isVisible()) << run;
        EXPECT_EQ(ResultsForm->NameComboBox->currentText(), "Wire3") << run;
        ASSERT_EQ(ResultsForm->Cells->rowCount(), 2) << run;
        EXPECT_EQ(GridRow(0), QStringList({"2", "2"})) << run;
        const QList<QListWidgetItem*> picked = PlotForm1->NameListBox->selectedItems();
        ASSERT_EQ(picked.size(), 1) << run;
        EXPECT_EQ(picked[0]->text(), "Wire3") << run;
        EXPECT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 2) << run;
        for (const QLabel* date : {ResultsForm->DateLabel, PlotForm1->DateLabel}) {
            EXPECT_NE(date->text(), "date:") << run;
            EXPECT_NE(date->text(), "yesterday") << run;
        }
    }
}

// A run that fails after one that completed leaves no value of the earlier run in view.
TEST_F(RunTest, AFailedRunClearsTheViewsOfTheRunBefore) {
    MainForm->PlotItem->trigger();
    MainForm->RunSpeedButton->click();
    ASSERT_EQ(ResultsForm->NameComboBox->count(), 3);
    ASSERT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 2);

    ScriptedDialogRunner dialogs;
    Model().Nets->Wires.Get(1)->Selected = true; // Wire2: the adder loses an input
    MainForm->CutItem->trigger();
    dialogs.Answer(QDialog::Accepted);
    MainForm->RunSpeedButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Simulation cannot converge");
    EXPECT_EQ(ResultsForm->SourceSimulator, nullptr);
    EXPECT_EQ(ResultsForm->NameComboBox->count(), 0);
    EXPECT_EQ(ResultsForm->Cells->rowCount(), 0);
    EXPECT_EQ(ResultsForm->DateLabel->text(), "date:");
    EXPECT_EQ(PlotForm1->SourceSimulator, nullptr);
    EXPECT_EQ(PlotForm1->NameListBox->count(), 0);
    EXPECT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 0);
    EXPECT_EQ(PlotForm1->DateLabel->text(), "date:");
}

TEST_F(RunTest, AFailedRunLeavesTheViewsAlone) {
    ScriptedDialogRunner dialogs;
    // The adder loses an input: the run cannot complete.
    Model().Nets->Wires.Get(1)->Selected = true; // Wire2
    MainForm->CutItem->trigger();
    dialogs.Answer(QDialog::Accepted);
    MainForm->CurrentSheetItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Simulation cannot converge");
    const QStringList lines = LogLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "*******Simulation started**********");
    EXPECT_EQ(lines.back(), "Simulation pass failed");
    EXPECT_FALSE(MainForm->ResultsButton->isEnabled());
    EXPECT_FALSE(ResultsForm->isVisible());
    EXPECT_EQ(ResultsForm->SourceSimulator, nullptr);
    EXPECT_EQ(PlotForm1->SourceSimulator, nullptr);
    EXPECT_FALSE(PlotForm1->isVisible());
    EXPECT_EQ(lines, QStringList({"*******Simulation started**********",
                                  "**Pre-simulation pass complete**", "2 Wires in design:",
                                  "4 Instances in design", "Simulation pass failed"}));
}

// The views name the design whose run they show, so a run of one sheet is never taken for
// another's: its file's name, or the caption of a sheet never saved.
TEST_F(RunTest, TheViewsNameTheDesignOfTheRunTheyShow) {
    MainForm->PlotItem->trigger();
    TempDir dir;
    ScriptedDialogRunner dialogs;
    dialogs.ChooseFile(QString::fromStdString(dir.File("adder.tnw")));
    MainForm->FileSaveAsItem->trigger();
    ASSERT_TRUE(std::filesystem::exists(dir.File("adder.tnw")));
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(ResultsForm->windowTitle(), "Simulation Tables - adder.tnw");
    EXPECT_EQ(PlotForm1->windowTitle(), "Simulation Plots - adder.tnw");

    // Another sheet in front, never run: the views still show the adder's run and say so.
    TMDIChild* adder = sheet;
    MainForm->FileNewItem->trigger();
    sheet = MainForm->ActiveSheet();
    ASSERT_NE(sheet, adder);
    Component* k = Drop("Constant", QPoint(40, 40));
    Component* shown = Drop("Output", QPoint(40, 160));
    ASSERT_NE(WireByClicks(k, 0, shown, 0), nullptr);
    EXPECT_EQ(ResultsForm->windowTitle(), "Simulation Tables - adder.tnw");
    EXPECT_EQ(PlotForm1->windowTitle(), "Simulation Plots - adder.tnw");
    EXPECT_EQ(ResultsForm->NameComboBox->count(), 3);

    MainForm->RunSpeedButton->click();
    EXPECT_EQ(ResultsForm->windowTitle(), "Simulation Tables - " + sheet->windowTitle());
    EXPECT_EQ(PlotForm1->windowTitle(), "Simulation Plots - " + sheet->windowTitle());
    EXPECT_EQ(sheet->windowTitle(), "NONAME2");

    // A run that fails leaves the views holding no run, and they name none.
    Model().Nets->Wires.Get(0)->Selected = true;
    MainForm->CutItem->trigger();
    dialogs.Answer(QDialog::Accepted);
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(ResultsForm->SourceSimulator, nullptr);
    EXPECT_EQ(ResultsForm->windowTitle(), "Matrix Viewer");
    EXPECT_EQ(PlotForm1->windowTitle(), "Plot");
}

// A run that went on past errors answered Continue says so beside its date in both views; the
// next run without errors does not.
TEST_F(RunTest, TheDateLabelsNameTheErrorsTheRunWentOnPast) {
    MainForm->PlotItem->trigger();
    // Sizes that do not add: 2 x 2 and 1 x 2.
    auto* second = dynamic_cast<ConstantComp*>(k2);
    ASSERT_NE(second, nullptr);
    second->ValueRows = 1;
    second->FillOnes();
    ScriptedDialogRunner dialogs;
    dialogs.Click("OKBtn").Click("OKBtn");
    MainForm->RunSpeedButton->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Add Real Matrix sizes do not match");
    const QStringList lines = LogLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.mid(lines.size() - 2),
              QStringList(
                  {"Continued after 2 errors; results may not be valid.", "Simulation complete"}));
    for (const QLabel* date : {ResultsForm->DateLabel, PlotForm1->DateLabel}) {
        EXPECT_TRUE(date->text().endsWith("  (Continued after 2 errors)"))
            << date->text().toStdString();
        EXPECT_GT(date->text().size(), QString("  (Continued after 2 errors)").size());
    }

    second->ValueRows = 2;
    second->FillOnes();
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(LogLines().back(), "Simulation complete");
    EXPECT_EQ(LogLines()[LogLines().size() - 2], "4 Instances in design");
    for (const QLabel* date : {ResultsForm->DateLabel, PlotForm1->DateLabel})
        EXPECT_FALSE(date->text().contains("Continued")) << date->text().toStdString();
}

} // namespace
} // namespace tnw::test
