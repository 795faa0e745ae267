// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPointer>

class QPushButton;

namespace app {

// Where the keyboard focus goes when the game locks, unlocks and disables
// controls, so that no keystroke of the team lands where nobody meant it.
//
// Qt hands the focus of a control it disables on to the next control, where
// an Enter or Space would press a button nobody chose. Here a locked answer
// box lends its focus to the countdown's bar, which takes no keys but shows
// the focus and tells a screen reader why the box is locked (with no bar, the
// focus is parked on the window), and the focus comes back
// with the text cursor and selection as they were when the box is unlocked,
// unless the team has put the focus elsewhere meanwhile. While it is parked,
// Tab and Shift+Tab go on from the box's place in the tab order. A hint button
// that is used up hands its focus to its stage's answer box. No hidden or
// disabled control keeps the focus: it goes to the window.
class FocusRules {
public:
    explicit FocusRules(QWidget *window) : m_window(window) {}

    // The control that holds a locked box's focus until the unlock.
    void lendLockedFocusTo(QWidget *holder) { m_holder = holder; }

    // Later keystrokes go to `control`.
    void give(QWidget *control);

    void setBoxLocked(QLineEdit *box, bool locked);

    // Disables a button; if it has the focus, `heir` gets it where it can.
    void disableButton(QPushButton *button, QLineEdit *heir);

    // After the window has shown a new state: a focus left on a control that
    // is hidden or disabled now goes to the window.
    void settle();

    // Tab (next) or Shift+Tab while the focus is parked: goes on from the
    // locked box's place. False when nothing is parked.
    bool moveOnFromParked(bool next);

private:
    bool takesTabFocus(const QWidget *widget) const;
    void park(QLineEdit *box);
    void giveBack(QLineEdit *box);
    QWidget *holder() const { return m_holder ? m_holder : m_window; }

    QWidget *m_window;
    QWidget *m_holder = nullptr;
    QPointer<QLineEdit> m_parked;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};

} // namespace app
