#include "MainFormFixture.h"

#include "ui/ChildWin.h"

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QPixmap>

namespace tnw::test {
namespace {

// The main window with a sheet open, as a picture to look at: /tmp/mainwindow.png.
TEST_F(MainFormTest, ScreenshotOfTheMainWindow) {
    MainForm->FileNewItem->trigger();
    QApplication::processEvents();
    const QPixmap shot = MainForm->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 655);
    EXPECT_TRUE(shot.save("/tmp/mainwindow.png"));
    // The sheet is drawn white inside the area.
    const QImage image = shot.toImage();
    QWidget* sheet = MainForm->ActiveSheet.data();
    const QPoint inside = sheet->mapTo(MainForm, QPoint(350, 80));
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
}

} // namespace
} // namespace tnw::test
