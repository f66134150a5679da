// The main window's tool windows (Text Edit too) open inside its work area, below the toolbar,
// and stay where the user puts them; the palettes open side by side and stay above the main
// window only; a palette entry dropped on a tool window reaches the sheet below or is refused.

#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"
#include "WindowManager.h"

#include "hdl/forms/TextEditor.h"
#include "ui/AnalogPallete.h"
#include "ui/DSPPallete.h"
#include "ui/DigitalPallete.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/Plotter.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ToolWindows.h"

#include <QAction>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QWindow>

namespace tnw::test {
namespace {

QList<QWidget*> Views() {
    return {ResultsForm, MessageForm, NetListTextViewForm, PlotForm1};
}

// A sheet's frame on the screen.
QRect OnScreen(const QMdiSubWindow& frame) {
    return QRect(frame.mapToGlobal(QPoint(0, 0)), frame.size());
}

class ToolWindowsTest : public SheetWindowTest {
protected:
    void SetUp() override {
        // A main window large enough for the palettes' row, before anything opens in it.
        MainFormTest::SetUp();
        MainForm->move(40, 30);
        MainForm->resize(1100, 760);
        QApplication::processEvents();
        MainForm->FileNewItem->trigger();
        sheet = MainForm->ActiveSheet();
        ASSERT_NE(sheet, nullptr);
        area = WorkAreaOf(*MessageForm);
        ASSERT_FALSE(area.isEmpty());
    }
    QRect area;
};

TEST_F(ToolWindowsTest, TheViewsOpenInsideTheWorkAreaAndKeepWhereTheUserPutsThem) {
    const int belowToolbar =
        MainForm->SpeedBar->mapToGlobal(QPoint(0, MainForm->SpeedBar->height())).y();
    EXPECT_GE(area.top(), belowToolbar);
    EXPECT_EQ(area, QRect(MainForm->MdiArea->viewport()->mapToGlobal(QPoint(0, 0)),
                          MainForm->MdiArea->viewport()->size()));

    ASSERT_NE(WireByClicks(Drop("Constant", QPoint(40, 40)), 0, Drop("Output", QPoint(40, 160)), 0),
              nullptr);
    for (QAction* item : {MainForm->MessageItem, MainForm->NetListItem, MainForm->PlotItem})
        item->trigger();
    MainForm->RunSpeedButton->click();
    for (QWidget* view : Views()) {
        ASSERT_TRUE(view->isVisible()) << view->objectName().toStdString();
        EXPECT_TRUE(area.contains(view->frameGeometry())) << view->objectName().toStdString();
    }
    EXPECT_EQ(MessageForm->frameGeometry().topLeft(), area.topLeft() + QPoint(0, 250));
    EXPECT_EQ(MessageForm->size(), QSize(450, 150));

    // Put elsewhere by the user, each stays there through the next run and the Message button.
    QList<QPoint> placed;
    int shift = 0;
    for (QWidget* view : Views()) {
        view->move(view->pos() + QPoint(70 + shift, 20));
        placed << view->pos();
        shift += 10;
    }
    MessageForm->resize(500, 170);
    MainForm->RunSpeedButton->click();
    MainForm->MessageButton->click();
    for (int i = 0; i < Views().size(); ++i)
        EXPECT_EQ(Views()[i]->pos(), placed[i]) << Views()[i]->objectName().toStdString();
    EXPECT_EQ(MessageForm->size(), QSize(500, 170));
}

// Text Edit is a tool window of the main window, as the views and the palettes are: a click on
// the main window never buries it.
TEST_F(ToolWindowsTest,
       TheTextEditorStaysAboveTheMainWindowOpensInsideTheWorkAreaAndKeepsItsPlace) {
    TTextEditorForm* editor = FamilyForm<TTextEditorForm>();
    ASSERT_NE(editor, nullptr);
    MainForm->TextEditItem->trigger();
    ASSERT_TRUE(editor->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(editor->parentWidget(), MainForm);
    EXPECT_EQ(editor->windowType(), Qt::Tool);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(editor->windowHandle(), nullptr);
    EXPECT_EQ(editor->windowHandle()->transientParent(), MainForm->windowHandle());
    MainForm->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(area.contains(editor->frameGeometry()));
    EXPECT_EQ(editor->frameGeometry().topLeft(), area.topLeft() + QPoint(64, 64));

    // Moved and closed by the user, it opens there again.
    editor->move(editor->pos() + QPoint(90, 30));
    const QPoint placed = editor->pos();
    editor->close();
    MainForm->TextEditItem->trigger();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->pos(), placed);
}

TEST_F(ToolWindowsTest, APaletteDropOnAToolWindowReachesTheSheetBelowOrIsRefused) {
    MainForm->MessageButton->click();
    // The log lies over the sheet's client area.
    const QPoint client = Client()->mapToGlobal(QPoint(0, 0));
    MessageForm->move(client + QPoint(20, 20));
    QApplication::processEvents();
    QMimeData data;
    data.setData(kPaletteMimeType, "Constant");
    const QPoint inLog(60, 60);
    const QPoint onSheet = Client()->mapFromGlobal(MessageForm->mapToGlobal(inLog));

    // Each view takes part in drags: what its controls refuse reaches the window itself.
    for (QWidget* view : Views())
        EXPECT_TRUE(view->acceptDrops()) << view->objectName().toStdString();

    // A drag that is not a palette's is refused, wherever it lands on the log.
    for (QWidget* target : MessageForm->findChildren<QWidget*>()) {
        QDragEnterEvent enter(target->mapFrom(MessageForm, inLog), Qt::CopyAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_FALSE(enter.isAccepted()) << target->metaObject()->className();
    }

    // A palette's: taken over the sheet, and the drop places the instance there.
    QDragMoveEvent move(inLog, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(PassToSheetBelow(*MessageForm, move, true));
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(inLog), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(PassToSheetBelow(*MessageForm, drop, true));
    ASSERT_EQ(Model().InstanceCount, 1);
    EXPECT_EQ(sheet->PictureRect(*Model().NewInstance).topLeft(), onSheet);

    // Where no sheet lies below: refused, the forbidden cursor.
    MessageForm->move(area.topLeft() + QPoint(area.width() - 100, area.height() - 100));
    QApplication::processEvents();
    ASSERT_EQ(SheetUnder(*MessageForm, MessageForm->mapToGlobal(inLog)), nullptr);
    QDropEvent nowhere(QPointF(inLog), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(PassToSheetBelow(*MessageForm, nowhere, true));
    EXPECT_FALSE(nowhere.isAccepted());
    EXPECT_EQ(Model().InstanceCount, 1);
}

TEST_F(ToolWindowsTest, PalettesOpenSideBySideAlongTheWorkAreasEdgeAboveTheMainWindowOnly) {
    const QList<TPalleteForm*> palettes = {PalleteForm, DSPPalleteForm, DigitalPalleteForm1,
                                           AnalogPalleteForm};
    for (QAction* item :
         {MainForm->StandardItem, MainForm->DSPItem, MainForm->DigitalItem, MainForm->AnalogItem})
        item->trigger();
    QRect previous;
    for (TPalleteForm* palette : palettes) {
        SCOPED_TRACE(palette->objectName().toStdString());
        ASSERT_TRUE(palette->isVisible());
        const QRect frame = palette->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        EXPECT_EQ(frame.top(), area.top());
        if (!previous.isNull()) {
            EXPECT_FALSE(frame.intersects(previous));
            EXPECT_GT(frame.left(), previous.right());
        }
        previous = frame;
        // The caption fits, with room for the title bar's buttons.
        EXPECT_GT(palette->width(),
                  QFontMetrics(palette->font()).horizontalAdvance(palette->windowTitle()) + 40);
        EXPECT_FALSE(palette->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(palette->windowType(), Qt::Tool);
        ASSERT_NE(palette->windowHandle(), nullptr);
        EXPECT_EQ(palette->windowHandle()->transientParent(), MainForm->windowHandle());
    }
    EXPECT_EQ(previous.right(), area.right()) << "the last at the right edge";

    // Closed and opened again, a palette keeps the place the user gave it.
    DigitalPalleteForm1->move(area.topLeft() + QPoint(30, 40));
    DigitalPalleteForm1->close();
    MainForm->DigitalItem->trigger();
    EXPECT_EQ(DigitalPalleteForm1->pos(), area.topLeft() + QPoint(30, 40));
}

// A sheet made by New or Open opens wholly inside the part of the work area that shows, clear
// of the palette, in a main window of the size it starts with and in a larger one.
TEST_F(MainFormTest, NewAndOpenedSheetsOpenInTheVisibleWorkAreaClearOfThePalette) {
    ScriptedDialogRunner dialogs;
    for (const QSize size : {MainForm->size(), QSize(1100, 760)}) {
        SCOPED_TRACE(size.width());
        MainForm->resize(size);
        QApplication::processEvents();
        const QWidget* viewport = MainForm->MdiArea->viewport();
        const QRect shown(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        const auto expectInView = [&](QMdiSubWindow* frame) {
            const QRect placed(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            EXPECT_TRUE(shown.contains(placed)) << frame->windowTitle().toStdString();
            EXPECT_FALSE(placed.intersects(PalleteForm->frameGeometry()))
                << frame->windowTitle().toStdString();
        };
        for (int i = 0; i < 4; ++i) {
            MainForm->FileNewItem->trigger();
            ASSERT_TRUE(PalleteForm->isVisible());
            expectInView(MainForm->Sheets.FrameOf(MainForm->ActiveSheet()));
        }
        const int before = MainForm->MdiArea->subWindowList().size();
        dialogs.ChooseFile(TNW_TEST_DATA "/loops/for_accumulate.tnw");
        MainForm->FileOpenItem->trigger();
        const QList<QMdiSubWindow*> frames = MainForm->MdiArea->subWindowList();
        ASSERT_EQ(frames.size(), before + 2) << "the design and its loop's body";
        for (QMdiSubWindow* frame : frames.mid(before)) {
            frame->showNormal();
            expectInView(frame);
        }
    }
}

// The first new sheet of a session in a maximised main window opens below the palette shown with
// it, its caption clear of the palette's title bar and border.
TEST_F(MainFormTest, TheFirstNewSheetOpensClearOfThePalettesFrameUnderAWindowManager) {
    if (!FramedByAWindowManager(*MainForm)) GTEST_SKIP() << kNeedsWindowManager;
    MainForm->showMaximized();
    // By the client area: the platform may keep the frame it had before.
    ASSERT_TRUE(QTest::qWaitFor([] {
        return MainForm->isMaximized() &&
               MainForm->width() == MainForm->screen()->availableGeometry().width();
    })) << RectText(MainForm->geometry());
    QTest::qWait(150);
    ASSERT_FALSE(PalleteForm->isVisible());
    MainForm->FileNewItem->trigger();
    QMdiSubWindow* frame = MainForm->Sheets.FrameOf(MainForm->ActiveSheet());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitForFrame(*PalleteForm));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !OnScreen(*frame).intersects(PalleteForm->frameGeometry()); }, 3000))
        << RectText(OnScreen(*frame)) << " under " << RectText(PalleteForm->frameGeometry());
    const QWidget* viewport = MainForm->MdiArea->viewport();
    EXPECT_TRUE(
        QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).contains(OnScreen(*frame)));
}

} // namespace
} // namespace tnw::test
