// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Makes Qt's own texts Czech (the text boxes' context menu, the message box's
// button, ...) to match the game's, whatever the user's language; numbers keep
// the user's regional settings. Call once, after the application exists.
void installCzechTranslation();

} // namespace platform
