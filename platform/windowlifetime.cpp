// SPDX-License-Identifier: MIT
#include "platform/windowlifetime.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define GAME_HAS_XCB 1
#endif

namespace platform {

namespace {

#ifdef GAME_HAS_XCB
// Qt hands every X event to the application's native filters first. Qt
// itself ignores the DestroyNotify of its own top-level window, so without
// this the widget would go on believing that it is shown.
class DestroyedWindowFilter final : public QAbstractNativeEventFilter {
public:
    explicit DestroyedWindowFilter(QWidget *window) : m_window(window), m_id(window->winId()) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (destroyed->window == m_id) {
            // Later, from the event loop: closing here would re-enter Qt's
            // handling of the very event being filtered.
            QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    WId m_id;
};
#endif

} // namespace

void closeWhenDestroyedByOthers(QWidget *window)
{
#ifdef GAME_HAS_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Lives as long as the application, as the window does.
    static DestroyedWindowFilter filter(window);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
#else
    Q_UNUSED(window);
#endif
}

} // namespace platform
