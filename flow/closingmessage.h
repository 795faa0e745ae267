// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace platform {
class MessageDialog;
}

namespace flow {

// "Spálit zprávu": the players read the last message, then the program ends.
class ClosingMessage {
public:
    ClosingMessage(platform::MessageDialog &messages, QWidget &window) : m_messages(messages), m_window(window) {}

    void cmdKonec_Click();

private:
    platform::MessageDialog &m_messages;
    QWidget &m_window;
};

} // namespace flow
