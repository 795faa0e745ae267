// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Whether there is a display to show the window on, judged before Qt starts:
// without one Qt aborts with a long English advice to reinstall the program.
// Where Qt is told to use a platform other than X11 it judges for itself.
bool hasDisplay();

// Why the window cannot be shown: no display named, a display or platform
// that Qt cannot open, or one that opens but cannot draw the game's text.
enum class NoDisplay { NotSet, CannotOpen, CannotShow };

// The one line that the program prints then, in Czech and in English, naming
// the display or platform it was given.
const char *noDisplayMessage(NoDisplay why);

// Prints that line and ends the program with status 1.
[[noreturn]] void endWithoutDisplay(NoDisplay why);

// From construction to opened(), while Qt opens the display and the game
// finds out whether it can draw there, what Qt says is held back, to be said
// at opened() or, where the game cannot be shown, not at all: its one line
// stands alone. Qt's failure to open the display ends the program as
// endWithoutDisplay(NoDisplay::CannotOpen) does, not with Qt's abort and its
// advice to reinstall; any later fatal error is said as it was.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;

    void opened();

private:
    bool m_opening = true;
};

} // namespace platform
