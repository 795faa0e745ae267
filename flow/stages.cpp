// SPDX-License-Identifier: MIT
// The riddle stages: the answer and Next.
#include "flow/game.h"

#include "platform/int16.h"

namespace flow {

void Game::txtText_Change(qint16 k, const QString &text)
{
    // Only the current stage's box shows, and a locked one takes no typing.
    if (!m_state.boxTakesTyping(k))
        return;
    handle("txtText_Change", [&] { m_state.stages[k].text = text; });
}

void Game::cmdOK_Click(qint16 k)
{
    if (!m_state.nextAvailable(k))
        return;
    handle("cmdOK_Click", [&] {
        if (k < lastStage) {
            m_state.intStage = platform::add16(m_state.intStage, 1);
            emit focusGiven({ControlName::txtText, m_state.intStage});
        } else {
            m_state.screen = Screen::Closing;
        }
    });
}

} // namespace flow
