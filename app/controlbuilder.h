// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textbox.h"

class Form1;

namespace app {

using platform::textBoxCapacity;

// Builds the controls of the window's description on the window, each
// container before its contents, stacked and in tab order as described, and
// fills the window's member for each. Returns how many it built.
int buildControls(Form1 &window);

} // namespace app
