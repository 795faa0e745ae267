// SPDX-License-Identifier: MIT
#pragma once

class Form1;

namespace app {

// The most characters a text box holds. A text box lays out and draws its
// whole text at every repaint, the cursor's blink included: a megabyte pasted
// in kept the window busy for a third of a second at every keystroke and
// blink. This is far more than any answer or team number, and more than a
// team types by hand; a longer paste keeps its first characters.
inline constexpr int textBoxCapacity = 4096;

// Builds the controls of the window's description on the window, each
// container before its contents, stacked and in tab order as described, and
// fills the window's member for each. Returns how many it built.
int buildControls(Form1 &window);

} // namespace app
