// SPDX-License-Identifier: MIT
#include "platform/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// `frame` kept within the available area of the screen at `place` (or, off
// every screen, of the window's own screen); where it fits, it stays.
QRect onScreen(QWidget *window, QPoint place, const QRect &frame)
{
    QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = window->screen();
    return screen ? keptInside(frame, screen->availableGeometry()) : frame;
}

// Watches the window until its frame is known, then fits it to the frame.
class FrameFitter final : public QObject {
public:
    FrameFitter(QWidget *window, QPoint clientPlace, QSize outer)
        : QObject(window), m_window(window), m_clientPlace(clientPlace), m_outer(outer)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && isFrameEvent(event->type()) && m_window->isVisible()) {
            const QRect frame = m_window->frameGeometry();
            const QRect client = m_window->geometry();
            if (frame.size() != client.size()) {
                m_window->removeEventFilter(this);
                m_window->resize(m_outer - (frame.size() - client.size()));
                const QPoint frameOffset = client.topLeft() - frame.topLeft();
                // A window's place is that of its frame.
                m_window->move(onScreen(m_window, m_clientPlace, QRect(m_clientPlace - frameOffset, m_outer)).topLeft());
                deleteLater();
            }
        }
        return false;
    }

private:
    static bool isFrameEvent(QEvent::Type type)
    {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
            || type == QEvent::WindowActivate || type == QEvent::Paint;
    }

    QWidget *m_window;
    QPoint m_clientPlace;
    QSize m_outer;
};

} // namespace

void placeWindow(QWidget *window, QPoint clientPlace, QSize outer)
{
    // Until the frame is known the client area takes the whole outer size.
    window->setGeometry(onScreen(window, clientPlace, QRect(clientPlace, outer)));
    window->installEventFilter(new FrameFitter(window, clientPlace, outer));
}

QRect keptInside(const QRect &frame, const QRect &area)
{
    QRect kept = frame;
    if (kept.right() > area.right())
        kept.moveRight(area.right());
    if (kept.bottom() > area.bottom())
        kept.moveBottom(area.bottom());
    if (kept.left() < area.left())
        kept.moveLeft(area.left());
    if (kept.top() < area.top())
        kept.moveTop(area.top());
    return kept;
}

} // namespace platform
