#include "ui/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tnw {

namespace {
bool g_overridden = false;
Qt::CursorShape g_shape = Qt::ArrowCursor;
} // namespace

void SetScreenCursor(Qt::CursorShape shape) {
    // Each nested run asks for the hourglass again.
    if (shape == g_shape && g_overridden == (shape != Qt::ArrowCursor)) return;
    // One override level of our own, so the arrow always restores the windows' own cursors.
    if (shape == Qt::ArrowCursor) {
        if (g_overridden) QGuiApplication::restoreOverrideCursor();
        g_overridden = false;
    } else if (g_overridden) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(shape));
        g_overridden = true;
    }
    g_shape = shape;
}

Qt::CursorShape ScreenCursor() {
    return g_shape;
}

} // namespace tnw
