// SPDX-License-Identifier: MIT
#pragma once

#include "app/focusrules.h"
#include "flow/game.h"
#include "platform/controlarray.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace platform {
class Announcer;
class MessageDialog;
}

// The game's one window. It is built from its description, hands every
// event to the rules (`game`), and shows their state after each one.
class Form1 final : public QWidget {
public:
    // `messages` shows the message boxes; it must outlive the window.
    explicit Form1(platform::MessageDialog &messages);

    // The rules: the two counters and every state the handlers change.
    flow::Game game;

    // The controls, each filled in as the window's description builds it.
    // Intro panel
    QGroupBox *fraUvod = nullptr;
    platform::ControlArray<QLabel *> lblUvod{QStringLiteral("lblUvod")};
    QLineEdit *txtUvod = nullptr;
    QPushButton *cmdUvod = nullptr;
    QPushButton *cmdVstup = nullptr;
    // Stages
    platform::ControlArray<QGroupBox *> fraTest{QStringLiteral("fraTest")};
    platform::ControlArray<QLabel *> lblText{QStringLiteral("lblText")};
    platform::ControlArray<QLineEdit *> txtText{QStringLiteral("txtText")};
    platform::ControlArray<QPushButton *> cmdOK{QStringLiteral("cmdOK")};
    platform::ControlArray<QPushButton *> cmdHelp{QStringLiteral("cmdHelp")};
    platform::ControlArray<QLabel *> lblHelp{QStringLiteral("lblHelp")};
    // The pictures, by their number: Image(3) is Image3.
    platform::ControlArray<QLabel *> Image{QStringLiteral("Image")};
    // Closing panel
    QGroupBox *fraZaver = nullptr;
    platform::ControlArray<QLabel *> lblZaver{QStringLiteral("lblZaver")};
    QPushButton *cmdKonec = nullptr;
    // On the window
    QProgressBar *prg1 = nullptr;
    QTimer *Timer1 = nullptr;

    // How many controls the window holds.
    int controlCount() const { return m_controlCount; }

    // The control that the description names so; a missing one is nullptr.
    QObject *control(flow::ControlId id) const;
    // The control that shows stage k's hint.
    QWidget *hintOf(qint16 k) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void connectEvents();
    // Shows the rules' state; `settleFocus` moves a focus left on a hidden or
    // disabled control to the window, once a handler has ended. A step that
    // fails is logged and ends the drawing, never the event that led to it.
    void showState(bool settleFocus = true);
    void drawState(bool settleFocus);
    // Whether intro label k shows in state `s`: as its row starts it until
    // the greeting, then all but the prompt of the team box, which is gone.
    bool introLabelShows(qint16 k, const flow::GameState &s) const;
    // What a screen reader says (app/screenreader.cpp)
    void describeForScreenReaders();
    QString spokenRiddle(qint16 k) const;
    QString spokenHint(qint16 k) const;
    QString spokenIntro(const flow::GameState &s) const;
    void tellHint(qint16 k);
    // Says what changed between two states shown that no focus move says.
    void tellChanges(const flow::GameState &before, const flow::GameState &now);
    void tellEnterOnAWrongAnswer();

    // The intro labels that show as the description builds the window.
    QSet<qint16> m_introShownAtStart;
    // The intro label that shows the greeting, and the one that asks for the
    // team's number beside its box.
    static constexpr qint16 greetingLabel = 0;
    static constexpr qint16 promptLabel = 3;

    platform::MessageDialog &m_messages;
    app::FocusRules m_focus{this};
    // What takes the focus as the closing panel shows, and reads its message.
    QWidget *m_closingMessage = nullptr;
    // Tells a screen reader what changed where no focus is.
    platform::Announcer *m_announcer = nullptr;
    // The state as last shown, to tell what changed.
    flow::GameState m_shown;
    int m_controlCount = 0;
};
