// SPDX-License-Identifier: MIT
// The game's rules without a window: scripts of events and the state they
// leave. Stages, answers and hints come from the stage table, so the scripts
// hold for whatever riddles a host writes; the sign-in's texts and numbers
// are the game's own fixed facts.
#include "flow/game.h"
#include "flow/stagetable.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using flow::ControlId;
using flow::ControlName;
using flow::Game;

namespace {

// A game just loaded, with every message box and focus move it asks for.
struct Script {
    Game game;
    QStringList messages;
    QList<ControlId> focus;

    Script()
    {
        QObject::connect(&game, &Game::messageBox, [this](const QString &text) { messages.append(text); });
        QObject::connect(&game, &Game::focusGiven, [this](ControlId id) { focus.append(id); });
        game.Form_Load();
    }

    const flow::GameState &s() const { return game.state(); }

    void signIn(const QString &team = u"3"_s)
    {
        game.txtUvod_Change(team);
        game.cmdUvod_Click();
        game.cmdVstup_Click();
    }
    void type(qint16 k, const QString &text) { game.txtText_Change(k, text); }
    void solve(qint16 k)
    {
        type(k, flow::stageAt(k).answer.toString());
        game.cmdOK_Click(k);
    }
    // Signs in and solves every stage before `stage`.
    void reach(qint16 stage)
    {
        signIn();
        for (qint16 k = 0; k < stage; ++k)
            solve(k);
    }
    void tick(int count)
    {
        for (int n = 0; n < count; ++n)
            game.Timer1_Timer();
    }

    // The panels that show.
    QStringList panels() const
    {
        QStringList shown;
        if (s().fraUvodVisible)
            shown.append(u"fraUvod"_s);
        for (qint16 k : s().fraTestVisible.indexes()) {
            if (s().fraTestVisible(k))
                shown.append(u"fraTest(%1)"_s.arg(k));
        }
        if (s().fraZaverVisible)
            shown.append(u"fraZaver"_s);
        return shown;
    }
};

QList<qint16> stagesWhere(bool (*wanted)(const flow::Stage &))
{
    QList<qint16> stages;
    for (qint16 k = 0; k < flow::stageCount; ++k) {
        if (wanted(flow::stageRows[k]))
            stages.append(k);
    }
    return stages;
}

bool hasHint(const flow::Stage &stage) { return stage.hasHint(); }
bool hasHintButton(const flow::Stage &stage) { return stage.hintButton != flow::HintButton::None; }
bool showsHintButton(const flow::Stage &stage) { return stage.hintButton == flow::HintButton::Shown; }

} // namespace

class tst_Game : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Czech regional settings: the greeting writes a fraction with a comma.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    }
    void init() { QTest::failOnWarning(QRegularExpression(u"ended early"_s)); }
    void loadLeavesTheIntroAlone();
    void signIn_data();
    void signIn();
    void everyChangeOfTheTeamBoxAsksForOk();
    void aFailingStepEndsOnlyItsHandler();
    void answerEnablesNextExactlyWhileItMatches();
    void nextGoesOnToTheClosingPanel();
    void countdownRevealsTheStagesHint();
    void secondPressStartsTheCountOver();
    void countdownCarriedToTheNextStage_data();
    void countdownCarriedToTheNextStage();
    void burningTheMessageUnloads();
};

void tst_Game::loadLeavesTheIntroAlone()
{
    Script script;
    QCOMPARE(script.panels(), QStringList{u"fraUvod"_s});
    QCOMPARE(script.s().intTick, 0);
    QCOMPARE(script.s().intStage, 0);
    QVERIFY(!script.s().Timer1Enabled);
    // Asking: the prompt and the empty greeting show, the rules and "Spustit test" not.
    QVERIFY(script.s().lblUvodVisible(3) && script.s().lblUvodVisible(0));
    QVERIFY(!script.s().lblUvodVisible(1) && !script.s().lblUvodVisible(2) && !script.s().cmdVstupVisible);
    QVERIFY(script.s().greeting.isEmpty());
    // Every hint is hidden, the picture ones too, and every hint button usable.
    for (qint16 k : script.s().hintVisible.indexes())
        QVERIFY2(!script.s().hintVisible(k), qPrintable(u"stage %1"_s.arg(k)));
    for (qint16 k : stagesWhere(hasHintButton))
        QVERIFY(script.s().cmdHelpEnabled(k));
}

void tst_Game::signIn_data()
{
    // The texts and what they lead to are fixed facts of the sign-in.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("greeting"); // empty: the wrong-number message
    QTest::newRow("3") << u"3"_s << u"Ahoj týme číslo 3!"_s;
    QTest::newRow("blank, then 3") << u" 3"_s << u"Ahoj týme číslo 3!"_s;
    QTest::newRow("3abc") << u"3abc"_s << u"Ahoj týme číslo 3!"_s;
    QTest::newRow("1") << u"1"_s << u"Ahoj týme číslo 1!"_s;
    QTest::newRow("4") << u"4"_s << u"Ahoj týme číslo 4!"_s;
    QTest::newRow("03") << u"03"_s << u"Ahoj týme číslo 3!"_s;
    QTest::newRow("2.5, written with the Czech comma") << u"2.5"_s << u"Ahoj týme číslo 2,5!"_s;
    QTest::newRow("4.9") << u"4.9"_s << u"Ahoj týme číslo 4,9!"_s;
    QTest::newRow("2,5: the comma ends the number") << u"2,5"_s << u"Ahoj týme číslo 2!"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("abc") << u"abc"_s << QString();
    QTest::newRow("-1") << u"-1"_s << QString();
    QTest::newRow("0") << u"0"_s << QString();
    QTest::newRow("5") << u"5"_s << QString();
    QTest::newRow("1e400 is out of range") << u"1e400"_s << QString();
    QTest::newRow("&H beyond 64 bits") << u"&HFFFFFFFFFFFFFFFFFFFF"_s << QString();
    QTest::newRow("&H10000000000000003 is not 3") << u"&H10000000000000003"_s << QString();
}

void tst_Game::signIn()
{
    QFETCH(QString, typed);
    QFETCH(QString, greeting);
    Script script;
    script.game.txtUvod_Change(typed);
    script.game.cmdUvod_Click();
    if (greeting.isEmpty()) {
        QCOMPARE(script.messages, QStringList{u"Zadejte číslo mezi 1, 2, 3 nebo 4!"_s});
        // Still asking, and asking again works as often as the team likes.
        QVERIFY(script.s().txtUvodVisible && script.s().cmdUvodVisible && !script.s().cmdVstupVisible);
        script.game.cmdUvod_Click();
        QCOMPARE(script.messages.size(), 2);
        return;
    }
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(script.s().greeting, greeting);
    // Greeted: the greeting, the rules and "Spustit test"; the box, OK and the prompt gone.
    QVERIFY(script.s().lblUvodVisible(0) && script.s().lblUvodVisible(1) && script.s().lblUvodVisible(2));
    QVERIFY(script.s().cmdVstupVisible);
    QVERIFY(!script.s().lblUvodVisible(3) && !script.s().cmdUvodVisible && !script.s().txtUvodVisible);
    // Done: the first stage replaces the intro, with the team typing into its box.
    script.game.cmdVstup_Click();
    QCOMPARE(script.panels(), QStringList{u"fraTest(0)"_s});
    QCOMPARE(script.focus.last(), (ControlId{ControlName::txtText, 0}));
    QCOMPARE(script.s().intStage, 0);
    QVERIFY(!script.s().Timer1Enabled);
}

void tst_Game::everyChangeOfTheTeamBoxAsksForOk()
{
    Script script;
    script.game.txtUvod_Change(u"1"_s);
    script.game.txtUvod_Change(QString());
    QCOMPARE(script.focus, (QList<ControlId>{{ControlName::cmdUvod}, {ControlName::cmdUvod}}));
}

// A handler that reaches for a control that cannot serve ends at that step,
// reports which handler it was, and the next event is handled as ever.
void tst_Game::aFailingStepEndsOnlyItsHandler()
{
    Script script;
    script.signIn();
    // OK is hidden now: the focus cannot go to it.
    QTest::ignoreMessage(QtWarningMsg, "txtUvod_Change ended early: cmdUvod cannot take the focus");
    script.game.txtUvod_Change(u"4"_s);
    // A box that does not exist.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(u"txtText_Change ended early: txtText(%1) does not exist"_s.arg(flow::stageCount)));
    script.type(flow::stageCount, u"x"_s);
    script.solve(0);
    QCOMPARE(script.s().intStage, flow::lastStage > 0 ? 1 : 0);
}

void tst_Game::answerEnablesNextExactlyWhileItMatches()
{
    for (qint16 k = 0; k < flow::stageCount; ++k) {
        Script script;
        script.reach(k);
        const QString answer = flow::stageAt(k).answer.toString();
        // Letter by letter, Next comes on only with the last one.
        for (qsizetype length = 0; length <= answer.size(); ++length) {
            script.type(k, answer.left(length));
            QCOMPARE(script.s().cmdOKEnabled(k), length == answer.size());
        }
        script.type(k, answer + u'x');
        QVERIFY2(!script.s().cmdOKEnabled(k), qPrintable(u"stage %1, one letter more"_s.arg(k)));
        script.type(k, answer);
        QVERIFY(script.s().cmdOKEnabled(k));
        // Capitals count only where the stage compares as typed.
        const bool lowerCased = flow::stageAt(k).comparison == flow::Comparison::LowerCased;
        if (answer.toUpper() != answer) {
            script.type(k, answer.toUpper());
            QCOMPARE(script.s().cmdOKEnabled(k), lowerCased);
        }
    }
}

void tst_Game::nextGoesOnToTheClosingPanel()
{
    Script script;
    script.signIn();
    for (qint16 k = 0; k < flow::lastStage; ++k) {
        script.solve(k);
        QCOMPARE(script.panels(), QStringList{u"fraTest(%1)"_s.arg(k + 1)});
        QCOMPARE(script.s().intStage, k + 1);
        QCOMPARE(script.focus.last(), (ControlId{ControlName::txtText, k + 1}));
        // The box left behind keeps its answer.
        QCOMPARE(script.s().txtTextText(k), flow::stageAt(k).answer.toString());
    }
    const qsizetype focusMoves = script.focus.size();
    script.solve(flow::lastStage);
    QCOMPARE(script.panels(), QStringList{u"fraZaver"_s});
    QCOMPARE(script.s().intStage, flow::lastStage);
    QCOMPARE(script.focus.size(), focusMoves); // the closing panel gets no focus from the rules
}

void tst_Game::countdownRevealsTheStagesHint()
{
    for (qint16 k : stagesWhere(hasHint)) {
        Script script;
        script.reach(k);
        script.type(k, u"x"_s);
        script.game.cmdHelp_Click(k);
        QVERIFY(script.s().Timer1Enabled);
        QCOMPARE(script.s().intTick, 0);
        QVERIFY(script.s().txtTextEnabled(k)); // typing still reaches the box until the first tick
        for (int n = 1; n < flow::hintTicks; ++n) {
            script.tick(1);
            QCOMPARE(script.s().prg1Value, n);
            QVERIFY2(!script.s().txtTextEnabled(k), qPrintable(u"stage %1, tick %2: the box is locked"_s.arg(k).arg(n)));
            QVERIFY2(!script.s().hintVisible(k), qPrintable(u"stage %1, tick %2: no hint yet"_s.arg(k).arg(n)));
            QVERIFY(script.s().cmdHelpEnabled(k));
        }
        script.tick(1);
        QCOMPARE(script.s().prg1Value, int(flow::hintTicks));
        QVERIFY(!script.s().Timer1Enabled);
        QVERIFY2(script.s().hintVisible(k), qPrintable(u"stage %1: the hint shows"_s.arg(k)));
        QVERIFY(script.s().txtTextEnabled(k));
        QVERIFY(!script.s().cmdHelpEnabled(k));
        QCOMPARE(script.s().txtTextText(k), u"x"_s);
        // Only this stage's hint shows.
        for (qint16 other : script.s().hintVisible.indexes())
            QCOMPARE(script.s().hintVisible(other), other == k);
    }
}

void tst_Game::secondPressStartsTheCountOver()
{
    const QList<qint16> stages = stagesWhere(hasHint);
    if (stages.isEmpty())
        QSKIP("no stage has a hint");
    const qint16 k = stages.first();
    Script script;
    script.reach(k);
    script.game.cmdHelp_Click(k);
    const int before = flow::hintTicks / 3;
    script.tick(before);
    QSignalSpy restarted(&script.game, &Game::timerStarted);
    script.game.cmdHelp_Click(k);
    QCOMPARE(restarted.size(), 1); // the window starts the timer's period over
    QCOMPARE(script.s().prg1Value, before); // the bar keeps its value until the next tick
    script.tick(1);
    QCOMPARE(script.s().prg1Value, 1);
    script.tick(flow::hintTicks - 2);
    QVERIFY(!script.s().hintVisible(k));
    script.tick(1);
    QVERIFY(script.s().hintVisible(k));
}

// Next pressed while a countdown runs: the later ticks act on the stage that
// is current at each tick. The box left behind stays locked and its hint is
// never shown; the stage the countdown ends on gets its box back, and its
// hint and a used-up hint button where it has them.
void tst_Game::countdownCarriedToTheNextStage_data()
{
    QTest::addColumn<qint16>("from");
    QTest::addColumn<qint16>("hops"); // how many stages are left during the count
    for (qint16 k : stagesWhere(showsHintButton)) {
        if (k < flow::lastStage)
            QTest::addRow("from stage %d to stage %d", k, k + 1) << k << qint16(1);
        QTest::addRow("from stage %d to the closing panel", k) << k << qint16(flow::stageCount - k);
    }
}

void tst_Game::countdownCarriedToTheNextStage()
{
    QFETCH(qint16, from);
    QFETCH(qint16, hops);
    Script script;
    script.reach(from);
    script.game.cmdHelp_Click(from);
    const int early = 5;
    script.tick(early);
    // The answer typed before the lock keeps Next enabled; the next stages
    // are solved between two ticks.
    script.type(from, flow::stageAt(from).answer.toString());
    for (qint16 k = from; k < from + hops; ++k)
        script.solve(k);
    const qint16 to = std::min<qint16>(from + hops, flow::lastStage);
    QCOMPARE(script.s().intStage, to);
    script.tick(flow::hintTicks - early - 1);
    QVERIFY2(!script.s().txtTextEnabled(to), "the current stage's box is locked while the count runs");
    script.tick(1);
    QVERIFY(!script.s().Timer1Enabled);
    QCOMPARE(script.s().prg1Value, int(flow::hintTicks));
    QVERIFY2(script.s().txtTextEnabled(to), "the stage the countdown ends on has its box back");
    if (to != from) { // on the last stage, the closing panel leaves no stage behind
        QVERIFY2(!script.s().txtTextEnabled(from), "the box left behind stays locked");
        QVERIFY2(!script.s().hintVisible(from), "the hint of the stage left behind never shows");
        QVERIFY2(script.s().cmdHelpEnabled(from), "the hint button left behind was never used up");
    }
    if (script.s().hintVisible.contains(to))
        QVERIFY(script.s().hintVisible(to));
    if (script.s().cmdHelpEnabled.contains(to))
        QVERIFY(!script.s().cmdHelpEnabled(to));
}

void tst_Game::burningTheMessageUnloads()
{
    Script script;
    script.reach(flow::lastStage);
    script.solve(flow::lastStage);
    std::optional<bool> unloadedWhileTheBoxShows;
    QObject::connect(&script.game, &Game::messageBox,
                     [&] { unloadedWhileTheBoxShows = script.game.state().unloaded; });
    script.game.cmdKonec_Click();
    QCOMPARE(script.messages, QStringList{u"Už hořím..."_s});
    QCOMPARE(unloadedWhileTheBoxShows, std::optional<bool>(false));
    QVERIFY(script.s().unloaded);
}

QTEST_GUILESS_MAIN(tst_Game)
#include "tst_game.moc"
