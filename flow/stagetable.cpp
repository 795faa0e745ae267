// SPDX-License-Identifier: MIT
#include "flow/stagetable.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace flow {

namespace {

using enum Comparison;
using enum HintKind;

constexpr Stage stages[] = {
    {0, LowerCased, u"sněžka", Label},
    {1, LowerCased, u"vedle", Label},
    {2, Exact, u"29", Label},
    {3, LowerCased, u"dvoračky", Picture},
    {4, LowerCased, u"fernetka", Label},
    {5, Exact, u"34512", None},
    {6, LowerCased, u"mrpsj", None},
};

} // namespace

std::span<const Stage> stageTable() { return stages; }

const Stage &stageAt(qint16 k)
{
    for (const Stage &stage : stages) {
        if (stage.index == k)
            return stage;
    }
    throw platform::OperationFailed(QStringLiteral("there is no stage %1").arg(k));
}

bool answerMatches(const Stage &stage, const QString &text)
{
    const QString answer = QString::fromUtf16(stage.answer);
    if (stage.comparison == LowerCased)
        return platform::textEquals(platform::lowerCase(text), answer);
    return platform::textEquals(text, answer);
}

} // namespace flow
