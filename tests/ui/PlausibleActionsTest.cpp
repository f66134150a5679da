// Sequences of ordinary user actions that touch what an earlier action changed or removed:
// views of a closed sheet, runs after Replace and Cut, names pasted into the wire name dialog,
// broken designs opened, run, saved and closed, every palette entry dropped. None may crash,
// hang or write a design that does not read back.

#include "ResultCells.h"
#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "support/TempDir.h"
#include "support/WireValues.h"
#include "ui/AnalogPallete.h"
#include "ui/ChartFX.h"
#include "ui/DSPPallete.h"
#include "ui/DialogRunner.h"
#include "ui/DigitalPallete.h"
#include "ui/MatrixView.h"
#include "ui/Pallete.h"
#include "ui/Plotter.h"
#include "ui/WireNameDlg.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <filesystem>

namespace tnw::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Answers whatever comes: a file dialog with the file given for it (Cancel without one),
// every other dialog with its OK, or else Cancel, button. For runs of unknown messages.
class AnswerEverything : public DialogRunner {
public:
    explicit AnswerEverything(bool ok) : ok_(ok) { previous_ = SetDialogRunner(this); }
    ~AnswerEverything() override { SetDialogRunner(previous_); }

    int Run(QDialog& d) override {
        shown << d.objectName();
        d.setResult(QDialog::Rejected);
        d.show();
        if (auto* files = qobject_cast<QFileDialog*>(&d)) {
            if (file.isEmpty()) {
                d.done(QDialog::Rejected);
            } else {
                files->selectFile(file);
                d.done(QDialog::Accepted);
                file.clear();
            }
        } else if (auto* button = d.findChild<QAbstractButton*>(ok_ ? "OKBtn" : "CancelBtn")) {
            button->click();
        } else {
            d.done(ok_ ? QDialog::Accepted : QDialog::Rejected);
        }
        d.hide();
        return d.result();
    }

    QString file; // for the next file dialog
    QStringList shown;

private:
    bool ok_;
    DialogRunner* previous_ = nullptr;
};

// The result table's cells after the user picks the name.
QStringList Pick(const QString& name) {
    return tnw::test::PickResultCells(name);
}

// Every name of the result table and of the plot window picked in turn.
void PickEveryName() {
    for (int i = 0; i < ResultsForm->NameComboBox->count(); ++i)
        Pick(ResultsForm->NameComboBox->itemText(i));
    QListWidget* list = PlotForm1->NameListBox;
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentRow(i);
        emit list->itemClicked(list->item(i));
    }
}

class PlausibleActionsTest : public SheetWindowTest {
protected:
    void SetUp() override {
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(Q(dir.Path()));
        SheetWindowTest::SetUp();
    }
    void TearDown() override {
        SheetWindowTest::TearDown();
        QDir::setCurrent(previousDir_);
    }

    // Two constants into "+" into an Output, wired with the mouse.
    void DrawSum() {
        k1 = Drop("Constant", QPoint(40, 80));
        k2 = Drop("Constant", QPoint(240, 80));
        add = Drop("+", QPoint(140, 190));
        out = Drop("Output", QPoint(140, 300));
        ASSERT_TRUE(k1 && k2 && add && out);
        ASSERT_NE(WireByClicks(k1, 0, add, 0), nullptr);
        ASSERT_NE(WireByClicks(k2, 0, add, 1), nullptr);
        ASSERT_NE(WireByClicks(add, 0, out, 0), nullptr);
    }

    void SelectPaletteEntry(const QString& text) {
        QTreeWidget* tree = PalleteForm->ComponentTreeView;
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        tree->setCurrentItem(found.front());
    }

    // Save As under the name, File Close, File Open of it; the sheet opened.
    void SaveCloseOpen(const std::string& name) {
        AnswerEverything answers(true);
        answers.file = Q(dir.File(name));
        MainForm->FileSaveAsItem->trigger();
        ASSERT_FALSE(sheet->IsModified()) << answers.shown.join(", ").toStdString();
        MainForm->FileCloseItem->trigger();
        ASSERT_TRUE(MainForm->SheetList().isEmpty());
        answers.file = Q(dir.File(name));
        MainForm->FileOpenItem->trigger();
        EXPECT_EQ(answers.shown, QStringList({"SaveDialog", "OpenDialog"}));
        sheet = MainForm->ActiveSheet();
        ASSERT_NE(sheet, nullptr);
    }

    TempDir dir;
    Component* k1 = nullptr;
    Component* k2 = nullptr;
    Component* add = nullptr;
    Component* out = nullptr;

private:
    QString previousDir_;
};

TEST_F(PlausibleActionsTest, TheResultViewsOutliveTheSheetTheyShow) {
    ScriptedDialogRunner dialogs;
    DrawSum();
    MainForm->RunSpeedButton->click();
    MainForm->PlotButton->click();
    ASSERT_TRUE(ResultsForm->isVisible() && PlotForm1->isVisible());

    dialogs.Click("OKBtn"); // "Exit without saving?"
    MainForm->FileCloseItem->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_FALSE(MainForm->RunSpeedButton->isEnabled());

    // The names and values of the run are still there to pick.
    EXPECT_EQ(Pick("Wire3"), QStringList({"2", "2", "2", "2"}));
    EXPECT_EQ(Pick("Wire1"), QStringList({"1", "1", "1", "1"}));
    QListWidget* list = PlotForm1->NameListBox;
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(PlotForm1->ChartFX1->Data().SeriesCount(), 2);

    // Run without a sheet does nothing.
    MainForm->CurrentSheetItemClick();
    EXPECT_EQ(Pick("Wire2"), QStringList({"1", "1", "1", "1"}));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PlausibleActionsTest, RunsAfterReplaceAndCut) {
    ScriptedDialogRunner dialogs;
    DrawSum();
    MainForm->RunSpeedButton->click();

    // "+" replaced by "-": the next run subtracts, and so does the design read back.
    DoubleClick(LabelPoint(add));
    SelectPaletteEntry("-");
    MainForm->ReplaceItem->trigger();
    PickEveryName(); // the earlier run's names, some of them of wires now moved
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(Pick("Wire3"), QStringList({"0", "0", "0", "0"}));
    const std::vector<std::string> values = WireValues(Model());
    SaveCloseOpen("replaced.tnw");
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(WireValues(Model()), values);

    // Everything cut: the run reports an empty design, and the views show nothing of the
    // run before, whose wires are gone from the design.
    MainForm->SelectAllItem->trigger();
    MainForm->CutItem->trigger();
    EXPECT_TRUE(Model().Nets->Components.IsEmpty());
    dialogs.Click("OKBtn");
    MainForm->RunSpeedButton->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.toStdString().rfind("Cannot simulate.", 0), 0u);
    PickEveryName();
    EXPECT_EQ(ResultsForm->NameComboBox->count(), 0);
    EXPECT_EQ(ResultsForm->Cells->rowCount(), 0);
    EXPECT_EQ(PlotForm1->NameListBox->count(), 0);
}

TEST_F(PlausibleActionsTest, WireNamesTypedOrPastedReadBackAsSaved) {
    ScriptedDialogRunner dialogs;
    DrawSum();
    Wire* wires[] = {Model().Nets->FindWire("Wire1"), Model().Nets->FindWire("Wire2"),
                     Model().Nets->FindWire("Wire3")};
    // Pasted text of several lines, an emptied edit (refused: the dialog stays open and is
    // cancelled), a name like a line of the design file.
    QGuiApplication::clipboard()->setText("total\nof both\r\nconstants");
    const std::function<void(QLineEdit&)> edits[] = {
        [](QLineEdit& e) {
            e.clear();
            e.paste();
        },
        [](QLineEdit& e) { e.clear(); },
        [](QLineEdit& e) { e.setText("**--NEW WIRE--start point, x"); },
    };
    for (int i = 0; i < 3; ++i) {
        dialogs.Then([edit = edits[i]](QDialog& d) {
            auto& dialog = static_cast<TWireNameDlg&>(d);
            edit(*dialog.WireNameEdit);
            dialog.OKBtn->click();
            if (dialog.isVisible()) dialog.CancelBtn->click();
            return d.result();
        });
        if (i == 1) dialogs.Answer(QDialog::Accepted);
        Click(sheet->WireLabelRect(*wires[i]).center());
    }
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[2].text, "A wire name cannot be empty.");
    const std::vector<std::string> names = {"total", "Wire2", "**--NEW WIRE--start point, x"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wires[i]->GetName(), names[i]);
    MainForm->RunSpeedButton->click();
    const std::vector<std::string> values = WireValues(Model());

    SaveCloseOpen("names.tnw");
    std::vector<std::string> read;
    for (Wire* w : Model().Nets->Wires)
        read.insert(read.begin(), w->GetName());
    EXPECT_EQ(read, names);
    EXPECT_EQ(Model().Nets->Components.Count(), 4);
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(WireValues(Model()), values);
    EXPECT_EQ(dialogs.shown.size(), 4u) << "no message on the way";
}

TEST_F(PlausibleActionsTest, BrokenDesignsOpenRunSaveAndClose) {
    Model().Modified = false;
    MainForm->FileCloseItem->trigger();
    std::vector<std::string> designs;
    for (const auto& entry : fs::directory_iterator(TNW_TEST_DATA)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), dir.File(entry.path().filename().string()));
        if (entry.path().extension() == ".tnw") designs.push_back(entry.path().filename());
    }
    std::sort(designs.begin(), designs.end());
    ASSERT_GT(designs.size(), 10u);
    for (const bool ok : {true, false}) {
        for (const std::string& name : designs) {
            // Continue on each of its two thousand million range messages is no plausible end.
            if (ok && name == "copy_abort.tnw") continue;
            SCOPED_TRACE(name + (ok ? ", Continue" : ", Cancel"));
            const std::string design = dir.File(name);
            const std::string before = TempDir::Read(design);
            AnswerEverything answers(ok);
            answers.file = Q(design);
            MainForm->FileOpenItem->trigger();
            ASSERT_NE(MainForm->ActiveSheet(), nullptr);
            const bool readWhole = answers.shown == QStringList{"OpenDialog"};
            MainForm->RunSpeedButton->click();
            PickEveryName();
            MainForm->RunSpeedButton->click();
            PickEveryName();
            // A design read in part asks for a name, which is not given: its file stays.
            const qsizetype asked = answers.shown.size();
            MainForm->FileSaveItem->trigger();
            if (!readWhole) {
                EXPECT_EQ(answers.shown.mid(asked), QStringList{"SaveDialog"});
                EXPECT_EQ(TempDir::Read(design), before);
            }
            MainForm->SelectAllItem->trigger();
            MainForm->CutItem->trigger();
            MainForm->RunSpeedButton->click();
            PickEveryName();
            while (!MainForm->SheetList().isEmpty()) {
                AnswerEverything close(true);
                for (TMDIChild* open : MainForm->SheetList())
                    open->UsedAsSubcomponent = false;
                MainForm->FileCloseItem->trigger();
            }
            PickEveryName();
        }
    }
}

TEST_F(PlausibleActionsTest, EveryPaletteEntryDroppedRunSavedAndReopened) {
    AnswerEverything answers(true);
    int x = 0;
    int y = 60;
    for (TPalleteForm* palette : std::initializer_list<TPalleteForm*>{
             PalleteForm, DSPPalleteForm, DigitalPalleteForm1, AnalogPalleteForm}) {
        for (QTreeWidgetItemIterator it(palette->ComponentTreeView); *it; ++it) {
            sheet->DropPaletteEntry((*it)->text(0), QPoint(x, y));
            x += 90;
            if (x > 400) {
                x = 0;
                y += 90;
            }
        }
    }
    const int made = Model().Nets->Components.Count();
    ASSERT_GT(made, 30);
    MainForm->RunSpeedButton->click();
    PickEveryName();
    // The "New" entry opened its blank sheet; only the design's own stays.
    for (TMDIChild* open : QList<TMDIChild*>(MainForm->SheetList()))
        if (open != sheet) MainForm->Sheets.FrameOf(open)->close();
    answers.shown.clear();
    SaveCloseOpen("everything.tnw");
    EXPECT_EQ(Model().Nets->Components.Count(), made);
    MainForm->RunSpeedButton->click();
    PickEveryName();
}

TEST_F(PlausibleActionsTest, TheSameDesignOpenTwice) {
    DrawSum();
    AnswerEverything answers(true);
    answers.file = Q(dir.File("twice.tnw"));
    MainForm->FileSaveAsItem->trigger();
    TMDIChild* first = sheet;
    answers.file = Q(dir.File("twice.tnw"));
    MainForm->FileOpenItem->trigger();
    TMDIChild* second = MainForm->ActiveSheet();
    ASSERT_NE(second, first);
    MainForm->RunSpeedButton->click();
    const std::vector<std::string> values = WireValues(second->Model());
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(first));
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(WireValues(first->Model()), values);
    EXPECT_EQ(ResultsForm->SourceNetList, first->Model().Nets);
    MainForm->FileCloseItem->trigger();
    EXPECT_EQ(MainForm->SheetList(), QList<TMDIChild*>{second});
    EXPECT_EQ(Pick("Wire3"), QStringList({"2", "2", "2", "2"}));
    MainForm->RunSpeedButton->click();
    EXPECT_EQ(ResultsForm->SourceNetList, second->Model().Nets);
    EXPECT_EQ(answers.shown, QStringList({"SaveDialog", "OpenDialog"}));
}

TEST_F(PlausibleActionsTest, ASheetClosedWhileItsRubberBandIsOut) {
    Model().Modified = false;
    Press(QPoint(400, 350));
    Move(QPoint(430, 380), Qt::LeftButton);
    ASSERT_TRUE(sheet->Timer1->isActive());
    QPointer<TMDIChild> closing = sheet;
    MainForm->FileCloseItem->trigger();
    // The dash timer's next ticks come and go after the window.
    QTest::qWait(450);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
}

} // namespace
} // namespace tnw::test
