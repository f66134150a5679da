#include "MainFormFixture.h"
#include "SheetWindowFixture.h"

#include "ui/ChildWin.h"
#include "ui/MatrixView.h"

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QPixmap>
#include <QTextEdit>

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
    QWidget* sheet = MainForm->ActiveSheet();
    const QPoint inside = sheet->mapTo(MainForm, QPoint(350, 80));
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
}

// A small design drawn with the mouse and run: /tmp/sheet.png.
TEST_F(SheetWindowTest, ScreenshotOfAWiredSheetAfterARun) {
    MainForm->resize(860, 600);
    MainForm->Sheets.FrameOf(sheet)->setGeometry(0, 0, 700, 440);
    QApplication::processEvents();
    sheet->NotesRichEdit->setPlainText("Sum of two constants");
    Component* k1 = Drop("Constant", QPoint(80, 90));
    Component* k2 = Drop("Constant", QPoint(280, 90));
    Component* add = Drop("+", QPoint(180, 200));
    Component* out = Drop("Output", QPoint(180, 310));
    ASSERT_NE(WireByClicks(k1, 0, add, 0), nullptr);
    ASSERT_NE(WireByClicks(k2, 0, add, 1), nullptr);
    ASSERT_NE(WireByClicks(add, 0, out, 0), nullptr);
    MainForm->RunSpeedButton->click();
    ASSERT_TRUE(ResultsForm->isVisible());
    DoubleClick(LabelPoint(add));
    QApplication::processEvents();

    const QPixmap shot = MainForm->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save("/tmp/sheet.png"));
    // The adder's picture and its selection frame are on it.
    const QImage image = shot.toImage();
    const QPoint frame =
        Client()->mapTo(MainForm, sheet->PictureRect(*add).topLeft() + QPoint(-2, 20));
    EXPECT_EQ(image.pixelColor(frame), QColor(255, 0, 0));
}

} // namespace
} // namespace tnw::test
