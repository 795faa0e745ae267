// SPDX-License-Identifier: MIT
// How a label lays its text out: broken at blanks to fit its width, every
// blank kept, each line aligned on its own, the blanks the text ends with
// counted when it is centred or right-aligned, the blank at a break not.
#include "platform/fonts.h"
#include "platform/label.h"

#include <QFontMetricsF>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Label : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::loadBuiltInFonts(); }
    void alignment_data();
    void alignment();
    void blanksInARowAreKept();
    void longTextBreaksAtBlanksInsideTheBox();
    void noLineOfPunctuationAlone_data();
    void noLineOfPunctuationAlone();
};

static QFont font() { return platform::controlFont(u"MS Sans Serif"_s, 12); }

// A trailing blank counts where a line is placed: a centred line with one
// sits half a blank further left than the same line without it, a right
// aligned one a whole blank; a left aligned line does not move.
void tst_Label::alignment_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<qreal>("blanksLeft"); // how far the trailing blank moves the line, in blanks
    QTest::newRow("left") << int(Qt::AlignLeft) << 0.0;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << 0.5;
    QTest::newRow("right") << int(Qt::AlignRight) << 1.0;
}

void tst_Label::alignment()
{
    QFETCH(int, align);
    QFETCH(qreal, blanksLeft);
    const qreal width = 300;
    QTextLayout with(u"N 50 "_s, font());
    QTextLayout without(u"N 50"_s, font());
    QCOMPARE(platform::layOutLabelText(with, width, Qt::Alignment(align)).lines, 1);
    QCOMPARE(platform::layOutLabelText(without, width, Qt::Alignment(align)).lines, 1);
    const qreal blank = QFontMetricsF(font()).horizontalAdvance(u' ');
    const qreal moved = without.lineAt(0).position().x() - with.lineAt(0).position().x();
    // Positions are kept in 1/64 pixel; a blank is some 4 pixels wide.
    QVERIFY2(qAbs(moved - blanksLeft * blank) < 0.1, qPrintable(u"moved %1 for a blank of %2"_s.arg(moved).arg(blank)));
}

void tst_Label::blanksInARowAreKept()
{
    QTextLayout one(u"17 23"_s, font());
    QTextLayout two(u"17  23"_s, font());
    const qreal blank = QFontMetricsF(font()).horizontalAdvance(u' ');
    QCOMPARE(platform::layOutLabelText(two, 300, Qt::AlignLeft).widestLine,
             platform::layOutLabelText(one, 300, Qt::AlignLeft).widestLine + blank);
}

void tst_Label::longTextBreaksAtBlanksInsideTheBox()
{
    const QString text = u"Napište čísla kontrol od nejvýše položené po nejníže položenou (dle nadmořské výšky)"_s;
    const qreal width = 385;
    QTextLayout layout(text, font());
    const platform::TextExtent extent = platform::layOutLabelText(layout, width, Qt::AlignHCenter);
    QCOMPARE(extent.lines, 2);
    QVERIFY(extent.widestLine <= width);
    // The first line ends at a blank, and is centred without it.
    const QTextLine first = layout.lineAt(0);
    QCOMPARE(text.at(first.textStart() + first.textLength() - 1), u' ');
    const QString shown = text.mid(first.textStart(), first.textLength()).trimmed();
    QVERIFY(qAbs(first.position().x() - (width - QFontMetricsF(font()).horizontalAdvance(shown)) / 2) < 0.1);
}

void tst_Label::noLineOfPunctuationAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("full stop after a blank") << u"Jsou schované \"na zadní straně\" ."_s;
    QTest::newRow("two blanks, three stops") << u"Jsou schované \"na zadní straně\"  ..."_s;
}

// At every width the text fits in, no line holds only punctuation, and every
// character of the text is drawn where it was, blanks as wide as before.
void tst_Label::noLineOfPunctuationAlone()
{
    QFETCH(QString, text);
    const QFontMetricsF metrics(font());
    QTextLayout whole(text, font());
    const qreal oneLine = platform::layOutLabelText(whole, 10000, Qt::AlignLeft).widestLine;
    QCOMPARE(oneLine, metrics.horizontalAdvance(text));
    for (int width = int(metrics.horizontalAdvance(u"schované"_s)) + 1; width < oneLine + 5; ++width) {
        QTextLayout layout(text, font());
        platform::layOutLabelText(layout, width, Qt::AlignHCenter);
        QCOMPARE(layout.text().size(), text.size());
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine line = layout.lineAt(n);
            const QString shown = layout.text().mid(line.textStart(), line.textLength());
            const bool punctuationOnly = std::all_of(shown.begin(), shown.end(), [](QChar c) {
                return c.isPunct() || c.isSpace();
            });
            QVERIFY2(!punctuationOnly, qPrintable(u"width %1, line %2: \"%3\""_s.arg(width).arg(n).arg(shown)));
        }
    }
}

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
