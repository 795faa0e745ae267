// SPDX-License-Identifier: MIT
#include "flow/closingmessage.h"

#include "platform/messagedialog.h"

#include <QWidget>

namespace flow {

void cmdKonec_Click(platform::MessageDialog &messages, QWidget &window)
{
    messages.showCritical(&window, QStringLiteral("Už hořím..."));
    // Unloading the only window ends the program, however the box was closed.
    window.close();
}

} // namespace flow
