// SPDX-License-Identifier: MIT
#pragma once

#include "flow/controlname.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <iterator>
#include <span>

namespace flow {

enum class Comparison {
    LowerCased, // the box's text is lower-cased, then compared exactly
    Exact,      // the box's text is compared as it stands
};

// Whether the stage has a hint button "Použít nápovědu", and whether it shows.
enum class HintButton { None, Shown, Hidden };

// One row of the stage table; its place in the table is its stage index.
struct Stage {
    Comparison comparison;
    QStringView answer;
    // The label or picture on the stage's panel that the hint countdown
    // reveals; {} for a stage without a hint.
    ControlId hint = {ControlName::Form1};
    HintButton hintButton = HintButton::None;

    constexpr bool hasHint() const { return hint.name != ControlName::Form1; }
};

// The riddle stages in the order they are played: row k is stage k. A new
// riddle's answer and hint are a change of its row here; its texts are rows
// of the window's description (app/formdescription.cpp).
inline constexpr Stage stageRows[] = {
    {Comparison::LowerCased, u"sněžka", {ControlName::lblHelp, 0}, HintButton::Shown},   // stage 0
    {Comparison::LowerCased, u"vedle", {ControlName::lblHelp, 1}, HintButton::Shown},    // stage 1
    {Comparison::Exact, u"29", {ControlName::lblHelp, 2}, HintButton::Shown},            // stage 2
    {Comparison::LowerCased, u"dvoračky", {ControlName::Image, 3}, HintButton::Shown},     // stage 3: a picture
    {Comparison::LowerCased, u"fernetka", {ControlName::lblHelp, 4}, HintButton::Shown}, // stage 4
    {Comparison::Exact, u"34512"},                                                       // stage 5: no hint
    {Comparison::LowerCased, u"mrpsj", {}, HintButton::Hidden},                          // stage 6: no hint
};

// How many ticks of the timer the hint countdown runs before the hint shows.
inline constexpr qint16 hintTicks = 30;

inline constexpr qint16 stageCount = qint16(std::size(stageRows));
inline constexpr qint16 lastStage = stageCount - 1;

// The whole table.
std::span<const Stage> stageTable();

// The row of stage k; an index outside the table is a failing operation.
const Stage &stageAt(qint16 k);

// Whether the answer box's whole text is the stage's answer.
bool answerMatches(const Stage &stage, const QString &text);

// A capital letter of the alphabets a host writes answers in (Latin, with the
// accented capitals of Czech and its neighbours), for the check of the rows
// (flow/rowmistakes.h), which the build runs.
constexpr bool isCapitalLetter(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return true;
    if (c >= 0x00C0 && c <= 0x00DE) // À to Þ, but × is no letter
        return c != 0x00D7;
    if (c >= 0x0100 && c <= 0x0137) // Ā ā ... Ķ ķ: capitals at even places, İ too
        return c % 2 == 0;
    if (c >= 0x0139 && c <= 0x0148) // Ĺ ĺ ... Ň ň: capitals at odd places
        return c % 2 == 1;
    if (c >= 0x014A && c <= 0x0177) // Ŋ ŋ ... Ŷ ŷ: capitals at even places
        return c % 2 == 0;
    if (c == 0x0178) // Ÿ
        return true;
    if (c >= 0x0179 && c <= 0x017E) // Ź ź Ż ż Ž ž
        return c % 2 == 1;
    return false;
}

} // namespace flow
