// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The game's own pictures, drawn from scratch; each keeps the pixel size its
// picture view is laid out for.
QImage drawPartyPhoto();      // Image1, 600 x 306: five people, initials m r p s j
QImage drawAnagram();         // Image2, 361 x 271: the letters of the stage-3 answer, scrambled
QImage drawAnagramHint();     // Image3, 132 x 148: the answer's first letters
QImage drawAltitudeProfile(); // Image4, 450 x 217: checkpoints 1 to 5 on a height profile
QImage drawIcon(int size);    // a firework over a dark New Year's Eve sky
