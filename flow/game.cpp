// SPDX-License-Identifier: MIT
#include "flow/game.h"

#include "flow/stagetable.h"
#include "platform/failure.h"

namespace flow {

Game::Game()
{
    // What the window's description builds: every stage panel shown (Load
    // hides them), answer boxes empty and enabled, Next disabled, hint
    // buttons enabled, hint labels hidden and hint pictures shown.
    for (qint16 k = 0; k < 4; ++k)
        m_state.lblUvodVisible.insert(k, k == 0 || k == 3);
    for (qint16 k = 0; k < stageCount; ++k) {
        const Stage &stage = stageRows[k];
        m_state.fraTestVisible.insert(k, true);
        m_state.txtTextText.insert(k, QString());
        m_state.txtTextEnabled.insert(k, true);
        m_state.cmdOKEnabled.insert(k, false);
        if (stage.hintButton != HintButton::None)
            m_state.cmdHelpEnabled.insert(k, true);
        if (stage.hasHint())
            m_state.hintVisible.insert(k, isPicture(stage.hint.name));
    }
}

void Game::giveFocus(ControlId control)
{
    bool canTakeIt = false;
    switch (control.name) {
    case ControlName::cmdUvod:
        canTakeIt = m_state.fraUvodVisible && m_state.cmdUvodVisible;
        break;
    case ControlName::txtText:
        canTakeIt = m_state.fraTestVisible(qint16(control.index)) && m_state.txtTextEnabled(qint16(control.index));
        break;
    default:
        break;
    }
    if (!canTakeIt)
        throw platform::OperationFailed(
            QStringLiteral("%1 cannot take the focus").arg(platform::controlName(nameOf(control.name), control.index)));
    emit focusGiven(control);
}

} // namespace flow
