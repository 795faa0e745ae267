// SPDX-License-Identifier: MIT
#include "platform/progress.h"

#include <QProgressBar>

namespace platform {

void setProgress(QProgressBar *bar, int value)
{
    if (bar->value() == value)
        return;
    bar->setValue(value);
    bar->update();
}

} // namespace platform
