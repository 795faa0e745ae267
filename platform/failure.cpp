// SPDX-License-Identifier: MIT
#include "platform/failure.h"

#include <QDebug>

namespace platform {

// The text is kept as UTF-8 bytes, so what() can return a pointer into them for as long as the
// object lives.
OperationFailed::OperationFailed(const QString &what) : m_what(what.toUtf8()) {}

void reportFailure(const char *handler, const OperationFailed &failure)
{
    qWarning("%s ended early: %s", handler, failure.what());
}

} // namespace platform
