// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

namespace platform {

// The window is described in twips: 1440 to the inch, 15 to a pixel at
// 96 dots per inch. They become Qt's device-independent pixels here and
// nowhere else, so Qt's high-DPI scaling keeps every proportion.
constexpr double twipsPerPixel = 15.0;

int twipsToPixels(int twips);
QRect twipsToPixels(int left, int top, int width, int height);

// Font sizes are points at 96 dots per inch, given as pixels so that the
// texts keep their size relative to the twips whatever DPI the screen reports.
int pointsToPixels(double points);

} // namespace platform
