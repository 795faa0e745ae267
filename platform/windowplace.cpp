// SPDX-License-Identifier: MIT
#include "platform/windowplace.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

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
                m_window->move(m_clientPlace - (client.topLeft() - frame.topLeft()));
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
    window->setGeometry(QRect(clientPlace, outer));
    window->installEventFilter(new FrameFitter(window, clientPlace, outer));
}

} // namespace platform
