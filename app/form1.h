// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"
#include "platform/controlarray.h"

#include <QWidget>

namespace platform {
class ControlTree;
class MessageDialog;
}

// The game's one window: its controls, its two counters and its handlers.
// The controls are public, named and indexed as the window describes them:
// those that the stages, the hint countdown and the closing message act on
// come from flow::StageControls, all the others are declared here.
class Form1 final : public QWidget, public flow::StageControls {
public:
    // `messages` shows the message boxes; it must outlive the window.
    explicit Form1(platform::MessageDialog &messages);

    // Ticks of the running hint countdown, 0 to 30.
    qint16 intTick = 0;
    // Index of the current stage, 0 to 6; it stays 6 on the closing panel.
    qint16 intStage = 0;

    // Intro panel: what the sign-in acts on
    platform::BoundControl<QGroupBox> fraUvod{bindings, u"fraUvod"};
    platform::BoundControl<QLineEdit> txtUvod{bindings, u"txtUvod"};
    platform::BoundControl<QPushButton> cmdUvod{bindings, u"cmdUvod"};
    platform::BoundControl<QPushButton> cmdVstup{bindings, u"cmdVstup"};
    platform::BoundArray<QLabel> lblUvod{bindings, u"lblUvod"};

    // What no handler changes: the riddles, the other pictures, the closing
    // panel's texts and its button
    platform::BoundArray<QLabel> lblText{bindings, u"lblText"};
    platform::BoundControl<QLabel> Image1{bindings, u"Image1"};
    platform::BoundControl<QLabel> Image2{bindings, u"Image2"};
    platform::BoundControl<QLabel> Image4{bindings, u"Image4"};
    platform::BoundControl<QPushButton> cmdKonec{bindings, u"cmdKonec"};
    platform::BoundArray<QLabel> lblZaver{bindings, u"lblZaver"};

    // How many controls the window holds.
    int controlCount() const { return m_controlCount; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectEvents(const platform::ControlTree &tree);

    // Start-up and the sign-in
    void Form_Load();
    void txtUvod_Change();
    void cmdUvod_Click();
    void cmdVstup_Click();

    platform::MessageDialog &m_messages;
    int m_controlCount = 0;
};
