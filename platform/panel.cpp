// SPDX-License-Identifier: MIT
#include "platform/panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace platform {

Panel::Panel(QWidget *parent) : QGroupBox(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The etched border of a group frame.
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
}

} // namespace platform
