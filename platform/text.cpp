// SPDX-License-Identifier: MIT
#include "platform/text.h"

namespace platform {

// QString::toLower follows Unicode case mapping, whatever the locale.
QString lowerCase(const QString &text) { return text.toLower(); }

bool textEquals(QStringView a, QStringView b) { return a == b; }

} // namespace platform
