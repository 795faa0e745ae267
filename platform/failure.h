// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace platform {

// Thrown by an operation that cannot be carried out: an index that a control
// array does not hold, the focus given to a hidden or disabled control, a
// counter leaving its 16-bit range. It ends the running handler and nothing more.
class OperationFailed : public std::exception {
public:
    explicit OperationFailed(const QString &what);
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QByteArray m_what;
};

// Logs a failure that ended a handler, as a warning: "<handler> ended early: <why>".
void reportFailure(const char *handler, const OperationFailed &failure);

// Runs one event handler to its end, or up to its first failing operation.
template <class Body>
void runHandler(const char *handler, Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (const OperationFailed &failure) {
        reportFailure(handler, failure);
    }
}

} // namespace platform
