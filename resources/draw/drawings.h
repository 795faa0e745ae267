// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QStringView>

// The game's own pictures, drawn from scratch from the answers of their
// stages; each keeps the pixel size its picture view is laid out for, times
// `ratio` for screens of that device pixel ratio (2: twice as many pixels each
// way, for the @2x copies).
//
// Each ...Problem() says, in a host's words, why an answer cannot be drawn,
// and is empty when it can; a drawing is made only of an answer without one.

// Image1, 600 x 306: a party photo of people whose first names' initials,
// left to right, spell the answer.
QString partyPhotoProblem(QStringView answer);
QImage drawPartyPhoto(QStringView answer, qreal ratio = 1);

// Image2, 361 x 271: the answer's letters, scrambled; Image3, 132 x 148, its
// hint: the first letters and the count of the rest.
QString anagramProblem(QStringView answer);
QImage drawAnagram(QStringView answer, qreal ratio = 1);
QImage drawAnagramHint(QStringView answer, qreal ratio = 1);

// Image4, 450 x 217: checkpoints 1 to N on a height profile, the answer's
// digits their order from the highest to the lowest.
QString altitudeProfileProblem(QStringView answer);
QImage drawAltitudeProfile(QStringView answer, qreal ratio = 1);

QImage drawIcon(int size); // a firework over a dark New Year's Eve sky
