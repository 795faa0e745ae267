// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file whose images are each an uncompressed 24-bit bitmap
// with a 1-bit transparency mask; a pixel less than half opaque is masked out.
QByteArray icoFile(const QList<QImage> &images);

// A Windows icon file whose images are 32-bit with alpha (and a 1-bit mask
// for older readers); an image of 256 pixels is stored as PNG, as Windows
// expects of its largest images.
QByteArray icoFileWithAlpha(const QList<QImage> &images);

// The image as an icon file holds it: each pixel fully opaque or fully
// transparent, and black where transparent.
QImage maskedIcon(const QImage &image);
