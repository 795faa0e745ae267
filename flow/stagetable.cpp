// SPDX-License-Identifier: MIT
#include "flow/stagetable.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace flow {

std::span<const Stage> stageTable() { return stageRows; }

const Stage &stageAt(qint16 k)
{
    // Both ends are checked: with the seven rows, k = -1 and k = 7 both throw, ending the running
    // handler.
    if (k < 0 || k > lastStage)
        throw platform::OperationFailed(QStringLiteral("there is no stage %1").arg(k));
    return stageRows[k];
}

bool answerMatches(const Stage &stage, const QString &text)
{
    // Only the box's text is lower-cased; the stored answer is compared as written, so a
    // lower-cased row must hold its answer in lower case to ever match.
    if (stage.comparison == Comparison::LowerCased)
        return platform::textEquals(platform::lowerCase(text), stage.answer);
    return platform::textEquals(text, stage.answer);
}

} // namespace flow
