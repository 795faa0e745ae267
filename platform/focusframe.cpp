// SPDX-License-Identifier: MIT
#include "platform/focusframe.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace platform {

void drawFocusFrame(QWidget *widget, QPainter &painter)
{
    // Drawing nothing without focus lets a paint handler call this on every paint.
    if (!widget->hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    // Inset by one pixel on each side: on a 100×20 widget the frame spans (1,1) to (98,18), inside
    // the edges.
    option.rect = widget->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = widget->palette().color(QPalette::Window);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

} // namespace platform
