// SPDX-License-Identifier: MIT
#include "app/focusrules.h"

#include <QPushButton>

namespace app {

bool FocusRules::takesTabFocus(const QWidget *widget) const
{
    return widget != m_window && widget->isVisibleTo(m_window) && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus);
}

void FocusRules::give(QWidget *control)
{
    m_parked.clear();
    // The game moves the focus where keyboard players go next; Qt draws the
    // focus frame only in a window where the keyboard has moved the focus.
    m_window->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
}

void FocusRules::park(QLineEdit *box)
{
    m_parked = box;
    m_cursor = box->cursorPosition();
    m_selectionStart = box->selectionStart();
    m_selectionLength = int(box->selectedText().size());
    // The focus frame shows where the focus went, however the countdown began.
    m_window->setAttribute(Qt::WA_KeyboardFocusChange);
    holder()->setFocus(Qt::OtherFocusReason);
}

// Gives the focus back, and the cursor and selection that losing it cleared.
void FocusRules::giveBack(QLineEdit *box)
{
    box->setFocus(Qt::OtherFocusReason);
    if (m_selectionLength == 0)
        box->setCursorPosition(m_cursor);
    else if (m_cursor == m_selectionStart) // selected leftwards: the cursor stays at its start
        box->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
    else
        box->setSelection(m_selectionStart, m_selectionLength);
}

void FocusRules::setBoxLocked(QLineEdit *box, bool locked)
{
    if (locked == !box->isEnabled())
        return;
    if (locked) {
        if (m_window->focusWidget() == box)
            park(box);
        box->setEnabled(false);
        return;
    }
    box->setEnabled(true);
    if (m_parked == box) {
        // Only a focus still parked comes back: one the team moved stays put.
        if (m_window->focusWidget() == holder() && box->isVisibleTo(m_window))
            giveBack(box);
        m_parked.clear();
    }
}

void FocusRules::disableButton(QPushButton *button, QLineEdit *heir)
{
    if (!button->isEnabled())
        return;
    const bool hadFocus = m_window->focusWidget() == button;
    if (hadFocus && heir && heir->isVisibleTo(m_window) && heir->isEnabled())
        give(heir);
    else if (hadFocus)
        m_window->setFocus(Qt::OtherFocusReason);
    button->setEnabled(false);
}

void FocusRules::settle()
{
    QWidget *focus = m_window->focusWidget();
    if (focus && focus != m_window && (!focus->isVisibleTo(m_window) || !focus->isEnabled()))
        m_window->setFocus(Qt::OtherFocusReason);
}

bool FocusRules::moveOnFromParked(bool next)
{
    if (!m_parked || m_window->focusWidget() != holder())
        return false;
    QWidget *from = m_parked;
    for (QWidget *w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

} // namespace app
