/*
 * Fills a tool window with a tree of type names and turns a dragged row into MIME data that a drop
 * target can check and read back. Contents supplies the groups, Fill makes the rows, and startDrag
 * wraps the current row's text through mimeData and MakePaletteMimeData. On the receiving side
 * IsPaletteDrag decides whether to accept and PaletteTypeName decodes the text. Both sides share
 * kPaletteMimeType and UTF-8, so the two must change together.
 */
#include "ui/Pallete.h"

#include "ui/Hints.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>

namespace tnw {

TPalleteForm* PalleteForm = nullptr;

namespace {

// Draws the cross twice, white 3 pixels wide and then black 1 pixel wide, so a white edge keeps it
// visible on dark backgrounds. The odd size of 21 puts the centre exactly on pixel 10, and lines
// from 1 to 19 leave a margin for the wide pen.
QPixmap CrossCursor() {
    QPixmap pixmap(21, 21);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(10, 1, 10, 19);
    painter.drawLine(1, 10, 19, 10);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(10, 1, 10, 19);
    painter.drawLine(1, 10, 19, 10);
    return pixmap;
}

} // namespace

TPalleteTree::TPalleteTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName("ComponentTreeView");
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(19);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setSortingEnabled(false);
}

// Only the first item counts, which suits the single selection set in the constructor. The caller
// owns the result.
QMimeData* TPalleteTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    return MakePaletteMimeData(items.front()->text(0));
}

// Replaces Qt's own drag so that the cross cursor can be set. Only copying is offered, whatever
// the view passes in, so a drop never takes the row out of the tree.
void TPalleteTree::startDrag(Qt::DropActions) {
    QTreeWidgetItem* item = currentItem();
    if (!item) return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the data, and Qt deletes the drag itself once it has finished.
    drag->setMimeData(mimeData({item}));
    drag->setDragCursor(CrossCursor(), Qt::CopyAction);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

TPalleteForm::TPalleteForm(QWidget* parent) : TPalleteForm(Contents(), parent) {
    setObjectName("PalleteForm");
}

// Shared by the public constructor and derived palettes, which pass their own contents. Fill must
// come last because it adds rows to the tree made here.
TPalleteForm::TPalleteForm(const PaletteContents& contents, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    SetHint(this, "Pallete");
    move(82, 187);
    resize(146, 372);
    ComponentTreeView = new TPalleteTree(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ComponentTreeView);
    ComponentTreeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fill(contents);
}

void TPalleteForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // No caption is a blank title bar, not the program's name that the platform puts in place
    // of an empty title.
    if (windowTitle().isEmpty() && windowHandle()) windowHandle()->setTitle(" ");
}

// Replaces all rows; clear deletes the old ones with their children. Sorting is off, so rows
// appear in the order of the contents.
void TPalleteForm::Fill(const PaletteContents& contents) {
    ComponentTreeView->clear();
    for (const PaletteGroup& group : contents) {
        if (group.Category.isEmpty()) {
            for (const QString& type : group.Types)
                new QTreeWidgetItem(ComponentTreeView, QStringList{type});
            continue;
        }
        // The tree owns the category row, and the category row owns its entries, so none is
        // deleted by hand.
        auto* category = new QTreeWidgetItem(ComponentTreeView, QStringList{group.Category});
        for (const QString& type : group.Types)
            new QTreeWidgetItem(category, QStringList{type});
    }
}

// A selected category heading gives the category's text, as headings are ordinary rows.
QString TPalleteForm::SelectedTypeName() const {
    const QList<QTreeWidgetItem*> selected = ComponentTreeView->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
}

PaletteContents TPalleteForm::Contents() {
    return {
        {"Algebra",
         {"(A*B)+(C*D)", "(A+B)*(C+D)", "A*B*C", "A*B*C*D", "A*B/c*d", "A+B/c+d", "A+B+C",
          "A+B+C+D", "kA-b"}},
        {"Basic Math Functions",
         {"Absolute",  "Angle",     "Ceiling",    "Conjugate", "epowerx", "Fix",       "Floor",
          "Imaginary", "logbase10", "logNatural", "Modulo",    "Real",    "Remainder", "Round",
          "Sign",      "Square",    "SquareRt",   "ToPolar",   "ToRect",  "YpowerX"}},
        {"Calculus", {"IntegPoly"}},
        {"Control Flow",
         {"Case2", "Case3", "Case4", "ForLoop", "If", "LastValue", "LoopVar", "WhileLoop"}},
        {"Data", {"Constant", "FileIn", "FileOut", "Generator"}},
        {"Data Analysis",
         {"CumSum", "Max", "MaxElements", "Mean", "MeanCol", "Min", "MinElements", "Prod", "Sort",
          "StdDiv", "StdDivCol", "Sum", "Variance"}},
        {"In/Out", {"Input", "Output"}},
        {"Matrix",
         {"Copy", "Determinate", "Diagonal", "FlipDown", "FlipRight", "Get", "GetElement", "Invert",
          "LowTriangle", "Reshape", "Set", "SetElement", "Shift", "SubMatrix", "Trace", "Transpose",
          "UpTriangle"}},
        {"Operators", {"-", "&", "*", "/", "|", "~", "+"}},
        {"Relational", {"!=", "<", "<=", "==", ">", ">="}},
        {"Special", {"ConnectTo", "Feedback", "New", "User"}},
        {"Trigonometric",
         {"arcCosine", "archypCosine", "archypSine", "archypTan", "arcSine", "arcTangent", "cosh",
          "Cosine", "hypSine", "hypTangent", "Sine", "Tangent"}},
    };
}

// The caller owns the returned object until it hands it on, as startDrag does to its drag.
QMimeData* MakePaletteMimeData(const QString& typeName) {
    auto* data = new QMimeData;
    data->setData(kPaletteMimeType, typeName.toUtf8());
    return data;
}

// Qt gives a null source for a drag from another program, and the cast then fails even if the
// format matches.
bool IsPaletteDrag(const QMimeData* data, const QObject* source) {
    // Only our own palette trees: a drag from anything else makes nothing.
    return data && data->hasFormat(kPaletteMimeType) &&
           qobject_cast<const TPalleteTree*>(source) != nullptr;
}

// Missing data and data without this format both give an empty string.
QString PaletteTypeName(const QMimeData* data) {
    return data ? QString::fromUtf8(data->data(kPaletteMimeType)) : QString();
}

} // namespace tnw
