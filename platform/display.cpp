// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty() && !chosen.startsWith("xcb"))
        return true;
    if (chosen.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY");
#else
    return true;
#endif
}

const char *noDisplayMessage()
{
    return "silvestrovska-hra: chybí grafický displej (proměnná DISPLAY není nastavena), hru nelze zobrazit"
           " / no graphical display (DISPLAY is not set), the game cannot be shown\n";
}

} // namespace platform
