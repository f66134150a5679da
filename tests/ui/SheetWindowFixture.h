#pragma once
// The main window with one new sheet, and the mouse on that sheet: presses, moves and releases
// go to its client area as the window system would send them.

#include "MainFormFixture.h"

#include "model/Component.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "ui/ChildWin.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace tnw::test {

class SheetWindowTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // Room beside the palette for a sheet of the size the tests draw on.
        MainForm->resize(1100, 760);
        QApplication::processEvents();
        MainForm->FileNewItem->trigger();
        sheet = MainForm->ActiveSheet();
        ASSERT_NE(sheet, nullptr);
    }

    SheetModel& Model() const { return sheet->Model(); }
    QWidget* Client() const { return sheet->viewport(); }

    void Send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QMouseEvent event(type, QPointF(at), Client()->mapToGlobal(QPointF(at)), button, held,
                          modifiers);
        QCoreApplication::sendEvent(Client(), &event);
    }
    void Press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        Send(QEvent::MouseButtonPress, at, button, button, modifiers);
    }
    void Move(const QPoint& at, Qt::MouseButtons held = Qt::NoButton) const {
        Send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) const {
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(Client(), button, Qt::NoModifier, at);
    }
    // A double click as the window system sends it: press, release, double click, release.
    void DoubleClick(const QPoint& at) const {
        Press(at);
        Release(at);
        Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }

    // A palette entry dropped at a window point.
    Component* Drop(const char* type, const QPoint& at) const {
        if (!sheet->DropPaletteEntry(type, at)) return nullptr;
        return Model().NewInstance;
    }
    // Window points of an instance's pins and of its label's middle.
    QPoint OutPin(const Component* c, int pin = 0) const {
        const SheetPoint p = c->GetOutPinPosition(pin);
        return sheet->PictureRect(*c).topLeft() + QPoint(p.X, p.Y);
    }
    QPoint InPin(const Component* c, int pin = 0) const {
        const SheetPoint p = c->GetInPinPosition(pin);
        return sheet->PictureRect(*c).topLeft() + QPoint(p.X, p.Y);
    }
    QPoint LabelPoint(const Component* c, QPoint inLabel = QPoint(30, 5)) const {
        return sheet->LabelRect(*c).topLeft() + inLabel;
    }
    // A wire drawn in wire mode by clicking the two pins; select mode again afterwards.
    Wire* WireByClicks(const Component* from, int outPin, const Component* to, int inPin) const {
        const int before = Model().WireCount;
        MainForm->WireSpeedButton->click();
        Click(OutPin(from, outPin));
        Click(InPin(to, inPin));
        MainForm->SelectSpeedButton->click();
        return Model().WireCount > before ? Model().NewWire : nullptr;
    }
    QColor PixelAt(const QPoint& at) const { return Client()->grab().toImage().pixelColor(at); }

    TMDIChild* sheet = nullptr;
};

} // namespace tnw::test
