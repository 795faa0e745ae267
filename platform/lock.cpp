// SPDX-License-Identifier: MIT
#include "platform/lock.h"

#include <QLineEdit>
#include <QWidget>

namespace platform {

namespace {

// The focus that locking took from a control, kept as the control's child.
class ParkedFocus final : public QObject {
    Q_OBJECT // for findChild, which must tell it from the box's own children
public:
    explicit ParkedFocus(QWidget *control) : QObject(control)
    {
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            m_cursor = box->cursorPosition();
            m_selectionStart = box->selectionStart();
            m_selectionLength = int(box->selectedText().size());
        }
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
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

ParkedFocus *parkedFocusOf(QWidget *control)
{
    return control->findChild<ParkedFocus *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void setLocked(QWidget *control, bool locked)
{
    QWidget *window = control->window();
    if (locked) {
        if (control->isEnabled() && window->focusWidget() == control) {
            delete parkedFocusOf(control);
            new ParkedFocus(control);
            window->setFocus(Qt::OtherFocusReason);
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
