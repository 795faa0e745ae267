// SPDX-License-Identifier: MIT
#pragma once

#include "platform/failure.h"

#include <QList>
#include <QString>

#include <map>

namespace platform {

// Controls that share one name and are told apart by a 16-bit index. The
// indexes need not be dense; looking up one the array does not hold fails.
template <class Control>
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    void insert(qint16 index, Control *control) { m_controls[index] = control; }

    bool contains(qint16 index) const { return m_controls.count(index) != 0; }

    Control *operator()(qint16 index) const
    {
        const auto found = m_controls.find(index);
        if (found == m_controls.end())
            throw OperationFailed(QStringLiteral("%1(%2) does not exist").arg(m_name).arg(index));
        return found->second;
    }

    QList<qint16> indexes() const
    {
        QList<qint16> result;
        for (const auto &entry : m_controls)
            result.append(entry.first);
        return result;
    }

    const QString &name() const { return m_name; }

private:
    QString m_name;
    std::map<qint16, Control *> m_controls;
};

} // namespace platform
