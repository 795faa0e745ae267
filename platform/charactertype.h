// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Qt hands the window's title to Xlib as UTF-8 for the legacy WM_NAME, and
// Xlib reads it in the C library's character type: under a locale whose
// character set is not UTF-8 (LANG=C) "Silvestrovská hra" reached WM_NAME
// as "SilvestrovskÃ¡ hra". This sets the character type alone to the UTF-8
// variant of the same locale; numbers and other categories stay the user's.
// Call it after the application object is made (which sets the locale).
void useUtf8CharacterType();

} // namespace platform
