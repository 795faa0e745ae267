// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Makes the built-in faces known to Qt; call once, before any window is built.
// False where the platform takes no font at all (Qt's "minimal" platform
// draws no text): that platform cannot show the game.
bool loadBuiltInFonts();

// The face that stands in for a face the window was described with:
// "MS Sans Serif" and "Arial" become Liberation Sans, "Courier New" Liberation Mono.
QString replacementFace(const QString &describedFace);

// A bold font of the described face and size in points, as the controls use.
QFont controlFont(const QString &describedFace, double points);

// The window's own font, used by controls that have none of their own.
QFont windowFont();

} // namespace platform
