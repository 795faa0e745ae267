// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace platform {

// A panel: a group frame with an empty title whose face is the window's own
// colour, so that the opaque labels on it blend in. It clips its controls.
class Panel : public QGroupBox {
public:
    explicit Panel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace platform
