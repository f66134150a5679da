#include "components/forms/KindDialogs.h"
#include "support/PrivateSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests share one application object; they never need a display, nor the user's settings.
int main(int argc, char** argv) {
    const tnw::test::PrivateSettings settings;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tnw::InstallKindDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
