// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QImageReader>

namespace resources {

namespace {

// The pictures are built in: one that cannot be read is a broken build.
QImage builtInImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("The program is broken: its picture %s cannot be read (%s)", qPrintable(path),
               qPrintable(reader.errorString()));
    return image;
}

} // namespace

QPixmap picture(const QString &viewName, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return QPixmap::fromImage(builtInImage(QStringLiteral(":/pictures/%1.jpg").arg(viewName), "jpg"));
    QImage drawing = builtInImage(QStringLiteral(":/pictures/%1@2x.jpg").arg(viewName), "jpg");
    if (qFuzzyCompare(devicePixelRatio, 2.0)) {
        drawing.setDevicePixelRatio(2);
        return QPixmap::fromImage(drawing);
    }
    const QSize logical = drawing.size() / 2;
    QImage fitted = drawing.scaled((QSizeF(logical) * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(fitted);
}

QIcon windowIcon()
{
    QIcon icon;
    // Naming the format spares Qt from trying every image plugin on the file,
    // which would load them all before the window first shows.
    for (int size : {96, 64, 48, 32, 16})
        icon.addPixmap(QPixmap::fromImage(builtInImage(QStringLiteral(":/icons/window-%1.png").arg(size), "png")));
    return icon;
}

} // namespace resources
