// SPDX-License-Identifier: MIT
#include "flow/stagetable.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace flow {

namespace {

// The stage table is checked as the program compiles: a row that could never
// be solved stops the build, and the message names the stage. A failing check
// reads "In instantiation of 'struct stage_<N>_...'", then what to change.

constexpr bool hasCapital(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isCapitalLetter(text[i].unicode()))
            return true;
    }
    return false;
}

constexpr bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

enum class RowFault { None, Empty, EdgeBlank, Capital, HintButtonWithoutHint };

constexpr RowFault faultOf(const Stage &stage)
{
    if (stage.answer.isEmpty())
        return RowFault::Empty;
    if (isBlank(stage.answer.front()) || isBlank(stage.answer.back()))
        return RowFault::EdgeBlank;
    if (stage.comparison == Comparison::LowerCased && hasCapital(stage.answer))
        return RowFault::Capital;
    if (stage.hasHint() && stage.hintButton == HintButton::None)
        return RowFault::HintButtonWithoutHint;
    return RowFault::None;
}

constexpr int firstStageWith(RowFault fault)
{
    for (int k = 0; k < stageCount; ++k) {
        if (faultOf(stageRows[k]) == fault)
            return k;
    }
    return -1;
}

template <int stage>
struct stage_answer_is_empty {
    static_assert(stage < 0, "This stage's answer in flow/stagetable.h is empty, so the stage could never be left: "
                             "write the answer the players must type.");
    static constexpr bool checked = true;
};
template <int stage>
struct stage_answer_begins_or_ends_with_a_blank {
    static_assert(stage < 0, "No player types a blank before or after an answer: remove the blank from this "
                             "stage's answer in flow/stagetable.h.");
    static constexpr bool checked = true;
};
template <int stage>
struct stage_answer_has_a_capital_letter {
    static_assert(stage < 0, "This stage compares the box lower-cased (Comparison::LowerCased), so an answer with a "
                             "capital letter could never match what the players type: write the answer in small "
                             "letters, or compare it with Comparison::Exact.");
    static constexpr bool checked = true;
};
template <int stage>
struct stage_hint_has_no_hint_button {
    static_assert(stage < 0, "This stage has a hint but no hint button to ask for it: give its row "
                             "HintButton::Shown, or no hint.");
    static constexpr bool checked = true;
};

static_assert(stage_answer_is_empty<firstStageWith(RowFault::Empty)>::checked);
static_assert(stage_answer_begins_or_ends_with_a_blank<firstStageWith(RowFault::EdgeBlank)>::checked);
static_assert(stage_answer_has_a_capital_letter<firstStageWith(RowFault::Capital)>::checked);
static_assert(stage_hint_has_no_hint_button<firstStageWith(RowFault::HintButtonWithoutHint)>::checked);

} // namespace

std::span<const Stage> stageTable() { return stageRows; }

const Stage &stageAt(qint16 k)
{
    if (k < 0 || k > lastStage)
        throw platform::OperationFailed(QStringLiteral("there is no stage %1").arg(k));
    return stageRows[k];
}

bool answerMatches(const Stage &stage, const QString &text)
{
    if (stage.comparison == Comparison::LowerCased)
        return platform::textEquals(platform::lowerCase(text), stage.answer);
    return platform::textEquals(text, stage.answer);
}

} // namespace flow
