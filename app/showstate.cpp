// SPDX-License-Identifier: MIT
// The window shows the rules' state: every property a handler can change,
// set from the state after each event.
#include "app/form1.h"

#include "flow/stagetable.h"
#include "platform/progress.h"

void Form1::showState(bool settleFocus)
{
    const flow::GameState &s = game.state();

    // What shows, in the order the handlers change it. The sign-in shows the
    // greeting and "Spustit test" before it hides the box and OK, so the focus
    // of the hidden OK goes on to "Spustit test"; Next and "Spustit test" hide
    // their panel before they show the next, so a focus on a control that
    // hides never lands on the newly shown panel.
    const auto showIntro = [&](bool visible) {
        for (qint16 k : lblUvod.indexes()) {
            if (s.lblUvodVisible(k) == visible)
                lblUvod(k)->setVisible(visible);
        }
        if (s.cmdVstupVisible == visible)
            cmdVstup->setVisible(visible);
        if (s.cmdUvodVisible == visible)
            cmdUvod->setVisible(visible);
        if (s.txtUvodVisible == visible)
            txtUvod->setVisible(visible);
    };
    const auto showPanels = [&](bool visible) {
        if (s.fraUvodVisible == visible)
            fraUvod->setVisible(visible);
        for (qint16 k : fraTest.indexes()) {
            if (s.fraTestVisible(k) == visible)
                fraTest(k)->setVisible(visible);
        }
        if (s.fraZaverVisible == visible)
            fraZaver->setVisible(visible);
    };
    lblUvod(0)->setText(s.greeting);
    // The focus of the hidden OK goes on to "Spustit test", which then says
    // the greeting and the rules to a reader.
    if (s.greeting != m_shown.greeting)
        cmdVstup->setAccessibleDescription(spokenIntro(s));
    showIntro(true);
    showIntro(false);
    for (qint16 k : s.hintVisible.indexes()) {
        // Before the unlock gives the box its focus back, which says the hint.
        if (s.hintVisible(k) && !m_shown.hintVisible(k))
            tellHint(k);
        hintOf(k)->setVisible(s.hintVisible(k));
    }
    const bool closingShown = fraZaver->isVisibleTo(this);
    showPanels(false);
    showPanels(true);
    // The closing panel's message takes the focus: a screen reader reads it,
    // and an Enter meant for the last stage burns nothing.
    if (s.fraZaverVisible && !closingShown && m_closingMessage)
        m_focus.give(m_closingMessage);

    // Locks and buttons, keeping the focus where the team types
    for (qint16 k : txtText.indexes()) {
        m_focus.setBoxLocked(txtText(k), !s.txtTextEnabled(k));
        cmdOK(k)->setEnabled(s.cmdOKEnabled(k));
    }
    for (qint16 k : cmdHelp.indexes()) {
        if (s.cmdHelpEnabled(k))
            cmdHelp(k)->setEnabled(true);
        else
            m_focus.disableButton(cmdHelp(k), txtText(k));
    }
    if (settleFocus)
        m_focus.settle();

    // The bar and the timer
    platform::setProgress(prg1, s.prg1Value);
    if (!s.Timer1Enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();

    const flow::GameState before = m_shown;
    m_shown = s;
    tellChanges(before, s);

    if (s.unloaded)
        close();
}
