// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"
#include "platform/controltree.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace platform {

// The members of a window that hold its controls, each registered as it is
// declared: declaring a member is binding it, so none can be left unbound.
class ControlBindings {
public:
    void add(QString name, std::function<QString(const ControlTree &)> bind)
    {
        m_entries.push_back({std::move(name), std::move(bind)});
    }

    // Binds every member to its control, or stops the program with a message
    // that names every member that cannot be bound.
    void bindAll(const ControlTree &tree) const
    {
        QStringList errors;
        for (const Entry &entry : m_entries) {
            const QString error = entry.bind(tree);
            if (!error.isEmpty())
                errors.append(error);
        }
        if (!errors.isEmpty())
            qFatal("The window cannot be built: %s", qPrintable(errors.join(QStringLiteral("; "))));
    }

    // The names of the members, in the order they were declared.
    QStringList names() const
    {
        QStringList result;
        for (const Entry &entry : m_entries)
            result.append(entry.name);
        return result;
    }

private:
    struct Entry {
        QString name;
        std::function<QString(const ControlTree &)> bind;
    };
    std::vector<Entry> m_entries;
};

// A member that holds one control of the window's description, by name.
template <class Control>
class BoundControl {
public:
    BoundControl(ControlBindings &bindings, QStringView name)
    {
        bindings.add(name.toString(), [this, n = name.toString()](const ControlTree &tree) {
            return tree.tryBind(n, m_control);
        });
    }
    BoundControl(const BoundControl &) = delete;
    BoundControl &operator=(const BoundControl &) = delete;

    Control *operator->() const { return m_control; }
    operator Control *() const { return m_control; }

private:
    Control *m_control = nullptr;
};

// A member that holds a control array of the window's description, by name.
template <class Control>
class BoundArray : public ControlArray<Control> {
public:
    BoundArray(ControlBindings &bindings, QStringView name) : ControlArray<Control>(name.toString())
    {
        bindings.add(name.toString(), [this, n = name.toString()](const ControlTree &tree) {
            return tree.tryBind(n, static_cast<ControlArray<Control> &>(*this));
        });
    }
    BoundArray(const BoundArray &) = delete;
    BoundArray &operator=(const BoundArray &) = delete;
};

} // namespace platform
