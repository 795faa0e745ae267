// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace resources {

// A built-in picture as its view shows it.
struct ViewPicture {
    QPixmap pixmap; // null when the picture cannot be read
    QString problem; // why not, as the image reader says; empty when it can
};

// The built-in picture that the picture view `viewName` ("Image3") shows,
// `viewSize` device-independent pixels, on a screen of `devicePixelRatio`.
// Above a ratio of 1 it is drawn from the 2x copy (ImageN@2x), brought to
// exactly the screen's pixels so that it is as sharp as the text beside it.
// A picture read in any format Qt reads, whatever its name says (a PNG saved
// as .jpg), and one of another size than its view (a host's photo) is scaled
// to cover the view, its middle shown. One that cannot be read at all is
// told in `problem`: the program never ends over a picture.
ViewPicture picture(const QString &viewName, QSize viewSize, qreal devicePixelRatio = 1);

// The image brought to `pixels`: as it is when it has that size, else scaled
// to cover it with its middle kept. `shown`, if given, receives the part of
// the image that stays, in the image's own pixels.
QImage fittedToView(const QImage &image, QSize pixels, QRect *shown = nullptr);

// The window's icon, with its 96, 64, 48, 32 and 16 pixel images.
QIcon windowIcon();

} // namespace resources
