// SPDX-License-Identifier: MIT
#pragma once

#include <QProgressBar>

namespace platform {

// The countdown's bar. It takes no focus from the keyboard, but the game
// lends it the focus of the answer box that the countdown locks, and it then
// shows the focus as any control does.
class ProgressBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Sets the bar's value and draws it at once, however small the step.
// QProgressBar skips the repaint of a step narrower than its style's chunk;
// Windows' native style has chunks wider than one of the countdown's 30
// steps and, on an empty bar, nothing else repaints it, so the first two
// ticks of a run's first countdown showed nothing.
void setProgress(QProgressBar *bar, int value);

} // namespace platform
