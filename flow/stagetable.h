// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <span>

namespace flow {

enum class Comparison {
    LowerCased, // the box's text is lower-cased, then compared exactly
    Exact,      // the box's text is compared as it stands
};

enum class HintKind { Label, Picture, None };

// One row of the stage table; its place in the table is its stage index.
struct Stage {
    Comparison comparison;
    QStringView answer;
    HintKind hint;
};

inline constexpr qint16 lastStage = 6;

// The seven riddle stages in the order they are played: row k is stage k.
std::span<const Stage> stageTable();

// The row of stage k; an index outside the table is a failing operation.
const Stage &stageAt(qint16 k);

// Whether the answer box's whole text is the stage's answer.
bool answerMatches(const Stage &stage, const QString &text);

} // namespace flow
