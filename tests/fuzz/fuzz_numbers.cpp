// SPDX-License-Identifier: MIT
// libFuzzer target for the team-number reader. The input is fed to the reader
// twice, as the sign-in box could hold it: decoded as UTF-8 and as UTF-16.
// Each result must equal an independent reading of the same rule: blanks,
// tabs and line feeds dropped first, the longest leading number taken by hand
// and handed to the C library's strtod/strtoull, which round correctly.
#include "platform/numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The text as the rule sees it: the skipped characters gone, and every
// character outside ASCII (none can continue a number) as one that cannot.
std::string withoutBlanks(QStringView text)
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

bool isDigitOf(char c, int radix)
{
    if (radix == 16)
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (radix == 8)
        return c >= '0' && c <= '7';
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(const std::string &s, std::size_t i, int radix)
{
    while (i < s.size() && isDigitOf(s[i], radix))
        ++i;
    return i;
}

double expectedNumber(const std::string &s)
{
    if (!s.empty() && s[0] == '&') {
        if (s.size() < 2)
            return 0;
        const int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
        if (radix == 0)
            return 0;
        const std::string digits = s.substr(2, digitsFrom(s, 2, radix) - 2);
        if (digits.empty())
            return 0;
        errno = 0;
        const unsigned long long value = std::strtoull(digits.c_str(), nullptr, radix);
        return errno == ERANGE ? std::numeric_limits<double>::infinity() : double(value);
    }

    std::size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-'))
        ++end;
    const std::size_t integerStart = end;
    end = digitsFrom(s, end, 10);
    bool anyDigit = end > integerStart;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fractionStart = end + 1;
        end = digitsFrom(s, fractionStart, 10);
        anyDigit = anyDigit || end > fractionStart;
    }
    if (!anyDigit)
        return 0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = digitsFrom(s, exponent, 10);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return std::strtod(s.substr(0, end).c_str(), nullptr);
}

void check(QStringView text)
{
    const double read = platform::readNumber(text);
    // The greeting writes what was read back out; that must hold for any value.
    (void)platform::numberToText(read, QLocale::c());
    const double expected = expectedNumber(withoutBlanks(text));
    if (read == expected)
        return;
    std::fprintf(stderr, "readNumber gave %.17g where the rule gives %.17g for %zu characters: %s\n",
                 read, expected, std::size_t(text.size()), text.left(300).toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (size >= 2) {
        QString utf16(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(utf16.data(), data, (size / 2) * 2);
        check(utf16);
    }
    return 0;
}
