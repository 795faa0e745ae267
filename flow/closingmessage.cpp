// SPDX-License-Identifier: MIT
// "Spálit zprávu": the players read the last message, then the window, the
// program's only one, is unloaded and the program ends.
#include "flow/game.h"

namespace flow {

void Game::cmdKonec_Click()
{
    if (!m_state.shows(Screen::Closing))
        return;
    handle("cmdKonec_Click", [&] {
        emit messageBox(QStringLiteral("Už hořím..."));
        // However the box was closed.
        m_state.countdownRunning = false;
        m_state.unloaded = true;
    });
}

} // namespace flow
