// SPDX-License-Identifier: MIT
// The riddle stages: the answer check and Next.
#include "flow/game.h"

#include "flow/stagetable.h"
#include "platform/int16.h"

namespace flow {

void Game::txtText_Change(qint16 k, const QString &text)
{
    handle("txtText_Change", [&] {
        m_state.txtTextText(k) = text;
        m_state.cmdOKEnabled(k) = false;
        // The row is the box's own, whatever stage is current.
        if (answerMatches(stageAt(k), text))
            m_state.cmdOKEnabled(k) = true;
    });
}

void Game::cmdOK_Click(qint16 k)
{
    handle("cmdOK_Click", [&] {
        if (k < lastStage) {
            const qint16 next = platform::add16(k, 1);
            m_state.fraTestVisible(k) = false;
            m_state.fraTestVisible(next) = true;
            giveFocus({ControlName::txtText, next});
            m_state.intStage = platform::add16(m_state.intStage, 1);
        } else {
            m_state.fraTestVisible(lastStage) = false;
            m_state.fraZaverVisible = true;
        }
    });
}

} // namespace flow
