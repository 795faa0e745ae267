// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Locks (disables) or unlocks (enables) a control without moving the keyboard
// focus. Qt hands the focus of a control it disables on to the next control,
// where a player's Enter or Space would press a button nobody chose. Here the
// focus of a locked control is parked on its window, which takes no keys, and
// comes back with the text cursor and selection as they were when the control
// is unlocked, unless the player has put the focus elsewhere meanwhile. While
// it is parked, Tab and Shift+Tab go on from the locked control's place in the
// tab order. A `focusHeir` that can take the focus gets it instead of the
// window, with its text cursor where it was.
void setLocked(QWidget *control, bool locked, QWidget *focusHeir = nullptr);

} // namespace platform
