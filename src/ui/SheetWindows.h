#pragma once
// The windows of the workspace's sheets: one MDI sub-window per sheet model, the list of them
// newest first, the sheet the commands act on and the Window menu's list. It tells the main
// window of what changes through its signals and never reaches it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace tnw {

class EditorModes;
class SheetModel;
class TMDIChild;
class TSheetSubWindow;
class Workspace;

class SheetWindows : public QObject {
    Q_OBJECT
public:
    // Every sheet the workspace makes gets its window in the area, whoever asked for it (File
    // New, a design being read, a sub-design); the windows obey the modes.
    SheetWindows(Workspace& designs, QMdiArea& area, const EditorModes& modes);
    // The windows hold models of the workspace: they go first.
    ~SheetWindows() override;

    // The sheet the commands act on: the sheet in front, that of the area's active sub-window,
    // however it came forward (made, clicked, the Window menu, restored, the area's own
    // activation); closing a sheet re-points it, so it never refers to a closed sheet.
    TMDIChild* ActiveSheet() const;
    // The windows of the workspace's sheets, newest first as there; owns nothing.
    const QList<TMDIChild*>& SheetList() const { return sheetList_; }

    TMDIChild* CreateSheet(const QString& caption);
    // The same with the rubber-band timer stopped.
    void NewSheet(const QString& caption);
    // Makes the sheet of the current sub-window the active sheet and returns the active sheet.
    TMDIChild* FindCurrentSheet();
    // The current sub-window of the area; it stays current while a tool window or a dialog has
    // the focus. Null without sheets.
    TSheetSubWindow* CurrentChild() const;
    int ChildCount() const;
    TSheetSubWindow* FrameOf(const TMDIChild* sheet) const;
    // The window of a sheet model; null when it has none.
    TMDIChild* SheetOf(const SheetModel* model) const;
    // The sheet becomes the active one and its sub-window the current one.
    void Activate(TMDIChild* sheet);
    // A sheet model's window back to its normal size (a minimised body sheet) and in front;
    // nothing when the model has no window.
    void Restore(const SheetModel* model);

    // The entries listing the open sheets at the end of the Window menu, after the separator
    // (shown only with entries), made anew each time.
    void UpdateWindowList(QMenu& menu, QAction& separator);
    const QList<QAction*>& WindowListItems() const { return windowListItems_; }

signals:
    // Another sheet is the active one; null once none is left.
    void ActiveSheetChanged(tnw::TMDIChild* sheet);
    // A sheet window came or went.
    void SheetsChanged();
    // The last sheet window was closed.
    void LastSheetClosed();

private:
    // The workspace's active sheet follows; ActiveSheetChanged tells of a change.
    void SetActiveSheet(TMDIChild* sheet);
    // Gives a sheet model made by the workspace its window, and takes it away again.
    void SheetMade(SheetModel& model);
    void SheetDropped(SheetModel& model);
    void SheetClosed(TSheetSubWindow* frame);
    // A new sheet's frame inside the work area as far as it shows, clear of the palettes, also
    // of a frame a palette gets only after this.
    void PlaceInView(QMdiSubWindow& frame) const;
    void PlaceClearOfPalettes(QMdiSubWindow& frame) const;
    // SheetList from the workspace's list.
    void SyncSheetList();
    void SubWindowActivated(QMdiSubWindow* window);
    // The open sheet used last before the one closing.
    TSheetSubWindow* PreviousChild(const TSheetSubWindow* closing) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Workspace& designs_;
    QMdiArea& area_;
    const EditorModes& modes_;
    QPointer<TMDIChild> activeSheet_;
    QList<TMDIChild*> sheetList_;
    QList<QAction*> windowListItems_;
    // The sub-windows in the order they were last activated, the latest last. The area
    // activates one of its own choosing while a sheet closes: that is no use of it.
    QList<QPointer<QMdiSubWindow>> history_;
    const QMdiSubWindow* closing_ = nullptr;
};

} // namespace tnw
