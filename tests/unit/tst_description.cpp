// SPDX-License-Identifier: MIT
// The window's description is checked as the game is built, and each mistake
// a host can make in its rows is said in the host's words: the control by its
// name, a stage as the players count it (from 1), and the fix. Each row of
// the table breaks one sound fixture of a window with one stage, and names
// the control whose row the message must point at. The game's own rows are
// sound.
#include "app/formdescription.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace app;
using enum flow::ControlName;

namespace {

// One stage: its panel, its box, its Next, its hint label and hint button.
std::vector<ControlDescription> soundWindow()
{
    return {
        {.control = {fraTest, 0}, .container = {Form1}, .width = 8535, .height = 5415, .tabIndex = 0},
        {.control = {txtText, 0}, .container = {fraTest, 0}, .tabIndex = 3},
        {.control = {cmdHelp, 0}, .container = {fraTest, 0}, .tabIndex = 2},
        {.control = {cmdOK, 0}, .container = {fraTest, 0}, .tabIndex = 1, .start = StartState::Disabled},
        {.control = {lblHelp, 0}, .container = {fraTest, 0}, .tabIndex = 5, .start = StartState::Hidden},
        {.control = {Image, 1}, .container = {fraTest, 0}, .text = u"words"},
    };
}

const flow::Stage oneStage[] = {{flow::Comparison::Exact, u"29", {lblHelp, 0}, flow::HintButton::Shown}};

} // namespace

Q_DECLARE_METATYPE(std::vector<ControlDescription>)

class tst_Description : public QObject {
    Q_OBJECT
private slots:
    void theGamesRowsAreSound() { QVERIFY(descriptionMistakes().isEmpty()); }
    void mistakesInTheHostsWords_data();
    void mistakesInTheHostsWords();
};

void tst_Description::mistakesInTheHostsWords_data()
{
    QTest::addColumn<std::vector<ControlDescription>>("rows");
    QTest::addColumn<flow::ControlId>("at");
    QTest::addColumn<QString>("said");
    auto rows = soundWindow();
    QTest::newRow("sound") << rows << flow::ControlId{Form1} << QString();

    rows = soundWindow();
    rows.push_back(rows[1]);
    rows.back().tabIndex = 9;
    QTest::newRow("described twice") << rows << flow::ControlId{txtText, 0} << u"txtText(0) is described twice"_s;

    rows = soundWindow();
    rows[2].tabIndex = 3;
    QTest::newRow("a shared tab index") << rows << flow::ControlId{cmdHelp, 0}
                                        << u"cmdHelp(0) has the tab index 3, as txtText(0) has"_s;

    rows = soundWindow();
    std::swap(rows[0], rows[1]);
    QTest::newRow("before its panel") << rows << flow::ControlId{txtText, 0}
                                      << u"txtText(0) lies on fraTest(0), which is not described above it"_s;

    rows = soundWindow();
    rows[3].tabIndex = noTabIndex;
    QTest::newRow("a button without a tab index") << rows << flow::ControlId{cmdOK, 0} << u"cmdOK(0) is reached by Tab"_s;

    rows = soundWindow();
    rows[5].tabIndex = 7;
    QTest::newRow("a picture with a tab index") << rows << flow::ControlId{Image, 1} << u"Image1 takes no focus"_s;

    rows = soundWindow();
    rows.erase(rows.begin() + 3);
    QTest::newRow("a stage without Next") << rows << flow::ControlId{fraTest, 0}
                                          << u"stage 1 needs cmdOK(0) on its panel fraTest(0)"_s;

    rows = soundWindow();
    rows[4].start = StartState::Shown;
    QTest::newRow("a hint label shown at start") << rows << flow::ControlId{lblHelp, 0}
                                                 << u"stage 1: its hint lblHelp(0) must be a label hidden at start"_s;

    rows = soundWindow();
    rows[2].start = StartState::Hidden;
    QTest::newRow("a hidden hint button for a shown one")
        << rows << flow::ControlId{cmdHelp, 0} << u"stage 1: its row in flow/stagetable.h says HintButton::Shown"_s;
}

void tst_Description::mistakesInTheHostsWords()
{
    QFETCH(std::vector<ControlDescription>, rows);
    QFETCH(flow::ControlId, at);
    QFETCH(QString, said);
    const QList<DescriptionMistake> mistakes = descriptionMistakes(rows, oneStage);
    if (said.isEmpty()) {
        QVERIFY2(mistakes.isEmpty(), qPrintable(mistakes.value(0).message));
        return;
    }
    QVERIFY(!mistakes.isEmpty());
    QVERIFY2(mistakes.first().message.contains(said), qPrintable(mistakes.first().message));
    QCOMPARE(mistakes.first().control, at);
}

QTEST_GUILESS_MAIN(tst_Description)
#include "tst_description.moc"
