// SPDX-License-Identifier: MIT
#include "flow/stagetable.h"

#include "platform/failure.h"
#include "platform/text.h"

#include <iterator>

namespace flow {

namespace {

using enum Comparison;
using enum HintKind;

constexpr Stage stages[] = {
    {LowerCased, u"sněžka", Label},    // stage 0
    {LowerCased, u"vedle", Label},     // stage 1
    {Exact, u"29", Label},             // stage 2
    {LowerCased, u"dvoračky", Picture}, // stage 3
    {LowerCased, u"fernetka", Label},  // stage 4
    {Exact, u"34512", None},           // stage 5
    {LowerCased, u"mrpsj", None},      // stage 6
};
static_assert(std::size(stages) == lastStage + 1);

} // namespace

std::span<const Stage> stageTable() { return stages; }

const Stage &stageAt(qint16 k)
{
    if (k < 0 || k > lastStage)
        throw platform::OperationFailed(QStringLiteral("there is no stage %1").arg(k));
    return stages[k];
}

bool answerMatches(const Stage &stage, const QString &text)
{
    if (stage.comparison == LowerCased)
        return platform::textEquals(platform::lowerCase(text), stage.answer);
    return platform::textEquals(text, stage.answer);
}

} // namespace flow
