// SPDX-License-Identifier: MIT
// Start-up and the team's sign-in on the intro panel.
#include "flow/game.h"

#include "flow/stagetable.h"
#include "platform/numbers.h"

namespace flow {

namespace {
// A team number lies strictly between these.
constexpr double lowestExcluded = 0;
constexpr double highestExcluded = 5;
} // namespace

void Game::Form_Load()
{
    // The window's outer size and the panels' one place are the window's.
    handle("Form_Load", [&] {
        m_state.Timer1Enabled = false;
        m_state.intTick = 0;
        m_state.intStage = 0;
        m_state.fraUvodVisible = true;
        for (qint16 k : m_state.hintVisible.indexes()) {
            if (isPicture(stageRows[k].hint.name))
                m_state.hintVisible(k) = false;
        }
        for (qint16 k : m_state.fraTestVisible.indexes())
            m_state.fraTestVisible(k) = false;
    });
}

void Game::txtUvod_Change(const QString &text)
{
    m_state.txtUvodText = text;
    handle("txtUvod_Change", [&] { giveFocus({ControlName::cmdUvod}); });
}

void Game::cmdUvod_Click()
{
    handle("cmdUvod_Click", [&] {
        const double team = platform::readNumber(m_state.txtUvodText);
        if (team > lowestExcluded && team < highestExcluded) {
            m_state.lblUvodVisible(1) = true;
            m_state.lblUvodVisible(2) = true;
            m_state.lblUvodVisible(0) = true;
            m_state.cmdVstupVisible = true;
            m_state.greeting = QStringLiteral("Ahoj týme číslo ") + platform::numberToText(team) + QStringLiteral("!");
            m_state.lblUvodVisible(3) = false;
            m_state.cmdUvodVisible = false;
            m_state.txtUvodVisible = false;
        } else {
            emit changed();
            emit messageBox(QStringLiteral("Zadejte číslo mezi 1, 2, 3 nebo 4!"));
        }
    });
}

void Game::cmdVstup_Click()
{
    handle("cmdVstup_Click", [&] {
        m_state.fraUvodVisible = false;
        m_state.fraTestVisible(0) = true;
        // The team types its first answer at once, as after every later
        // Next, instead of the focus landing wherever the toolkit puts it.
        giveFocus({ControlName::txtText, 0});
    });
}

} // namespace flow
