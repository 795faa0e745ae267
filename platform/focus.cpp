// SPDX-License-Identifier: MIT
#include "platform/focus.h"

#include "platform/failure.h"

#include <QWidget>

namespace platform {

void giveFocus(QWidget *control)
{
    if (!control->isVisibleTo(control->window()) || !control->isEnabled())
        throw OperationFailed(QStringLiteral("%1 cannot take the focus").arg(control->objectName()));
    // The game moves the focus where keyboard players go next; Qt draws the
    // focus frame only in a window where the keyboard has moved the focus.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
