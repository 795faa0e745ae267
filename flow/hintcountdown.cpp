// SPDX-License-Identifier: MIT
// The hint countdown: hintTicks one-second ticks on the progress bar, during
// which the current stage's answer box is locked; the last tick shows the hint.
#include "flow/game.h"

#include "platform/int16.h"

namespace flow {

void Game::cmdHelp_Click(qint16 k)
{
    if (!m_state.hintAvailable(k))
        return;
    // Past the guard the index is not read: every tick serves the stage
    // current at that tick.
    handle("cmdHelp_Click", [&] {
        m_state.intTick = 0;
        m_state.countdownRunning = true;
        // Started over: the timer's period begins anew.
        ++m_state.countdownStarts;
    });
}

void Game::Timer1_Timer()
{
    if (!m_state.countdownRunning || m_state.unloaded)
        return;
    handle("Timer1_Timer", [&] {
        StageState &stage = m_state.stages[m_state.intStage];
        m_state.intTick = platform::add16(m_state.intTick, 1);
        stage.locked = true;
        m_state.barTicks = m_state.intTick;
        if (m_state.intTick == hintTicks) {
            m_state.countdownRunning = false;
            // Whatever stage the countdown ends on, its box is unlocked again,
            // so a team that moved on during a countdown can still finish the
            // game; a hint shows where the stage has one, and its hint button,
            // if any, is used up.
            if (stageRows[m_state.intStage].hasHint())
                stage.hintShown = true;
            stage.locked = false;
            stage.hintUsed = true;
        }
    });
}

} // namespace flow
