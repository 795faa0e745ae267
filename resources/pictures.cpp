// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QImageReader>

namespace resources {

namespace {

// Reads a built-in file by what it holds, not by its name.
QImage read(const QString &path, QString *problem)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull() && problem)
        *problem = reader.errorString();
    return image;
}

// The image brought to `pixels`: as it is when it has that size, else
// scaled to cover it with its middle kept.
QImage fitted(const QImage &image, QSize pixels)
{
    if (image.size() == pixels || pixels.isEmpty())
        return image;
    const QImage covering = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return covering.copy(QRect(QPoint((covering.width() - pixels.width()) / 2, (covering.height() - pixels.height()) / 2),
                               pixels));
}

} // namespace

ViewPicture picture(const QString &viewName, QSize viewSize, qreal devicePixelRatio)
{
    const QString single = QStringLiteral(":/pictures/%1.jpg").arg(viewName);
    const QString twice = QStringLiteral(":/pictures/%1@2x.jpg").arg(viewName);
    QString problem;
    QImage drawing;
    if (devicePixelRatio > 1)
        drawing = read(twice, nullptr);
    if (drawing.isNull())
        drawing = read(single, &problem);
    if (drawing.isNull())
        return {QPixmap(), problem};
    const qreal ratio = devicePixelRatio > 1 ? devicePixelRatio : 1;
    QImage shown = fitted(drawing, (QSizeF(viewSize) * ratio).toSize());
    shown.setDevicePixelRatio(ratio);
    return {QPixmap::fromImage(shown), QString()};
}

QIcon windowIcon()
{
    QIcon icon;
    // Naming the format spares Qt from trying every image plugin on the file,
    // which would load them all before the window first shows.
    for (int size : {96, 64, 48, 32, 16}) {
        QImageReader reader(QStringLiteral(":/icons/window-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace resources
