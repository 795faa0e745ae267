// SPDX-License-Identifier: MIT
// The hint countdown on the real widgets, with its ticks delivered directly:
// the window shows what the rules decide (the bar, the locked box, the hint's
// own label or picture), the timer ticks precisely and starts its period over
// on a second press, and the focus stays where the team types throughout.
#include "support/gamefixture.h"

#include "app/formdescription.h"
#include "flow/game.h"
#include "flow/stagetable.h"

using namespace Qt::StringLiterals;

namespace {

// The stages whose row shows a hint button, as the stage table says.
QList<qint16> stagesWithHintButton()
{
    QList<qint16> stages;
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        if (flow::stageAt(k).hintButton == flow::HintButton::Shown)
            stages.append(k);
    }
    return stages;
}

// The control that the stage's row names as its hint, found by its name.
QWidget *describedHint(Form1 &w, qint16 k)
{
    return w.findChild<QWidget *>(app::controlName(flow::stageAt(k).hint));
}

} // namespace

class tst_Countdown : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void windowShowsTheCountdown_data();
    void windowShowsTheCountdown();
    void hintButtonsAsTheirRowsSay();
    void timerIsPreciseAndStartsOverOnASecondPress();
    void clickOnTheHintButtonKeepsTheTyping();
    void lockKeepsTheFocus_data();
    void lockKeepsTheFocus();
    void focusWhenTheHintArrives_data();
    void focusWhenTheHintArrives();
    void tabDuringTheLock_data();
    void tabDuringTheLock();
};

void tst_Countdown::windowShowsTheCountdown_data()
{
    QTest::addColumn<qint16>("stage");
    for (qint16 k : stagesWithHintButton())
        QTest::addRow("stage %d", k) << k;
}

// One press, no other input: the bar steps 1 to the end, the box is locked
// from the first tick to the last, and the last shows the stage's own hint
// control (a label, or on a picture stage the picture) and uses the button up.
void tst_Countdown::windowShowsTheCountdown()
{
    QFETCH(qint16, stage);
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(stage));
    QWidget *hint = describedHint(w, stage);
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());
    QVERIFY(game.press(w.cmdHelp(stage)));
    QVERIFY(w.Timer1->isActive());
    for (int n = 1; n < flow::hintTicks; ++n) {
        QCOMPARE(game.tick(), 1);
        QCOMPARE(w.prg1->value(), n);
        QVERIFY2(!w.txtText(stage)->isEnabled(), qPrintable(u"tick %1: the box is locked"_s.arg(n)));
        QVERIFY2(!hint->isVisible(), qPrintable(u"tick %1: no hint yet"_s.arg(n)));
    }
    QCOMPARE(game.tick(), 1);
    QCOMPARE(w.prg1->value(), flow::hintTicks);
    QVERIFY(hint->isVisible());
    QVERIFY(w.txtText(stage)->isEnabled());
    QVERIFY(!w.cmdHelp(stage)->isEnabled());
    QCOMPARE(game.tick(), 0); // the timer has stopped: no tick follows
}

// Only the stages whose row shows a hint button have a visible one; on the
// others the only visible button is Next, so no countdown can start there.
void tst_Countdown::hintButtonsAsTheirRowsSay()
{
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.signIn());
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        const bool shown = flow::stageAt(k).hintButton == flow::HintButton::Shown;
        for (QPushButton *button : w.fraTest(k)->findChildren<QPushButton *>()) {
            if (button != w.cmdOK(k))
                QCOMPARE(button->isVisible(), shown && w.cmdHelp.contains(k) && button == w.cmdHelp(k));
        }
        QVERIFY(game.solve(k));
    }
}

// The timer ticks precisely, and a second press starts its period over, so
// the hint comes a whole count after the last press.
void tst_Countdown::timerIsPreciseAndStartsOverOnASecondPress()
{
    const QList<qint16> stages = stagesWithHintButton();
    if (stages.isEmpty())
        QSKIP("no stage has a hint button");
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(stages.first()));
    QCOMPARE(w.Timer1->timerType(), Qt::PreciseTimer);
    QVERIFY(game.press(w.cmdHelp(stages.first())));
    const int period = w.Timer1->interval();
    QTest::qSleep(period * 2 / 5); // no events: the period runs on
    QVERIFY(w.Timer1->remainingTime() < period * 4 / 5);
    QVERIFY(game.press(w.cmdHelp(stages.first())));
    QVERIFY2(w.Timer1->remainingTime() > period * 4 / 5, qPrintable(QString::number(w.Timer1->remainingTime())));
}

// A mouse click on the hint button leaves the focus in the answer box, so
// what the team types before the first tick goes on into the box.
void tst_Countdown::clickOnTheHintButtonKeepsTheTyping()
{
    const QList<qint16> stages = stagesWithHintButton();
    if (stages.isEmpty())
        QSKIP("no stage has a hint button");
    const qint16 k = stages.first();
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(k));
    const QString answer = flow::stageAt(k).answer.toString();
    Game::typeIntoFocus(answer.left(1));
    QVERIFY(game.press(w.cmdHelp(k)));
    QCOMPARE(QApplication::focusWidget(), w.txtText(k));
    Game::typeIntoFocus(answer.mid(1));
    QCOMPARE(w.txtText(k)->text(), answer);
    QVERIFY(w.cmdOK(k)->isEnabled());
}

void tst_Countdown::lockKeepsTheFocus_data()
{
    // The box holds `before` with the cursor at `cursor` and, when `selected`
    // is not 0, that many characters selected from the cursor (negative:
    // leftwards); after the lock, typing `after` must give the answer.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("after");
    const QList<qint16> stages = stagesWithHintButton();
    if (stages.isEmpty())
        QSKIP("no stage has a hint button");
    const QString answer = flow::stageAt(stages.first()).answer.toString();
    if (answer.size() < 3)
        QSKIP("the first hint stage's answer is too short to type around");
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
    const qint16 k = stagesWithHintButton().first();
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(k));
    QVERIFY(game.press(w.cmdHelp(k)));
    Game::typeIntoFocus(before);
    w.txtText(k)->setCursorPosition(cursor);
    if (selected != 0)
        w.txtText(k)->cursorForward(true, selected);

    game.tick(5);
    QVERIFY(!w.txtText(k)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.prg1); // lent to the countdown's bar, which takes no keys
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(w.game.state().intTick, 5); // nothing restarted the countdown
    QCOMPARE(w.txtText(k)->text(), before);

    QCOMPARE(game.tick(flow::hintTicks - 5), flow::hintTicks - 5);
    QCOMPARE(QApplication::focusWidget(), w.txtText(k));
    Game::typeIntoFocus(after);
    QCOMPARE(w.txtText(k)->text(), flow::stageAt(k).answer.toString());
    QVERIFY(w.cmdOK(k)->isEnabled());
}

// Where the focus stands when the hint arrives. The team has typed the first
// `typed` letters of the answer, then asks for the hint by `how`: with the
// mouse, or by the keyboard (Tab or Shift+Tab to the hint button, then
// Space). From the hint button the focus goes to the box with its cursor where
// it was, so typing goes on; on any other control it stays.
void tst_Countdown::focusWhenTheHintArrives_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("staysOnNext");
    if (stagesWithHintButton().isEmpty())
        QSKIP("no stage has a hint button");
    QTest::newRow("hint button clicked: the box") << 2 << u"click"_s << false;
    QTest::newRow("hint button by Tab and Space: the box") << 2 << u"tab"_s << false;
    QTest::newRow("hint button by Shift+Tab and Space: the box") << 1 << u"backtab"_s << false;
    QTest::newRow("whole answer, then the focus on Next: it stays") << -1 << u"click, then to Next"_s << true;
}

void tst_Countdown::focusWhenTheHintArrives()
{
    QFETCH(int, typed);
    QFETCH(QString, how);
    QFETCH(bool, staysOnNext);
    const qint16 stage = stagesWithHintButton().first();
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(stage));
    const QString answer = flow::stageAt(stage).answer.toString();
    const qsizetype first = typed < 0 ? answer.size() : typed;
    Game::typeIntoFocus(answer.left(first));

    if (how.startsWith(u"click"_s)) {
        QVERIFY(game.press(w.cmdHelp(stage)));
    } else {
        const Qt::Key key = how == u"tab"_s ? Qt::Key_Tab : Qt::Key_Backtab;
        while (QApplication::focusWidget() != w.cmdHelp(stage))
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(w.cmdHelp(stage), Qt::Key_Space);
    }
    QVERIFY(w.Timer1->isActive());
    if (staysOnNext)
        w.cmdOK(stage)->setFocus(Qt::TabFocusReason);

    QCOMPARE(game.tick(flow::hintTicks), int(flow::hintTicks));
    QWidget *expected = staysOnNext ? static_cast<QWidget *>(w.cmdOK(stage)) : w.txtText(stage);
    QCOMPARE(QApplication::focusWidget(), expected);
    if (!staysOnNext) {
        QCOMPARE(w.txtText(stage)->selectedText(), QString());
        Game::typeIntoFocus(answer.mid(first));
        QCOMPARE(w.txtText(stage)->text(), answer);
    }
}

// While a tick has the box's focus parked on the window, Tab and Shift+Tab go
// on from the box's place in the tab order, skipping a disabled Next; what
// they reach is what they reach from the box itself.
void tst_Countdown::tabDuringTheLock_data()
{
    QTest::addColumn<qint16>("stage");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("backwards");
    for (qint16 k : stagesWithHintButton()) {
        for (bool answered : {true, false}) {
            for (bool backwards : {false, true})
                QTest::addRow("stage %d, %s, Next %s", k, backwards ? "Shift+Tab" : "Tab", answered ? "on" : "off")
                    << k << answered << backwards;
        }
    }
}

void tst_Countdown::tabDuringTheLock()
{
    QFETCH(qint16, stage);
    QFETCH(bool, answered);
    QFETCH(bool, backwards);
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.reach(stage));
    if (answered)
        Game::typeIntoFocus(flow::stageAt(stage).answer.toString());
    // Where the key goes from the box itself, before any lock.
    QTest::keyClick(w.txtText(stage), backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    QWidget *expected = QApplication::focusWidget();
    QVERIFY(expected != w.txtText(stage));
    w.txtText(stage)->setFocus(Qt::MouseFocusReason);

    QVERIFY(game.press(w.cmdHelp(stage)));
    game.tick();
    QCOMPARE(QApplication::focusWidget(), w.prg1);
    QTest::keyClick(w.prg1, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), expected);
    // A focus the team moved stays where they put it, unless the hint
    // disables it.
    QCOMPARE(game.tick(flow::hintTicks - 1), int(flow::hintTicks - 1));
    QCOMPARE(QApplication::focusWidget(), expected == w.cmdHelp(stage) ? w.txtText(stage) : expected);
}

QTEST_MAIN(tst_Countdown)
#include "tst_countdown.moc"
