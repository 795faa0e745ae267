// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

namespace flow {

enum class Comparison {
    LowerCased, // the box's text is lower-cased, then compared exactly
    Exact,      // the box's text is compared as it stands
};

enum class HintKind { Label, Picture, None };

struct Stage {
    qint16 index;
    Comparison comparison;
    const char16_t *answer;
    HintKind hint;
};

inline constexpr qint16 lastStage = 6;

// The seven riddle stages in the order they are played.
std::span<const Stage> stageTable();

// The row of stage k; an index without a row is a failing operation.
const Stage &stageAt(qint16 k);

// Whether the answer box's whole text is the stage's answer.
bool answerMatches(const Stage &stage, const QString &text);

} // namespace flow
