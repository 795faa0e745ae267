// SPDX-License-Identifier: MIT
#include "platform/numbers.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// More digits than a double can tell apart; the rest only shift the exponent.
constexpr std::size_t significantDigitsKept = 40;

// Far beyond a double's range either way, yet far from overflowing the sums.
constexpr long long exponentLimit = 100000;

// Walks the text with blanks, tabs and line feeds skipped wherever they stand.
class Cursor {
public:
    explicit Cursor(QStringView text) : m_text(text) {}

    char16_t peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos].unicode() : u'\0';
    }
    void take() { ++m_pos; }
    qsizetype position() const { return m_pos; }
    void rewind(qsizetype position) { m_pos = position; }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    QStringView m_text;
    qsizetype m_pos = 0;
};

int digitValue(char16_t c, int radix)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < radix ? value : -1;
}

bool isDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

double readRadixInteger(Cursor &cursor, int radix)
{
    quint64 value = 0;
    bool tooLarge = false;
    for (int digit = digitValue(cursor.peek(), radix); digit >= 0; digit = digitValue(cursor.peek(), radix)) {
        cursor.take();
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(radix))
            tooLarge = true;
        else
            value = value * quint64(radix) + quint64(digit);
    }
    return tooLarge ? infinity : double(value);
}

// Reads "[E|e][+|-]digits" if it is there; otherwise leaves the cursor alone.
long long readExponent(Cursor &cursor)
{
    const qsizetype start = cursor.position();
    const char16_t mark = cursor.peek();
    if (mark != u'e' && mark != u'E')
        return 0;
    cursor.take();
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.take();
    }
    if (!isDecimalDigit(cursor.peek())) {
        cursor.rewind(start);
        return 0;
    }
    long long exponent = 0;
    while (isDecimalDigit(cursor.peek())) {
        exponent = std::min(exponent * 10 + (cursor.peek() - u'0'), exponentLimit);
        cursor.take();
    }
    return negative ? -exponent : exponent;
}

double readDecimal(Cursor &cursor)
{
    bool negative = false;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        negative = cursor.peek() == u'-';
        cursor.take();
    }

    std::string digits; // significant digits, leading zeros dropped
    long long exponent = 0;
    bool sawDigit = false;
    auto addDigit = [&](char16_t c, bool fraction) {
        sawDigit = true;
        if (digits.empty() && c == u'0') {
            if (fraction)
                --exponent;
            return;
        }
        if (digits.size() < significantDigitsKept) {
            digits.push_back(char(c));
            if (fraction)
                --exponent;
        } else if (!fraction) {
            ++exponent;
        }
    };

    for (; isDecimalDigit(cursor.peek()); cursor.take())
        addDigit(cursor.peek(), false);
    if (cursor.peek() == u'.') {
        cursor.take();
        for (; isDecimalDigit(cursor.peek()); cursor.take())
            addDigit(cursor.peek(), true);
    }
    if (!sawDigit)
        return 0;
    exponent += readExponent(cursor);
    if (digits.empty())
        return 0;

    const long long magnitude = exponent + static_cast<long long>(digits.size());
    double value = 0;
    if (magnitude > 400) {
        value = infinity;
    } else if (magnitude >= -400) {
        const std::string literal = digits + "e" + std::to_string(exponent);
        const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = exponent > 0 ? infinity : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

double readNumber(QStringView text)
{
    Cursor cursor(text);
    if (cursor.peek() == u'&') {
        const qsizetype start = cursor.position();
        cursor.take();
        const char16_t kind = cursor.peek();
        if (kind == u'H' || kind == u'h') {
            cursor.take();
            return readRadixInteger(cursor, 16);
        }
        if (kind == u'O' || kind == u'o') {
            cursor.take();
            return readRadixInteger(cursor, 8);
        }
        cursor.rewind(start);
        return 0;
    }
    return readDecimal(cursor);
}

QString numberToText(double value, const QLocale &locale)
{
    QLocale plain(locale);
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

} // namespace platform
