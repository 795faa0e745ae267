// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace resources {

// The built-in picture that the picture view `viewName` ("Image1" ... "Image4")
// shows, for a screen of `devicePixelRatio`: the 1x drawing at 1; above it
// the 2x drawing, brought to exactly the screen's pixels (at 1.25, 1.5 or
// 1.75, say) so that it is as sharp as the text beside it. Its size in
// device-independent pixels is the same at every ratio.
QPixmap picture(const QString &viewName, qreal devicePixelRatio = 1);

// The window's icon, with its 96, 64, 48, 32 and 16 pixel images.
QIcon windowIcon();

} // namespace resources
