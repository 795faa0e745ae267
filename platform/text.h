// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Every upper-case letter, accented ones included, becomes lower case.
QString lowerCase(const QString &text);

// Exact, case-sensitive, character by character.
bool textEquals(QStringView a, QStringView b);

} // namespace platform
