// SPDX-License-Identifier: MIT
// What a blind team is told, through Qt's accessibility, at the moment a
// sighted team sees it: the greeting and the rules with the focus that the
// sign-in leaves on "Spustit test"; Next as it comes and goes, and Enter on a
// wrong answer; a lock, which lends the box's focus to the countdown's bar,
// with the seconds it lasts; the hint wherever the focus is; buttons named
// without signs that a reader spells; where an answer box stands between the
// texts of its riddle; the closing message again and again by Tab; and a focus
// that can be seen on the bar and on the closing texts. The words expected
// are the rules' words, written here; the rows' texts are data.
#include "support/gamefixture.h"

#include "app/formdescription.h"
#include "platform/announcer.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

class tst_ScreenReader : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void signInSaysTheGreetingAndTheRules();
    void nextIsToldAsItComesAndGoes();
    void enterOnAWrongAnswerIsAnswered();
    void lockLendsTheFocusToTheBarAndCountsDown();
    void hintIsToldWhereverTheFocusIs_data();
    void hintIsToldWhereverTheFocusIs();
    void buttonsAreNamedWithoutSigns();
    void riddleSaysWhereTheBoxStands();
    void closingMessageIsHeardAgainByTab();
    void lentAndClosingFocusIsSeen();
};

namespace {

// Everything the window tells a reader without a focus move, in order.
struct Told {
    QStringList texts;
    explicit Told(Form1 &w)
    {
        auto *announcer = w.findChild<platform::Announcer *>();
        if (!announcer)
            QTest::qFail("the window has no announcer", __FILE__, __LINE__);
        else
            QObject::connect(announcer, &platform::Announcer::announced, announcer,
                             [this](const QString &text) { texts.append(text); });
    }
    bool any(const QString &part) const
    {
        return std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(part); });
    }
};

// A focused control as a reader says it: its name, then its description.
QString spoken(QWidget *widget) { return widget->accessibleName() + u' ' + widget->accessibleDescription(); }

// The first stage whose hint a shown button asks for, with a label as its hint.
qint16 stageWithALabelHint()
{
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        const flow::Stage &stage = flow::stageAt(k);
        if (stage.hintButton == flow::HintButton::Shown && stage.hint.name == flow::ControlName::lblHelp)
            return k;
    }
    return -1;
}

// "za 1 vteřinu", "za 2 vteřiny", "za 29 vteřin"
QString inSeconds(int n)
{
    return u"za %1 %2"_s.arg(n).arg(n == 1 ? u"vteřinu"_s : n >= 2 && n <= 4 ? u"vteřiny"_s : u"vteřin"_s);
}

} // namespace

void tst_ScreenReader::signInSaysTheGreetingAndTheRules()
{
    Game game;
    Form1 &w = game.w();
    Game::type(w.txtUvod, u"3"_s);
    QVERIFY(game.press(w.cmdUvod));
    QCOMPARE(QApplication::focusWidget(), w.cmdVstup);
    const QString said = spoken(w.cmdVstup);
    QVERIFY2(said.contains(u"Ahoj týme číslo 3!"_s), qPrintable(said));
    for (qint16 k : w.lblUvod.indexes()) {
        if (w.lblUvod(k)->isVisible())
            QVERIFY2(said.contains(w.lblUvod(k)->text()), qPrintable(w.lblUvod(k)->objectName() + u" is not said"_s));
    }
}

void tst_ScreenReader::nextIsToldAsItComesAndGoes()
{
    Game game;
    QVERIFY(game.signIn());
    Form1 &w = game.w();
    Told told(w);
    const QString answer = flow::stageAt(0).answer.toString();
    Game::typeIntoFocus(answer.left(answer.size() - 1));
    QVERIFY2(told.texts.isEmpty(), qPrintable(told.texts.join(u" | ")));
    Game::typeIntoFocus(answer.right(1));
    QCOMPARE(told.texts, QStringList{u"Dále je k dispozici, Enter pokračuje."_s});
    Game::typeIntoFocus(u"x"_s);
    QCOMPARE(told.texts.last(), u"Dále už není k dispozici."_s);
}

void tst_ScreenReader::enterOnAWrongAnswerIsAnswered()
{
    Game game;
    QVERIFY(game.signIn());
    Form1 &w = game.w();
    Told told(w);
    Game::typeIntoFocus(u"x"_s);
    QTest::keyClick(w.txtText(0), Qt::Key_Return);
    QCOMPARE(told.texts, QStringList{u"Dále zatím nejde stisknout."_s});
    QVERIFY(w.fraTest(0)->isVisible());
}

void tst_ScreenReader::lockLendsTheFocusToTheBarAndCountsDown()
{
    const qint16 k = stageWithALabelHint();
    if (k < 0)
        QSKIP("no stage has a hint label behind a shown hint button");
    Game game;
    QVERIFY(game.reach(k));
    Form1 &w = game.w();
    Told told(w);
    // A click on the hint button leaves the focus in the box; the lock lends it to the bar.
    QVERIFY(game.press(w.cmdHelp(k)));
    QCOMPARE(QApplication::focusWidget(), w.txtText(k));
    game.tick();
    QCOMPARE(QApplication::focusWidget(), w.prg1);
    QVERIFY2(spoken(w.prg1).contains(u"Odpočet do nápovědy"_s), qPrintable(spoken(w.prg1)));
    QVERIFY2(spoken(w.prg1).contains(u"zamčená"_s), qPrintable(spoken(w.prg1)));
    const int seconds = app::secondsOfTicks(flow::hintTicks);
    QCOMPARE(told.texts, QStringList{u"Odpověď je zamčená, nápověda přijde %1."_s.arg(inSeconds(seconds - 1))});
    // Then every ten seconds, and nothing else until the hint.
    game.tick(flow::hintTicks - 2);
    QStringList expected{told.texts.first()};
    for (int left = seconds - 2; left >= 1; --left) {
        if (left % 10 == 0)
            expected.append(u"Nápověda přijde %1."_s.arg(inSeconds(left)));
    }
    QCOMPARE(told.texts, expected);
}

void tst_ScreenReader::hintIsToldWhereverTheFocusIs_data()
{
    QTest::addColumn<bool>("focusOnNext");
    QTest::newRow("focus lent by the box comes back") << false;
    QTest::newRow("focus on Next") << true;
}

void tst_ScreenReader::hintIsToldWhereverTheFocusIs()
{
    QFETCH(bool, focusOnNext);
    const qint16 k = stageWithALabelHint();
    if (k < 0)
        QSKIP("no stage has a hint label behind a shown hint button");
    Game game;
    QVERIFY(game.reach(k));
    Form1 &w = game.w();
    const QString hint = qobject_cast<QLabel *>(w.control(flow::stageAt(k).hint))->text();
    QVERIFY(!spoken(w.txtText(k)).contains(hint));
    if (focusOnNext) {
        Game::typeIntoFocus(flow::stageAt(k).answer.toString());
        w.cmdOK(k)->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(game.press(w.cmdHelp(k)));
    if (focusOnNext)
        w.cmdOK(k)->setFocus(Qt::TabFocusReason); // the click took it
    Told told(w);
    game.tick(flow::hintTicks);
    QVERIFY(w.control(flow::stageAt(k).hint) && qobject_cast<QWidget *>(w.control(flow::stageAt(k).hint))->isVisible());
    // The box says its hint from now on, whenever it has the focus.
    QVERIFY2(spoken(w.txtText(k)).contains(u"Nápověda: "_s + hint), qPrintable(spoken(w.txtText(k))));
    if (focusOnNext) {
        QCOMPARE(QApplication::focusWidget(), w.cmdOK(k));
        QVERIFY2(told.any(u"Nápověda: "_s + hint), qPrintable(told.texts.join(u" | ")));
    } else {
        // The focus coming back says it: told once, not twice.
        QCOMPARE(QApplication::focusWidget(), w.txtText(k));
        QVERIFY2(!told.any(hint), qPrintable(told.texts.join(u" | ")));
    }
}

void tst_ScreenReader::buttonsAreNamedWithoutSigns()
{
    Game game;
    for (QPushButton *button : game.w().findChildren<QPushButton *>()) {
        QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        QVERIFY2(!name.contains(u'>') && !name.contains(u'<'), qPrintable(button->objectName() + u": "_s + name));
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(button->objectName()));
    }
    for (qint16 k : game.w().cmdOK.indexes())
        QCOMPARE(game.w().cmdOK(k)->accessibleName(), u"Dále"_s);
}

void tst_ScreenReader::riddleSaysWhereTheBoxStands()
{
    Game game;
    Form1 &w = game.w();
    int between = 0;
    for (qint16 k : w.txtText.indexes()) {
        const app::ControlDescription *box = app::rowOf({flow::ControlName::txtText, k});
        QStringList left, right;
        for (const app::ControlDescription &d : app::controlDescriptions()) {
            if (d.container != flow::ControlId{flow::ControlName::fraTest, k} || d.kind() != app::ControlKind::Label
                || d.control == flow::stageAt(k).hint || d.top >= box->top + box->height || box->top >= d.top + d.height)
                continue;
            (d.left < box->left ? left : right).append(app::captionOf(d).simplified());
        }
        const QString said = w.txtText(k)->accessibleDescription().simplified();
        if (left.isEmpty() || right.isEmpty()) {
            QVERIFY2(!said.contains(u"sem patří odpověď"_s), qPrintable(said));
            continue;
        }
        ++between;
        const qsizetype place = said.indexOf(u"(sem patří odpověď)"_s);
        QVERIFY2(place >= 0, qPrintable(u"stage %1: \"%2\""_s.arg(k + 1).arg(said)));
        for (const QString &text : left)
            QVERIFY2(said.indexOf(text) >= 0 && said.indexOf(text) < place, qPrintable(said));
        for (const QString &text : right)
            QVERIFY2(said.indexOf(text) > place, qPrintable(said));
    }
    if (between == 0)
        QSKIP("no stage's answer box stands between texts");
}

void tst_ScreenReader::closingMessageIsHeardAgainByTab()
{
    Game game;
    QVERIFY(game.reach(flow::stageCount));
    Form1 &w = game.w();
    QWidget *message = QApplication::focusWidget();
    QVERIFY(message && message->parentWidget() == w.fraZaver);
    // Each text and the button once round, whichever way; then the message again.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QSet<QWidget *> visited;
        QStringList said;
        for (qint16 step = 0; step <= w.lblZaver.indexes().size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited.insert(QApplication::focusWidget());
            said.append(spoken(QApplication::focusWidget()));
        }
        QCOMPARE(QApplication::focusWidget(), message);
        QCOMPARE(visited.size(), w.lblZaver.indexes().size() + 1);
        QVERIFY(visited.contains(w.cmdKonec));
        for (qint16 k : w.lblZaver.indexes()) {
            const QString text = spokenClosingText(w.lblZaver(k)->text()).simplified();
            QVERIFY2(std::count_if(said.begin(), said.end(), [&](const QString &s) { return s.simplified().contains(text); }) >= 1,
                     qPrintable(u"%1 is not heard again: %2"_s.arg(w.lblZaver(k)->objectName(), said.join(u" | "))));
        }
    }
}

void tst_ScreenReader::lentAndClosingFocusIsSeen()
{
    const qint16 k = stageWithALabelHint();
    if (k < 0)
        QSKIP("no stage has a hint label behind a shown hint button");
    // The same bar at the same count, with the lent focus and without.
    QImage lent, notLent;
    for (bool lend : {true, false}) {
        Game game;
        QVERIFY(game.reach(k));
        Form1 &w = game.w();
        if (!lend)
            w.cmdOK(k)->setFocus(Qt::TabFocusReason);
        QVERIFY(game.press(w.cmdHelp(k)));
        if (!lend)
            w.cmdHelp(k)->setFocus(Qt::TabFocusReason);
        game.tick();
        QCOMPARE(w.prg1->hasFocus(), lend);
        (lend ? lent : notLent) = w.prg1->grab().toImage();
    }
    QVERIFY2(lent != notLent, "the bar holding the lent focus shows no focus frame");

    Game game;
    QVERIFY(game.reach(flow::stageCount));
    QWidget *message = QApplication::focusWidget();
    const QImage focused = message->grab().toImage();
    QTest::keyClick(message, Qt::Key_Tab);
    QVERIFY(!message->hasFocus());
    QVERIFY2(message->grab().toImage() != focused, "the focused closing message shows no focus frame");
}

QTEST_MAIN(tst_ScreenReader)
#include "tst_screenreader.moc"
