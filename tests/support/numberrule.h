// SPDX-License-Identifier: MIT
#pragma once

// The rule for reading a number, written out again for the tests to judge the
// program by. It takes nothing from the program's own reader, and nothing from
// the C library's locale: "." is the decimal point in every locale.
//
// Blanks, tabs and line feeds are skipped wherever they stand. Then either an
// optional sign, digits with "." as the only decimal point and an optional
// E/e exponent, or "&H"/"&O" and a hexadecimal/octal integer. Reading stops at
// the first character that cannot continue the number; no leading number
// reads 0. A number too large for a double, or an "&H"/"&O" integer beyond
// 64 bits, reads as an infinity of its sign; one too small, as 0.
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace numberrule {

// The text as the rule sees it: the skipped characters gone, and every
// character outside ASCII (none can continue a number) as one that cannot.
inline std::string withoutBlanks(QStringView text)
{
    std::string plain;
    plain.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        plain.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x01');
    }
    return plain;
}

inline bool isDigitOf(char c, int radix)
{
    if (c >= '0' && c <= '9')
        return c - '0' < radix;
    return radix == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Reads a number in the text, as the rule says.
inline double readNumber(QStringView text)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const std::string s = withoutBlanks(text);
    std::size_t at = 0;
    const auto takeIf = [&](auto accepted) {
        const bool taken = at < s.size() && accepted(s[at]);
        at += taken ? 1 : 0;
        return taken;
    };
    const auto takeDigits = [&](int radix) {
        const std::size_t start = at;
        while (takeIf([radix](char c) { return isDigitOf(c, radix); })) {
        }
        return s.substr(start, at - start);
    };

    if (takeIf([](char c) { return c == '&'; })) {
        const int radix = takeIf([](char c) { return c == 'H' || c == 'h'; }) ? 16
            : takeIf([](char c) { return c == 'O' || c == 'o'; })             ? 8
                                                                              : 0;
        const std::string digits = radix ? takeDigits(radix) : std::string();
        if (digits.empty())
            return 0;
        unsigned long long value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
        return result.ec == std::errc::result_out_of_range ? infinity : double(value);
    }

    const bool negative = at < s.size() && s[at] == '-';
    takeIf([](char c) { return c == '+' || c == '-'; });
    const std::string whole = takeDigits(10);
    const std::string fraction = takeIf([](char c) { return c == '.'; }) ? takeDigits(10) : std::string();
    if (whole.empty() && fraction.empty())
        return 0;
    // An exponent counts only with a digit: "2e" and "2e+" read 2.
    std::string exponent;
    const std::size_t beforeExponent = at;
    if (takeIf([](char c) { return c == 'e' || c == 'E'; })) {
        const std::string sign = takeIf([](char c) { return c == '+' || c == '-'; }) ? s.substr(at - 1, 1) : "";
        const std::string digits = takeDigits(10);
        if (digits.empty())
            at = beforeExponent;
        else
            exponent = sign + digits;
    }

    // std::from_chars reads "." as the decimal point whatever the locale, and
    // rounds any number of digits correctly to the nearest double.
    const std::string literal = (negative ? "-" : "") + (whole.empty() ? "0" : whole)
        + (fraction.empty() ? "" : "." + fraction) + (exponent.empty() ? "" : "e" + exponent);
    double value = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (result.ec != std::errc::result_out_of_range)
        return value;

    // Out of range: too large where the first significant digit stands above
    // the units, too small where it stands below them.
    const std::size_t leadingZeros = whole.find_first_not_of('0');
    long long place = leadingZeros != std::string::npos ? (long long)(whole.size() - leadingZeros)
                                                        : -(long long)std::min(fraction.find_first_not_of('0'), fraction.size());
    long long written = 0;
    for (char c : exponent) {
        if (c >= '0' && c <= '9')
            written = std::min(written * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    place += exponent.starts_with('-') ? -written : written;
    const double magnitude = place > 0 ? infinity : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace numberrule
