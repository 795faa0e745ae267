// SPDX-License-Identifier: MIT
#include "platform/numbers.h"

#include <charconv>
#include <limits>
#include <string>

namespace platform {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Enough significant digits to round any decimal to the nearest double (767
// can matter); beyond them only whether a nonzero digit was dropped counts.
constexpr std::size_t significantDigitsKept = 800;

// A written exponent is clamped here: far beyond a double's range, yet far
// beyond any shift that the digits of a text held in memory can make, and far
// from overflowing the sums.
constexpr long long exponentLimit = 1'000'000'000'000'000LL;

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

    // The number is 0.<digits> x 10^magnitude, leading zeros dropped.
    std::string digits;
    bool droppedNonzero = false;
    long long magnitude = 0;
    bool sawDigit = false;
    auto addDigit = [&](char16_t c, bool fraction) {
        sawDigit = true;
        if (digits.empty() && c == u'0') {
            if (fraction)
                --magnitude;
            return;
        }
        if (!fraction)
            ++magnitude;
        if (digits.size() < significantDigitsKept)
            digits.push_back(char(c));
        else if (c != u'0')
            droppedNonzero = true;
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
    magnitude += readExponent(cursor);
    if (digits.empty())
        return 0;

    double value = 0;
    if (magnitude > 400) {
        value = infinity;
    } else if (magnitude >= -400) {
        // A dropped nonzero digit only matters at a rounding tie, where a
        // trailing 1 breaks the tie the same way.
        const std::string literal = "0." + digits + (droppedNonzero ? "1" : "") + "e" + std::to_string(magnitude);
        const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
        if (result.ec == std::errc::result_out_of_range)
            value = magnitude > 0 ? infinity : 0.0;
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
