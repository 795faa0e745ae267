// SPDX-License-Identifier: MIT
#include "flow/rowmistakes.h"

namespace flow {

namespace {

// True at the first character that isCapitalLetter accepts; an empty text has none and gives
// false.
bool hasCapital(QStringView text)
{
    for (QChar c : text) {
        if (isCapitalLetter(c.unicode()))
            return true;
    }
    return false;
}

// Only space, tab and no-break space count here, though trimmed() in the suggested fix may strip
// other whitespace too.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\u00A0'; }

QString hintName(const Stage &stage) { return controlName(stage.hint); }

} // namespace

// Checks each row on its own, so one row can yield several mistakes, listed in row order; an empty
// span gives an empty list.
QList<RowMistake> stageRowMistakes(std::span<const Stage> rows)
{
    QList<RowMistake> mistakes;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Stage &stage = rows[k];
        const QString answer = stage.answer.toString();
        const auto say = [&](const QString &what) {
            // The message counts stages from 1 while row keeps the 0-based index: row 1 reads
            // "stage 2: ...".
            mistakes.append({qsizetype(k), QStringLiteral("stage %1: %2").arg(k + 1).arg(what)});
        };
        // The else keeps front() and back() from being called on an empty answer.
        if (answer.isEmpty())
            say(QStringLiteral("the answer is empty, so no team could leave the stage: write the answer the players "
                               "must type."));
        else if (isBlank(answer.front()) || isBlank(answer.back()))
            say(QStringLiteral("the answer \"%1\" begins or ends with a blank, which no player types: write "
                               "\"%2\".")
                    .arg(answer, answer.trimmed()));
        // Checked whatever the first test found, so a blank-edged answer can also be reported for
        // a capital.
        if (stage.comparison == Comparison::LowerCased && hasCapital(answer))
            say(QStringLiteral("the answer \"%1\" has a capital letter, but the stage compares what the players "
                               "type in small letters (Comparison::LowerCased), so nothing they type could match: "
                               "write \"%2\", or compare it as it stands with Comparison::Exact.")
                    .arg(answer, answer.toLower()));
        // At most one of these two hint checks fires for a row, since its button is either None or
        // Hidden.
        if (stage.hasHint() && stage.hintButton == HintButton::None)
            say(QStringLiteral("its hint %1 has no hint button to ask for it: give the row HintButton::Shown, or "
                               "no hint.")
                    .arg(hintName(stage)));
        if (stage.hasHint() && stage.hintButton == HintButton::Hidden)
            say(QStringLiteral("its hint %1 is behind a hidden hint button (HintButton::Hidden), so no team could "
                               "ask for it: make the row's button HintButton::Shown (and show cmdHelp(%2) in the "
                               "window), or give the stage no hint.")
                    .arg(hintName(stage))
                    .arg(k));
    }
    return mistakes;
}

} // namespace flow
