// SPDX-License-Identifier: MIT
#include "platform/stopicon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace platform {

QPixmap criticalStopIcon(int size, qreal devicePixelRatio)
{
    // The pixmap has size times ratio device pixels, rounded up: size 32 at ratio 1.25 gives 40.
    const int pixels = int(std::ceil(size * devicePixelRatio));
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Coordinates below are logical, from 0 to size, because the painter honours the pixmap's
    // device pixel ratio.
    const qreal s = size;
    // A 3% margin keeps the 4% outline, which is centred on the disc's edge, inside the pixmap.
    const QRectF disc(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QRadialGradient shade(disc.center() - QPointF(s * 0.15, s * 0.15), s * 0.6);
    shade.setColorAt(0, QColor(0xf2, 0x4c, 0x3d));
    shade.setColorAt(1, QColor(0xc4, 0x1a, 0x12));
    painter.setPen(QPen(QColor(0x8c, 0x0f, 0x0a), s * 0.04));
    painter.setBrush(shade);
    painter.drawEllipse(disc);

    QPen cross(Qt::white, s * 0.13, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cross);
    // The cross runs from 32% to 68% of the size, and the round caps reach half the pen's width
    // beyond that.
    const qreal a = s * 0.32, b = s * 0.68;
    painter.drawLine(QPointF(a, a), QPointF(b, b));
    painter.drawLine(QPointF(a, b), QPointF(b, a));
    return pixmap;
}

} // namespace platform
