// SPDX-License-Identifier: MIT
// Closing the window, by whatever means.
#include "flow/game.h"

namespace flow {

void Game::windowClosed()
{
    if (m_state.unloaded)
        return;
    handle("windowClosed", [&] {
        // An unloaded window's timer ticks no more.
        m_state.countdownRunning = false;
        m_state.unloaded = true;
    });
}

} // namespace flow
