// SPDX-License-Identifier: MIT
#pragma once

class QProgressBar;

namespace platform {

// Sets the bar's value and draws it at once, however small the step.
// QProgressBar skips the repaint of a step narrower than its style's chunk;
// Windows' native style has chunks wider than one of the countdown's 30
// steps and, on an empty bar, nothing else repaints it, so the first two
// ticks of a run's first countdown showed nothing.
void setProgress(QProgressBar *bar, int value);

} // namespace platform
