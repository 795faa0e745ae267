// SPDX-License-Identifier: MIT
#include "icofile.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>

namespace {

// Rounds a byte count up to the next multiple of four, as each bitmap row must be: 10 gives 13 / 4
// * 4 = 12, and 12 stays 12.
int paddedRow(int bytes) { return (bytes + 3) / 4 * 4; }

// An icon image as a bottom-up bitmap of `bits` per pixel, 24 (colour only)
// or 32 (with alpha), followed by its 1-bit transparency mask.
QByteArray bitmapOf(const QImage &source, int bits)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int bytes = bits / 8;
    // A 16-pixel-wide image gives colour rows of 48 bytes at 24 bits and 64 at 32; its mask rows
    // hold (16 + 7) / 8 = 2 bytes, padded to 4.
    const int colourRow = paddedRow(w * bytes);
    const int maskRow = paddedRow((w + 7) / 8);

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // BITMAPINFOHEADER; the height counts the colour and the mask bitmaps.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(bits) << quint32(0)
        << quint32((colourRow + maskRow) * h) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Rows go out from the last to the first, because the bitmap is stored bottom-up.
    for (int y = h - 1; y >= 0; --y) { // bottom-up rows
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A 24-bit image has only the mask: colour where it is opaque.
            const bool shown = bits == 32 || qAlpha(pixel) >= 128;
            // Each pixel is stored blue, green, red, then alpha at 32 bits. At 24 bits, a pixel
            // under half opaque is written black, so the colour and mask bitmaps agree.
            row[bytes * x] = char(shown ? qBlue(pixel) : 0);
            row[bytes * x + 1] = char(shown ? qGreen(pixel) : 0);
            row[bytes * x + 2] = char(shown ? qRed(pixel) : 0);
            if (bits == 32)
                row[bytes * x + 3] = char(qAlpha(pixel));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x) {
            // A set mask bit marks a transparent pixel, and the leftmost pixel is the byte's
            // highest bit: x = 9 sets 0x80 >> 1 = 0x40 in byte 1.
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return data;
}

// The file: its directory, then each image's data; `bits` is what each
// directory entry says of its image.
QByteArray iconDirectory(const QList<QImage> &images, const QList<QByteArray> &data, int bits)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // ICONDIR
    // The first image's data starts after the 6-byte header and one 16-byte entry per image: 6 +
    // 16 * 3 = 54 for three images.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) { // ICONDIRENTRY; 0 stands for 256
        // The % 256 turns a width or height of 256 into 0. The colour count and reserved bytes
        // stay 0, and each entry's size and offset follow the data in order.
        out << quint8(images[i].width() % 256) << quint8(images[i].height() % 256) << quint8(0) << quint8(0)
            << quint16(1) << quint16(bits) << quint32(data[i].size()) << offset;
        offset += quint32(data[i].size());
    }
    for (const QByteArray &image : data)
        out.writeRawData(image.constData(), int(image.size()));
    return file;
}

} // namespace

QImage maskedIcon(const QImage &image)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        for (int x = 0; x < masked.width(); ++x) {
            const QRgb pixel = masked.pixel(x, y);
            // A pixel at least half opaque becomes fully opaque with its colour kept; any other
            // becomes 0, transparent black, as bitmapOf writes it at 24 bits.
            masked.setPixel(x, y, qAlpha(pixel) >= 128 ? (pixel | 0xFF000000u) : 0u);
        }
    }
    return masked;
}

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images)
        bitmaps.append(bitmapOf(image, 24));
    return iconDirectory(images, bitmaps, 24);
}

QByteArray icoFileWithAlpha(const QList<QImage> &images)
{
    QList<QByteArray> data;
    for (const QImage &image : images) {
        // An image narrower than 256 gets a 32-bit bitmap with its mask. A wider one is stored as
        // PNG bytes, and its directory entry points to them just as it would to a bitmap.
        if (image.width() < 256) {
            data.append(bitmapOf(image, 32));
            continue;
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "png");
        data.append(png);
    }
    return iconDirectory(images, data, 32);
}
