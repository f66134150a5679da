#pragma once
// The Standard palette and the base of the other three: a tool window holding a tree of
// component type names, grouped by category, from which entries are dragged onto a sheet.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

class QMimeData;

namespace tnw {

// Entries under one category; an empty category puts its entries at the top level.
struct PaletteGroup {
    QString Category;
    QStringList Types;
};
using PaletteContents = QList<PaletteGroup>;

// The tree of a palette: any entry can be dragged; the drag carries the entry's text.
class TPalleteTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TPalleteTree(QWidget* parent = nullptr);
    // The drag data of an entry.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

class TPalleteForm : public QWidget {
    Q_OBJECT
public:
    explicit TPalleteForm(QWidget* parent = nullptr);

    TPalleteTree* ComponentTreeView = nullptr;

    static PaletteContents Contents();
    // Text of the selected entry, empty when none is selected.
    QString SelectedTypeName() const;

protected:
    TPalleteForm(const PaletteContents& contents, QWidget* parent);
    void Fill(const PaletteContents& contents);
    void showEvent(QShowEvent* event) override;
};

extern TPalleteForm* PalleteForm;

// Drag data from a palette: the MIME type and the type name it carries.
inline constexpr const char* kPaletteMimeType = "application/x-tarnwright-type-name";
QMimeData* MakePaletteMimeData(const QString& typeName);
// True for data dragged out of one of the palette trees of this program.
bool IsPaletteDrag(const QMimeData* data, const QObject* source);
QString PaletteTypeName(const QMimeData* data);

} // namespace tnw
