// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The game's own pictures, drawn from scratch; each keeps the pixel size its
// picture view is laid out for, times `ratio` for screens of that device pixel
// ratio (2: twice as many pixels each way, for the @2x copies).
QImage drawPartyPhoto(qreal ratio = 1);      // Image1, 600 x 306: five people, initials m r p s j
QImage drawAnagram(qreal ratio = 1);         // Image2, 361 x 271: the letters of the stage-3 answer, scrambled
QImage drawAnagramHint(qreal ratio = 1);     // Image3, 132 x 148: the answer's first letters
QImage drawAltitudeProfile(qreal ratio = 1); // Image4, 450 x 217: checkpoints 1 to 5 on a height profile
QImage drawIcon(int size);    // a firework over a dark New Year's Eve sky
