// SPDX-License-Identifier: MIT
#pragma once

#include "flow/controlname.h"
#include "platform/controlarray.h"
#include "platform/failure.h"

#include <QObject>
#include <QString>

namespace flow {

// How many one-second ticks the hint countdown runs before the hint shows.
inline constexpr qint16 hintTicks = 30;

// Everything the handlers change, property by property of the controls that
// hold it, and the window's two counters. Arrays hold exactly the indexes
// that the window's controls have, so a handler that reaches for one that
// does not exist fails there, as it would on the window.
struct GameState {
    // Ticks of the running hint countdown, 0 to hintTicks.
    qint16 intTick = 0;
    // Index of the current stage; it stays at the last stage on the closing panel.
    qint16 intStage = 0;

    // Intro panel: what shows, the team box's text and the greeting
    bool fraUvodVisible = true;
    QString txtUvodText;
    bool txtUvodVisible = true;
    bool cmdUvodVisible = true;
    bool cmdVstupVisible = false;
    platform::ControlArray<bool> lblUvodVisible{QStringLiteral("lblUvod")};
    QString greeting; // the caption of lblUvod(0)

    // Stages
    platform::ControlArray<bool> fraTestVisible{QStringLiteral("fraTest")};
    platform::ControlArray<QString> txtTextText{QStringLiteral("txtText")};
    platform::ControlArray<bool> txtTextEnabled{QStringLiteral("txtText")};
    platform::ControlArray<bool> cmdOKEnabled{QStringLiteral("cmdOK")};
    platform::ControlArray<bool> cmdHelpEnabled{QStringLiteral("cmdHelp")};
    // Per stage with a hint: whether its hint label or picture shows.
    platform::ControlArray<bool> hintVisible{QStringLiteral("hint of stage")};

    // Closing panel, the bar, the timer, the window
    bool fraZaverVisible = false;
    int prg1Value = 0;
    bool Timer1Enabled = false;
    bool unloaded = false;

    bool operator==(const GameState &) const = default;
};

// The game's rules: the window's state and its nine event handlers, with no
// widget. The window shows this state after every event, and does for the
// model what only a window can: the message box, the keyboard focus, closing.
class Game : public QObject {
    Q_OBJECT
public:
    // The state as the window's description builds it, before Load.
    Game();

    const GameState &state() const { return m_state; }

    // The nine events. A handler that reaches a control or index that does
    // not exist ends at that step; what it did before stays done.
    void Form_Load();
    void txtUvod_Change(const QString &text);
    void cmdUvod_Click();
    void cmdVstup_Click();
    void txtText_Change(qint16 k, const QString &text);
    void cmdOK_Click(qint16 k);
    void cmdHelp_Click(qint16 k);
    void Timer1_Timer();
    void cmdKonec_Click();

signals:
    // The state has changed: show it. Emitted after each handler, and before
    // a message box, so the window shows what led to it.
    void changed();
    // A modal message box with the critical-stop icon; returns once it is closed.
    void messageBox(const QString &text);
    // Later keystrokes go to this control. The state that lets it take the
    // focus may not have been shown yet.
    void focusGiven(flow::ControlId control);
    // The timer is started, or started over: its period starts anew.
    void timerStarted();

private:
    // Runs one handler to its end, or to its first failing step, then lets
    // the window show the state.
    template <class Body>
    void handle(const char *handler, Body &&body)
    {
        platform::runHandler(handler, std::forward<Body>(body));
        emit changed();
    }
    void giveFocus(ControlId control);

    GameState m_state;
};

} // namespace flow
