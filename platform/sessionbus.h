// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// The toolkit connects to the desktop's session bus (for screen readers,
// among others). Where there is none, the bus library would start a bus of
// its own for the X display, which outlives the game, and note its address
// under ~/.dbus; the game needs no bus of its own making, so it is pointed at
// none. Call it before the application object is made.
void stayOffAMissingSessionBus();

} // namespace platform
