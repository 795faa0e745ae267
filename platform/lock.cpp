// SPDX-License-Identifier: MIT
#include "platform/lock.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace platform {

namespace {

bool takesTabFocus(const QWidget *widget, const QWidget *window)
{
    return widget != window && widget->isVisibleTo(window) && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus);
}

// The focus that locking took from a control, kept as the control's child.
// While the focus is parked, Tab and Shift+Tab go on from the locked
// control's place in the tab order, as if it still had the focus.
class ParkedFocus final : public QObject {
    Q_OBJECT // for findChild, which must tell it from the box's own children
public:
    explicit ParkedFocus(QWidget *control) : QObject(control), m_control(control)
    {
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            m_cursor = box->cursorPosition();
            m_selectionStart = box->selectionStart();
            m_selectionLength = int(box->selectedText().size());
        }
        control->window()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWidget *window = m_control->window();
        if (watched != window || event->type() != QEvent::KeyPress || window->focusWidget() != window)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool backwards = key->key() == Qt::Key_Backtab
            || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (key->key() != Qt::Key_Tab && !backwards)
            return false;
        for (QWidget *next = step(m_control, backwards); next != m_control; next = step(next, backwards)) {
            if (takesTabFocus(next, window)) {
                next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }

    // Gives the focus back, and the cursor and selection that losing it cleared.
    void restore(QWidget *control) const
    {
        control->setFocus(Qt::OtherFocusReason);
        auto *box = qobject_cast<QLineEdit *>(control);
        if (!box)
            return;
        if (m_selectionLength == 0)
            box->setCursorPosition(m_cursor);
        else if (m_cursor == m_selectionStart) // selected leftwards: the cursor stays at its start
            box->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
        else
            box->setSelection(m_selectionStart, m_selectionLength);
    }

private:
    static QWidget *step(QWidget *from, bool backwards)
    {
        return backwards ? from->previousInFocusChain() : from->nextInFocusChain();
    }

    QWidget *m_control;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

ParkedFocus *parkedFocusOf(QWidget *control)
{
    return control->findChild<ParkedFocus *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void setLocked(QWidget *control, bool locked, QWidget *focusHeir)
{
    QWidget *window = control->window();
    if (locked) {
        if (control->isEnabled() && window->focusWidget() == control) {
            delete parkedFocusOf(control);
            if (focusHeir && focusHeir->isVisibleTo(window) && focusHeir->isEnabled())
                focusHeir->setFocus(Qt::OtherFocusReason);
            else {
                new ParkedFocus(control);
                window->setFocus(Qt::OtherFocusReason);
            }
        }
        control->setEnabled(false);
        return;
    }
    control->setEnabled(true);
    if (ParkedFocus *parked = parkedFocusOf(control)) {
        // Only a focus still parked comes back: one the player moved stays put.
        if (window->focusWidget() == window && control->isVisibleTo(window))
            parked->restore(control);
        delete parked;
    }
}

} // namespace platform

#include "lock.moc"
