// SPDX-License-Identifier: MIT
#pragma once

#include "flow/stagecontrols.h"
#include "platform/controlarray.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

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
    QGroupBox *fraUvod = nullptr;
    QLineEdit *txtUvod = nullptr;
    QPushButton *cmdUvod = nullptr;
    QPushButton *cmdVstup = nullptr;
    platform::ControlArray<QLabel> lblUvod;

    // What no handler changes: the riddles, the other pictures, the closing
    // panel's texts and its button
    platform::ControlArray<QLabel> lblText;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image4 = nullptr;
    QPushButton *cmdKonec = nullptr;
    platform::ControlArray<QLabel> lblZaver;

    // How many controls the window holds.
    int controlCount() const { return m_controlCount; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void bindFormControls(const platform::ControlTree &tree);
    void connectEvents(const platform::ControlTree &tree);

    // Start-up and the sign-in
    void Form_Load();
    void txtUvod_Change();
    void cmdUvod_Click();
    void cmdVstup_Click();

    platform::MessageDialog &m_messages;
    int m_controlCount = 0;
    bool m_picturesShown = false;
};
