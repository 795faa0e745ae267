// SPDX-License-Identifier: MIT
// The answer check without any widget: for each stage, which texts of the
// answer box enable Next. Capitals do not matter where the stage lower-cases;
// accents, blanks and every other character always do.
#include "flow/stagetable.h"
#include "platform/failure.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_StageTable : public QObject {
    Q_OBJECT
private slots:
    void sevenStagesInOrder();
    void answerMatches_data();
    void answerMatches();
    void typingLetterByLetter();
    void unknownStageFails();
};

void tst_StageTable::sevenStagesInOrder()
{
    const auto table = flow::stageTable();
    QCOMPARE(table.size(), 7u);
    // Row k is stage k, and stageAt reads exactly that row.
    for (qint16 k = 0; k <= flow::lastStage; ++k)
        QCOMPARE(&flow::stageAt(k), &table[std::size_t(k)]);
    QCOMPARE(table[3].hint, flow::HintKind::Picture);
    QCOMPARE(table[5].hint, flow::HintKind::None);
    QCOMPARE(table[6].hint, flow::HintKind::None);
}

void tst_StageTable::answerMatches_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");

    QTest::newRow("0: answer") << 0 << u"sněžka"_s << true;
    QTest::newRow("0: capital first letter") << 0 << u"Sněžka"_s << true;
    QTest::newRow("0: all capitals, Ě and Ž too") << 0 << u"SNĚŽKA"_s << true;
    QTest::newRow("0: no diacritics") << 0 << u"snezka"_s << false;
    QTest::newRow("0: blank before") << 0 << u" sněžka"_s << false;
    QTest::newRow("0: blank after") << 0 << u"sněžka "_s << false;
    QTest::newRow("0: decomposed ě is another text") << 0 << u"sne\u030C\u017Eka"_s << false;
    QTest::newRow("0: part of the answer") << 0 << u"sněž"_s << false;
    QTest::newRow("0: empty") << 0 << QString() << false;
    QTest::newRow("1: answer") << 1 << u"vedle"_s << true;
    QTest::newRow("1: capitals") << 1 << u"VEDLE"_s << true;
    QTest::newRow("1: another stage's answer") << 1 << u"29"_s << false;
    QTest::newRow("2: 29") << 2 << u"29"_s << true;
    QTest::newRow("2: leading zero") << 2 << u"029"_s << false;
    QTest::newRow("2: blank before") << 2 << u" 29"_s << false;
    QTest::newRow("2: blank after") << 2 << u"29 "_s << false;
    QTest::newRow("2: decimal part") << 2 << u"29.0"_s << false;
    QTest::newRow("2: empty") << 2 << QString() << false;
    QTest::newRow("3: answer") << 3 << u"dvoračky"_s << true;
    QTest::newRow("3: capital Č") << 3 << u"DVORAČKY"_s << true;
    QTest::newRow("3: no háček") << 3 << u"dvoracky"_s << false;
    QTest::newRow("4: answer") << 4 << u"fernetka"_s << true;
    QTest::newRow("4: mixed case") << 4 << u"FeRnEtKa"_s << true;
    QTest::newRow("5: 34512") << 5 << u"34512"_s << true;
    QTest::newRow("5: blanks between digits") << 5 << u"3 4 5 1 2"_s << false;
    QTest::newRow("5: another order") << 5 << u"12345"_s << false;
    QTest::newRow("6: answer") << 6 << u"mrpsj"_s << true;
    QTest::newRow("6: capitals") << 6 << u"MRPSJ"_s << true;
    QTest::newRow("6: blanks between letters") << 6 << u"m r p s j"_s << false;
}

void tst_StageTable::answerMatches()
{
    QFETCH(int, stage);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(flow::answerMatches(flow::stageAt(qint16(stage)), text), matches);
}

void tst_StageTable::typingLetterByLetter()
{
    // Only the whole answer matches; one more character breaks the match.
    for (const flow::Stage &stage : flow::stageTable()) {
        const QString answer = stage.answer.toString();
        for (qsizetype length = 0; length < answer.size(); ++length)
            QVERIFY(!flow::answerMatches(stage, answer.left(length)));
        QVERIFY(flow::answerMatches(stage, answer));
        QVERIFY(!flow::answerMatches(stage, answer + u'x'));
    }
}

void tst_StageTable::unknownStageFails()
{
    QVERIFY_THROWS_EXCEPTION(platform::OperationFailed, flow::stageAt(7));
    QVERIFY_THROWS_EXCEPTION(platform::OperationFailed, flow::stageAt(-1));
}

QTEST_GUILESS_MAIN(tst_StageTable)
#include "tst_stagetable.moc"
