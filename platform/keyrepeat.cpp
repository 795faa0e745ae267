// SPDX-License-Identifier: MIT
#include "platform/keyrepeat.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QKeyEvent>

#include <qt_windows.h>

#include <set>
#endif

namespace platform {

namespace {

#ifdef Q_OS_WIN
// Sees the key-down messages before Qt translates them, and then Qt's key
// events before any widget does.
class FreshKeyPresses final : public QObject, public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto *msg = static_cast<const MSG *>(message);
        const bool down = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
        // Bit 30: the key was down before this message, that is, it repeats.
        if (down && (msg->lParam & (1 << 30)) == 0)
            m_fresh.insert(quint32(msg->wParam));
        return false;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const auto fresh = m_fresh.find(key->nativeVirtualKey());
        if (fresh == m_fresh.end())
            return false;
        if (!key->isAutoRepeat()) {
            if (type == QEvent::KeyPress) // Qt saw the press as fresh too
                m_fresh.erase(fresh);
            return false;
        }
        // Qt sends a repeat as a release and a press: the release of a key
        // that was up is dropped, the press goes on as a fresh one.
        if (type == QEvent::KeyPress) {
            m_fresh.erase(fresh);
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                            key->nativeVirtualKey(), key->nativeModifiers(), key->text(), false,
                            key->count());
            QCoreApplication::sendEvent(watched, &press);
            event->setAccepted(press.isAccepted());
        }
        return true;
    }

private:
    std::set<quint32> m_fresh;
};
#endif

} // namespace

void trustTheSystemOnKeyRepeats()
{
#ifdef Q_OS_WIN
    // Lives as long as the application.
    static FreshKeyPresses filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    QCoreApplication::instance()->installEventFilter(&filter);
#endif
}

} // namespace platform
