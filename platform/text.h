// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// Every upper-case letter, accented ones included, becomes lower case.
QString lowerCase(const QString &text);

// Exact, case-sensitive, character by character.
bool textEquals(const QString &a, const QString &b);

} // namespace platform
