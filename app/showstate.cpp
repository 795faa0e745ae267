// SPDX-License-Identifier: MIT
// The window draws the rules' state: every control's visibility, lock and
// value follows from the state alone, never from what a widget shows.
#include "app/form1.h"

#include "flow/stagetable.h"
#include "platform/failure.h"
#include "platform/progress.h"

void Form1::showState(bool settleFocus)
{
    platform::runHandler("showState", [&] { drawState(settleFocus); });
}

void Form1::drawState(bool settleFocus)
{
    using flow::Screen;
    const flow::GameState &s = game.state();
    const flow::GameState before = m_shown;
    // The stage that an answer box or hint button of index k belongs to.
    const auto stage = [&](qint16 k) -> const flow::StageState & {
        if (!flow::GameState::isStage(k))
            throw platform::OperationFailed(QStringLiteral("stage %1 is not in the stage table").arg(k));
        return s.stages[std::size_t(k)];
    };

    // What shows, in the order the handlers change it. The sign-in shows the
    // greeting and "Spustit test" before it hides the box and OK, so the focus
    // of the hidden OK goes on to "Spustit test"; Next and "Spustit test" hide
    // their panel before they show the next, so a focus on a control that
    // hides never lands on the newly shown panel.
    const auto showIntro = [&](bool visible) {
        for (qint16 k : lblUvod.indexes()) {
            if (introLabelShows(k, s) == visible)
                lblUvod(k)->setVisible(visible);
        }
        if (s.greeted() == visible)
            cmdVstup->setVisible(visible);
        if (!s.greeted() == visible) {
            cmdUvod->setVisible(visible);
            txtUvod->setVisible(visible);
        }
    };
    const auto showPanels = [&](bool visible) {
        if ((s.screen == Screen::Intro) == visible)
            fraUvod->setVisible(visible);
        for (qint16 k : fraTest.indexes()) {
            if ((s.screen == Screen::Stage && s.intStage == k) == visible)
                fraTest(k)->setVisible(visible);
        }
        if ((s.screen == Screen::Closing) == visible)
            fraZaver->setVisible(visible);
    };
    lblUvod(greetingLabel)->setText(s.greeting);
    // The focus of the hidden OK goes on to "Spustit test", which then says
    // the greeting and the rules to a reader.
    if (s.greeting != before.greeting)
        cmdVstup->setAccessibleDescription(spokenIntro(s));
    showIntro(true);
    showIntro(false);
    for (qint16 k = 0; k < flow::stageCount; ++k) {
        if (!flow::stageRows[k].hasHint())
            continue;
        // Before the unlock gives the box its focus back, which says the hint.
        if (s.stages[k].hintShown && !before.stages[k].hintShown)
            tellHint(k);
        hintOf(k)->setVisible(s.stages[k].hintShown);
    }
    showPanels(false);
    showPanels(true);
    // The closing panel's message takes the focus: a screen reader reads it,
    // and an Enter meant for the last stage burns nothing.
    if (s.screen == Screen::Closing && before.screen != Screen::Closing && m_closingMessage)
        m_focus.give(m_closingMessage);

    // Locks and buttons, keeping the focus where the team types
    for (qint16 k : txtText.indexes()) {
        m_focus.setBoxLocked(txtText(k), stage(k).locked);
        cmdOK(k)->setEnabled(s.answerRight(k));
    }
    for (qint16 k : cmdHelp.indexes()) {
        if (!stage(k).hintUsed)
            cmdHelp(k)->setEnabled(true);
        else
            m_focus.disableButton(cmdHelp(k), txtText(k));
    }
    if (settleFocus)
        m_focus.settle();

    // The bar and the timer, whose period begins anew at each start
    platform::setProgress(prg1, s.barTicks);
    if (!s.countdownRunning)
        Timer1->stop();
    else if (s.countdownStarts != before.countdownStarts)
        Timer1->start();

    m_shown = s;
    tellChanges(before, s);

    if (s.unloaded && !before.unloaded)
        close();
}
