// SPDX-License-Identifier: MIT
#include "flow/hintcountdown.h"

#include "flow/stagetable.h"
#include "platform/int16.h"
#include "platform/lock.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace flow {

void HintCountdown::cmdHelp_Click(qint16)
{
    m_intTick = 0;
    // Starting a running timer again restarts its period, so the hint comes
    // exactly 30 seconds after the last press.
    c.Timer1->start();
}

void HintCountdown::Timer1_Timer()
{
    const qint16 stage = m_intStage;
    m_intTick = platform::add16(m_intTick, 1);
    // Locking keeps the focus where the player had it: no tick moves it.
    platform::setLocked(c.txtText(stage), true);
    c.prg1->setValue(m_intTick);
    if (m_intTick == ticks) {
        c.Timer1->stop();
        revealHint(stage);
        // Whatever stage the countdown ends on, its box is unlocked again, so
        // a team that moved on during a countdown can still finish the game.
        platform::setLocked(c.txtText(stage), false);
        if (c.cmdHelp.contains(stage))
            platform::setLocked(c.cmdHelp(stage), true);
    }
}

void HintCountdown::revealHint(qint16 stage)
{
    switch (stageAt(stage).hint) {
    case HintKind::Picture:
        c.Image3->setVisible(true);
        break;
    case HintKind::Label:
        c.lblHelp(stage)->setVisible(true);
        break;
    case HintKind::None:
        break;
    }
}

} // namespace flow
