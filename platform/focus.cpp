// SPDX-License-Identifier: MIT
#include "platform/focus.h"

#include "platform/failure.h"

#include <QWidget>

namespace platform {

void giveFocus(QWidget *control)
{
    if (!control->isVisibleTo(control->window()) || !control->isEnabled())
        throw OperationFailed(QStringLiteral("%1 cannot take the focus").arg(control->objectName()));
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
