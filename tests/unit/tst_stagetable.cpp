// SPDX-License-Identifier: MIT
// The answer check without any widget. The rule, on fixed stages: capitals do
// not matter where a stage lower-cases; accents, blanks and every other
// character always do. The game's own table, whatever riddles it holds: row k
// is stage k, every answer matches itself and nothing shorter or longer, and
// capitals match exactly where the row says so.
#include "flow/rowmistakes.h"
#include "flow/stagetable.h"
#include "platform/failure.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Fixtures for the rule, independent of this year's riddles.
constexpr flow::Stage lowerCasedWord{flow::Comparison::LowerCased, u"sněžka"};
constexpr flow::Stage exactNumber{flow::Comparison::Exact, u"29"};
constexpr flow::Stage exactWord{flow::Comparison::Exact, u"Ano"};
} // namespace

class tst_StageTable : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void capitalsAsLowerCasingSeesThem();
    void everyAnswerOfTheTable();
    void unknownStageFails();
    void hostMistakesInTheirWords_data();
    void hostMistakesInTheirWords();
};

void tst_StageTable::rule_data()
{
    QTest::addColumn<const flow::Stage *>("stage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    const flow::Stage *word = &lowerCasedWord;
    QTest::newRow("answer") << word << u"sněžka"_s << true;
    QTest::newRow("capital first letter") << word << u"Sněžka"_s << true;
    QTest::newRow("all capitals, Ě and Ž too") << word << u"SNĚŽKA"_s << true;
    QTest::newRow("no diacritics") << word << u"snezka"_s << false;
    QTest::newRow("blank before") << word << u" sněžka"_s << false;
    QTest::newRow("blank after") << word << u"sněžka "_s << false;
    QTest::newRow("decomposed ě is another text") << word << u"sne\u030C\u017Eka"_s << false;
    QTest::newRow("part of the answer") << word << u"sněž"_s << false;
    QTest::newRow("empty") << word << QString() << false;
    QTest::newRow("exact number") << &exactNumber << u"29"_s << true;
    QTest::newRow("leading zero") << &exactNumber << u"029"_s << false;
    QTest::newRow("decimal part") << &exactNumber << u"29.0"_s << false;
    QTest::newRow("blanks between digits") << &exactNumber << u"2 9"_s << false;
    QTest::newRow("exact word as it stands") << &exactWord << u"Ano"_s << true;
    QTest::newRow("exact word in other capitals") << &exactWord << u"ano"_s << false;
}

void tst_StageTable::rule()
{
    QFETCH(const flow::Stage *, stage);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    QCOMPARE(flow::answerMatches(*stage, text), matches);
}

// The build's check of the rows knows the capitals that lower-casing
// changes: every letter of Latin-1 and Latin Extended-A, Czech ones included.
void tst_StageTable::capitalsAsLowerCasingSeesThem()
{
    for (char16_t c = 0; c < 0x0180; ++c) {
        const bool capital = QString(QChar(c)).toLower() != QString(QChar(c));
        QVERIFY2(flow::isCapitalLetter(c) == capital, qPrintable(u"U+%1"_s.arg(int(c), 4, 16, QChar(u'0'))));
    }
}

void tst_StageTable::everyAnswerOfTheTable()
{
    for (const flow::Stage &stage : flow::stageTable()) {
        const QString answer = stage.answer.toString();
        QVERIFY2(!answer.isEmpty(), "a stage without an answer could never be left");
        // Typed letter by letter, only the whole answer matches.
        for (qsizetype length = 0; length < answer.size(); ++length)
            QVERIFY(!flow::answerMatches(stage, answer.left(length)));
        QVERIFY(flow::answerMatches(stage, answer));
        QVERIFY(!flow::answerMatches(stage, answer + u'x'));
        QVERIFY(!flow::answerMatches(stage, u' ' + answer));
        // Capitals match where the row lower-cases (an answer in capitals
        // could never be typed there, so rows hold them in lower case).
        const bool lowerCases = stage.comparison == flow::Comparison::LowerCased;
        if (lowerCases)
            QCOMPARE(answer, answer.toLower());
        if (answer.toUpper() != answer)
            QCOMPARE(flow::answerMatches(stage, answer.toUpper()), lowerCases);
    }
}

void tst_StageTable::unknownStageFails()
{
    QVERIFY_THROWS_EXCEPTION(platform::OperationFailed, flow::stageAt(flow::lastStage + 1));
    QVERIFY_THROWS_EXCEPTION(platform::OperationFailed, flow::stageAt(-1));
}

// Each mistake a host can make in a stage row is said with the stage as the
// players count it, the row's text quoted and the fix; a sound row says
// nothing. The mistaken row stands second, as stage 2.
void tst_StageTable::hostMistakesInTheirWords_data()
{
    using flow::Comparison, flow::HintButton, flow::ControlName;
    QTest::addColumn<flow::Stage>("row");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("sound row") << flow::Stage{Comparison::LowerCased, u"vedle", {ControlName::lblHelp, 1}, HintButton::Shown}
                               << QStringList{};
    QTest::newRow("capital letter") << flow::Stage{Comparison::LowerCased, u"Vedle"}
                                    << QStringList{u"stage 2: the answer \"Vedle\" has a capital letter"_s,
                                                   u"write \"vedle\""_s, u"Comparison::Exact"_s};
    QTest::newRow("capital letter, compared as it stands") << flow::Stage{Comparison::Exact, u"Vedle"} << QStringList{};
    QTest::newRow("blank after") << flow::Stage{Comparison::LowerCased, u"vedle "}
                                 << QStringList{u"stage 2: the answer \"vedle \" begins or ends with a blank"_s,
                                                u"write \"vedle\""_s};
    QTest::newRow("empty") << flow::Stage{Comparison::Exact, u""} << QStringList{u"stage 2: the answer is empty"_s};
    QTest::newRow("hint without a button")
        << flow::Stage{Comparison::Exact, u"29", {ControlName::lblHelp, 1}}
        << QStringList{u"stage 2: its hint lblHelp(1) has no hint button"_s, u"HintButton::Shown"_s};
    QTest::newRow("hint behind a hidden button")
        << flow::Stage{Comparison::Exact, u"29", {ControlName::Image, 5}, HintButton::Hidden}
        << QStringList{u"stage 2: its hint Image5 is behind a hidden hint button"_s, u"HintButton::Shown"_s};
}

void tst_StageTable::hostMistakesInTheirWords()
{
    QFETCH(flow::Stage, row);
    QFETCH(QStringList, said);
    const flow::Stage rows[] = {{flow::Comparison::Exact, u"1602"}, row};
    const QList<flow::RowMistake> mistakes = flow::stageRowMistakes(rows);
    if (said.isEmpty()) {
        QVERIFY2(mistakes.isEmpty(), qPrintable(mistakes.value(0).message));
        return;
    }
    QCOMPARE(mistakes.size(), 1);
    QCOMPARE(mistakes.first().row, 1);
    for (const QString &part : said)
        QVERIFY2(mistakes.first().message.contains(part), qPrintable(mistakes.first().message));
}

QTEST_GUILESS_MAIN(tst_StageTable)
#include "tst_stagetable.moc"
