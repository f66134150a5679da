#pragma once
// Where the main window's tool windows (run log, result table, plot, netlist view, palettes,
// text editor) open: inside the work area, the part of the main window below the toolbar that
// holds the sheets, so that they never cover the menu bar or the toolbar. Only the first opening
// places a window; afterwards it stays where the user puts it.

#include <QPoint>
#include <QRect>

#include <functional>

class QDropEvent;
class QMdiArea;
class QObject;
class QSize;
class QWidget;

namespace tnw {

class TMDIChild;

// The work area of the main window that owns the tool window, in screen coordinates; the
// owner's own rectangle when it has no work area, an empty rectangle without an owner.
QRect WorkAreaOf(const QWidget& toolWindow);

// The tool window opens with its top-left corner at the offset from the work area's top-left
// corner, moved back inside the work area as far as its size allows.
void OpenInWorkArea(QWidget& toolWindow, QPoint offset);

// The four palettes open side by side along the right edge of the work area, at their index
// (0 the leftmost), each as wide as the column they share.
void OpenPaletteInWorkArea(QWidget& palette, int index);
// The width that shows the longest palette caption whole in a title bar.
int PaletteColumnWidth(const QWidget& palette);

// The part of the area's viewport, in its coordinates, that the palettes shown over it leave
// free: the largest rectangle they do not cover, or the whole viewport when none as large as
// `least` is left.
QRect UncoveredWorkArea(const QMdiArea& area, QSize least);
// A window manager frames a window only after its first show, so a palette shown just before
// covers more once it is framed. Runs `again` whenever a palette shown over the area without a
// known frame moves or is resized in the next few seconds (its frame arriving), as long as
// `owner` lives.
void WhenPalettesFramed(const QMdiArea& area, QObject& owner, std::function<void()> again);

// A palette entry dragged over the tool window goes to the sheet below it, as if the window were
// not there; where no sheet lies below, the drag is refused and shows the forbidden cursor.
void PassDropsToSheets(QWidget& toolWindow);
// The sheet whose client area shows at the screen point in the work area of the tool window's
// owner, the topmost one; null when none does.
TMDIChild* SheetUnder(const QWidget& toolWindow, QPoint global);
// One drag event (enter, move or drop) over the tool window, `fromPalette` when it carries a
// palette entry: accepted and, for a drop, placed on the sheet below, or refused. True when it
// was accepted.
bool PassToSheetBelow(QWidget& toolWindow, QDropEvent& event, bool fromPalette);

} // namespace tnw
