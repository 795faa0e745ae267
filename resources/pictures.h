// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace resources {

// The built-in picture that the picture view `viewName` ("Image1" ... "Image4") shows.
QPixmap picture(const QString &viewName);

// What the picture shows, for screen readers.
QString pictureDescription(const QString &viewName);

// The window's icon, with its 48, 32 and 16 pixel images.
QIcon windowIcon();

} // namespace resources
