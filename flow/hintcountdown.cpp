// SPDX-License-Identifier: MIT
#include "flow/hintcountdown.h"

#include "flow/stagetable.h"
#include "platform/int16.h"
#include "platform/lock.h"
#include "platform/progress.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace flow {

namespace {

// Shows the control that the stage's row names as its hint, if it has one.
void revealHint(const StageControls &controls, qint16 stage)
{
    stageAt(stage); // a stage outside the table is a failing operation
    if (QWidget *hint = controls.hints[std::size_t(stage)])
        hint->setVisible(true);
}

} // namespace

void cmdHelp_Click(const StageControls &controls, qint16, qint16 &intTick)
{
    intTick = 0;
    // Starting a running timer again restarts its period, so the hint comes
    // exactly 30 seconds after the last press.
    controls.Timer1->start();
}

void Timer1_Timer(const StageControls &controls, qint16 intStage, qint16 &intTick)
{
    intTick = platform::add16(intTick, 1);
    // Locking keeps the focus where the player had it: no tick moves it.
    platform::setLocked(controls.txtText(intStage), true);
    platform::setProgress(controls.prg1, intTick);
    if (intTick == hintTicks) {
        controls.Timer1->stop();
        revealHint(controls, intStage);
        // Whatever stage the countdown ends on, its box is unlocked again, so
        // a team that moved on during a countdown can still finish the game.
        // The hint arrives where the team types its answer: a focus the lock
        // parked comes back to the box with the unlock, and the focus of the
        // hint button that is disabled now goes to the box too; a focus on
        // any other control stays there.
        QLineEdit *box = controls.txtText(intStage);
        platform::setLocked(box, false);
        if (controls.cmdHelp.contains(intStage))
            platform::setLocked(controls.cmdHelp(intStage), true, box);
    }
}

} // namespace flow
