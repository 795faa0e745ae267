// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace platform {

// A push button that the keyboard presses with Space and, as desktop users
// expect, with Enter; it is never a default button.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
