// SPDX-License-Identifier: MIT
// Start-up and the team's sign-in on the real widgets: what the players meet
// first, the greeting for a number strictly between 0 and 5 (fractions too),
// the message box for anything else, and "Spustit test".
#include "support/gamefixture.h"

#include "app/controlbuilder.h"

using namespace Qt::StringLiterals;

class tst_SignIn : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void initTestCase();
    void firstShow();
    void signIn_data();
    void signIn();
    void everyKeystrokeMovesTheFocusToOk();
    void correctingAfterTheMessage();
    void startTest();
    void anIntroLabelAddedByAHost();
};

void tst_SignIn::initTestCase()
{
    // Czech regional settings: the greeting writes a fraction with a comma.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

static QStringList visibleControls(Form1 &w)
{
    QStringList names;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        if (widget->isVisible() && !widget->objectName().isEmpty())
            names.append(widget->objectName());
    }
    names.sort();
    return names;
}

void tst_SignIn::firstShow()
{
    Game game;
    Form1 &w = game.w();
    QCOMPARE(visibleControls(w),
             (QStringList{u"cmdUvod"_s, u"fraUvod"_s, u"lblUvod(0)"_s, u"lblUvod(3)"_s, u"prg1"_s, u"txtUvod"_s}));
    QCOMPARE(w.lblUvod(0)->text(), QString());
    QCOMPARE(w.txtUvod->text(), QString());
    QCOMPARE(QApplication::focusWidget(), w.txtUvod);
    // "Spustit test" is still hidden, so Tab goes to "OK" and back.
    QTest::keyClick(w.txtUvod, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdUvod);
    QTest::keyClick(w.cmdUvod, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.txtUvod);
    // Every panel stands at Left 100, Top 10.
    for (QGroupBox *panel : w.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(panel->pos(), twipsPoint(100, 10));
    QVERIFY(!w.Image(3)->isVisibleTo(w.fraTest(3)));
    QCOMPARE(w.game.state().intTick, 0);
    QCOMPARE(w.game.state().intStage, 0);
    QVERIFY(!w.Timer1->isActive());
}

// Which texts greet and which bring up the message is the rules' (tst_game);
// here the window shows each outcome, and the box keeps the start of a paste
// longer than it holds.
void tst_SignIn::signIn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("greeting"); // empty: the message box instead
    QTest::newRow("3") << u"3"_s << u"Ahoj týme číslo 3!"_s;
    QTest::newRow("2.5, written with the Czech comma") << u"2.5"_s << u"Ahoj týme číslo 2,5!"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a megabyte of digits, cut to the box's capacity") << QString(1 << 20, u'9') << QString();
}

void tst_SignIn::signIn()
{
    QFETCH(QString, typed);
    QFETCH(QString, greeting);
    Game game;
    Form1 &w = game.w();
    // The text arrives as one paste; typing it would move the focus away.
    w.txtUvod->insert(typed);
    QVERIFY(game.press(w.cmdUvod));

    if (!greeting.isEmpty()) {
        QCOMPARE(w.lblUvod(0)->text(), greeting);
        QVERIFY(game.messages.shown.isEmpty());
        for (QWidget *shown : {(QWidget *)w.lblUvod(0), (QWidget *)w.lblUvod(1), (QWidget *)w.lblUvod(2),
                               (QWidget *)w.cmdVstup})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        for (QWidget *hidden : {(QWidget *)w.lblUvod(3), (QWidget *)w.cmdUvod, (QWidget *)w.txtUvod})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    } else {
        QCOMPARE(game.messages.shown, QStringList{u"Zadejte číslo mezi 1, 2, 3 nebo 4!"_s});
        QCOMPARE(w.txtUvod->text(), typed.left(app::textBoxCapacity)); // the box keeps the start of a paste
        QVERIFY(w.txtUvod->isVisible() && w.cmdUvod->isVisible() && w.lblUvod(3)->isVisible());
        QVERIFY(!w.cmdVstup->isVisible() && !w.lblUvod(1)->isVisible() && !w.lblUvod(2)->isVisible());
        QCOMPARE(w.lblUvod(0)->text(), QString());
    }
}

void tst_SignIn::everyKeystrokeMovesTheFocusToOk()
{
    Game game;
    Form1 &w = game.w();
    Game::typeIntoFocus(u"12"_s);
    QCOMPARE(w.txtUvod->text(), u"1"_s);
    QCOMPARE(QApplication::focusWidget(), w.cmdUvod);
    // Enter presses the focused "OK".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.lblUvod(0)->text(), u"Ahoj týme číslo 1!"_s);
}

void tst_SignIn::correctingAfterTheMessage()
{
    Game game;
    Form1 &w = game.w();
    Game::typeIntoFocus(u"7"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(w.txtUvod->text(), u"7"_s);
    // A click into the box, select all, and the new digit replaces the old in one change.
    QTest::mouseClick(w.txtUvod, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.txtUvod);
    QTest::keyClick(w.txtUvod, Qt::Key_A, Qt::ControlModifier);
    Game::typeIntoFocus(u"2"_s);
    QCOMPARE(w.txtUvod->text(), u"2"_s);
    QCOMPARE(QApplication::focusWidget(), w.cmdUvod);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(game.messages.shown.size(), 1);
    QCOMPARE(w.lblUvod(0)->text(), u"Ahoj týme číslo 2!"_s);
    // "Spustit test" is now the only button on the intro panel.
    QStringList buttons;
    for (QPushButton *button : w.fraUvod->findChildren<QPushButton *>()) {
        if (button->isVisible())
            buttons.append(button->text());
    }
    QCOMPARE(buttons, QStringList{u"Spustit test"_s});
}

void tst_SignIn::startTest()
{
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.signIn());
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraTest(0)});
    QCOMPARE(w.fraTest(0)->pos(), twipsPoint(100, 10));
    QCOMPARE(w.game.state().intStage, 0);
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.txtText(0)->text(), QString());
    QVERIFY(w.cmdOK(0)->isVisible() && !w.cmdOK(0)->isEnabled());
    // The first stage opens with the focus in its box: the team types at once.
    QCOMPARE(QApplication::focusWidget(), w.txtText(0));
    Game::typeIntoFocus(u"sn"_s);
    QCOMPARE(w.txtText(0)->text(), u"sn"_s);
}


// A host's further intro label, hidden at start like the rules: the window
// draws it from the game's one fact "greeted", however many labels there are.
void tst_SignIn::anIntroLabelAddedByAHost()
{
    Game game;
    Form1 &w = game.w();
    qint16 added = 0;
    for (qint16 k : w.lblUvod.indexes())
        added = std::max<qint16>(added, k + 1);
    auto *label = new QLabel(u"Hodně zdaru!"_s, w.fraUvod);
    label->hide();
    w.lblUvod.insert(added, label);
    QVERIFY(!label->isVisible());
    Game::type(w.txtUvod, u"3"_s);
    QVERIFY(game.press(w.cmdUvod));
    QVERIFY2(label->isVisible(), "the added label shows with the greeting and the rules");
    QVERIFY(w.lblUvod(1)->isVisible() && !w.txtUvod->isVisible());
}

QTEST_MAIN(tst_SignIn)
#include "tst_signin.moc"
