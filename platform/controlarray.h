// SPDX-License-Identifier: MIT
#pragma once

#include "platform/failure.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <map>

namespace platform {

// The name a control carries, with its index if it is an array element:
// "fraTest(3)"; a negative index marks a control that is no array element.
inline QString controlName(QStringView name, int index)
{
    return index < 0 ? name.toString() : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// What several controls of one name hold (the controls themselves, or one
// property of each), told apart by a 16-bit index. The indexes need not be
// dense; looking up one the array does not hold is a failing operation.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    void insert(qint16 index, T value) { m_values.insert_or_assign(index, std::move(value)); }

    bool contains(qint16 index) const { return m_values.count(index) != 0; }

    T &operator()(qint16 index) { return find(m_values, index); }
    const T &operator()(qint16 index) const { return find(m_values, index); }

    QList<qint16> indexes() const
    {
        QList<qint16> result;
        for (const auto &entry : m_values)
            result.append(entry.first);
        return result;
    }

    const QString &name() const { return m_name; }

    bool operator==(const ControlArray &) const = default;

private:
    template <class Values>
    auto &find(Values &values, qint16 index) const
    {
        const auto found = values.find(index);
        if (found == values.end())
            throw OperationFailed(QStringLiteral("%1 does not exist").arg(controlName(m_name, index)));
        return found->second;
    }

    QString m_name;
    std::map<qint16, T> m_values;
};

} // namespace platform
