// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"

// The riddle stages: the answer check and Next.
namespace flow {

// After every change of the answer box k: Next is enabled exactly while the
// box holds stage k's answer. Reads no counter.
void txtText_Change(const StageControls &controls, qint16 k);

// Next on stage k: the next stage, or the closing panel after the last.
// The only writer of intStage after start-up: it raises it by one.
void cmdOK_Click(const StageControls &controls, qint16 k, qint16 &intStage);

} // namespace flow
