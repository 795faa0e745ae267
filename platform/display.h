// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Whether there is a display to show the window on, judged before Qt starts:
// without one Qt aborts with a long English advice to reinstall the program.
// Where Qt is told to use a platform other than X11 it judges for itself.
bool hasDisplay();

// The one line that the program prints when there is no display, in Czech
// and in English.
const char *noDisplayMessage();

} // namespace platform
