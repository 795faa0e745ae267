// SPDX-License-Identifier: MIT
#include "platform/controltree.h"

namespace platform {

QString controlName(QStringView name, int index)
{
    // notAnArray gives the bare name, while any other index is written in brackets: ("fraTest", 3)
    // gives "fraTest(3)".
    return index == notAnArray ? name.toString() : QStringLiteral("%1(%2)").arg(name).arg(index);
}

void ControlTree::add(const QString &name, int index, QObject *control) { m_controls[{name, index}] = control; }

QObject *ControlTree::find(QStringView name, int index) const
{
    // A miss returns nullptr rather than failing; the caller decides whether that is fatal.
    const auto found = m_controls.find({name.toString(), index});
    return found == m_controls.end() ? nullptr : found->second;
}

std::vector<std::pair<int, QObject *>> ControlTree::named(QStringView name) const
{
    std::vector<std::pair<int, QObject *>> result;
    // Keys sort by name, then index, so the walk starts at (name, notAnArray) and stops at the
    // first key with another name; the results come in ascending index order.
    for (auto it = m_controls.lower_bound({name.toString(), notAnArray});
         it != m_controls.end() && it->first.first == name; ++it)
        result.emplace_back(it->first.second, it->second);
    return result;
}

QString ControlTree::wrongKind(QStringView name, int index, const QObject *found, const QMetaObject &wanted)
{
    // Gives a message such as "fraTest(2) is a QLabel, not a QGroupBox", with the found object's
    // class taken from its own meta-object.
    return QStringLiteral("%1 is a %2, not a %3")
        .arg(controlName(name, index), QString::fromLatin1(found->metaObject()->className()),
             QString::fromLatin1(wanted.className()));
}

} // namespace platform
