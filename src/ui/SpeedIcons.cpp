/*
 * Draws the button pictures with QPainter, so no image files are needed. SpeedButtonIcon gets a
 * drawing function from DrawingFor by button name and has Paint run it once for each pixmap size.
 * The drawings share one grid of 20 by 20 units, so a single set of coordinates serves both sizes.
 * Each drawing starts with a fresh painter and sets its own pens and brushes.
 */
#include "ui/SpeedIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace tnw {

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kOutline(48, 48, 48);

QPixmap Paint(int size, const Draw& draw) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents; the fill lets the button show through around the
    // drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 20 x 20 grid.
    p.scale(size / 20.0, size / 20.0);
    // The scale covers pen widths too: at size 40 it is 2, so the point (2.5, 2.5) lands at (5, 5)
    // and a pen of width 1 is two pixels wide.
    draw(p);
    return pixmap;
}

void Page(QPainter& p, const QColor& fill) {
    QPainterPath page;
    // Half coordinates keep straight edges sharp under antialiasing: at size 20 a pen of width 1
    // centred on 4.5 fills exactly the pixel column from 4 to 5.
    page.moveTo(4.5, 2.5);
    page.lineTo(12.5, 2.5);
    page.lineTo(16.5, 6.5);
    page.lineTo(16.5, 17.5);
    page.lineTo(4.5, 17.5);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(fill);
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{12.5, 2.5}, {12.5, 6.5}, {16.5, 6.5}}));
}

// Leaves its grey pen set in the painter, so a caller that draws outlines afterwards must set its
// pen again. With top 9, count 3 and step 2.5 the lines lie at 9, 11.5 and 14.
void TextLines(QPainter& p, double left, double right, double top, int count, double step) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// Names must match exactly, case included. The lambdas capture nothing, so the result does not
// depend on the name staying alive.
Draw DrawingFor(const QString& name) {
    if (name == "NewBtn") return [](QPainter& p) { Page(p, Qt::white); };
    if (name == "OpenBtn")
        return [](QPainter& p) {
            p.setPen(QPen(QColor(120, 90, 20), 1));
            p.setBrush(QColor(230, 190, 80));
            p.drawPolygon(QPolygonF(
                {{2.5, 5.5}, {7.5, 5.5}, {9, 7.5}, {16.5, 7.5}, {16.5, 16.5}, {2.5, 16.5}}));
            p.setBrush(QColor(250, 215, 110));
            // Painted over the back of the folder, with the same bottom edge but a top shifted
            // right to 18.5, which makes the folder look open.
            p.drawPolygon(QPolygonF({{4.5, 9.5}, {18.5, 9.5}, {16.5, 16.5}, {2.5, 16.5}}));
        };
    if (name == "SaveBtn")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(60, 90, 170));
            p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 2.5, 9, 6));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(5.5, 11.5, 9, 6));
        };
    if (name == "CutBtn")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1.4));
            // The two blades mirror each other about x = 10, where they cross.
            p.drawLine(QPointF(6, 2), QPointF(13, 12));
            p.drawLine(QPointF(14, 2), QPointF(7, 12));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(180, 30, 30), 1.6));
            p.drawEllipse(QPointF(6, 15), 2.8, 2.8);
            p.drawEllipse(QPointF(14, 15), 2.8, 2.8);
        };
    if (name == "SelectSpeedButton")
        return [](QPainter& p) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF(
                {{5, 2}, {5, 16}, {8.5, 12.5}, {11, 18}, {13, 17}, {10.5, 11.5}, {15, 11.5}}));
        };
    if (name == "WireSpeedButton")
        return [](QPainter& p) {
            p.setPen(QPen(QColor(0, 128, 0), 1.6));
            p.drawPolyline(QPolygonF({{4, 3}, {4, 10}, {16, 10}, {16, 17}}));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            p.drawEllipse(QPointF(4, 3), 2.2, 2.2);
            p.drawEllipse(QPointF(16, 17), 2.2, 2.2);
        };
    if (name == "PropertySpeedButton")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(236, 236, 236));
            p.drawRect(QRectF(2.5, 3.5, 15, 13));
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(2.5, 3.5, 15, 3));
            p.setBrush(Qt::white);
            for (double y : {8.5, 12.0}) {
                p.drawRect(QRectF(9.5, y, 6, 2.5));
                TextLines(p, 4.5, 8, y + 1.3, 1, 0);
                // TextLines has changed the pen to grey; the next row's box needs the outline pen
                // back.
                p.setPen(QPen(kOutline, 1));
            }
        };
    if (name == "InfoSpeedButton")
        return [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 190));
            p.drawEllipse(QPointF(10, 10), 8, 8);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(10, 5.6), 1.5, 1.5);
            p.drawRoundedRect(QRectF(8.7, 8.2, 2.6, 7.8), 0.8, 0.8);
        };
    if (name == "RunSpeedButton")
        return [](QPainter& p) {
            p.setPen(QPen(QColor(0, 100, 0), 1));
            p.setBrush(QColor(40, 170, 60));
            p.drawPolygon(QPolygonF({{5, 3}, {16, 10}, {5, 17}}));
        };
    if (name == "ResultsButton")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 3.5, 15, 13));
            p.setPen(QPen(QColor(120, 120, 120), 1));
            // Splits the 15 units between 2.5 and 17.5 into three columns of 5.
            for (double x : {7.5, 12.5})
                p.drawLine(QPointF(x, 3.5), QPointF(x, 16.5));
            for (double y : {7.5, 12.0})
                p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
        };
    if (name == "PlotButton")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.drawLine(QPointF(3, 2), QPointF(3, 17));
            p.drawLine(QPointF(3, 17), QPointF(18, 17));
            QPainterPath curve;
            // The 29 points run from x = 3 to 17. The angle ends at 28 * 0.45 = 12.6, just over
            // two full periods, and y stays between 5 and 15. As y grows downwards, the minus sign
            // makes the curve rise first.
            for (int i = 0; i <= 28; ++i) {
                const double x = 3 + i * 0.5;
                const double y = 10 - 5 * std::sin(i * 0.45);
                // Without the move the path would start at the origin and draw a stray line from
                // there.
                if (i == 0)
                    curve.moveTo(x, y);
                else
                    curve.lineTo(x, y);
            }
            p.setPen(QPen(QColor(200, 40, 40), 1.4));
            p.drawPath(curve);
        };
    if (name == "PaletteButton")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(236, 236, 236));
            p.drawRect(QRectF(2.5, 2.5, 15, 15));
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.drawLine(QPointF(5.5, 6), QPointF(5.5, 15));
            // Each branch meets the middle of its box: the boxes below start at 8, 11.5 and 14 and
            // are 2 high, so their centres are 9, 12.5 and 15.
            for (double y : {9.0, 12.5, 15.0})
                p.drawLine(QPointF(5.5, y), QPointF(8, y));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(4.5, 4.5, 8, 2));
            p.setBrush(QColor(128, 128, 0));
            for (double y : {8.0, 11.5, 14.0})
                p.drawRect(QRectF(9, y, 6, 2));
        };
    if (name == "MessageButton")
        return [](QPainter& p) {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 3.5, 15, 13));
            p.setBrush(QColor(60, 90, 170));
            p.drawRect(QRectF(2.5, 3.5, 15, 3));
            TextLines(p, 4.5, 15.5, 9, 3, 2.5);
        };
    if (name == "NotesButton")
        return [](QPainter& p) {
            p.setPen(QPen(QColor(150, 130, 40), 1));
            p.setBrush(QColor(255, 235, 120));
            p.drawPolygon(
                QPolygonF({{3.5, 3.5}, {16.5, 3.5}, {16.5, 12.5}, {12.5, 16.5}, {3.5, 16.5}}));
            // The lowest line, at y = 12, ends above the cut corner, which begins at 12.5.
            TextLines(p, 5.5, 14.5, 7, 3, 2.5);
        };
    return {};
}

} // namespace

QIcon SpeedButtonIcon(const QString& buttonName) {
    const Draw draw = DrawingFor(buttonName);
    // Calling an empty std::function throws, so an unknown name must return before Paint.
    if (!draw) return {};
    QIcon icon;
    // QIcon shrinks a pixmap to fit but does not enlarge it; the 40 pixel one keeps the picture
    // sharp where a display doubles its pixels.
    for (int size : {20, 40})
        icon.addPixmap(Paint(size, draw));
    return icon;
}

} // namespace tnw
