// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Places a top-level window whose client area's top-left corner is to stand
// at `clientPlace` on the screen, at an outer size (frame and title bar
// included) of `outer`. The frame is known only once a window manager has
// framed the window: until then the client area takes the whole outer size,
// and when the frame becomes known the window is fitted to it, once. Later
// moving or resizing by the user is left alone. A window that would stand
// partly outside the available area of its screen is moved in (see below).
void placeWindow(QWidget *window, QPoint clientPlace, QSize outer);

// `frame` moved by the least distance that brings it wholly into `area`; when
// it is larger than the area, its top-left corner is kept in the area.
QRect keptInside(const QRect &frame, const QRect &area);

} // namespace platform
