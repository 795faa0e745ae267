// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace platform {
class ControlTree;
}

namespace flow {

// The controls that the handlers of flow/ act on live here: the stage panels
// and what the stages, the hint countdown and the closing message show, hide,
// lock, read or set. The game window holds them as its own; every other
// control of the window lives in the window itself.
struct StageControls {
    platform::ControlArray<QGroupBox> fraTest;
    platform::ControlArray<QLineEdit> txtText;
    platform::ControlArray<QPushButton> cmdOK;
    platform::ControlArray<QPushButton> cmdHelp;
    platform::ControlArray<QLabel> lblHelp;
    QLabel *Image3 = nullptr;
    QGroupBox *fraZaver = nullptr;
    QProgressBar *prg1 = nullptr;
    QTimer *Timer1 = nullptr;
    // Per stage, the control its row of the stage table reveals as its hint
    // (nullptr: the stage has none).
    std::vector<QWidget *> hints;

    // Binds each of them to its control in the window's description.
    void bindStageControls(const platform::ControlTree &tree);
};

} // namespace flow
