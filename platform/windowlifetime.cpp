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
// Qt hands every X event to the application's native filters first, before
// its own handling, which ignores the DestroyNotify of its own windows.
class DestroyedWindowFilter final : public QAbstractNativeEventFilter {
public:
    DestroyedWindowFilter(QWidget *window, std::function<void()> onDestroyed)
        : m_window(window), m_id(window->winId()), m_onDestroyed(std::move(onDestroyed))
    {
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !m_window)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (destroyed->window == m_id) {
            // Later, from the event loop: acting here would re-enter Qt's
            // handling of the very event being filtered.
            QMetaObject::invokeMethod(m_window, m_onDestroyed, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    WId m_id;
    std::function<void()> m_onDestroyed;
};
#endif

} // namespace

DestroyedByOthersWatch::DestroyedByOthersWatch(QWidget *window, std::function<void()> onDestroyed)
{
#ifdef GAME_HAS_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_filter = std::make_unique<DestroyedWindowFilter>(window, std::move(onDestroyed));
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
#else
    Q_UNUSED(window);
    Q_UNUSED(onDestroyed);
#endif
}

// The filter removes itself from the application as it is destroyed.
DestroyedByOthersWatch::~DestroyedByOthersWatch() = default;

void closeWhenDestroyedByOthers(QWidget *window)
{
    // Lives as long as the application, as the window does.
    static DestroyedByOthersWatch watch(window, [window] { window->close(); });
}

} // namespace platform
