// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace platform {

// The application title that every message box carries in its title bar.
QString applicationTitle();

// Messages to the players: modal boxes with the critical-stop icon and one OK
// button. A test puts a recorder in the place of the real box.
class MessageDialog {
public:
    virtual ~MessageDialog() = default;
    // Returns once the box is closed, however it was closed.
    virtual void showCritical(QWidget *parent, const QString &text) = 0;
};

class ModalMessageDialog final : public MessageDialog {
public:
    void showCritical(QWidget *parent, const QString &text) override;
};

} // namespace platform
