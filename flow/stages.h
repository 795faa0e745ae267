// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"

namespace flow {

// The riddle stages: the answer check and Next.
class Stages {
public:
    Stages(StageControls &controls, qint16 &intStage) : c(controls), m_intStage(intStage) {}

    // After every change of the answer box k: Next is enabled exactly while
    // the box holds stage k's answer.
    void txtText_Change(qint16 k);
    // Next on stage k: the next stage, or the closing panel after the last.
    void cmdOK_Click(qint16 k);

private:
    StageControls &c;
    qint16 &m_intStage;
};

} // namespace flow
