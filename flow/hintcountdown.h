// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"

namespace flow {

// The hint countdown: 30 one-second ticks on the progress bar, during which
// the current stage's answer box is locked; the last tick shows the hint.
class HintCountdown {
public:
    static constexpr qint16 ticks = 30;

    HintCountdown(StageControls &controls, qint16 &intStage, qint16 &intTick)
        : c(controls), m_intStage(intStage), m_intTick(intTick)
    {
    }

    // Starts the count over; the index is not read: every tick serves the
    // stage that is current at that tick.
    void cmdHelp_Click(qint16 k);
    void Timer1_Timer();

private:
    void revealHint(qint16 stage);

    StageControls &c;
    qint16 &m_intStage;
    qint16 &m_intTick;
};

} // namespace flow
