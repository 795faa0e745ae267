// SPDX-License-Identifier: MIT
#include "flow/stages.h"

#include "flow/stagetable.h"
#include "platform/focus.h"
#include "platform/int16.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace flow {

void txtText_Change(const StageControls &controls, qint16 k)
{
    controls.cmdOK(k)->setEnabled(false);
    // The row is the box's own, whatever stage is current.
    if (answerMatches(stageAt(k), controls.txtText(k)->text()))
        controls.cmdOK(k)->setEnabled(true);
}

void cmdOK_Click(const StageControls &controls, qint16 k, qint16 &intStage)
{
    if (k < lastStage) {
        const qint16 next = platform::add16(k, 1);
        controls.fraTest(k)->setVisible(false);
        controls.fraTest(next)->setVisible(true);
        platform::giveFocus(controls.txtText(next));
        intStage = platform::add16(intStage, 1);
    } else {
        controls.fraTest(lastStage)->setVisible(false);
        controls.fraZaver->setVisible(true);
    }
}

} // namespace flow
