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
};

static QFont font() { return platform::controlFont(u"MS Sans Serif"_s, 12); }

void tst_Label::alignment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("occupied"); // the text whose width decides the line's place
    QTest::newRow("left") << u"N 50 "_s << int(Qt::AlignLeft) << QString();
    QTest::newRow("centre counts the trailing blank") << u"N 50 "_s << int(Qt::AlignHCenter) << u"N 50 "_s;
    QTest::newRow("right counts the trailing blank") << u"N 50 "_s << int(Qt::AlignRight) << u"N 50 "_s;
    QTest::newRow("centre without a trailing blank") << u"N 50"_s << int(Qt::AlignHCenter) << u"N 50"_s;
}

void tst_Label::alignment()
{
    QFETCH(QString, text);
    QFETCH(int, align);
    QFETCH(QString, occupied);
    const qreal width = 300;
    QTextLayout layout(text, font());
    const platform::TextExtent extent = platform::layOutLabelText(layout, width, Qt::Alignment(align));
    QCOMPARE(extent.lines, 1);
    const qreal used = QFontMetricsF(font()).horizontalAdvance(occupied);
    qreal expected = 0;
    if (align == Qt::AlignHCenter)
        expected = (width - used) / 2;
    else if (align == Qt::AlignRight)
        expected = width - used;
    // Positions are kept in 1/64 pixel; a blank is some 4 pixels wide.
    QVERIFY2(qAbs(layout.lineAt(0).position().x() - expected) < 0.1,
             qPrintable(u"%1 instead of %2"_s.arg(layout.lineAt(0).position().x()).arg(expected)));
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

QTEST_MAIN(tst_Label)
#include "tst_label.moc"
