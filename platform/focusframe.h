// SPDX-License-Identifier: MIT
#pragma once

class QPainter;
class QWidget;

namespace platform {

// Draws the style's focus frame inside `widget`'s edges while it has the
// keyboard focus, so that a control the toolkit draws none for (a label, the
// bar) still shows where the keys go.
void drawFocusFrame(QWidget *widget, QPainter &painter);

} // namespace platform
