#include "ui/SheetWindows.h"

#include "model/Sheet.h"
#include "model/Workspace.h"
#include "ui/ChildWin.h"
#include "ui/ToolWindows.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tnw {

SheetWindows::SheetWindows(Workspace& designs, QMdiArea& area, const EditorModes& modes)
    : designs_(designs), area_(area), modes_(modes) {
    designs_.SheetCreated = [this](SheetModel& model) { SheetMade(model); };
    designs_.SheetDropped = [this](SheetModel& model) { SheetDropped(model); };
    connect(&area_, &QMdiArea::subWindowActivated, this, &SheetWindows::SubWindowActivated);
}

SheetWindows::~SheetWindows() {
    designs_.SheetCreated = {};
    designs_.SheetDropped = {};
    for (QMdiSubWindow* window : area_.subWindowList())
        delete window;
}

TMDIChild* SheetWindows::CreateSheet(const QString& caption) {
    return SheetOf(designs_.CreateSheet(caption.toStdString()));
}

void SheetWindows::NewSheet(const QString& caption) {
    CreateSheet(caption)->Timer1->stop();
}

void SheetWindows::SheetMade(SheetModel& model) {
    std::shared_ptr<SheetModel> owned;
    for (const auto& open : designs_.SheetList)
        if (open.get() == &model) owned = open;
    if (!owned) return;
    auto* sheet = new TMDIChild(owned, modes_);
    auto* frame = new TSheetSubWindow(sheet);
    area_.addSubWindow(frame);
    connect(frame, &TSheetSubWindow::Closed, this, &SheetWindows::SheetClosed);
    connect(sheet, &TMDIChild::ActivationWanted, this, [this, sheet] { Activate(sheet); });
    frame->installEventFilter(this);
    frame->show();
    PlaceInView(*frame);
    Activate(sheet);
    SyncSheetList();
    emit SheetsChanged();
}

void SheetWindows::PlaceInView(QMdiSubWindow& frame) const {
    // Nothing shows before the main window does: the area's own placement stands.
    if (!area_.isVisible() || frame.isMaximized() || frame.isMinimized()) return;
    PlaceClearOfPalettes(frame);
    // A palette shown just before is framed by the window manager only after this: the sheet
    // then moves clear of its title bar and border too, unless the user has moved it meanwhile.
    WhenPalettesFramed(
        area_, frame,
        [this, window = QPointer<QMdiSubWindow>(&frame), placed = frame.geometry()]() mutable {
            if (!window || window->geometry() != placed) return;
            PlaceClearOfPalettes(*window);
            placed = window->geometry();
        });
}

void SheetWindows::PlaceClearOfPalettes(QMdiSubWindow& frame) const {
    if (frame.isMaximized() || frame.isMinimized()) return;
    // Where the area placed it, moved and shrunk into the part of the work area that shows and
    // that no palette covers, then as wide as that part allows from there.
    const QSize least = frame.minimumSizeHint();
    const QRect view = UncoveredWorkArea(area_, least);
    if (view.isEmpty()) return;
    const QSize size = frame.size().boundedTo(view.size()).expandedTo(least);
    const int x =
        std::clamp(frame.x(), view.left(), std::max(view.left(), view.right() + 1 - size.width()));
    const int y =
        std::clamp(frame.y(), view.top(), std::max(view.top(), view.bottom() + 1 - size.height()));
    frame.setGeometry(x, y, std::max(size.width(), view.right() + 1 - x), size.height());
}

void SheetWindows::SheetDropped(SheetModel& model) {
    TSheetSubWindow* frame = FrameOf(SheetOf(&model));
    if (!frame) return;
    // The workspace has let the sheet go: its window goes without asking.
    closing_ = frame;
    area_.removeSubWindow(frame);
    frame->hide();
    frame->deleteLater();
    SheetClosed(frame);
}

void SheetWindows::SyncSheetList() {
    sheetList_.clear();
    const QList<QMdiSubWindow*> windows = area_.subWindowList();
    for (const auto& model : designs_.SheetList) {
        for (QMdiSubWindow* window : windows) {
            auto* frame = qobject_cast<TSheetSubWindow*>(window);
            if (frame && frame->Sheet()->ModelPtr() == model) {
                sheetList_.append(frame->Sheet());
                break;
            }
        }
    }
}

TSheetSubWindow* SheetWindows::CurrentChild() const {
    const auto usable = [](QMdiSubWindow* window) -> TSheetSubWindow* {
        auto* frame = qobject_cast<TSheetSubWindow*>(window);
        return frame && !frame->IsClosing() ? frame : nullptr;
    };
    if (TSheetSubWindow* frame = usable(area_.currentSubWindow())) return frame;
    // While a sub-window closes the area may not have chosen the next one yet: take the one
    // it showed last.
    const QList<QMdiSubWindow*> history = area_.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (TSheetSubWindow* frame = usable(*it)) return frame;
    return nullptr;
}

int SheetWindows::ChildCount() const {
    int count = 0;
    for (QMdiSubWindow* window : area_.subWindowList()) {
        auto* frame = qobject_cast<TSheetSubWindow*>(window);
        if (frame && !frame->IsClosing()) ++count;
    }
    return count;
}

TSheetSubWindow* SheetWindows::FrameOf(const TMDIChild* sheet) const {
    for (QMdiSubWindow* window : area_.subWindowList()) {
        auto* frame = qobject_cast<TSheetSubWindow*>(window);
        if (frame && frame->Sheet() == sheet) return frame;
    }
    return nullptr;
}

TMDIChild* SheetWindows::SheetOf(const SheetModel* model) const {
    if (!model) return nullptr;
    for (TMDIChild* sheet : sheetList_)
        if (&sheet->Model() == model) return sheet;
    return nullptr;
}

TMDIChild* SheetWindows::FindCurrentSheet() {
    // By the window itself: captions repeat (NONAME2 twice after a close).
    TSheetSubWindow* frame = CurrentChild();
    SetActiveSheet(frame && sheetList_.contains(frame->Sheet()) ? frame->Sheet()
                                                                : activeSheet_.data());
    return activeSheet_;
}

TMDIChild* SheetWindows::ActiveSheet() const {
    return activeSheet_;
}

void SheetWindows::SetActiveSheet(TMDIChild* sheet) {
    designs_.ActiveSheet = sheet ? &sheet->Model() : nullptr;
    if (activeSheet_ == sheet) return;
    activeSheet_ = sheet;
    emit ActiveSheetChanged(sheet);
}

void SheetWindows::Activate(TMDIChild* sheet) {
    if (TSheetSubWindow* frame = FrameOf(sheet)) area_.setActiveSubWindow(frame);
    SetActiveSheet(sheet);
}

void SheetWindows::Restore(const SheetModel* model) {
    TSheetSubWindow* frame = FrameOf(SheetOf(model));
    if (!frame) return;
    frame->showNormal();
    // Back in view, it is the sheet in front.
    area_.setActiveSubWindow(frame);
}

bool SheetWindows::eventFilter(QObject* watched, QEvent* event) {
    // Before the frame's own handler: once it accepts, the area moves on at once.
    if (event->type() == QEvent::Close) closing_ = qobject_cast<QMdiSubWindow*>(watched);
    return false;
}

void SheetWindows::SubWindowActivated(QMdiSubWindow* window) {
    if (!window) return;
    // A sheet closing has left the area already (a refused close leaves it there).
    if (closing_ && !area_.subWindowList().contains(closing_)) return;
    history_.removeAll(window);
    history_.removeAll(nullptr);
    history_.append(window);
    // The sheet in front is the one the commands act on, however it came forward.
    auto* frame = qobject_cast<TSheetSubWindow*>(window);
    if (frame && !frame->IsClosing()) SetActiveSheet(frame->Sheet());
}

TSheetSubWindow* SheetWindows::PreviousChild(const TSheetSubWindow* closing) const {
    const QList<QMdiSubWindow*> open = area_.subWindowList();
    const auto usable = [&](QMdiSubWindow* window) -> TSheetSubWindow* {
        auto* frame = qobject_cast<TSheetSubWindow*>(window);
        const bool live = frame && frame != closing && !frame->IsClosing() && open.contains(frame);
        return live ? frame : nullptr;
    };
    // A minimised body sheet only when no other sheet is left.
    TSheetSubWindow* minimised = nullptr;
    for (auto it = history_.crbegin(); it != history_.crend(); ++it) {
        TSheetSubWindow* frame = usable(*it);
        if (!frame) continue;
        if (!frame->isMinimized()) return frame;
        if (!minimised) minimised = frame;
    }
    if (minimised) return minimised;
    // Sheets never activated (body sheets opened minimised).
    return usable(area_.currentSubWindow()) ? usable(area_.currentSubWindow()) : CurrentChild();
}

void SheetWindows::SheetClosed(TSheetSubWindow* frame) {
    // The sheet has left the workspace already.
    SyncSheetList();
    TSheetSubWindow* previous = PreviousChild(frame);
    closing_ = nullptr;
    if (previous && area_.currentSubWindow() != previous) area_.setActiveSubWindow(previous);
    SetActiveSheet(previous ? previous->Sheet() : nullptr);
    if (sheetList_.isEmpty()) emit LastSheetClosed();
    emit SheetsChanged();
}

void SheetWindows::UpdateWindowList(QMenu& menu, QAction& separator) {
    for (QAction* item : windowListItems_) {
        menu.removeAction(item);
        delete item;
    }
    windowListItems_.clear();
    const QList<QMdiSubWindow*> windows = area_.subWindowList();
    TSheetSubWindow* current = CurrentChild();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        auto* frame = qobject_cast<TSheetSubWindow*>(window);
        if (!frame || frame->IsClosing()) continue;
        ++number;
        QString caption = QString("&%1 %2").arg(number).arg(frame->windowTitle());
        auto* item = new QAction(caption, &menu);
        item->setCheckable(true);
        item->setChecked(frame == current);
        connect(item, &QAction::triggered, this, [this, frame = QPointer<QMdiSubWindow>(frame)] {
            if (!frame) return;
            if (frame->isMinimized()) frame->showNormal();
            area_.setActiveSubWindow(frame);
        });
        menu.addAction(item);
        windowListItems_ << item;
    }
    separator.setVisible(!windowListItems_.isEmpty());
}

} // namespace tnw
