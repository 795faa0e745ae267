// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"

#include <QObject>
#include <QString>

#include <map>
#include <utility>

class QWidget;

namespace app {

// Every control of the window by name and index, as the description built it.
class ControlTree {
public:
    void add(const QString &name, int index, QObject *control);
    QObject *find(const QString &name, int index) const;
    int size() const { return int(m_controls.size()); }

    template <class Control>
    platform::ControlArray<Control> array(const QString &name) const
    {
        platform::ControlArray<Control> result(name);
        for (auto it = m_controls.lower_bound({name, -1}); it != m_controls.end() && it->first.first == name; ++it)
            result.insert(qint16(it->first.second), static_cast<Control *>(it->second));
        return result;
    }

    template <class Control>
    Control *single(const QString &name) const
    {
        return static_cast<Control *>(find(name, -1));
    }

private:
    std::map<std::pair<QString, int>, QObject *> m_controls;
};

// The name a control carries, with its index if it is an array element: "fraTest(3)".
QString controlName(const char *name, int index);

// Builds the controls of the window's description on `window`, each
// container before its contents, stacked and in tab order as described.
ControlTree buildControls(QWidget *window);

// Gives every picture view of the window built by buildControls its picture.
void showPictures(QWidget *window);

} // namespace app
