// SPDX-License-Identifier: MIT
#include "icofile.h"

#include <QDataStream>
#include <QIODevice>

namespace {

int paddedRow(int bytes) { return (bytes + 3) / 4 * 4; }

QByteArray bitmapOf(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int colourRow = paddedRow(w * 3);
    const int maskRow = paddedRow((w + 7) / 8);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour and the mask bitmaps.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(24) << quint32(0)
        << quint32((colourRow + maskRow) * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) { // bottom-up rows
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool opaque = qAlpha(pixel) >= 128;
            row[3 * x] = char(opaque ? qBlue(pixel) : 0);
            row[3 * x + 1] = char(opaque ? qGreen(pixel) : 0);
            row[3 * x + 2] = char(opaque ? qRed(pixel) : 0);
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

} // namespace

QImage maskedIcon(const QImage &image)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        for (int x = 0; x < masked.width(); ++x) {
            const QRgb pixel = masked.pixel(x, y);
            masked.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xFF000000u) : 0u);
        }
    }
    return masked;
}

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images)
        bitmaps.append(bitmapOf(image));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // ICONDIR
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) { // ICONDIRENTRY
        out << quint8(images[i].width()) << quint8(images[i].height()) << quint8(0) << quint8(0) << quint16(1)
            << quint16(24) << quint32(bitmaps[i].size()) << offset;
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out.writeRawData(bitmap.constData(), int(bitmap.size()));
    return file;
}
