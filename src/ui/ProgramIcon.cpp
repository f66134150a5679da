/*
 * Draws the icon with vector calls on a 32-unit grid and renders it afresh at five pixel sizes, so
 * none is scaled from another's bitmap.
 */
#include "ui/ProgramIcon.h"

#include <QPainter>

namespace tnw {

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's pixels are undefined, and the corners outside the rounded frame are not
    // painted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At size 16 the factor is 0.5, so the 30-unit frame covers 15 pixels.
    painter.scale(size / 32.0, size / 32.0);

    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);

    // A wire from the first block's output to the second block's input.
    painter.setPen(QPen(QColor(0, 128, 0), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{10, 15}, {10, 19}, {22, 19}, {22, 23}}));

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(QRectF(4, 6, 12, 9));
    painter.drawRect(QRectF(16, 23, 12, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPointF(10, 15), 1.6, 1.6);
    painter.drawEllipse(QPointF(22, 23), 1.6, 1.6);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(ProgramPixmap(size));
    return icon;
}

} // namespace tnw
