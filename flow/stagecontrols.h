// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace flow {

// The controls of the game window that the stages, the hint countdown and
// the closing message act on. The window owns them.
struct StageControls {
    platform::ControlArray<QGroupBox> fraTest{QStringLiteral("fraTest")};
    platform::ControlArray<QLineEdit> txtText{QStringLiteral("txtText")};
    platform::ControlArray<QPushButton> cmdOK{QStringLiteral("cmdOK")};
    platform::ControlArray<QPushButton> cmdHelp{QStringLiteral("cmdHelp")};
    platform::ControlArray<QLabel> lblHelp{QStringLiteral("lblHelp")};
    QLabel *Image3 = nullptr;
    QGroupBox *fraZaver = nullptr;
    QProgressBar *prg1 = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace flow
