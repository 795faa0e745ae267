// SPDX-License-Identifier: MIT
#include "flow/stages.h"

#include "flow/stagetable.h"
#include "platform/focus.h"
#include "platform/int16.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace flow {

void Stages::txtText_Change(qint16 k)
{
    c.cmdOK(k)->setEnabled(false);
    // The row is the box's own, whatever stage is current.
    if (answerMatches(stageAt(k), c.txtText(k)->text()))
        c.cmdOK(k)->setEnabled(true);
}

void Stages::cmdOK_Click(qint16 k)
{
    if (k < lastStage) {
        const qint16 next = platform::add16(k, 1);
        c.fraTest(k)->setVisible(false);
        c.fraTest(next)->setVisible(true);
        platform::giveFocus(c.txtText(next));
        m_intStage = platform::add16(m_intStage, 1);
    } else {
        c.fraTest(lastStage)->setVisible(false);
        c.fraZaver->setVisible(true);
    }
}

} // namespace flow
