// SPDX-License-Identifier: MIT
// Start-up and the team's sign-in on the intro panel.
#include "flow/game.h"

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
        m_state.countdownRunning = false;
        m_state.intTick = 0;
        m_state.intStage = 0;
        m_state.screen = Screen::Intro;
        for (StageState &stage : m_state.stages)
            stage.hintShown = false;
    });
}

void Game::txtUvod_Change(const QString &text)
{
    // The team box shows only until the greeting.
    if (!m_state.shows(Screen::Intro) || m_state.greeted())
        return;
    handle("txtUvod_Change", [&] {
        m_state.teamText = text;
        emit focusGiven({ControlName::cmdUvod});
    });
}

void Game::cmdUvod_Click()
{
    if (!m_state.shows(Screen::Intro) || m_state.greeted())
        return;
    handle("cmdUvod_Click", [&] {
        const double team = platform::readNumber(m_state.teamText);
        if (team > lowestExcluded && team < highestExcluded) {
            m_state.greeting = QStringLiteral("Ahoj týme číslo ") + platform::numberToText(team) + QStringLiteral("!");
        } else {
            emit changed();
            emit messageBox(QStringLiteral("Zadejte číslo mezi 1, 2, 3 nebo 4!"));
        }
    });
}

void Game::cmdVstup_Click()
{
    // "Spustit test" shows once the team is greeted.
    if (!m_state.shows(Screen::Intro) || !m_state.greeted())
        return;
    handle("cmdVstup_Click", [&] {
        m_state.screen = Screen::Stage;
        // The team types its first answer at once, as after every later
        // Next, instead of the focus landing wherever the toolkit puts it.
        emit focusGiven({ControlName::txtText, m_state.intStage});
    });
}

} // namespace flow
