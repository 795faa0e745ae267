// SPDX-License-Identifier: MIT
#include "platform/progress.h"

#include "platform/focusframe.h"

#include <QPainter>

namespace platform {

void ProgressBar::paintEvent(QPaintEvent *event)
{
    // The bar is painted first, so the focus frame drawn next lies on top of it.
    QProgressBar::paintEvent(event);
    QPainter painter(this);
    drawFocusFrame(this, painter);
}

void setProgress(QProgressBar *bar, int value)
{
    if (bar->value() == value)
        return;
    bar->setValue(value);
    // update() forces the repaint that setValue can skip for a step narrower than a chunk.
    bar->update();
}

} // namespace platform
