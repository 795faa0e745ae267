// SPDX-License-Identifier: MIT
// The game's rules without a window: scripts of events and the state they
// leave. Stages, answers and hints come from the stage table, so the scripts
// hold for whatever riddles a host writes; the sign-in's texts and numbers
// are the game's own fixed facts.
#include "flow/game.h"
#include "flow/stagetable.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using flow::ControlId;
using flow::ControlName;
using flow::Game;

namespace {

// What shows, in the game's words.
QString screenOf(const flow::GameState &s)
{
    switch (s.screen) {
    case flow::Screen::Intro: return s.greeted() ? u"intro, greeted"_s : u"intro"_s;
    case flow::Screen::Stage: return u"stage %1"_s.arg(s.intStage);
    case flow::Screen::Closing: return u"closing"_s;
    }
    return {};
}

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

    QString screen() const { return screenOf(s()); }
    const flow::StageState &stage(qint16 k) const { return s().stages[std::size_t(k)]; }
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
    void answerEnablesNextExactlyWhileItMatches();
    void nextGoesOnToTheClosingPanel();
    void countdownRevealsTheStagesHint();
    void secondPressStartsTheCountOver();
    void countdownCarriedToTheNextStage_data();
    void countdownCarriedToTheNextStage();
    void burningTheMessageUnloads();
    void closingTheWindowEndsTheGame();
    void eventNoPlayerCanCauseIsRefused_data();
    void eventNoPlayerCanCauseIsRefused();
};

void tst_Game::loadLeavesTheIntroAlone()
{
    Script script;
    QCOMPARE(script.screen(), u"intro"_s); // asking for the team's number
    QCOMPARE(script.s().intTick, 0);
    QCOMPARE(script.s().intStage, 0);
    QVERIFY(!script.s().countdownRunning);
    // Every hint is hidden, the picture ones too, and every box open and empty.
    for (qint16 k = 0; k < flow::stageCount; ++k)
        QVERIFY2(script.stage(k) == flow::StageState{}, qPrintable(u"stage %1"_s.arg(k)));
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
        QCOMPARE(script.screen(), u"intro"_s);
        script.game.cmdUvod_Click();
        QCOMPARE(script.messages.size(), 2);
        return;
    }
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(script.s().greeting, greeting);
    QCOMPARE(script.screen(), u"intro, greeted"_s);
    // Done: the first stage replaces the intro, with the team typing into its box.
    script.game.cmdVstup_Click();
    QCOMPARE(script.screen(), u"stage 0"_s);
    QCOMPARE(script.focus.last(), (ControlId{ControlName::txtText, 0}));
    QVERIFY(!script.s().countdownRunning);
}

void tst_Game::everyChangeOfTheTeamBoxAsksForOk()
{
    Script script;
    script.game.txtUvod_Change(u"1"_s);
    script.game.txtUvod_Change(QString());
    QCOMPARE(script.focus, (QList<ControlId>{{ControlName::cmdUvod}, {ControlName::cmdUvod}}));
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
            QCOMPARE(script.s().nextAvailable(k), length == answer.size());
        }
        script.type(k, answer + u'x');
        QVERIFY2(!script.s().nextAvailable(k), qPrintable(u"stage %1, one letter more"_s.arg(k)));
        script.type(k, answer);
        QVERIFY(script.s().nextAvailable(k));
        // Capitals count only where the stage compares as typed.
        const bool lowerCased = flow::stageAt(k).comparison == flow::Comparison::LowerCased;
        if (answer.toUpper() != answer) {
            script.type(k, answer.toUpper());
            QCOMPARE(script.s().nextAvailable(k), lowerCased);
        }
    }
}

void tst_Game::nextGoesOnToTheClosingPanel()
{
    Script script;
    script.signIn();
    for (qint16 k = 0; k < flow::lastStage; ++k) {
        script.solve(k);
        QCOMPARE(script.screen(), u"stage %1"_s.arg(k + 1));
        QCOMPARE(script.focus.last(), (ControlId{ControlName::txtText, k + 1}));
        // The box left behind keeps its answer.
        QCOMPARE(script.stage(k).text, flow::stageAt(k).answer.toString());
    }
    const qsizetype focusMoves = script.focus.size();
    script.solve(flow::lastStage);
    QCOMPARE(script.screen(), u"closing"_s);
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
        QVERIFY(script.s().countdownRunning);
        QCOMPARE(script.s().intTick, 0);
        QVERIFY(!script.stage(k).locked); // typing still reaches the box until the first tick
        for (int n = 1; n < flow::hintTicks; ++n) {
            script.tick(1);
            QCOMPARE(script.s().barTicks, n);
            QVERIFY2(script.stage(k).locked, qPrintable(u"stage %1, tick %2: the box is locked"_s.arg(k).arg(n)));
            QVERIFY2(!script.stage(k).hintShown, qPrintable(u"stage %1, tick %2: no hint yet"_s.arg(k).arg(n)));
            QVERIFY(script.s().hintAvailable(k));
        }
        script.tick(1);
        QCOMPARE(script.s().barTicks, int(flow::hintTicks));
        QVERIFY(!script.s().countdownRunning);
        QVERIFY2(script.stage(k).hintShown, qPrintable(u"stage %1: the hint shows"_s.arg(k)));
        QVERIFY(!script.stage(k).locked);
        QVERIFY(script.stage(k).hintUsed);
        QCOMPARE(script.stage(k).text, u"x"_s);
        // Only this stage's hint shows.
        for (qint16 other = 0; other < flow::stageCount; ++other)
            QCOMPARE(script.stage(other).hintShown, other == k);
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
    const int starts = script.s().countdownStarts;
    script.game.cmdHelp_Click(k);
    QCOMPARE(script.s().countdownStarts, starts + 1); // the window starts the timer's period over
    QCOMPARE(script.s().barTicks, before); // the bar keeps its value until the next tick
    script.tick(1);
    QCOMPARE(script.s().barTicks, 1);
    script.tick(flow::hintTicks - 2);
    QVERIFY(!script.stage(k).hintShown);
    script.tick(1);
    QVERIFY(script.stage(k).hintShown);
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
    // The answer typed before the lock keeps Next enabled; the next stages
    // are solved between two ticks.
    script.type(from, flow::stageAt(from).answer.toString());
    script.game.cmdHelp_Click(from);
    const int early = 5;
    script.tick(early);
    script.game.cmdOK_Click(from);
    for (qint16 k = from + 1; k < from + hops; ++k)
        script.solve(k);
    const qint16 to = std::min<qint16>(from + hops, flow::lastStage);
    QCOMPARE(script.s().intStage, to);
    script.tick(flow::hintTicks - early - 1);
    QVERIFY2(script.stage(to).locked, "the current stage's box is locked while the count runs");
    script.tick(1);
    QVERIFY(!script.s().countdownRunning);
    QCOMPARE(script.s().barTicks, int(flow::hintTicks));
    QVERIFY2(!script.stage(to).locked, "the stage the countdown ends on has its box back");
    if (to != from) { // on the last stage, the closing panel leaves no stage behind
        QVERIFY2(script.stage(from).locked, "the box left behind stays locked");
        QVERIFY2(!script.stage(from).hintShown, "the hint of the stage left behind never shows");
        QVERIFY2(!script.stage(from).hintUsed, "the hint button left behind was never used up");
    }
    QCOMPARE(script.stage(to).hintShown, flow::stageAt(to).hasHint());
    QVERIFY(script.stage(to).hintUsed);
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

// The window closed by its close box ends the game: a countdown stops there.
void tst_Game::closingTheWindowEndsTheGame()
{
    Script script;
    script.reach(0);
    script.game.cmdHelp_Click(0);
    script.tick(1);
    script.game.windowClosed();
    QVERIFY(script.s().unloaded);
    QVERIFY(!script.s().countdownRunning);
}

// Where a game stands before the refused event.
enum class Before { Asking, Greeted, OnStage1, CountdownOnStage1, HintUsedOnStage0, OnTheClosingPanel, Closed };

void tst_Game::eventNoPlayerCanCauseIsRefused_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<std::function<void(Game &)>>("event");
    const auto row = [](const char *name, Before before, std::function<void(Game &)> event) {
        QTest::newRow(name) << before << event;
    };
    row("Spustit test before the greeting", Before::Asking, [](Game &g) { g.cmdVstup_Click(); });
    row("an answer typed on the intro panel", Before::Asking, [](Game &g) { g.txtText_Change(0, u"x"_s); });
    row("Next on the intro panel", Before::Asking, [](Game &g) { g.cmdOK_Click(0); });
    row("a tick while the timer is off", Before::Asking, [](Game &g) { g.Timer1_Timer(); });
    row("burning on the intro panel", Before::Asking, [](Game &g) { g.cmdKonec_Click(); });
    row("the team box changed after the greeting", Before::Greeted, [](Game &g) { g.txtUvod_Change(u"4"_s); });
    row("OK after the greeting", Before::Greeted, [](Game &g) { g.cmdUvod_Click(); });
    row("Next of stage 1 while its answer is wrong", Before::OnStage1, [](Game &g) { g.cmdOK_Click(1); });
    row("Next of the stage left behind", Before::OnStage1, [](Game &g) { g.cmdOK_Click(0); });
    row("Next of a later stage", Before::OnStage1, [](Game &g) { g.cmdOK_Click(3); });
    row("an answer typed into the box left behind", Before::OnStage1, [](Game &g) { g.txtText_Change(0, u"x"_s); });
    row("an answer typed into a later box", Before::OnStage1, [](Game &g) { g.txtText_Change(2, u"x"_s); });
    row("the hint of a later stage", Before::OnStage1, [](Game &g) { g.cmdHelp_Click(2); });
    row("a tick on a stage with the timer off", Before::OnStage1, [](Game &g) { g.Timer1_Timer(); });
    row("an answer typed into a locked box", Before::CountdownOnStage1, [](Game &g) { g.txtText_Change(1, u"x"_s); });
    row("the used-up hint button", Before::HintUsedOnStage0, [](Game &g) { g.cmdHelp_Click(0); });
    row("Spustit test on the closing panel", Before::OnTheClosingPanel, [](Game &g) { g.cmdVstup_Click(); });
    row("the last Next again", Before::OnTheClosingPanel, [](Game &g) { g.cmdOK_Click(flow::lastStage); });
    row("a tick after the window closed", Before::Closed, [](Game &g) { g.Timer1_Timer(); });
    row("typing after the window closed", Before::Closed, [](Game &g) { g.txtText_Change(0, u"x"_s); });
}

void tst_Game::eventNoPlayerCanCauseIsRefused()
{
    QFETCH(Before, before);
    QFETCH(std::function<void(Game &)>, event);
    Script script;
    switch (before) {
    case Before::Asking: break;
    case Before::Greeted:
        script.game.txtUvod_Change(u"3"_s);
        script.game.cmdUvod_Click();
        break;
    case Before::OnStage1: script.reach(1); break;
    case Before::CountdownOnStage1:
        script.reach(1);
        script.game.cmdHelp_Click(1);
        script.tick(1);
        break;
    case Before::HintUsedOnStage0:
        script.reach(0);
        script.game.cmdHelp_Click(0);
        script.tick(flow::hintTicks);
        break;
    case Before::OnTheClosingPanel:
        script.reach(flow::lastStage);
        script.solve(flow::lastStage);
        break;
    case Before::Closed:
        script.reach(0);
        script.game.cmdHelp_Click(0);
        script.game.windowClosed();
        break;
    }
    const flow::GameState state = script.s();
    const qsizetype messages = script.messages.size(), focusMoves = script.focus.size();
    event(script.game);
    QVERIFY2(script.s() == state, qPrintable(u"the state changed: %1 became %2"_s.arg(screenOf(state), script.screen())));
    QCOMPARE(script.messages.size(), messages);
    QCOMPARE(script.focus.size(), focusMoves);
}

QTEST_GUILESS_MAIN(tst_Game)
#include "tst_game.moc"
