// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace platform {

// Tells a screen reader something that has no focus to carry it (a right
// answer, a locked box, a hint that came while the focus was elsewhere): a
// notification that shows for a moment, as a desktop's own notices do, and
// that a reader speaks as it shows. It draws nothing and takes no input.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void announce(const QString &text);

signals:
    // Each text as it is told, for the tests.
    void announced(const QString &text);
};

} // namespace platform
