// SPDX-License-Identifier: MIT
#include "platform/display.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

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

namespace {

// The setting that named the display or platform, as "DISPLAY=:1"; empty
// where none did (the system's own, as on Windows).
QByteArray displayGiven()
{
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return QByteArray(name) + '=' + qgetenv(name);
    }
    return {};
}

} // namespace

const char *noDisplayMessage(NoDisplay why)
{
    static QByteArray line;
    const QByteArray given = displayGiven().isEmpty() ? QByteArray() : " (" + displayGiven() + ")";
    switch (why) {
    case NoDisplay::NotSet:
        line = "chybí grafický displej (proměnná DISPLAY není nastavena), hru nelze zobrazit"
               " / no graphical display (DISPLAY is not set), the game cannot be shown";
        break;
    case NoDisplay::CannotOpen:
        line = "grafický displej nelze otevřít" + given + ", hru nelze zobrazit"
             + " / the graphical display cannot be opened" + given + ", the game cannot be shown";
        break;
    case NoDisplay::CannotShow:
        line = "grafický displej neumí vykreslit písmo hry" + given + ", hru nelze zobrazit"
             + " / the graphical display cannot draw the game's font" + given + ", the game cannot be shown";
        break;
    }
    line = "silvestrovska-hra: " + line + '\n';
    return line.constData();
}

void endWithoutDisplay(NoDisplay why)
{
    std::fputs(noDisplayMessage(why), stderr);
    std::fflush(stderr);
    // Qt may be half started: leave without running its destructors.
    std::_Exit(1);
}

namespace {

// What Qt said while the display opened, to be said once it is open.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
QList<HeldMessage> held;
QtMessageHandler handlerBefore = nullptr;

const char *orNull(const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); }

void sayHeldMessages()
{
    qInstallMessageHandler(handlerBefore);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage &m : messages)
        qt_message_output(m.type, QMessageLogContext(orNull(m.file), m.line, orNull(m.function), orNull(m.category)), m.text);
}

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // Qt names its platform once one has started: a fatal error before that
    // is that none could.
    if (QGuiApplication::platformName().isEmpty())
        endWithoutDisplay(NoDisplay::CannotOpen);
    sayHeldMessages();
    qt_message_output(type, context, text); // ends the program as ever
}

} // namespace

DisplayOpening::DisplayOpening() { handlerBefore = qInstallMessageHandler(holdBack); }

DisplayOpening::~DisplayOpening() { opened(); }

void DisplayOpening::opened()
{
    if (!m_opening)
        return;
    m_opening = false;
    sayHeldMessages();
}

} // namespace platform
