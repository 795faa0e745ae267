// SPDX-License-Identifier: MIT
#pragma once

#include "flow/controlname.h"
#include "flow/stagetable.h"
#include "platform/failure.h"

#include <QObject>
#include <QString>

#include <array>

namespace flow {

// What shows in the window: the intro panel (before and after the greeting),
// the current stage's panel, or the closing panel.
enum class Screen { Intro, Stage, Closing };

// One riddle stage as the team has left it.
struct StageState {
    QString text;           // what its answer box holds
    bool locked = false;    // its box is locked by a hint countdown
    bool hintShown = false; // its hint label or picture shows
    bool hintUsed = false;  // its hint button is used up

    bool operator==(const StageState &) const = default;
};

// The game: what shows, each stage, the hint countdown and the greeting.
// What follows from these is computed, never stored.
struct GameState {
    Screen screen = Screen::Intro;
    // Ticks of the running hint countdown, 0 to hintTicks.
    qint16 intTick = 0;
    // Index of the current stage; it stays at the last stage on the closing panel.
    qint16 intStage = 0;

    QString teamText; // what the team box holds
    QString greeting; // empty until the team is greeted

    std::array<StageState, stageCount> stages{};

    // The hint countdown: whether the timer runs, how often it was started
    // (each start begins its period anew), and the ticks the bar shows (a
    // start leaves the bar as it was until its first tick).
    bool countdownRunning = false;
    int countdownStarts = 0;
    int barTicks = 0;

    // The window is closed: the game is over, and nothing more happens.
    bool unloaded = false;

    bool greeted() const { return !greeting.isEmpty(); }
    bool shows(Screen s) const { return !unloaded && screen == s; }
    // Stage k's panel is the one that shows.
    bool stageShows(qint16 k) const { return shows(Screen::Stage) && intStage == k; }
    // Stage k's box holds its answer: its Next is enabled.
    bool answerRight(qint16 k) const { return isStage(k) && answerMatches(stageRows[k], stages[k].text); }
    // Next of stage k can be pressed: its panel shows and its answer is right.
    bool nextAvailable(qint16 k) const { return stageShows(k) && answerRight(k); }
    // Stage k's hint button shows and can be pressed.
    bool hintAvailable(qint16 k) const
    {
        return stageShows(k) && stageRows[k].hintButton == HintButton::Shown && !stages[k].hintUsed;
    }
    // Stage k's answer box shows and takes typing.
    bool boxTakesTyping(qint16 k) const { return stageShows(k) && !stages[k].locked; }

    static constexpr bool isStage(qint16 k) { return k >= 0 && k < stageCount; }

    bool operator==(const GameState &) const = default;
};

// The game's rules: the state and the nine event handlers, with no widget.
// A handler refuses an event that no player can cause in the state (a
// hidden, disabled, used-up or no-longer-current control): it changes
// nothing. The window draws this state after every event, and does for the
// model what only a window can: the message box, the keyboard focus, closing.
class Game : public QObject {
    Q_OBJECT
public:
    const GameState &state() const { return m_state; }

    // Stage k's Next can be pressed (Enter in its box presses it).
    bool nextAvailable(qint16 k) const { return m_state.nextAvailable(k); }

    // The nine events.
    void Form_Load();
    void txtUvod_Change(const QString &text);
    void cmdUvod_Click();
    void cmdVstup_Click();
    void txtText_Change(qint16 k, const QString &text);
    void cmdOK_Click(qint16 k);
    void cmdHelp_Click(qint16 k);
    void Timer1_Timer();
    void cmdKonec_Click();
    // The window is closed, by the close box or by burning the message.
    void windowClosed();

signals:
    // The state has changed: show it. Emitted after each handler that was
    // not refused, and before a message box, so the window shows what led to it.
    void changed();
    // A modal message box with the critical-stop icon; returns once it is closed.
    void messageBox(const QString &text);
    // Later keystrokes go to this control, which the state shown next lets
    // take the focus.
    void focusGiven(flow::ControlId control);

private:
    // Runs one handler to its end, or to its first failing step, then lets
    // the window show the state.
    template <class Body>
    void handle(const char *handler, Body &&body)
    {
        platform::runHandler(handler, std::forward<Body>(body));
        emit changed();
    }

    GameState m_state;
};

} // namespace flow
