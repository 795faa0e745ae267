// SPDX-License-Identifier: MIT
#include "platform/sessionbus.h"

#include <QFileInfo>
#include <QtGlobal>

namespace platform {

void stayOffAMissingSessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The user's bus of a systemd session, which the library finds by itself.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    // An address that no bus answers on: connecting fails at once, and the
    // library starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/silvestrovska-hra/no-session-bus");
#endif
}

} // namespace platform
