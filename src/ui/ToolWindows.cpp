#include "ui/ToolWindows.h"

#include "ui/ChildWin.h"
#include "ui/Pallete.h"

#include <QDropEvent>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace tnw {

namespace {

constexpr int kPaletteCount = 4;
constexpr int kPaletteGap = 12;
// Room in a title bar beside its text: icon, up to three buttons, margins.
constexpr int kTitleBarExtras = 120;

// Runs the placement once, just before the window first appears.
class FirstShow : public QObject {
public:
    FirstShow(QWidget& window, std::function<void(QWidget&)> place)
        : QObject(&window), place_(std::move(place)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            place_(*window);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(QWidget&)> place_;
};

// Palette drags that reach the tool window itself: no control of it took them.
class DropsToSheets : public QObject {
public:
    explicit DropsToSheets(QWidget& window) : QObject(&window) {
        window.setAcceptDrops(true);
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto& drop = static_cast<QDropEvent&>(*event);
        PassToSheetBelow(static_cast<QWidget&>(*watched), drop,
                         IsPaletteDrag(drop.mimeData(), drop.source()));
        return true;
    }
};

// Palettes whose frame the window manager has not made known yet; see WhenPalettesFramed.
class FramingWatch : public QObject {
public:
    FramingWatch(QObject& owner, const QList<TPalleteForm*>& palettes, std::function<void()> again)
        : QObject(&owner), again_(std::move(again)) {
        for (TPalleteForm* palette : palettes) {
            palette->installEventFilter(this);
            palettes_ << palette;
        }
        QTimer::singleShot(kFramingWait, this, &QObject::deleteLater);
    }
    ~FramingWatch() override {
        for (const QPointer<TPalleteForm>& palette : palettes_)
            if (palette) palette->removeEventFilter(this);
    }
    FramingWatch(const FramingWatch&) = delete;
    FramingWatch& operator=(const FramingWatch&) = delete;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) again_();
        return false;
    }

private:
    // Framing follows the first show at once, but for a busy display.
    static constexpr int kFramingWait = 3000;
    std::function<void()> again_;
    QList<QPointer<TPalleteForm>> palettes_;
};

bool FrameKnown(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

QList<TPalleteForm*> ShownPalettes(const QMdiArea& area) {
    QList<TPalleteForm*> shown;
    for (TPalleteForm* palette :
         area.window()->findChildren<TPalleteForm*>(Qt::FindDirectChildrenOnly))
        if (palette->isVisible() && !palette->isMinimized()) shown << palette;
    return shown;
}

const QMdiArea* WorkAreaWidget(const QWidget* owner) {
    return owner ? owner->window()->findChild<QMdiArea*>() : nullptr;
}
const QMdiArea* WorkAreaWidget(const QWidget& toolWindow) {
    return WorkAreaWidget(toolWindow.parentWidget());
}

QRect WorkAreaOfOwner(const QWidget* owner) {
    if (!owner) return {};
    if (const QMdiArea* area = WorkAreaWidget(owner)) {
        const QWidget* shown = area->viewport();
        return QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    }
    return owner->window()->geometry();
}

// The window's frame at the point, moved back inside the area as far as its size allows.
void PlaceInside(QWidget& window, QPoint at, const QRect& area, const QWidget* owner) {
    if (area.isEmpty()) return;
    QSize frame = window.frameGeometry().size();
    // Not yet framed: as large as the owner's frame makes a window.
    if (frame == window.size() && owner)
        frame += owner->window()->frameGeometry().size() - owner->window()->size();
    const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height()));
    window.move(x, y);
    // Before the window is mapped its frame is unknown; the window manager places the frame
    // itself at the point, not the client area with the frame above it.
    if (QWindow* handle = window.windowHandle()) handle->setFramePosition(QPoint(x, y));
}

} // namespace

QRect WorkAreaOf(const QWidget& toolWindow) {
    return WorkAreaOfOwner(toolWindow.parentWidget());
}

void OpenInWorkArea(QWidget& toolWindow, QPoint offset) {
    new FirstShow(toolWindow, [offset](QWidget& window) {
        const QRect area = WorkAreaOf(window);
        PlaceInside(window, area.topLeft() + offset, area, window.parentWidget());
    });
}

void PassDropsToSheets(QWidget& toolWindow) {
    new DropsToSheets(toolWindow);
}

TMDIChild* SheetUnder(const QWidget& toolWindow, QPoint global) {
    const QMdiArea* area = WorkAreaWidget(toolWindow);
    if (!area || !area->viewport()->rect().contains(area->viewport()->mapFromGlobal(global)))
        return nullptr;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        QMdiSubWindow* frame = *it;
        if (!frame->isVisible() || frame->isMinimized()) continue;
        // A sheet covers what lies below it, even where its frame, not its client area, is hit.
        if (!frame->rect().contains(frame->mapFromGlobal(global))) continue;
        auto* sheet = qobject_cast<TMDIChild*>(frame->widget());
        if (!sheet) return nullptr;
        const QWidget* client = sheet->viewport();
        return client->rect().contains(client->mapFromGlobal(global)) ? sheet : nullptr;
    }
    return nullptr;
}

bool PassToSheetBelow(QWidget& toolWindow, QDropEvent& event, bool fromPalette) {
    const QPoint global = toolWindow.mapToGlobal(event.position().toPoint());
    TMDIChild* sheet = fromPalette ? SheetUnder(toolWindow, global) : nullptr;
    if (!sheet) {
        event.ignore();
        return false;
    }
    event.acceptProposedAction();
    if (event.type() == QEvent::Drop)
        sheet->DropPaletteEntry(PaletteTypeName(event.mimeData()),
                                sheet->viewport()->mapFromGlobal(global));
    return true;
}

QRect UncoveredWorkArea(const QMdiArea& area, QSize least) {
    const QWidget& viewport = *area.viewport();
    const QRect whole = viewport.rect();
    // The largest free rectangles: each palette splits those it overlaps into the parts beside,
    // above and below it.
    QList<QRect> free{whole};
    for (const TPalleteForm* palette : ShownPalettes(area)) {
        // Title bar and border cover the area as much as the tree does.
        const QRect frame = palette->frameGeometry();
        const QRect covered(viewport.mapFromGlobal(frame.topLeft()), frame.size());
        QList<QRect> split;
        for (const QRect& r : free) {
            if (!r.intersects(covered)) {
                split << r;
                continue;
            }
            for (const QRect& part :
                 {QRect(QPoint(r.left(), r.top()), QPoint(covered.left() - 1, r.bottom())),
                  QRect(QPoint(covered.right() + 1, r.top()), QPoint(r.right(), r.bottom())),
                  QRect(QPoint(r.left(), r.top()), QPoint(r.right(), covered.top() - 1)),
                  QRect(QPoint(r.left(), covered.bottom() + 1), QPoint(r.right(), r.bottom()))})
                if (part.isValid()) split << part;
        }
        free = split;
    }
    QRect best;
    for (const QRect& r : free)
        if (qint64(r.width()) * r.height() > qint64(best.width()) * best.height()) best = r;
    return best.width() >= least.width() && best.height() >= least.height() ? best : whole;
}

void WhenPalettesFramed(const QMdiArea& area, QObject& owner, std::function<void()> again) {
    QList<TPalleteForm*> unframed;
    for (TPalleteForm* palette : ShownPalettes(area))
        if (!FrameKnown(*palette)) unframed << palette;
    if (!unframed.isEmpty()) new FramingWatch(owner, unframed, std::move(again));
}

int PaletteColumnWidth(const QWidget& palette) {
    // Title bars commonly set their caption in bold.
    QFont bold = palette.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int title = metrics.horizontalAdvance("AnalogPallete") + kTitleBarExtras;
    return std::max(palette.width(), title);
}

void OpenPaletteInWorkArea(QWidget& palette, int index) {
    palette.resize(PaletteColumnWidth(palette), palette.height());
    new FirstShow(palette, [index](QWidget& window) {
        const QRect area = WorkAreaOf(window);
        const int width = window.frameGeometry().width();
        // Side by side when the row fits; in a narrow area they overlap evenly, each title
        // still starting clear of the next palette.
        const int room = std::max(0, area.width() - width) / (kPaletteCount - 1);
        const int step = std::min(width + kPaletteGap, room);
        const int x = area.right() + 1 - width - (kPaletteCount - 1 - index) * step;
        PlaceInside(window, QPoint(x, area.top()), area, window.parentWidget());
    });
}

} // namespace tnw
