// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controltree.h"

class QWidget;

namespace app {

// Builds the controls of the window's description on `window`, each
// container before its contents, stacked and in tab order as described.
// The window itself is in the tree as "Form1".
platform::ControlTree buildControls(QWidget *window);

// Gives every picture view of the window built by buildControls its picture.
void showPictures(QWidget *window);

} // namespace app
