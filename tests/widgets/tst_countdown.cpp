// SPDX-License-Identifier: MIT
// The hint countdown with its ticks delivered directly: the box is locked from
// the first tick to the thirtieth, the bar shows the count, the thirtieth tick
// reveals the hint of the stage that is current then. A team that moves on
// during a countdown is never left with a locked box, whatever stage or panel
// the countdown ends on.
#include "support/gamefixture.h"

#include "flow/game.h"
#include "flow/stagetable.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_Countdown : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void onePressNoInput();
    void secondPressStartsOver();
    void stage3RevealsThePicture();
    void nextCountdownStartsFromOne();
    void answerBeforeThePressKeepsNext();
    void stageChangeDuringCountdown_data();
    void stageChangeDuringCountdown();
    void noHintButtonOnStages5And6();
    void lockKeepsTheFocus_data();
    void lockKeepsTheFocus();
    void focusWhenTheHintArrives_data();
    void focusWhenTheHintArrives();
    void tabDuringTheLock_data();
    void tabDuringTheLock();
    void thirtiethTickComesAfterThirtySeconds();

private:
    static void reachStage(Game &game, qint16 stage);
};

void tst_Countdown::reachStage(Game &game, qint16 stage)
{
    game.signIn();
    for (qint16 k = 0; k < stage; ++k)
        game.solve(k, flow::stageAt(k).answer.toString());
}

void tst_Countdown::onePressNoInput()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 0);
    QTest::mouseClick(w.cmdHelp(0), Qt::LeftButton);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.game.state().intTick, 0);
    QCOMPARE(w.prg1->value(), 0);
    // Typing before the first tick still reaches the box.
    Game::type(w.txtText(0), u"s"_s);
    QCOMPARE(w.txtText(0)->text(), u"s"_s);
    for (int n = 1; n < flow::hintTicks; ++n) {
        QCOMPARE(game.tick(), 1);
        QCOMPARE(w.prg1->value(), n);
        QVERIFY(!w.txtText(0)->isEnabled());
        QVERIFY(!w.lblHelp(0)->isVisible());
    }
    QCOMPARE(game.tick(), 1);
    QCOMPARE(w.prg1->value(), flow::hintTicks);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(w.lblHelp(0)->isVisible());
    QCOMPARE(w.lblHelp(0)->text(), u"m n.m."_s);
    QVERIFY(w.txtText(0)->isEnabled());
    QVERIFY(!w.cmdHelp(0)->isEnabled());
    QCOMPARE(game.tick(), 0); // the timer has stopped: no thirty-first tick
    QCOMPARE(w.game.state().intTick, flow::hintTicks);
}

void tst_Countdown::secondPressStartsOver()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 1);
    QTest::mouseClick(w.cmdHelp(1), Qt::LeftButton);
    const int before = flow::hintTicks / 3; // the second press comes a third of the way in
    game.tick(before);
    QCOMPARE(w.prg1->value(), before);
    QTest::mouseClick(w.cmdHelp(1), Qt::LeftButton);
    QCOMPARE(w.prg1->value(), before);
    game.tick();
    QCOMPARE(w.prg1->value(), 1);
    game.tick(flow::hintTicks - 2);
    QVERIFY(!w.lblHelp(1)->isVisible());
    game.tick();
    QVERIFY(w.lblHelp(1)->isVisible());
}

void tst_Countdown::stage3RevealsThePicture()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 3);
    QVERIFY(!w.Image3->isVisible());
    QTest::mouseClick(w.cmdHelp(3), Qt::LeftButton);
    QCOMPARE(game.tick(flow::hintTicks), int(flow::hintTicks));
    QVERIFY(w.Image3->isVisible());
    QVERIFY(w.Image2->isVisible());
    QVERIFY(!w.cmdHelp(3)->isEnabled());
    QVERIFY(w.txtText(3)->isEnabled());
}

void tst_Countdown::nextCountdownStartsFromOne()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 0);
    QTest::mouseClick(w.cmdHelp(0), Qt::LeftButton);
    game.tick(flow::hintTicks);
    game.solve(0, flow::stageAt(0).answer.toString());
    QCOMPARE(w.prg1->value(), flow::hintTicks); // full until the next countdown's first tick
    QTest::mouseClick(w.cmdHelp(1), Qt::LeftButton);
    QCOMPARE(w.prg1->value(), flow::hintTicks);
    game.tick();
    QCOMPARE(w.prg1->value(), 1);
}

void tst_Countdown::answerBeforeThePressKeepsNext()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 2);
    Game::type(w.txtText(2), flow::stageAt(2).answer.toString());
    QTest::mouseClick(w.cmdHelp(2), Qt::LeftButton);
    for (int n = 1; n <= flow::hintTicks; ++n) {
        game.tick();
        QVERIFY(w.cmdOK(2)->isEnabled());
    }
    QVERIFY(w.lblHelp(2)->isVisible());
}

void tst_Countdown::stageChangeDuringCountdown_data()
{
    QTest::addColumn<int>("pressedOn");
    QTest::addColumn<int>("movesOn"); // how many Next presses during the countdown
    QTest::newRow("stage 0 into stage 1") << 0 << 1;
    QTest::newRow("stage 3 into stage 4") << 3 << 1;
    QTest::newRow("stage 4 into stage 5") << 4 << 1;
    QTest::newRow("stage 4 into stage 6") << 4 << 2;
    QTest::newRow("stage 4 onto the closing panel") << 4 << 3;
}

void tst_Countdown::stageChangeDuringCountdown()
{
    QFETCH(int, pressedOn);
    QFETCH(int, movesOn);
    Game game;
    Form1 &w = game.w();
    const qint16 first = qint16(pressedOn);
    reachStage(game, first);
    Game::type(w.txtText(first), flow::stageAt(first).answer.toString());
    QTest::mouseClick(w.cmdHelp(first), Qt::LeftButton);
    game.tick(5);
    // Every stage passed during the countdown is solved between the same two ticks.
    for (int step = 0; step < movesOn; ++step) {
        const qint16 k = w.game.state().intStage;
        if (k > first)
            Game::type(w.txtText(k), flow::stageAt(k).answer.toString());
        QVERIFY(w.cmdOK(k)->isEnabled());
        QTest::mouseClick(w.cmdOK(k), Qt::LeftButton);
    }
    const qint16 current = w.game.state().intStage;
    QCOMPARE(game.tick(100), flow::hintTicks - 5);
    QVERIFY(!w.Timer1->isActive());
    // The stage current at the thirtieth tick is unlocked, and shows its hint if it has one.
    QVERIFY(w.txtText(current)->isEnabled());
    if (w.lblHelp.contains(current))
        QVERIFY(w.lblHelp(current)->isVisibleTo(w.fraTest(current)));
    if (w.cmdHelp.contains(current))
        QVERIFY(!w.cmdHelp(current)->isEnabled());
    QWidget *firstHint = first == 3 ? static_cast<QWidget *>(w.Image3) : w.lblHelp(first);
    QVERIFY(!firstHint->isVisibleTo(w.fraTest(first)));
    QVERIFY(!w.txtText(first)->isEnabled()); // the stage left behind keeps its lock
    // The game can still be finished from wherever the countdown ended.
    for (qint16 k = w.game.state().intStage; w.fraTest(k)->isVisible(); k = w.game.state().intStage) {
        Game::type(w.txtText(k), flow::stageAt(k).answer.toString());
        QTest::mouseClick(w.cmdOK(k), Qt::LeftButton);
        if (k == flow::lastStage)
            break;
    }
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});
}

void tst_Countdown::noHintButtonOnStages5And6()
{
    Game game;
    Form1 &w = game.w();
    reachStage(game, 5);
    QVERIFY(!w.cmdHelp.contains(5));
    game.solve(5, flow::stageAt(5).answer.toString());
    QVERIFY(!w.cmdHelp(6)->isVisible());
    for (QPushButton *button : w.fraTest(6)->findChildren<QPushButton *>())
        QVERIFY(!button->isVisible() || button == w.cmdOK(6));
}

void tst_Countdown::lockKeepsTheFocus_data()
{
    // The box holds `before` with the cursor at `cursor` and, when `selected`
    // is not 0, that many characters selected from the cursor (negative:
    // leftwards); after the lock, typing `after` must give stage 0's answer.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("after");
    const QString answer = flow::stageAt(0).answer.toString();
    QVERIFY(answer.size() >= 3);
    const QString middle = answer.mid(1, 2); // typed after the lock into the gap
    const QString gapped = answer.left(1) + answer.mid(3);
    QTest::newRow("cursor at the end") << answer.left(3) << 3 << 0 << answer.mid(3);
    QTest::newRow("cursor inside") << gapped << 1 << 0 << middle;
    QTest::newRow("selection rightwards") << answer.left(1) + u"XY"_s + answer.mid(3) << 1 << 2 << middle;
    QTest::newRow("selection leftwards") << answer.left(1) + u"XY"_s + answer.mid(3) << 3 << -2 << middle;
}

// While a tick has the focused box locked, keystrokes reach no control (so
// Enter or Space restart nothing); the unlock gives the box its focus back
// with its cursor and selection, so typing continues the answer.
void tst_Countdown::lockKeepsTheFocus()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, after);
    Game game;
    Form1 &w = game.w();
    reachStage(game, 0);
    QTest::mouseClick(w.cmdHelp(0), Qt::LeftButton);
    QTest::mouseClick(w.txtText(0), Qt::LeftButton); // back into the box before the first tick
    Game::typeIntoFocus(before);
    w.txtText(0)->setCursorPosition(cursor);
    if (selected != 0)
        w.txtText(0)->cursorForward(true, selected);

    game.tick(5);
    QVERIFY(!w.txtText(0)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), &w); // parked on the window, which takes no keys
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(w.game.state().intTick, 5); // nothing restarted the countdown
    QCOMPARE(w.txtText(0)->text(), before);

    QCOMPARE(game.tick(flow::hintTicks - 5), flow::hintTicks - 5);
    QCOMPARE(QApplication::focusWidget(), w.txtText(0));
    Game::typeIntoFocus(after);
    QCOMPARE(w.txtText(0)->text(), flow::stageAt(0).answer.toString());
    QVERIFY(w.cmdOK(0)->isEnabled());
}

// Where the focus stands when the hint arrives. The team has typed the first
// `typed` letters of the answer, then asks for the hint by `how`: with the
// mouse, or from the box by the keyboard (`keys` to reach the hint button,
// then Space). From a hint button the focus goes to the box with its cursor
// where it was, so typing goes on; on any other control it stays.
void tst_Countdown::focusWhenTheHintArrives_data()
{
    QTest::addColumn<qint16>("stage");
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focusAfter"); // empty: the stage's box
    QTest::newRow("clicked hint button: the box") << qint16(0) << 3 << u"click"_s << QString();
    QTest::newRow("hint button by Tab and Space: the box") << qint16(1) << 2 << u"tab"_s << QString();
    QTest::newRow("hint button by Shift+Tab and Space: the box") << qint16(0) << 4 << u"backtab"_s << QString();
    QTest::newRow("an enabled Next keeps it") << qint16(0) << 6 << u"click, then Shift+Tab to Next"_s << u"cmdOK(0)"_s;
}

void tst_Countdown::focusWhenTheHintArrives()
{
    QFETCH(qint16, stage);
    QFETCH(int, typed);
    QFETCH(QString, how);
    QFETCH(QString, focusAfter);
    Game game;
    Form1 &w = game.w();
    reachStage(game, stage);
    const QString answer = flow::stageAt(stage).answer.toString();
    QCOMPARE(QApplication::focusWidget(), w.txtText(stage));
    Game::typeIntoFocus(answer.left(typed));

    if (how.startsWith(u"click"_s)) {
        QTest::mouseClick(w.cmdHelp(stage), Qt::LeftButton);
    } else {
        const Qt::Key key = how == u"tab"_s ? Qt::Key_Tab : Qt::Key_Backtab;
        while (QApplication::focusWidget() != w.cmdHelp(stage))
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(w.cmdHelp(stage), Qt::Key_Space);
    }
    QVERIFY(w.Timer1->isActive());
    if (how.endsWith(u"to Next"_s))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);

    QCOMPARE(game.tick(flow::hintTicks), int(flow::hintTicks));
    QWidget *expected = focusAfter.isEmpty() ? w.txtText(stage) : w.findChild<QWidget *>(focusAfter);
    QCOMPARE(QApplication::focusWidget(), expected);
    if (expected == w.txtText(stage)) {
        QCOMPARE(w.txtText(stage)->selectedText(), QString());
        Game::typeIntoFocus(answer.mid(typed));
        QCOMPARE(w.txtText(stage)->text(), answer);
    }
}

// While a tick has the box's focus parked on the window, Tab and Shift+Tab go
// on from the box's place in the tab order (stage 0: Next, hint button, box;
// stage 1: box, hint button, Next), skipping a disabled Next.
void tst_Countdown::tabDuringTheLock_data()
{
    QTest::addColumn<qint16>("stage");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("stage 0, Tab, Next enabled") << qint16(0) << true << false << u"cmdOK(0)"_s;
    QTest::newRow("stage 0, Tab, Next disabled") << qint16(0) << false << false << u"cmdHelp(0)"_s;
    QTest::newRow("stage 0, Shift+Tab") << qint16(0) << true << true << u"cmdHelp(0)"_s;
    QTest::newRow("stage 1, Tab") << qint16(1) << true << false << u"cmdHelp(1)"_s;
    QTest::newRow("stage 1, Shift+Tab, Next enabled") << qint16(1) << true << true << u"cmdOK(1)"_s;
    QTest::newRow("stage 1, Shift+Tab, Next disabled") << qint16(1) << false << true << u"cmdHelp(1)"_s;
}

void tst_Countdown::tabDuringTheLock()
{
    QFETCH(qint16, stage);
    QFETCH(bool, answered);
    QFETCH(bool, backwards);
    QFETCH(QString, focusAfter);
    Game game;
    Form1 &w = game.w();
    reachStage(game, stage);
    if (answered)
        Game::typeIntoFocus(flow::stageAt(stage).answer.toString());
    QTest::mouseClick(w.cmdHelp(stage), Qt::LeftButton);
    QTest::mouseClick(w.txtText(stage), Qt::LeftButton);
    game.tick();
    QCOMPARE(QApplication::focusWidget(), &w);
    QTest::keyClick(&w, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    QWidget *expected = w.findChild<QWidget *>(focusAfter);
    QCOMPARE(QApplication::focusWidget(), expected);
    // A focus the team moved stays where they put it, unless the hint
    // disables it.
    QCOMPARE(game.tick(flow::hintTicks - 1), int(flow::hintTicks - 1));
    QCOMPARE(QApplication::focusWidget(), expected == w.cmdHelp(stage) ? w.txtText(stage) : expected);
}

void tst_Countdown::thirtiethTickComesAfterThirtySeconds()
{
    // The one test that waits for real time: the timer itself.
    Game game;
    Form1 &w = game.w();
    reachStage(game, 0);
    QElapsedTimer clock;
    QTest::mouseClick(w.cmdHelp(0), Qt::LeftButton);
    clock.start();
    const int length = flow::hintTicks * w.Timer1->interval();
    QTRY_VERIFY_WITH_TIMEOUT(w.lblHelp(0)->isVisible(), length + 2000);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= length - 500 && elapsed <= length + 500, qPrintable(QString::number(elapsed)));
    QCOMPARE(w.prg1->value(), flow::hintTicks);
}

QTEST_MAIN(tst_Countdown)
#include "tst_countdown.moc"
