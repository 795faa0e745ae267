// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {

// Makes `window` end as if its close box had been pressed when another
// program destroys its native window outright (an X client may do that to
// any window), instead of the program running on with nothing on the screen.
// Call it once the window has been shown. Where no such thing can happen it
// does nothing.
void closeWhenDestroyedByOthers(QWidget *window);

} // namespace platform
