// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {
class MessageDialog;
}

namespace flow {

// "Spálit zprávu": the players read the last message, then the window, the
// program's only one, is unloaded and the program ends. Reads no counter.
void cmdKonec_Click(platform::MessageDialog &messages, QWidget &window);

} // namespace flow
