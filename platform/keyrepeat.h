// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Qt on Windows decides that a key press repeats a held key from its own
// record of keys that went down and not yet up. A key whose release never
// reached the program (wine, for one, drops the release of the Enter that
// closed a message box and only corrects its key state later) stays in that
// record, and the next real press of it came as a repeat, which buttons
// ignore: the first Enter after such a box was lost. Windows itself says in
// every key-down message whether the key was already down; this makes a
// press that Windows calls fresh reach the widgets as a fresh press. Held
// keys still repeat as before. Elsewhere it does nothing.
void trustTheSystemOnKeyRepeats();

} // namespace platform
