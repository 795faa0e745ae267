// SPDX-License-Identifier: MIT
// Reading the typed team number and writing it back into the greeting.
// Guards: blanks skipped anywhere, "." the only decimal point, reading stops
// at the first character that cannot continue, and no input, however odd or
// long, crashes, hangs or wraps into the range of a valid team number.
#include "platform/numbers.h"

#include <QElapsedTimer>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test, and runs each slot that has a matching `_data` slot
// once per row added there.
class tst_Numbers : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readsHugeInputQuickly();
    void numberToText_data();
    void numberToText();
};

void tst_Numbers::readNumber_data()
{
    // Overflowing rows expect infinity; it compares equal to itself under `==`, so the exact check
    // in `readNumber()` still works.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // The sign-in table
    QTest::newRow("3") << u"3"_s << 3.0;
    QTest::newRow("blank then 3") << u" 3"_s << 3.0;
    QTest::newRow("3abc") << u"3abc"_s << 3.0;
    QTest::newRow("1") << u"1"_s << 1.0;
    QTest::newRow("4") << u"4"_s << 4.0;
    QTest::newRow("2.5 with a full stop") << u"2.5"_s << 2.5;
    QTest::newRow("4.9") << u"4.9"_s << 4.9;
    // A comma is not a decimal point, so reading ends there and only the 2 counts.
    QTest::newRow("2,5 with a comma stops at the comma") << u"2,5"_s << 2.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("abc") << u"abc"_s << 0.0;
    QTest::newRow("-1") << u"-1"_s << -1.0;
    QTest::newRow("0") << u"0"_s << 0.0;
    QTest::newRow("5") << u"5"_s << 5.0;
    QTest::newRow("03 leading zero") << u"03"_s << 3.0;
    // Blanks, tabs and line feeds anywhere; other white space ends the number
    QTest::newRow("blanks between digits") << u" 1 2 "_s << 12.0;
    QTest::newRow("tab and line feed") << u"\t2\n.\n5"_s << 2.5;
    QTest::newRow("blank after sign") << u"- 3"_s << -3.0;
    // Only blank, tab and line feed are skipped, so a carriage return ends the number after the 2.
    QTest::newRow("carriage return ends it") << u"2\r3"_s << 2.0;
    QTest::newRow("no-break space ends it") << u"2\u00a03"_s << 2.0;
    // Signs, points and exponents
    QTest::newRow("plus sign") << u"+4"_s << 4.0;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("trailing point") << u"3."_s << 3.0;
    QTest::newRow("point alone") << u"."_s << 0.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("second point stops") << u"1.2.3"_s << 1.2;
    QTest::newRow("exponent") << u"25e-1"_s << 2.5;
    QTest::newRow("capital exponent") << u"1E2"_s << 100.0;
    // An exponent mark with no digits after it is dropped, leaving 3.
    QTest::newRow("exponent without digits") << u"3e"_s << 3.0;
    QTest::newRow("exponent sign without digits") << u"3e+x"_s << 3.0;
    QTest::newRow("D is no exponent") << u"3d2"_s << 3.0;
    // Hexadecimal and octal
    QTest::newRow("&H10") << u"&H10"_s << 16.0;
    QTest::newRow("&hff lower case") << u"&hff"_s << 255.0;
    QTest::newRow("&O17") << u"&O17"_s << 15.0;
    // 8 is no octal digit, so `&O` has no digits and the result is 0.
    QTest::newRow("&O8 is no octal digit") << u"&O8"_s << 0.0;
    QTest::newRow("&H without digits") << u"&H"_s << 0.0;
    QTest::newRow("& alone") << u"&3"_s << 0.0;
    QTest::newRow("&HFFFF is not wrapped") << u"&HFFFF"_s << 65535.0;
    // The decimal literal for 2^64 - 1 rounds to the double 2^64, which is also what the reader's
    // result must equal.
    QTest::newRow("&H 64-bit maximum") << u"&HFFFFFFFFFFFFFFFF"_s << 18446744073709551615.0;
    // Out of range: never wrapped into 1..4
    QTest::newRow("1e400 overflows") << u"1e400"_s << inf;
    QTest::newRow("-1e400 overflows") << u"-1e400"_s << -inf;
    QTest::newRow("1e-400 underflows to 0") << u"1e-400"_s << 0.0;
    QTest::newRow("huge exponent digits") << u"1e99999999999999999999"_s << inf;
    QTest::newRow("&H beyond 64 bits") << u"&HFFFFFFFFFFFFFFFFFFFF"_s << inf;
    // Reduced modulo 2^64, this value would become 3, a valid team number; infinity keeps it out
    // of range.
    QTest::newRow("&H 2^64 + 3 not wrapped to 3") << u"&H10000000000000003"_s << inf;
    QTest::newRow("&O beyond 64 bits") << u"&O7777777777777777777777777"_s << inf;
    QTest::newRow("many leading zeros") << (QString(500, u'0') + u"3"_s) << 3.0;
    // 2 followed by 500 nines after the point lies nearer to 3.0 than to any smaller double.
    QTest::newRow("many fraction digits") << (u"2."_s + QString(500, u'9')) << 3.0;
    QTest::newRow("many digits") << (u"1"_s + QString(500, u'0')) << inf;
    // The 1 stands at 10^-301, and the exponent 301 brings it back to exactly 1.
    QTest::newRow("small with many zeros") << (u"0."_s + QString(300, u'0') + u"1e301"_s) << 1.0;
    // However long the text, the exponent and the rounding come out right
    QTest::newRow("zeros shift further than any exponent cap")
        << (u"0."_s + QString(150000, u'0') + u"3e150001"_s) << 3.0;
    QTest::newRow("a nonzero digit far out breaks a rounding tie upwards")
        << (u"20692702262925722."_s + QString(180, u'0') + u"2"_s) << 20692702262925724.0;
    QTest::newRow("an exact tie rounds to even")
        << (u"20692702262925722."_s + QString(180, u'0')) << 20692702262925720.0;
    QTest::newRow("a tie broken a thousand digits out")
        << (u"9007199254740993"_s + QString(1000, u'0') + u"1e-1001"_s) << 9007199254740994.0;
}

void tst_Numbers::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Exact: the reader rounds to the nearest double, as the literal does.
    const double read = platform::readNumber(text);
    // The failure message prints 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(read == expected, qPrintable(QStringLiteral("read %1").arg(read, 0, 'g', 17)));
}

void tst_Numbers::readsHugeInputQuickly()
{
    // A megabyte of digits pasted into the box.
    const QString digits(1 << 20, u'7');
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(platform::readNumber(digits), std::numeric_limits<double>::infinity());
    QCOMPARE(platform::readNumber(u"0."_s + digits), 0.7777777777777778);
    // The limit covers both reads, timed from `start()`.
    QVERIFY2(timer.elapsed() < 2000, "reading a megabyte of digits took too long");
}

void tst_Numbers::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integer") << 3.0 << u"C"_s << u"3"_s;
    QTest::newRow("integer, Czech") << 3.0 << u"cs_CZ"_s << u"3"_s;
    QTest::newRow("fraction, C") << 2.5 << u"C"_s << u"2.5"_s;
    QTest::newRow("fraction, Czech comma") << 2.5 << u"cs_CZ"_s << u"2,5"_s;
    QTest::newRow("4.9 without noise digits") << 4.9 << u"cs_CZ"_s << u"4,9"_s;
    // 1/3 is written with 15 significant digits.
    QTest::newRow("15 significant digits") << 1.0 / 3.0 << u"C"_s << u"0.333333333333333"_s;
    // The sum of 0.1 and 0.2 is the double just above 0.3; rounded to 15 significant digits it
    // prints as 0.3.
    QTest::newRow("no trailing zeros") << 0.1 + 0.2 << u"C"_s << u"0.3"_s;
    QTest::newRow("no group separator") << 65535.0 << u"cs_CZ"_s << u"65535"_s;
    QTest::newRow("negative") << -1.0 << u"C"_s << u"-1"_s;
}

void tst_Numbers::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // A `QLocale` is built from the row's locale name, so one value gives a different decimal mark
    // for C and for `cs_CZ`.
    QCOMPARE(platform::numberToText(value, QLocale(locale)), expected);
}

// The tests run without a GUI: the main function creates only a `QCoreApplication`.
QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
