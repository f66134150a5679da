#include "components/forms/KindDialogs.h"
#include "support/PrivateSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests share one application object; they never need a display, nor the user's settings.
// Only the checks of window frames ask for X (tests/ui/under_window_manager.sh), on a server of
// their own.
int main(int argc, char** argv) {
    const tnw::test::PrivateSettings settings;
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tnw::InstallKindDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
