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

} // namespace

QImage fittedToView(const QImage &image, QSize pixels, QRect *shown)
{
    if (image.size() == pixels || pixels.isEmpty() || image.isNull()) {
        if (shown)
            *shown = image.rect();
        return image;
    }
    // The largest part of the view's shape that the image holds, from its
    // middle. (A pixel's rounding is no other shape: a 2x copy brought to 1.5
    // keeps it all.)
    QSize part = pixels.scaled(image.size(), Qt::KeepAspectRatio);
    if (qAbs(part.width() - image.width()) <= 1 && qAbs(part.height() - image.height()) <= 1)
        part = image.size();
    const QRect kept(QPoint((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part);
    if (shown)
        *shown = kept;
    return image.copy(kept).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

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
    QImage shown = fittedToView(drawing, (QSizeF(viewSize) * ratio).toSize());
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
