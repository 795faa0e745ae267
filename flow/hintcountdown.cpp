// SPDX-License-Identifier: MIT
// The hint countdown: hintTicks one-second ticks on the progress bar, during
// which the current stage's answer box is locked; the last tick shows the hint.
#include "flow/game.h"

#include "flow/stagetable.h"
#include "platform/int16.h"

namespace flow {

void Game::cmdHelp_Click(qint16)
{
    // The index is not read: every tick serves the stage current at that tick.
    handle("cmdHelp_Click", [&] {
        m_state.intTick = 0;
        m_state.Timer1Enabled = true;
        emit timerStarted();
    });
}

void Game::Timer1_Timer()
{
    handle("Timer1_Timer", [&] {
        const qint16 stage = m_state.intStage;
        m_state.intTick = platform::add16(m_state.intTick, 1);
        m_state.txtTextEnabled(stage) = false;
        m_state.prg1Value = m_state.intTick;
        if (m_state.intTick == hintTicks) {
            m_state.Timer1Enabled = false;
            // Whatever stage the countdown ends on, its box is unlocked again,
            // so a team that moved on during a countdown can still finish the
            // game; a hint shows and a hint button is used up where the
            // stage has them.
            if (m_state.hintVisible.contains(stage))
                m_state.hintVisible(stage) = true;
            m_state.txtTextEnabled(stage) = true;
            if (m_state.cmdHelpEnabled.contains(stage))
                m_state.cmdHelpEnabled(stage) = false;
        }
    });
}

} // namespace flow
