// SPDX-License-Identifier: MIT
// A text box holds at most its capacity and never half a character: what does
// not fit whole is left out, in the one change that the box reports.
#include "platform/textbox.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_TextBox : public QObject {
    Q_OBJECT
private slots:
    void capacity_data();
    void capacity();
};

void tst_TextBox::capacity_data()
{
    constexpr int cap = platform::textBoxCapacity;
    const QString smile = u"😀"_s; // one character, two UTF-16 units
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::newRow("one unit left, astral then a letter")
        << QString(cap - 1, u'a') << cap - 1 << smile + u'b' << QString(cap - 1, u'a');
    QTest::newRow("two units left, astral fits") << QString(cap - 2, u'a') << cap - 2 << smile + u'b'
                                                 << QString(cap - 2, u'a') + smile;
    QTest::newRow("one unit left, astral in the middle")
        << QString(cap - 1, u'a') << 10 << smile << QString(cap - 1, u'a');
    QTest::newRow("one unit left, letters") << QString(cap - 1, u'a') << cap - 1 << u"bc"_s
                                            << QString(cap - 1, u'a') + u'b';
    QTest::newRow("room, astral") << u"sn"_s << 2 << smile << u"sn"_s + smile;
}

void tst_TextBox::capacity()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    platform::TextBox box;
    box.setText(before);
    box.setCursorPosition(cursor);
    QSignalSpy changes(&box, &QLineEdit::textChanged);

    box.insert(inserted); // what typing and pasting do

    QCOMPARE(box.text().size(), after.size());
    QCOMPARE(box.text(), after);
    QCOMPARE(changes.size(), box.text() == before ? 0 : 1);
    QVERIFY(box.cursorPosition() <= box.text().size());
}

QTEST_MAIN(tst_TextBox)
#include "tst_textbox.moc"
