// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controltree.h"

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

// The control of the window that the hint countdown reveals on a stage: a
// label or a picture on the stage's panel. No control: the stage has no hint.
struct HintControl {
    QStringView name;
    int index = platform::notAnArray;

    constexpr bool exists() const { return !name.isEmpty(); }
};

// One row of the stage table; its place in the table is its stage index.
struct Stage {
    Comparison comparison;
    QStringView answer;
    HintControl hint;
};

// The riddle stages in the order they are played: row k is stage k. A new
// riddle's answer and hint are a change of its row here; its texts are rows
// of the window's description (app/formdescription.cpp).
inline constexpr Stage stageRows[] = {
    {Comparison::LowerCased, u"sněžka", {u"lblHelp", 0}},    // stage 0
    {Comparison::LowerCased, u"vedle", {u"lblHelp", 1}},     // stage 1
    {Comparison::Exact, u"29", {u"lblHelp", 2}},             // stage 2
    {Comparison::LowerCased, u"dvoračky", {u"Image3"}},      // stage 3: a picture
    {Comparison::LowerCased, u"fernetka", {u"lblHelp", 4}},  // stage 4
    {Comparison::Exact, u"34512", {}},                       // stage 5: no hint
    {Comparison::LowerCased, u"mrpsj", {}},                  // stage 6: no hint
};

inline constexpr qint16 lastStage = qint16(std::size(stageRows) - 1);

// The whole table.
std::span<const Stage> stageTable();

// The row of stage k; an index outside the table is a failing operation.
const Stage &stageAt(qint16 k);

// Whether the answer box's whole text is the stage's answer.
bool answerMatches(const Stage &stage, const QString &text);

} // namespace flow
