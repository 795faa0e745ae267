// SPDX-License-Identifier: MIT
#include "platform/failure.h"

#include <QDebug>

namespace platform {

namespace {
int failures = 0;
}

OperationFailed::OperationFailed(const QString &what) : m_what(what.toUtf8()) {}

void reportFailure(const char *handler, const OperationFailed &failure)
{
    ++failures;
    qWarning("%s ended early: %s", handler, failure.what());
}

int failureCount() { return failures; }

void resetFailureCount() { failures = 0; }

} // namespace platform
