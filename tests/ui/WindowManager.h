#pragma once
// Window frames exist only where a window manager draws them, and it makes a window's frame known
// only after the window's first show. The tests named ...UnderAWindowManager check what depends
// on frames; tests/ui/under_window_manager.sh runs them on an X server of their own with
// openbox, and everywhere else (the offscreen platform, a display without a window manager) they
// are skipped.

#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string>

namespace tnw::test {

inline constexpr const char* kNeedsWindowManager =
    "needs an X server with a window manager (tests/ui/under_window_manager.sh runs it)";

inline std::string RectText(const QRect& r) {
    return QString("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// Whether the window manager has framed the shown window, waiting for it a few seconds. Asked
// before the window manager has framed it, the platform may answer "no frame" until the window
// is next configured: a test asks once the window shows.
inline bool WaitForFrame(QWidget& window) {
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 5000);
}

// Whether a window manager frames the windows: the shown window gets a frame.
inline bool FramedByAWindowManager(QWidget& shown) {
    return QGuiApplication::platformName() == "xcb" && WaitForFrame(shown);
}

} // namespace tnw::test
