// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"

// The hint countdown: 30 one-second ticks on the progress bar, during which
// the current stage's answer box is locked; the last tick shows the hint.
namespace flow {

inline constexpr qint16 hintTicks = 30;

// Starts the count over: sets intTick to 0 and starts the timer. The index is
// not read: every tick serves the stage that is current at that tick.
void cmdHelp_Click(const StageControls &controls, qint16 k, qint16 &intTick);

// One tick: reads the current stage, raises intTick by one.
void Timer1_Timer(const StageControls &controls, qint16 intStage, qint16 &intTick);

} // namespace flow
