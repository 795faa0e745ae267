// SPDX-License-Identifier: MIT
#include "platform/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

// The screen area the window may take: that of the screen at its described
// place, or of its own screen.
QRect availableArea(QWidget *window, QPoint place)
{
    QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// Moves the window so that its frame, `frameOffset` above and left of its
// client area, lies within the available area; where it fits there, it stays.
void moveInside(QWidget *window, QPoint clientPlace, QPoint frameOffset, QSize outer)
{
    const QRect frame(clientPlace - frameOffset, outer);
    const QRect area = availableArea(window, clientPlace);
    const QRect kept = area.isValid() ? keptInside(frame, area) : frame;
    window->move(kept.topLeft()); // a window's place is that of its frame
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
                moveInside(m_window, m_clientPlace, client.topLeft() - frame.topLeft(), m_outer);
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
    const QRect area = availableArea(window, clientPlace);
    window->setGeometry(area.isValid() ? keptInside(QRect(clientPlace, outer), area) : QRect(clientPlace, outer));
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
