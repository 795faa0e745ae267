// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <map>
#include <utility>
#include <vector>

namespace platform {

// The index of a control that is not an element of a control array.
inline constexpr int notAnArray = -1;

// The name a control carries, with its index if it is an array element: "fraTest(3)".
QString controlName(QStringView name, int index);

// Every control of a window by name and index, as the window's description
// built them. The members that hold the controls are bound to them by name;
// the kind of control comes from the member's type and is checked.
class ControlTree {
public:
    void add(const QString &name, int index, QObject *control);
    QObject *find(QStringView name, int index) const;
    int size() const { return int(m_controls.size()); }
    // The controls of one name with their indexes (notAnArray for a single one).
    std::vector<std::pair<int, QObject *>> named(QStringView name) const;

    // Binds a member to its control, or stops the program with a message
    // that names what is wrong: no control of that name, or another kind.
    template <class Member>
    void bind(QStringView name, Member &member) const
    {
        const QString error = tryBind(name, member);
        if (!error.isEmpty())
            qFatal("The window cannot be built: %s", qPrintable(error));
    }

    // As bind, but returns what is wrong instead of stopping (empty: bound).
    template <class Control>
    QString tryBind(QStringView name, Control *&member) const
    {
        QObject *found = find(name, notAnArray);
        if (!found)
            return QStringLiteral("the description has no single control %1").arg(name);
        member = qobject_cast<Control *>(found);
        if (!member)
            return wrongKind(name, notAnArray, found, Control::staticMetaObject);
        return {};
    }

    template <class Control>
    QString tryBind(QStringView name, ControlArray<Control> &array) const
    {
        ControlArray<Control> bound{name.toString()};
        for (const auto &[index, found] : named(name)) {
            if (index == notAnArray)
                return QStringLiteral("%1 is a single control, not a control array").arg(name);
            auto *control = qobject_cast<Control *>(found);
            if (!control)
                return wrongKind(name, index, found, Control::staticMetaObject);
            bound.insert(qint16(index), control);
        }
        if (bound.indexes().isEmpty())
            return QStringLiteral("the description has no control array %1").arg(name);
        array = std::move(bound);
        return {};
    }

private:
    static QString wrongKind(QStringView name, int index, const QObject *found, const QMetaObject &wanted);

    std::map<std::pair<QString, int>, QObject *> m_controls;
};

} // namespace platform
