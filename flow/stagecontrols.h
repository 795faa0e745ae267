// SPDX-License-Identifier: MIT
#pragma once

#include "platform/boundcontrol.h"

// Whole types: each member binds itself as it is built.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace flow {

// The controls that the handlers of flow/ act on live here: the stage panels
// and what the stages, the hint countdown and the closing message show, hide,
// lock, read or set. The game window holds them as its own; every other
// control of the window lives in the window itself.
struct StageControls {
    // Every control member below, and the window's own, registers here as it
    // is declared; binding them all is one call.
    platform::ControlBindings bindings;

    platform::BoundArray<QGroupBox> fraTest{bindings, u"fraTest"};
    platform::BoundArray<QLineEdit> txtText{bindings, u"txtText"};
    platform::BoundArray<QPushButton> cmdOK{bindings, u"cmdOK"};
    platform::BoundArray<QPushButton> cmdHelp{bindings, u"cmdHelp"};
    platform::BoundArray<QLabel> lblHelp{bindings, u"lblHelp"};
    platform::BoundControl<QLabel> Image3{bindings, u"Image3"};
    platform::BoundControl<QGroupBox> fraZaver{bindings, u"fraZaver"};
    platform::BoundControl<QProgressBar> prg1{bindings, u"prg1"};
    platform::BoundControl<QTimer> Timer1{bindings, u"Timer1"};
    // Per stage, the control its row of the stage table reveals as its hint
    // (nullptr: the stage has none).
    std::vector<QWidget *> hints;

    // Binds every registered member, then each stage's hint, to its control
    // in the window's description.
    void bindStageControls(const platform::ControlTree &tree);
};

} // namespace flow
