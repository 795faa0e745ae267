// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Later keystrokes go to `control`. Giving the focus to a hidden or disabled
// control is a failing operation.
void giveFocus(QWidget *control);

} // namespace platform
