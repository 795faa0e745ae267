// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace platform {

// The most UTF-16 units a text box holds. A text box lays out and draws its
// whole text at every repaint, the cursor's blink included: a megabyte pasted
// in kept the window busy for a third of a second at every keystroke and
// blink. This is far more than any answer or team number, and more than a
// team types by hand; a longer paste keeps its first characters.
inline constexpr int textBoxCapacity = 4096;

// A one-line text box that holds at most textBoxCapacity units and only whole
// characters: a character that does not fit whole is left out, never split
// into half a surrogate pair.
class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget *parent = nullptr);
};

} // namespace platform
