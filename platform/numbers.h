// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace platform {

// Reads the number that leads `text`: blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits with "." as the only decimal
// point and an optional E/e exponent, or an "&H"/"&O" hexadecimal or octal
// integer. Reading stops at the first character that cannot continue the
// number; no leading number gives 0. A number too large for a double, or a
// hexadecimal or octal integer too large for 64 bits, reads as an infinity of
// its sign, never as a wrapped value.
double readNumber(QStringView text);

// Up to 15 significant digits, no trailing zeros, no decimal point for an
// integer, the locale's decimal separator for a fraction.
QString numberToText(double value, const QLocale &locale = QLocale());

} // namespace platform
