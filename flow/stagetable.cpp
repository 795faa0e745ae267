// SPDX-License-Identifier: MIT
#include "flow/stagetable.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace flow {

namespace {

// The stage table is checked as the game is built: the build runs
// app/rowcheck.cpp, which says each mistake of the rows in a host's words
// (flow/rowmistakes.h).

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
