// SPDX-License-Identifier: MIT
#include "platform/twips.h"

#include <QtGlobal>

namespace platform {

// Rounds to the nearest pixel, so 1440 twips give 96 pixels and 7 twips give 0.
int twipsToPixels(int twips) { return qRound(twips / twipsPerPixel); }

QRect twipsToPixels(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so a rectangle's right edge can differ by a pixel from the
    // rounded sum of left and width.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// At 96/72, 9 points give 12 pixels.
int pointsToPixels(double points) { return qRound(points * 96.0 / 72.0); }

} // namespace platform
