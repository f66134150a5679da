/*
 * Drives the main window through its menu items, buttons and sheet frames, then checks which
 * controls are enabled, which sheet is active, what dialogs appeared and what happened to the
 * windows. The fixture makes the forms anew for its tests, so these start with no sheet open and
 * open what they need through File > New. Sheets are listed newest first, and a new one counts as
 * modified, so a test that closes it either clears that flag or queues an answer in a
 * ScriptedDialogRunner before the action that asks. Control states are compared by object name
 * against tables. The death tests at the end run in a child process.
 */
#include "MainFormFixture.h"
#include "ScriptedDialogRunner.h"

#include "model/Component.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "ui/AnalogPallete.h"
#include "ui/ChildWin.h"
#include "ui/Error.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/Pallete.h"
#include "ui/ToolWindows.h"
#include "ui/Warning.h"

#include <QAction>
#include <QEnterEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace tnw::test {
namespace {

// One expected row. The name is the Qt object name that EnabledOf searches for, so renaming a
// control means changing its rows here. For a control that cannot be checked, isChecked() gives
// false, so its row carries false too.
struct ControlState {
    const char* name;
    bool enabled;
    bool checked;
};

// Every menu item and speed button of the main window, by object name.
bool EnabledOf(const char* name, bool* checked) {
    // findChild searches the whole tree below the main window and filters by type. Actions are
    // tried before tool buttons, so a name shared by both would give the action's state.
    if (auto* item = MainForm->findChild<QAction*>(name)) {
        *checked = item->isChecked();
        return item->isEnabled();
    }
    if (auto* button = MainForm->findChild<QToolButton*>(name)) {
        *checked = button->isChecked();
        return button->isEnabled();
    }
    // The failure is recorded without stopping the test, so the remaining rows are still compared.
    // The caller's checked value is left as it was, and a row expecting false for both still fails
    // through this report.
    ADD_FAILURE() << "no control " << name;
    return false;
}

// Only the controls named in the rows are looked at, so a shorter table leaves the others
// unchecked. The comparisons do not abort, and one run reports all the rows that differ.
void ExpectStates(const std::vector<ControlState>& states) {
    for (const ControlState& s : states) {
        bool checked = false;
        bool enabled = EnabledOf(s.name, &checked);
        EXPECT_EQ(enabled, s.enabled) << s.name << " enabled";
        EXPECT_EQ(checked, s.checked) << s.name << " checked";
    }
}

// Every open sheet as if just saved.
void Unmodify() {
    // This reaches only the sheets open at the time of the call. A sheet made later is modified
    // again, so a test that wants to close sheets without a question calls this after the last
    // File > New.
    for (TMDIChild* sheet : MainForm->SheetList())
        sheet->Model().Modified = false;
}

// The states before any sheet exists; after closing the last sheet only some of them differ.
const std::vector<ControlState> kStartUp = {
    {"FileNewItem", true, false},
    {"FileOpenItem", true, false},
    {"FileCloseItem", false, false},
    {"FileSaveItem", false, false},
    {"FileSaveAsItem", false, false},
    {"PageSetupItem", false, false},
    {"PrintItem", false, false},
    {"PrintSheetItem", true, false},
    {"PrintWindowItem", true, false},
    {"FileExitItem", true, false},
    {"CutItem", false, false},
    {"ReplaceItem", false, false},
    {"SelectAllItem", false, false},
    {"UnSelectAllItem", false, false},
    {"OptionsItem", true, false},
    {"WindowCascadeItem", false, false},
    {"WindowTileItem", false, false},
    {"WindowArrangeItem", false, false},
    {"WindowMinimizeItem", false, false},
    {"MessageItem", false, false},
    {"NetListItem", false, false},
    {"ResultsItem", false, true},
    {"PlotItem", false, false},
    {"SubdesignResultsItem", false, false},
    {"ShowGridItem", false, false},
    {"PalleteItem", false, false},
    {"StandardItem", true, true},
    {"DSPItem", true, false},
    {"AnalogItem", true, false},
    {"DigitalItem", true, false},
    {"TextEditItem", true, false},
    {"CurrentSheetItem", false, false},
    {"RunOptionsItem", false, false},
    {"VHDLItem", false, false},
    {"VerilogItem", false, false},
    {"SPICEItem", false, false},
    {"CItem", false, false},
    {"ContentsItem", true, false},
    {"AboutItem", true, false},
    {"NewBtn", true, false},
    {"OpenBtn", true, false},
    {"SaveBtn", false, false},
    {"CutBtn", false, false},
    {"SelectSpeedButton", false, true},
    {"WireSpeedButton", false, false},
    {"PropertySpeedButton", false, true},
    {"InfoSpeedButton", false, false},
    {"RunSpeedButton", false, false},
    {"ResultsButton", false, false},
    {"PlotButton", false, false},
    {"PaletteButton", true, false},
    {"MessageButton", true, false},
    {"NotesButton", false, true},
};

// The fixture has shown the main window and handled its pending events before this runs. With no
// sheet open, Saved() is true, the active sheet is null and the Standard palette is still hidden,
// although StandardItem already carries the check mark.
TEST_F(MainFormTest, StartUpStateOfEveryItemAndButton) {
    EXPECT_EQ(MainForm->windowTitle(), "Tarnwright");
    ExpectStates(kStartUp);
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_EQ(MainForm->ActiveSheet(), nullptr);
    EXPECT_TRUE(MainForm->Modes.Select());
    EXPECT_FALSE(MainForm->Modes.Wire());
    EXPECT_TRUE(MainForm->Modes.Property());
    EXPECT_FALSE(MainForm->Modes.Info());
    EXPECT_TRUE(MainForm->Saved());
    EXPECT_FALSE(MainForm->StartDirectory.isEmpty());
    EXPECT_FALSE(PalleteForm->isVisible());
}

TEST_F(MainFormTest, MenusInOrderWithoutShortcuts) {
    QStringList titles;
    for (QAction* menu : MainForm->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Window", "View", "Tools", "Run", "Export",
                                   "&Help"}));
    // The search is recursive, so it also finds actions inside the tool windows that the main
    // window owns. Those are skipped below by comparing their window with MainForm. An action
    // whose parent is not a widget has no owner to compare and is checked like the rest.
    for (QAction* item : MainForm->findChildren<QAction*>()) {
        // The tool windows it owns keep their controls' own keys (file dialogs, text edits).
        const auto* owner = qobject_cast<QWidget*>(item->parent());
        if (owner && owner->window() != MainForm) continue;
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
    }
    QStringList tools;
    for (QAction* item : MainForm->ToolsMenu->actions())
        if (!item->isSeparator()) tools << item->text();
    EXPECT_EQ(tools, QStringList({"Standard", "DSP", "Analog", "Digital", "Text Edit"}));
}

TEST_F(MainFormTest, NewNumbersSheetsAndEnablesTheSheetCommands) {
    MainForm->NewBtn->click();
    ASSERT_EQ(MainForm->SheetList().size(), 1);
    TMDIChild* first = MainForm->SheetList().front();
    EXPECT_EQ(first->windowTitle(), "NONAME1");
    EXPECT_EQ(MainForm->ActiveSheet(), first);
    EXPECT_TRUE(first->ShowGrid);
    EXPECT_EQ(first->SheetNumber, 1);
    EXPECT_FALSE(MainForm->Saved());
    EXPECT_TRUE(first->IsModified());
    EXPECT_TRUE(PalleteForm->isVisible());

    // A new sheet turns on Save As but leaves FileSaveItem and SaveBtn off, although it counts as
    // modified. ResultsButton and PlotButton stay off as well, while the menu items ResultsItem
    // and PlotItem come on.
    ExpectStates({
        {"FileCloseItem", true, false},
        {"FileSaveItem", false, false},
        {"FileSaveAsItem", true, false},
        {"PageSetupItem", true, false},
        {"PrintItem", true, false},
        {"CutItem", true, false},
        {"ReplaceItem", true, false},
        {"SelectAllItem", true, false},
        {"UnSelectAllItem", true, false},
        {"WindowCascadeItem", true, false},
        {"WindowTileItem", true, false},
        {"WindowArrangeItem", true, false},
        {"WindowMinimizeItem", true, false},
        {"MessageItem", true, false},
        {"NetListItem", true, false},
        {"ResultsItem", true, true},
        {"PlotItem", true, false},
        {"SubdesignResultsItem", true, false},
        {"ShowGridItem", true, true},
        {"PalleteItem", true, false},
        {"DSPItem", true, false},
        {"AnalogItem", true, false},
        {"DigitalItem", true, false},
        {"CurrentSheetItem", true, false},
        {"RunOptionsItem", true, false},
        {"VHDLItem", true, false},
        {"VerilogItem", false, false},
        {"SPICEItem", false, false},
        {"CItem", false, false},
        {"SaveBtn", false, false},
        {"CutBtn", true, false},
        {"SelectSpeedButton", true, true},
        {"WireSpeedButton", true, false},
        {"PropertySpeedButton", true, true},
        {"InfoSpeedButton", true, false},
        {"RunSpeedButton", true, false},
        {"ResultsButton", false, false},
        {"PlotButton", false, false},
        {"NotesButton", true, true},
    });

    MainForm->FileNewItem->trigger();
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    // The newest sheet is put at the front of the list, so front() is now NONAME2 and the first
    // sheet has moved to the back. Other tests rely on this order when they index SheetList().
    EXPECT_EQ(MainForm->SheetList().front()->windowTitle(), "NONAME2");
    EXPECT_EQ(MainForm->SheetList().front()->SheetNumber, 2);
    EXPECT_EQ(MainForm->ActiveSheet(), MainForm->SheetList().front());
    EXPECT_EQ(MainForm->SheetList().back(), first);
}

TEST_F(MainFormTest, ClosingTheLastSheetDisablesTheSheetCommands) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    // The answer is queued before the command that raises the dialog. By the time trigger()
    // returns, the dialog has been shown and answered, so its title and text can be read from
    // dialogs.shown.
    dialogs.Click("OKBtn");
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Warning");
    EXPECT_EQ(dialogs.shown[0].text, "Exit without saving?");
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_EQ(MainForm->ActiveSheet(), nullptr);
    EXPECT_TRUE(MainForm->Saved()) << "nothing unsaved is left open";

    // The start-up states, except what the closing rule enables.
    std::vector<ControlState> expected = kStartUp;
    // The patches are made on a copy of the start-up table. PalleteItem goes from off to on and
    // AnalogItem from on to off. DSPItem and DigitalItem are already on in that table, so setting
    // them only spells out the rule. ShowGridItem keeps the mark it gained when the sheet was
    // opened.
    for (ControlState& s : expected) {
        const std::string name = s.name;
        if (name == "PalleteItem" || name == "DSPItem" || name == "DigitalItem") s.enabled = true;
        if (name == "AnalogItem") s.enabled = false;
        if (name == "ShowGridItem") s.checked = true; // the check mark stays as it was
    }
    ExpectStates(expected);
}

TEST_F(MainFormTest, CloseOfAnUnsavedSheetCanBeCancelled) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    dialogs.Click("CancelBtn");
    MainForm->FileCloseItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(MainForm->SheetList().size(), 1);
    EXPECT_TRUE(MainForm->FileCloseItem->isEnabled());

    // A saved design closes without a question.
    MainForm->ActiveSheet()->Model().Modified = false;
    // No answer is queued for this close. The count of shown dialogs staying at one proves that
    // the only question was the cancelled one.
    MainForm->FileCloseItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
}

TEST_F(MainFormTest, ClosingASheetByItsFrameRePointsTheActiveSheet) {
    MainForm->FileNewItem->trigger();
    MainForm->FileNewItem->trigger();
    MainForm->FileNewItem->trigger();
    // The list runs from newest to oldest, so index 0 is the third sheet made. The three pointers
    // are taken now because the list shrinks with each close below.
    TMDIChild* third = MainForm->SheetList()[0];
    TMDIChild* second = MainForm->SheetList()[1];
    TMDIChild* first = MainForm->SheetList()[2];
    ASSERT_EQ(MainForm->ActiveSheet(), third);
    Unmodify();

    // The frame's close: the sheet leaves the list and the active sheet follows the area.
    MainForm->Sheets.FrameOf(third)->close();
    // From here on third serves only as an address to compare with. Its sheet has been closed, so
    // it must not be dereferenced.
    EXPECT_FALSE(MainForm->SheetList().contains(third));
    ASSERT_NE(MainForm->ActiveSheet(), nullptr);
    EXPECT_NE(MainForm->ActiveSheet(), third);
    EXPECT_EQ(MainForm->ActiveSheet(), MainForm->Sheets.CurrentChild()->Sheet());
    EXPECT_EQ(MainForm->MdiArea->currentSubWindow(), MainForm->Sheets.CurrentChild());

    // Closing a sheet that is not the active one keeps the pointer on a live sheet too.
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(first));
    // The sheet made first was activated just before, so this closes one in the background. The
    // active sheet must not move, and the commands stay enabled because one sheet is left.
    MainForm->Sheets.FrameOf(second)->close();
    EXPECT_EQ(MainForm->ActiveSheet(), first);
    EXPECT_EQ(MainForm->Sheets.ChildCount(), 1);
    EXPECT_TRUE(MainForm->CutItem->isEnabled());

    // The last one by its frame applies the closing rule as File > Close does.
    MainForm->Sheets.FrameOf(first)->close();
    EXPECT_EQ(MainForm->ActiveSheet(), nullptr);
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_FALSE(MainForm->CurrentSheetItem->isEnabled());
    EXPECT_FALSE(MainForm->RunSpeedButton->isEnabled());
    EXPECT_FALSE(MainForm->WindowTileItem->isEnabled());
    EXPECT_TRUE(MainForm->DSPItem->isEnabled());
    QApplication::processEvents(); // the frames are deleted now
    EXPECT_EQ(MainForm->ActiveSheet(), nullptr);
}

// Closing a sheet goes back to the sheet used before it, by frame and by File > Close alike.
TEST_F(MainFormTest, ClosingASheetActivatesTheOneUsedBeforeIt) {
    for (int i = 0; i < 4; ++i)
        MainForm->FileNewItem->trigger();
    QList<TMDIChild*> byNumber = MainForm->SheetList();
    // The list is newest first, so reversing it gives creation order, and the null put in front
    // shifts the indexes to start at one. After this, byNumber[3] is NONAME3.
    std::reverse(byNumber.begin(), byNumber.end());
    byNumber.prepend(nullptr); // byNumber[n] is NONAMEn
    Unmodify();
    // Sheet 2 is used last, after 4, 1 and 3 going backwards. This order matches neither creation
    // order nor its reverse: closing 2 must give 4, where a neighbour by number would be 1 or 3.
    // Closing 4 must then give 1, and closing 1 must give 3.
    for (int n : {3, 1, 4, 2}) {
        MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(byNumber[n]));
        MainForm->Sheets.FindCurrentSheet();
    }
    // Four places hold the notion of the current sheet: the main form, the sheet manager, the MDI
    // area and the design data. They have to agree after each close. The sheet passed in must
    // still be open, since its caption and model are read.
    const auto expectActive = [](TMDIChild* sheet) {
        EXPECT_EQ(MainForm->ActiveSheet(), sheet) << sheet->windowTitle().toStdString();
        EXPECT_EQ(MainForm->Sheets.CurrentChild(), MainForm->Sheets.FrameOf(sheet));
        EXPECT_EQ(MainForm->MdiArea->currentSubWindow(), MainForm->Sheets.FrameOf(sheet));
        EXPECT_EQ(MainForm->Designs.ActiveSheet, &sheet->Model());
    };
    MainForm->Sheets.FrameOf(byNumber[2])->close();
    expectActive(byNumber[4]);
    MainForm->FileCloseItem->trigger();
    expectActive(byNumber[1]);
    MainForm->Sheets.FrameOf(byNumber[1])->close();
    expectActive(byNumber[3]);
}

TEST_F(MainFormTest, ASheetServingAsSubDesignRefusesToClose) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    TMDIChild* sheet = MainForm->ActiveSheet();
    // A new sheet is modified, so without this flag the close would ask about saving. One dialog
    // carrying the refusal text shows that the flag is tested first. The refused sheet stays open
    // and active, but its frame is minimized.
    sheet->UsedAsSubcomponent = true;
    ASSERT_TRUE(sheet->IsModified()) << "refused before any question";
    dialogs.Click("OKBtn");
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "This window cannot be closed. It is used as a subcomponent.");
    EXPECT_EQ(MainForm->SheetList().size(), 1);
    EXPECT_EQ(MainForm->ActiveSheet(), sheet);
    EXPECT_TRUE(MainForm->Sheets.FrameOf(sheet)->isMinimized());
    EXPECT_TRUE(MainForm->CurrentSheetItem->isEnabled());

    // With the flag cleared the same sheet can be closed, this time by its frame. The usual
    // question about unsaved work now comes up as the second dialog.
    sheet->UsedAsSubcomponent = false;
    dialogs.Click("OKBtn");
    MainForm->Sheets.FrameOf(sheet)->close();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Exit without saving?");
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
}

TEST_F(MainFormTest, CurrentSheetIsFoundByItsWindowNotItsCaption) {
    Unmodify();
    MainForm->FileNewItem->trigger(); // NONAME1
    MainForm->FileNewItem->trigger(); // NONAME2
    TMDIChild* older = MainForm->SheetList()[0];
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(MainForm->SheetList()[1]));
    // The sheets have to exist before their flags can be cleared, so this call must stand between
    // the two File > New commands and the close. No dialog runner is set up here to answer a
    // question.
    Unmodify();
    MainForm->FileCloseItem->trigger(); // closes NONAME1
    MainForm->FileNewItem->trigger();   // one open, so NONAME2 again
    TMDIChild* newer = MainForm->SheetList()[0];
    ASSERT_EQ(newer->windowTitle(), "NONAME2");
    ASSERT_EQ(older->windowTitle(), "NONAME2");

    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(older));
    // Both open sheets are now called NONAME2, so a search by caption would find the same one each
    // time. Activating them in turn must give two different pointers.
    EXPECT_EQ(MainForm->Sheets.FindCurrentSheet(), older);
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(newer));
    EXPECT_EQ(MainForm->Sheets.FindCurrentSheet(), newer);

    // Close acts on the window that is current, whatever its caption.
    MainForm->MdiArea->setActiveSubWindow(MainForm->Sheets.FrameOf(older));
    Unmodify();
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(MainForm->SheetList().size(), 1);
    EXPECT_EQ(MainForm->SheetList()[0], newer);
    EXPECT_EQ(MainForm->ActiveSheet(), newer);
}

// What the commands change on a sheet: its instances in order (selected ones starred), the grid
// and the notes.
std::string SheetLook(TMDIChild* sheet) {
    // Builds one comparable string, for example "Transpose* Transpose grid notes" for two
    // instances with the first selected. With the notes hidden it ends in "grid " and the space
    // counts in the comparison. The notes are tested with isHidden(), which does not turn true
    // merely because a parent window is hidden, as a test of isVisible() would be affected by
    // that.
    std::string look;
    for (Component* c : sheet->Model().Nets->Components)
        look += c->ModelName + (c->Selected ? "* " : " ");
    if (sheet->ShowGrid) look += "grid ";
    if (!sheet->NotesRichEdit->isHidden()) look += "notes";
    return look;
}

// Two sheets, each with one of its two instances selected: brought forward by any means, a sheet
// is the one the commands act on, and the sheet behind stays as it was.
TEST_F(MainFormTest, SheetCommandsActOnTheSheetInFront) {
    // Replace takes its type from the selection in the checked palette, which is the Standard one
    // at start-up. Choosing Sine here is what makes the Replace row below give a Sine. The tree
    // must hold an entry with exactly this text, since front() takes the first match.
    PalleteForm->ComponentTreeView->setCurrentItem(
        PalleteForm->ComponentTreeView->findItems("Sine", Qt::MatchExactly | Qt::MatchRecursive)
            .front());
    // Each result is what the command makes of two Transpose instances with the first one
    // selected. Cut leaves the unselected one. Replace drops the selected one and puts a Sine,
    // unselected, at the end of the order. A null item stands for the notes button, which is not
    // an action and is clicked instead.
    const struct {
        const char* name;
        QAction* item;
        std::string after; // the front sheet's look afterwards
    } commands[] = {
        {"Cut", MainForm->CutItem, "Transpose grid notes"},
        {"Replace", MainForm->ReplaceItem, "Transpose Sine grid notes"},
        {"Select All", MainForm->SelectAllItem, "Transpose* Transpose* grid notes"},
        {"Unselect All", MainForm->UnSelectAllItem, "Transpose Transpose grid notes"},
        {"Show Grid", MainForm->ShowGridItem, "Transpose* Transpose notes"},
        {"the notes button", nullptr, "Transpose* Transpose grid "},
    };
    const std::string before = "Transpose* Transpose grid notes";
    const struct {
        const char* name;
        std::function<void(TMDIChild*)> bringForward;
    } ways[] = {
        {"the Window menu",
         [](TMDIChild* sheet) {
             // Emitting the signal stands in for opening the menu, so the window list can be
             // brought up to date before it is read. Entries look like "&1 NONAME1", and the space
             // put before the caption keeps a longer caption with the same ending from matching.
             emit MainForm->WindowMenu->aboutToShow();
             for (QAction* item : MainForm->Sheets.WindowListItems())
                 if (item->text().endsWith(' ' + sheet->windowTitle())) item->trigger();
         }},
        {"a click", [](TMDIChild* sheet) { QTest::mouseClick(sheet->viewport(), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        // Nothing is closed between passes, so each pass adds two sheets: two ways times six
        // commands leave 24 open at the end. The captions therefore keep counting up, and each
        // pass works only on the pair it has just made.
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(command.name) + " after " + way.name);
            MainForm->FileNewItem->trigger();
            // The names give the positions at the start. Once bringForward has run, behind is the
            // sheet in front and the one the command must change, while front has to keep its
            // look.
            TMDIChild* behind = MainForm->ActiveSheet();
            MainForm->FileNewItem->trigger();
            TMDIChild* front = MainForm->ActiveSheet();
            ASSERT_NE(behind, front);
            for (TMDIChild* sheet : {behind, front}) {
                sheet->DropPaletteEntry("Transpose", QPoint(40, 80));
                sheet->DropPaletteEntry("Transpose", QPoint(200, 80));
            }
            (*front->Model().Nets->Components.begin())->Selected = true;
            // The first instance of behind is selected only after this step. A click lands on the
            // sheet itself, so selecting earlier would let the click's own effect on the selection
            // mix with what is tested.
            way.bringForward(behind);
            ASSERT_EQ(MainForm->MdiArea->currentSubWindow(), MainForm->Sheets.FrameOf(behind));
            EXPECT_EQ(MainForm->ActiveSheet(), behind);
            EXPECT_EQ(MainForm->Designs.ActiveSheet, &behind->Model());
            (*behind->Model().Nets->Components.begin())->Selected = true;
            ASSERT_EQ(SheetLook(behind), before);
            ASSERT_EQ(SheetLook(front), before);

            if (command.item)
                command.item->trigger();
            else
                MainForm->NotesButton->click();
            EXPECT_EQ(SheetLook(behind), command.after);
            EXPECT_EQ(SheetLook(front), before) << "the sheet behind";
            // Back as they were for the next pair.
            if (!MainForm->ShowGridItem->isChecked()) MainForm->ShowGridItem->trigger();
            // Both controls are toggles, so they are worked only when their mark is off.
            // Triggering them without the test would turn the grid or the notes off after the
            // commands that never touched them, and the next pass would not start from the
            // expected look.
            if (!MainForm->NotesButton->isChecked()) MainForm->NotesButton->click();
        }
    }
}

TEST_F(MainFormTest, SheetCommandsDoNothingWithoutASheet) {
    ASSERT_TRUE(MainForm->Saved());
    // The handlers are called directly because their menu items are disabled without a sheet, and
    // triggering a disabled action does nothing. Only this way do the handlers themselves meet the
    // null active sheet.
    MainForm->CutItemClick();
    MainForm->ReplaceItemClick();
    MainForm->SelectAllItemClick();
    MainForm->UnSelectAllItemClick();
    MainForm->ShowGridItemClick();
    MainForm->NotesButtonClick();
    MainForm->CurrentSheetItemClick();
    MainForm->FileCloseItemClick();
    EXPECT_TRUE(MainForm->Saved());
    EXPECT_EQ(MainForm->Sheets.FindCurrentSheet(), nullptr);

    MainForm->FileNewItem->trigger();
    MainForm->ActiveSheet()->Model().Modified = false;
    // The test has put no instance on this sheet, so there is nothing to select. The design is
    // marked changed all the same, because the command ran.
    MainForm->SelectAllItem->trigger();
    EXPECT_TRUE(MainForm->ActiveSheet()->IsModified())
        << "edit commands on a sheet mark the design changed";
}

TEST_F(MainFormTest, ModesAndTheScreenCursor) {
    MainForm->FileNewItem->trigger();
    MainForm->WireSpeedButton->click();
    EXPECT_TRUE(MainForm->Modes.Wire());
    EXPECT_FALSE(MainForm->Modes.Select());
    EXPECT_FALSE(MainForm->SelectSpeedButton->isChecked());
    // Qt returns null when no override cursor is set, so this must stop the test before the next
    // line reads the shape. Going back to Select removes the override altogether instead of
    // setting an arrow.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

    MainForm->SelectSpeedButton->click();
    EXPECT_TRUE(MainForm->Modes.Select());
    EXPECT_FALSE(MainForm->Modes.Wire());
    EXPECT_FALSE(MainForm->WireSpeedButton->isChecked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    MainForm->InfoSpeedButton->click();
    EXPECT_TRUE(MainForm->Modes.Info());
    EXPECT_FALSE(MainForm->Modes.Property());
    EXPECT_FALSE(MainForm->PropertySpeedButton->isChecked());
    EXPECT_TRUE(MainForm->Modes.Select()) << "the two groups are independent";
    MainForm->PropertySpeedButton->click();
    EXPECT_TRUE(MainForm->Modes.Property());
    EXPECT_FALSE(MainForm->Modes.Info());

    // Listeners hear of a change, not of a click that keeps the mode.
    int changes = 0;
    QObject::connect(&MainForm->Modes, &EditorModes::Changed, [&changes] { ++changes; });
    // Property is already the mode here, so this click must stay silent. The next two clicks go
    // from Select to Wire and from Property to Info, one change in each group, which gives the
    // count of two.
    MainForm->PropertySpeedButton->click();
    EXPECT_EQ(changes, 0);
    MainForm->WireSpeedButton->click();
    MainForm->InfoSpeedButton->click();
    EXPECT_EQ(changes, 2);
}

TEST_F(MainFormTest, HintsGoToTheStatusBar) {
    // The events are made by hand and delivered at once by sendEvent, so the status bar can be
    // read on the next line without a real pointer or a running event loop.
    const auto hover = [](QWidget* widget) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    };
    const auto leave = [](QWidget* widget) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    };
    QStatusBar* bar = MainForm->StatusBar;

    hover(MainForm->NewBtn);
    EXPECT_EQ(bar->currentMessage(), "New");
    hover(MainForm->OpenBtn); // "Open|": an empty long hint clears the bar
    EXPECT_EQ(bar->currentMessage(), "");
    hover(MainForm->RunSpeedButton);
    EXPECT_EQ(bar->currentMessage(), "Run");
    leave(MainForm->RunSpeedButton);
    EXPECT_EQ(bar->currentMessage(), "");
    hover(PalleteForm);
    EXPECT_EQ(bar->currentMessage(), "Pallete");

    // The tool tip takes the short part of the hint and the status bar the long part. For the
    // button with "Open|" this gives the tip "Open" and an empty bar.
    EXPECT_EQ(MainForm->NewBtn->toolTip(), "New");
    EXPECT_EQ(MainForm->OpenBtn->toolTip(), "Open");
    EXPECT_EQ(MainForm->SaveBtn->toolTip(), "Save");
    EXPECT_EQ(MainForm->PlotButton->toolTip(), "Plotter");

    // A menu item sends its status tip when it is hovered.
    MainForm->FileNewItem->showStatusText(MainForm);
    EXPECT_EQ(bar->currentMessage(), "Create a new file");
    MainForm->WindowArrangeItem->showStatusText(MainForm);
    EXPECT_EQ(bar->currentMessage(), "Arrange window icons at bottom of main window");
    MainForm->ReplaceItem->showStatusText(MainForm);
    EXPECT_EQ(bar->currentMessage(), "");
}

TEST_F(MainFormTest, ToolsItemsCheckOnePaletteAndShowIt) {
    MainForm->FileNewItem->trigger();
    ASSERT_TRUE(PalleteForm->isVisible());
    MainForm->DSPItem->trigger();
    EXPECT_TRUE(MainForm->DSPItem->isChecked());
    EXPECT_FALSE(MainForm->StandardItem->isChecked());
    EXPECT_FALSE(MainForm->AnalogItem->isChecked());
    EXPECT_FALSE(MainForm->DigitalItem->isChecked());
    EXPECT_TRUE(DSPPalleteForm->isVisible());
    EXPECT_TRUE(PalleteForm->isVisible()) << "other palettes stay as they are";
    EXPECT_EQ(MainForm->CheckedPalette(), DSPPalleteForm);

    // Replace takes its type name from the checked palette's selection.
    EXPECT_EQ(MainForm->CheckedPaletteSelection(), "");
    QTreeWidgetItem* fir = DSPPalleteForm->ComponentTreeView->topLevelItem(1)->child(0);
    DSPPalleteForm->ComponentTreeView->setCurrentItem(fir);
    EXPECT_EQ(MainForm->CheckedPaletteSelection(), "FIR");

    // With both palettes hidden, the button has to bring back only the checked one. DSP was
    // checked last, so the Standard palette stays hidden.
    PalleteForm->hide();
    DSPPalleteForm->hide();
    MainForm->PaletteButton->click();
    EXPECT_TRUE(DSPPalleteForm->isVisible());
    EXPECT_FALSE(PalleteForm->isVisible());
    MainForm->AnalogItem->trigger();
    EXPECT_TRUE(AnalogPalleteForm->isVisible());
    EXPECT_EQ(MainForm->CheckedPalette(), AnalogPalleteForm);
}

TEST_F(MainFormTest, WindowMenuListsAndArrangesTheSheets) {
    for (int i = 0; i < 3; ++i)
        MainForm->FileNewItem->trigger();
    // The list is refreshed directly because the menu is never opened here. Its entries run in
    // creation order, the opposite of SheetList(), so the newest and active sheet is the third
    // entry and carries the mark.
    MainForm->UpdateWindowList();
    QStringList entries;
    for (QAction* item : MainForm->Sheets.WindowListItems())
        entries << item->text();
    EXPECT_EQ(entries, QStringList({"&1 NONAME1", "&2 NONAME2", "&3 NONAME3"}));
    EXPECT_TRUE(MainForm->Sheets.WindowListItems()[2]->isChecked());

    MainForm->Sheets.WindowListItems()[0]->trigger();
    EXPECT_EQ(MainForm->Sheets.CurrentChild()->Sheet()->windowTitle(), "NONAME1");

    MainForm->WindowTileItem->trigger();
    MainForm->WindowCascadeItem->trigger();
    MainForm->WindowMinimizeItem->trigger();
    for (QMdiSubWindow* window : MainForm->MdiArea->subWindowList())
        EXPECT_TRUE(window->isMinimized());
    MainForm->WindowArrangeItem->trigger();
    // The arranged windows stand in one row along the lower edge, each starting where the one
    // before it ends, so x sums the widths so far. QRect::bottom() is the last row inside the
    // rectangle, hence the added one when it is compared with the height.
    const int bottom = MainForm->MdiArea->viewport()->height();
    int x = 0;
    for (QMdiSubWindow* window : MainForm->MdiArea->subWindowList()) {
        EXPECT_EQ(window->geometry().bottom() + 1, bottom);
        EXPECT_EQ(window->x(), x);
        x += window->width();
    }
}

TEST_F(MainFormTest, ViewItemsToggleTheirMarksAndTheGrid) {
    MainForm->FileNewItem->trigger();
    MainForm->MessageItem->trigger();
    EXPECT_TRUE(MainForm->MessageItem->isChecked());
    // ResultsItem is checked from the start, so one trigger clears it, while MessageItem starts
    // clear and gains its mark.
    MainForm->ResultsItem->trigger();
    EXPECT_FALSE(MainForm->ResultsItem->isChecked());
    EXPECT_FALSE(MessageForm->isVisible()) << "the marks take effect at the next run";

    MainForm->ShowGridItem->trigger();
    EXPECT_FALSE(MainForm->ShowGridItem->isChecked());
    EXPECT_FALSE(MainForm->ActiveSheet()->ShowGrid);
    MainForm->ShowGridItem->trigger();
    EXPECT_TRUE(MainForm->ActiveSheet()->ShowGrid);
}

TEST_F(MainFormTest, NotesAndMessageButtons) {
    MainForm->FileNewItem->trigger();
    QTextEdit* notes = MainForm->ActiveSheet()->NotesRichEdit;
    EXPECT_TRUE(notes->isVisible());
    MainForm->NotesButton->click();
    EXPECT_FALSE(MainForm->NotesButton->isChecked());
    EXPECT_FALSE(notes->isVisible());
    MainForm->NotesButton->click();
    EXPECT_TRUE(notes->isVisible());

    MainForm->MessageButton->click();
    EXPECT_TRUE(MessageForm->isVisible());
    // Inside the work area, below the toolbar.
    EXPECT_TRUE(WorkAreaOf(*MessageForm).contains(MessageForm->frameGeometry()));
    EXPECT_EQ(MessageForm->size(), QSize(450, 150));

    // The handler is called directly because ResultsButton is still disabled after a sheet is
    // opened, and a click on a disabled button does nothing.
    MainForm->ResultsButtonClick();
    EXPECT_TRUE(ResultsForm->isVisible());
}

TEST_F(MainFormTest, ExitAsksOnlyWithUnsavedWork) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    dialogs.Click("CancelBtn");
    MainForm->FileExitItem->trigger();
    EXPECT_TRUE(MainForm->isVisible());

    dialogs.Click("CancelBtn");
    MainForm->close(); // the frame asks too
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Exit without saving?");

    // Accepting on the Exit command goes on to close the window, and closing by itself also asks,
    // as the step before showed. The total of three means that the second question is held back
    // after the first was accepted.
    dialogs.Click("OKBtn");
    MainForm->FileExitItem->trigger();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(dialogs.shown.size(), 3u) << "asked once, not again by the close";
}

TEST_F(MainFormTest, SavedWorkExitsWithoutAQuestion) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    MainForm->ActiveSheet()->Model().Modified = false;
    MainForm->close();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Runs the application's own loop, which leaves the process unfit for later modal loops: the
// child process of a death test does it.
void CloseFrameWhileToolWindowsAreShown() {
    // Reports through the exit code of the child process: 2 if the palette did not appear, 3 if
    // the loop had to be stopped by the guard, 4 if the number of dialogs was not one, and 0 for
    // success. std::_Exit ends the process without running destructors or exit handlers, so the
    // fixture's TearDown does not run there.
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger(); // shows the Standard palette
    MainForm->MessageButton->click();
    DSPPalleteForm->show();
    NetListTextViewForm->show(); // an ordinary window, which alone would keep the loop going
    if (!PalleteForm->isVisible()) std::_Exit(2);

    bool timedOut = false;
    dialogs.Click("OKBtn");
    // A zero timer fires only once an event loop runs, so the close happens inside exec() below.
    // Closing before exec() would come too early, since a request to quit has no effect on a loop
    // that has not started.
    QTimer::singleShot(0, MainForm, [] { MainForm->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // Without this guard, a tool window that kept the loop alive would hang the test. After five
    // seconds it sets the flag and quits, and the flag tells that ending apart from the normal
    // one. The locals it captures by reference live until exec() has returned.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(5000);
    QApplication::exec();
    if (timedOut) std::_Exit(3);
    if (dialogs.shown.size() != 1) std::_Exit(4);
    std::_Exit(0);
}

TEST_F(MainFormTest, ClosingTheFrameEndsTheProgramWhileToolWindowsAreShown) {
    // In this style the child starts the test program again and runs this test from its beginning,
    // so it builds its own forms and does not go on with a forked copy of the Qt state. The empty
    // pattern below accepts whatever the child prints.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CloseFrameWhileToolWindowsAreShown(), ::testing::ExitedWithCode(0), "");
}

// The test program run again for a death test takes the settings folder its parent made, so
// that one ending at once leaves no folder behind.
TEST(PrivateSettingsTest, TheProgramRunForADeathTestTakesItsParentsFolder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // This line runs in the parent and again in the child. The parent puts its own value in the
    // expected pattern and the child prints the one it sees, so a child that had made a folder of
    // its own would print another path and fail. The escaped full stop closes the path, so a
    // longer one with the same beginning does not match.
    const std::string mine = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    ASSERT_FALSE(mine.empty());
    EXPECT_EXIT(
        {
            std::fprintf(stderr, "settings in %s.\n", qPrintable(qEnvironmentVariable("XDG_CONFIG_HOME")));
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "settings in " + mine + "\\.");
}

} // namespace
} // namespace tnw::test
