#pragma once
// The sheet window: one per open design, shown as a sub-window of the main window's MDI area.
// For now it holds the notes control and the state the main window's commands touch; the
// drawing of instances and wires and the sheet model behind it come with the sheet window proper.

#include <QMdiSubWindow>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QTextEdit;
class QTimer;

namespace tnw {

class SheetModel;

class TMDIChild : public QWidget {
    Q_OBJECT
public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // The design this window shows; the main window gives it the workspace's sheet.
    std::shared_ptr<SheetModel> Model;

    // Changed since it was made, read or last saved.
    bool IsModified() const;
    void MarkModified();

    // The notes as plain text. Setting them (a design being read) is no change of the user's;
    // typing into them is.
    QString NotesText() const;
    void SetNotesText(const QString& text);

    QTextEdit* NotesRichEdit = nullptr;
    QTimer* Timer1 = nullptr; // rubber-band animation

    bool ShowGrid = false;
    std::int32_t SheetNumber = 0;
    // Shows a sub-design of an instance on another sheet; such a sheet refuses to close.
    bool UsedAsSubcomponent = false;

    // Edit commands of the main window on this sheet.
    bool SelectAll();
    bool UnselectAll();
    bool DeleteSelected();
    bool ReplaceSelected(const std::string& typeName);
    // Background and grid.
    bool PaintSheet();

    // A palette entry dropped at a point of the sheet's client area. The mouse drop and the
    // tests both come here. Returns true when an instance was made.
    bool DropPaletteEntry(const QString& typeName, const QPoint& windowPoint);

protected:
    // Refuses while the sheet serves as a sub-design; asks "Exit without saving?" while it holds
    // changes. The frame reports an accepted close.
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool settingNotes_ = false;
};

// The MDI frame of a sheet. It tells the main window once the area has let the sheet go, so the
// active sheet can be re-pointed to what the area shows as current.
class TSheetSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TSheetSubWindow(TMDIChild* sheet, QWidget* parent = nullptr);
    TMDIChild* Sheet() const { return sheet_; }
    // Between the accepted close and its deletion.
    bool IsClosing() const { return closing_; }

signals:
    void Closed(tnw::TSheetSubWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMDIChild* sheet_;
    bool closing_ = false;
};

} // namespace tnw
