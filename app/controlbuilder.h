// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controltree.h"
#include "platform/textbox.h"

class QWidget;

namespace app {

using platform::textBoxCapacity;

// Builds the controls of the window's description on `window`, each
// container before its contents, stacked and in tab order as described.
// The window itself is in the tree as "Form1".
platform::ControlTree buildControls(QWidget *window);

} // namespace app
