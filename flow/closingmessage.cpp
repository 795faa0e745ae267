// SPDX-License-Identifier: MIT
#include "flow/closingmessage.h"

#include "platform/messagedialog.h"

#include <QWidget>

namespace flow {

void ClosingMessage::cmdKonec_Click()
{
    m_messages.showCritical(&m_window, QStringLiteral("Už hořím..."));
    // Unloading the only window ends the program, however the box was closed.
    m_window.close();
}

} // namespace flow
