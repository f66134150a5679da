#include "ui/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tnw {

namespace {
bool g_overridden = false;
Qt::CursorShape g_shape = Qt::ArrowCursor;
} // namespace

void SetScreenCursor(Qt::CursorShape shape) {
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
