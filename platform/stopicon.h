// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>

namespace platform {

// The critical-stop sign of the message boxes: a white cross on a red disc,
// drawn for `size` logical pixels at `devicePixelRatio`, so that it is sharp
// at every scale (the styles' own sign is a 32-pixel picture, blurred when
// scaled up).
QPixmap criticalStopIcon(int size, qreal devicePixelRatio);

} // namespace platform
