// SPDX-License-Identifier: MIT
#pragma once

#include "flow/controlname.h"

#include <QImage>
#include <QString>
#include <QStringView>

// The game's own pictures, drawn from scratch from the answers of their
// stages; each keeps the pixel size its picture view is laid out for, times
// `ratio` for screens of that device pixel ratio (2: twice as many pixels each
// way, for the @2x copies).
//
// Each ...Words() is what its drawing shows, in words, as the players would
// read it aloud: what a screen reader says of the picture. It comes from the
// same data as the drawing, and the picture's row in the window's description
// holds it (a test holds the two together).
//
// Each ...Problem() says, in a host's words, why an answer cannot be drawn,
// and is empty when it can; a drawing is made only of an answer without one.

// Image1, 600 x 306: a party photo of people whose first names' initials,
// left to right, spell the answer.
QString partyPhotoProblem(QStringView answer);
QImage drawPartyPhoto(QStringView answer, qreal ratio = 1);
QString partyPhotoWords(QStringView answer);

// Image2, 361 x 271: the answer's letters, scrambled; Image3, 132 x 148, its
// hint: the first letters and the count of the rest.
QString anagramProblem(QStringView answer);
QImage drawAnagram(QStringView answer, qreal ratio = 1);
QImage drawAnagramHint(QStringView answer, qreal ratio = 1);
QString anagramWords(QStringView answer);
QString anagramHintWords(QStringView answer);

// Image4, 450 x 217: checkpoints 1 to N on a height profile, the answer's
// digits their order from the highest to the lowest.
QString altitudeProfileProblem(QStringView answer);
QImage drawAltitudeProfile(QStringView answer, qreal ratio = 1);
QString altitudeProfileWords(QStringView answer);

QImage drawIcon(int size); // a firework over a dark New Year's Eve sky

// The pictures that are drawn; each shows the answer of the stage on whose
// panel its view lies in the window's description.
struct DrawnPicture {
    flow::ControlId view;
    QString (*problem)(QStringView answer);
    QImage (*draw)(QStringView answer, qreal ratio);
    QString (*words)(QStringView answer);
};
inline const DrawnPicture drawnPictures[] = {
    {{flow::ControlName::Image, 1}, partyPhotoProblem, drawPartyPhoto, partyPhotoWords},
    {{flow::ControlName::Image, 2}, anagramProblem, drawAnagram, anagramWords},
    {{flow::ControlName::Image, 3}, anagramProblem, drawAnagramHint, anagramHintWords},
    {{flow::ControlName::Image, 4}, altitudeProfileProblem, drawAltitudeProfile, altitudeProfileWords},
};
