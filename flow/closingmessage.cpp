// SPDX-License-Identifier: MIT
// "Spálit zprávu": the players read the last message, then the window, the
// program's only one, is unloaded and the program ends.
#include "flow/game.h"

namespace flow {

void Game::cmdKonec_Click()
{
    handle("cmdKonec_Click", [&] {
        emit messageBox(QStringLiteral("Už hořím..."));
        // However the box was closed.
        m_state.unloaded = true;
    });
}

} // namespace flow
