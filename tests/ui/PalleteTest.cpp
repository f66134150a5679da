/*
 * Tests the palette windows, whose trees offer the component types, and the way an entry gets from
 * a tree to a sheet. The first tests pin the entries, their order and the looks of the four
 * palettes. The others follow a drag: the tree packs the entry's text as mime data, IsPaletteDrag
 * checks that data and its source, PaletteTypeName reads the text back, and the sheet tries to
 * make a component of that type. Tests on MainFormTest use the program's own palette and sheets,
 * the rest build forms of their own.
 */
#include "MainFormFixture.h"
#include "ScriptedDialogRunner.h"

#include "ui/AnalogPallete.h"
#include "ui/ChildWin.h"
#include "ui/Hints.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace tnw::test {
namespace {

// The tree as "Category: entry" lines, top-level entries without a category.
QStringList TreeLines(const TPalleteForm& form) {
    QStringList lines;
    QTreeWidget* tree = form.ComponentTreeView;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        // A top-level item without children counts as an entry, so a category that lost its
        // entries would show up here under its bare name.
        if (top->childCount() == 0) {
            lines << top->text(0);
            continue;
        }
        for (int j = 0; j < top->childCount(); ++j)
            lines << top->text(0) + ": " + top->child(j)->text(0);
    }
    return lines;
}

// Names only the top-level items that have children, which leaves out entries standing outside a
// category.
QStringList Categories(const TPalleteForm& form) {
    QStringList names;
    for (int i = 0; i < form.ComponentTreeView->topLevelItemCount(); ++i)
        if (form.ComponentTreeView->topLevelItem(i)->childCount() > 0)
            names << form.ComponentTreeView->topLevelItem(i)->text(0);
    return names;
}

TEST(PalleteTest, StandardListsItsCategoriesAndEntriesInOrder) {
    TPalleteForm form;
    EXPECT_EQ(Categories(form),
              QStringList({"Algebra", "Basic Math Functions", "Calculus", "Control Flow", "Data",
                           "Data Analysis", "In/Out", "Matrix", "Operators", "Relational",
                           "Special", "Trigonometric"}));
    const QStringList lines = TreeLines(form);
    // One term for each category in the order above, 103 in all. An entry added to the palette has
    // to be added to its term here.
    EXPECT_EQ(lines.size(), 9 + 20 + 1 + 8 + 4 + 13 + 2 + 17 + 7 + 6 + 4 + 12);
    // Listed as given, not sorted: "+" after "~", "Cosine" after "cosh".
    const QStringList operators = lines.filter(QRegularExpression("^Operators: "));
    EXPECT_EQ(operators,
              QStringList({"Operators: -", "Operators: &", "Operators: *", "Operators: /",
                           "Operators: |", "Operators: ~", "Operators: +"}));
    // The filter matches anywhere in a line; the colon right after "Data" keeps the "Data
    // Analysis" entries out.
    EXPECT_EQ(lines.filter("Data: "),
              QStringList({"Data: Constant", "Data: FileIn", "Data: FileOut", "Data: Generator"}));
    // Skips the first five entries of the category and takes the next three, where the order
    // differs from a sorted one.
    EXPECT_EQ(
        lines.filter("Trigonometric: ").mid(5, 3),
        QStringList({"Trigonometric: arcTangent", "Trigonometric: cosh", "Trigonometric: Cosine"}));
    EXPECT_EQ(lines.front(), "Algebra: (A*B)+(C*D)");
    EXPECT_EQ(lines.back(), "Trigonometric: Tangent");
    EXPECT_FALSE(form.ComponentTreeView->isSortingEnabled());
}

TEST(PalleteTest, TheOtherPalettesInOrder) {
    TDSPPalleteForm dsp;
    // "Delayn" stands at the top level beside two categories, so a palette may mix both kinds of
    // item.
    EXPECT_EQ(TreeLines(dsp), QStringList({"Delayn", "Filter: FIR", "Filter: IIR",
                                           "Transforms: FFT", "Transforms: IFFT"}));
    TDigitalPalleteForm1 digital;
    EXPECT_EQ(TreeLines(digital), QStringList({"Adder", "And", "Demux", "Invert", "Multiplier",
                                               "Mux", "Nand", "Nor", "Or", "Register", "Xor"}));
    TAnalogPalleteForm analog;
    EXPECT_EQ(TreeLines(analog), QStringList({"Comparitor", "Differentiator", "Fourquad",
                                              "Integrator", "OpAmp", "Switch"}));
}

TEST(PalleteTest, CaptionsPlacesAndLooks) {
    TPalleteForm standard;
    TDSPPalleteForm dsp;
    TDigitalPalleteForm1 digital;
    TAnalogPalleteForm analog;
    // The expected caption, position, width and text colour of each palette; the height, hint and
    // indentation are the same for all four and are checked in the loop.
    const struct {
        TPalleteForm* form;
        QString caption;
        QPoint place;
        int width;
        bool olive;
    } cases[] = {
        {&standard, "", {82, 187}, 146, false},
        {&dsp, "DSP", {390, 120}, 146, true},
        {&digital, "Digital", {404, 114}, 145, true},
        {&analog, "AnalogPallete", {404, 114}, 145, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(c.form->windowTitle(), c.caption);
        EXPECT_EQ(c.form->pos(), c.place);
        EXPECT_EQ(c.form->width(), c.width);
        EXPECT_EQ(c.form->height(), 372);
        EXPECT_TRUE(c.form->windowFlags() & Qt::Tool);
        EXPECT_FALSE(c.form->windowFlags() & Qt::WindowStaysOnTopHint) << "above the sheets only";
        EXPECT_EQ(HintOf(c.form), "Pallete");
        EXPECT_EQ(c.form->ComponentTreeView->indentation(), 19);
        EXPECT_TRUE(c.form->ComponentTreeView->dragEnabled());
        const QColor text = c.form->ComponentTreeView->palette().color(QPalette::Text);
        // Compares both ways: the three special palettes must have olive text and the standard one
        // must not.
        EXPECT_EQ(text == QColor(128, 128, 0), c.olive);
        if (c.olive) {
            EXPECT_EQ(c.form->ComponentTreeView->font().pixelSize(), 13);
        }
    }
}

TEST(PalleteTest, DragCarriesTheEntryText) {
    TPalleteForm form;
    QTreeWidget* tree = form.ComponentTreeView;
    QTreeWidgetItem* plus = nullptr;
    // Child 6 is the seventh entry of "Operators", which is "+" in the order the first test pins.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == "Operators") plus = tree->topLevelItem(i)->child(6);
    ASSERT_NE(plus, nullptr);
    // The caller owns the data the tree makes, so the pointer frees it at the end of the test.
    std::unique_ptr<QMimeData> data(form.ComponentTreeView->mimeData({plus}));
    ASSERT_TRUE(data);
    EXPECT_TRUE(IsPaletteDrag(data.get(), form.ComponentTreeView));
    EXPECT_EQ(PaletteTypeName(data.get()), "+");

    // Only a drag out of one of our palette trees counts.
    EXPECT_FALSE(IsPaletteDrag(data.get(), nullptr));
    // The source has to be the tree itself; the form around it does not count.
    EXPECT_FALSE(IsPaletteDrag(data.get(), &form));
    QMimeData text;
    text.setText("+");
    // The right source is not enough either: plain text that reads "+" lacks the palette's own
    // format.
    EXPECT_FALSE(IsPaletteDrag(&text, form.ComponentTreeView));
}

TEST(PalleteTest, SelectionGivesTheTypeName) {
    TAnalogPalleteForm form;
    // With no current item the name is empty rather than that of the first entry.
    EXPECT_EQ(form.SelectedTypeName(), "");
    form.ComponentTreeView->setCurrentItem(form.ComponentTreeView->topLevelItem(2));
    EXPECT_EQ(form.SelectedTypeName(), "Fourquad");
}

// A category is dragged like any entry: dropped, it is no type the factory knows.
TEST_F(MainFormTest, ADraggedCategoryGivesTheFactorysMessageAlone) {
    MainForm->FileNewItem->trigger();
    TMDIChild* sheet = MainForm->ActiveSheet();
    PalleteForm->show();
    QTreeWidget* tree = PalleteForm->ComponentTreeView;
    QTreeWidgetItem* algebra = tree->topLevelItem(0);
    ASSERT_EQ(algebra->text(0), "Algebra");
    // The window is shown first so that the tree is laid out and the item has a place to press on.
    const QPoint at = tree->visualItemRect(algebra).center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    // Two moves are needed: a Qt item view goes into its dragging state on the first and starts
    // the drag on a later one, once the pointer is far enough from the press.
    for (const QPoint step : {QPoint(20, 2), QPoint(40, 4)}) {
        // Built by hand to carry the left button as held down, without which the view would not
        // take the move for a drag.
        QMouseEvent move(QEvent::MouseMove, at + step, tree->viewport()->mapToGlobal(at + step),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
    }
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at + QPoint(40, 4));
    // The tree is the parent of the drag it starts, so the drag is found among its children, the
    // newest last.
    const QList<QDrag*> drags = tree->findChildren<QDrag*>();
    ASSERT_FALSE(drags.isEmpty()) << "no drag started on the category";
    const QString carried = PaletteTypeName(drags.last()->mimeData());
    EXPECT_EQ(carried, "Algebra");

    ScriptedDialogRunner dialogs;
    // The answer has to be queued before the drop, because the message box runs inside
    // DropPaletteEntry.
    dialogs.Answer(QDialog::Accepted);
    EXPECT_FALSE(sheet->DropPaletteEntry(carried, QPoint(100, 100)));
    // Exactly one message and no instance: the refused name leaves the design empty.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "This component does not exist.");
    EXPECT_EQ(sheet->Model().InstanceCount, 0);
}

TEST_F(MainFormTest, ASheetAcceptsOnlyPaletteDrops) {
    MainForm->FileNewItem->trigger();
    TMDIChild* sheet = MainForm->ActiveSheet();
    EXPECT_TRUE(sheet->acceptDrops());
    // A drop that does not come from a palette tree is left alone.
    QMimeData data;
    // The format and the type name are valid here, but the event comes from no palette tree, so
    // the source alone decides.
    data.setData(kPaletteMimeType, "Constant");
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts as not accepted, so an accepted event at the end could only be the sheet's doing.
    drop.setAccepted(false);
    QCoreApplication::sendEvent(sheet, &drop);
    EXPECT_FALSE(drop.isAccepted());
}

} // namespace
} // namespace tnw::test
