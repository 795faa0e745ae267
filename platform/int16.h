// SPDX-License-Identifier: MIT
#pragma once

#include "platform/failure.h"

#include <QtGlobal>

#include <limits>

namespace platform {

// The counters and control indexes are 16-bit; a sum outside that range fails.
inline qint16 add16(qint16 value, int step)
{
    const int sum = value + step;
    if (sum < std::numeric_limits<qint16>::min() || sum > std::numeric_limits<qint16>::max())
        throw OperationFailed(QStringLiteral("%1 + %2 leaves the 16-bit range").arg(value).arg(step));
    return static_cast<qint16>(sum);
}

} // namespace platform
