// SPDX-License-Identifier: MIT
// The stages on the real widgets: the window shows what the rules decide
// (Next enabled exactly while the box holds its answer, one panel at a time,
// the focus in each new stage's box), Enter in a box goes on, the closing
// panel leaves no control focused, and burning the message ends the game.
#include "support/gamefixture.h"

#include "app/controlbuilder.h"
#include "flow/stagetable.h"

#include <QClipboard>
#include <QMessageBox>

#include <ranges>

using namespace Qt::StringLiterals;

class tst_Stages : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void nextFollowsEveryChange();
    void playThrough_data();
    void playThrough();
    void burningTheMessageEndsTheGame();
    void longPasteKeepsItsStart();
};

void tst_Stages::nextFollowsEveryChange()
{
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.signIn());
    QLineEdit *box = w.txtText(0);
    // Letter by letter, Next comes on at the last letter only.
    const QString answer = flow::stageAt(0).answer.toString();
    for (qsizetype i = 0; i < answer.size(); ++i) {
        Game::type(box, answer.mid(i, 1));
        QCOMPARE(w.cmdOK(0)->isEnabled(), i == answer.size() - 1);
    }
    Game::type(box, u"x"_s);
    QVERIFY(!w.cmdOK(0)->isEnabled());
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(w.cmdOK(0)->isEnabled());
    box->clear();
    QVERIFY(!w.cmdOK(0)->isEnabled());
    // Enter in the box presses nothing while Next is off.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraTest(0)});
}

// The whole game, every stage left by `how`: Next with the mouse, or Enter
// or the keypad's Enter in the answer box.
void tst_Stages::playThrough_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Next clicked") << u"click"_s;
    QTest::newRow("Enter in the box") << u"enter"_s;
    QTest::newRow("keypad Enter in the box") << u"keypad"_s;
}

void tst_Stages::playThrough()
{
    QFETCH(QString, how);
    Game game;
    Form1 &w = game.w();
    QVERIFY(game.signIn());
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        const flow::Stage &stage = flow::stageAt(k);
        QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraTest(k)});
        QCOMPARE(w.game.state().intStage, k);
        QCOMPARE(w.txtText(k)->text(), QString());
        QVERIFY(w.cmdOK(k)->isVisible() && !w.cmdOK(k)->isEnabled());
        // "Spustit test" and every Next put the focus into the stage's box.
        QCOMPARE(QApplication::focusWidget(), w.txtText(k));
        Game::typeIntoFocus(stage.answer.toString());
        QVERIFY(w.cmdOK(k)->isEnabled());
        if (how == u"click"_s)
            QVERIFY(game.press(w.cmdOK(k)));
        else
            QTest::keyClick(w.txtText(k), how == u"enter"_s ? Qt::Key_Return : Qt::Key_Enter,
                            how == u"enter"_s ? Qt::NoModifier : Qt::KeypadModifier);
    }
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});
    QCOMPARE(w.game.state().intStage, flow::lastStage);
    // The closing panel's message has the focus, no button: an Enter meant
    // for the last stage burns nothing, and a screen reader reads the message.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->isVisible() && focus->parentWidget() == w.fraZaver);
    QVERIFY(!qobject_cast<QAbstractButton *>(focus));
    for (const QLabel *label : w.lblZaver.indexes() | std::views::transform([&](qint16 k) { return w.lblZaver(k); }))
        QVERIFY2(focus->accessibleName().contains(spokenClosingText(label->text())), qPrintable(label->objectName()));
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(w.isVisible());
    // The boxes of passed stages keep their answers.
    for (qint16 k = 0; k <= flow::lastStage; ++k)
        QCOMPARE(w.txtText(k)->text(), flow::stageAt(k).answer.toString());
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(game.messages.shown, QStringList());
}

void tst_Stages::burningTheMessageEndsTheGame()
{
    // The real message box; a countdown still runs when the players burn the message.
    platform::ModalMessageDialog realBox;
    Game game(&realBox);
    Form1 &w = game.w();
    QVERIFY(game.signIn());
    // A countdown started on the last stage with a hint button, the answer
    // typed before its box was locked.
    qint16 counted = -1;
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        if (flow::stageAt(k).hintButton == flow::HintButton::Shown)
            counted = k;
    }
    if (counted < 0)
        QSKIP("no stage has a hint button");
    for (qint16 k = 0; k < counted; ++k)
        QVERIFY(game.solve(k));
    Game::type(w.txtText(counted), flow::stageAt(counted).answer.toString());
    QVERIFY(game.press(w.cmdHelp(counted)));
    game.tick(3);
    QVERIFY(game.press(w.cmdOK(counted)));
    for (qint16 k = counted + 1; k <= flow::lastStage; ++k)
        QVERIFY(game.solve(k));
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});

    bool windowShownMeanwhile = false;
    MessageBoxAnswerer answerer([&](QMessageBox *box) {
        windowShownMeanwhile = w.isVisible() && w.fraZaver->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QVERIFY(game.press(w.cmdKonec));
    QCOMPARE(answerer.texts, QStringList{u"Už hořím..."_s});
    QVERIFY(windowShownMeanwhile);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Timer1->isActive()); // no tick follows the end
}

// A paste longer than a box holds keeps its first characters: the box fills
// up and the rest is dropped, in the answer boxes and the team box alike.
void tst_Stages::longPasteKeepsItsStart()
{
    Game game;
    Form1 &w = game.w();
    const QString answer = flow::stageAt(0).answer.toString();
    const QString pasted = u"3"_s + answer + QString(app::textBoxCapacity, u'x');
    QGuiApplication::clipboard()->setText(pasted);
    w.txtUvod->setFocus();
    w.txtUvod->paste();
    QCOMPARE(w.txtUvod->text(), pasted.left(app::textBoxCapacity));
    // The pasted text still signs team 3 in: its number leads it.
    QVERIFY(game.press(w.cmdUvod));
    QCOMPARE(w.lblUvod(0)->text(), u"Ahoj týme číslo 3!"_s);
    QVERIFY(game.press(w.cmdVstup));

    QGuiApplication::clipboard()->setText(pasted.mid(1));
    QLineEdit *box = w.txtText(0);
    box->paste();
    QCOMPARE(box->text(), pasted.mid(1).left(app::textBoxCapacity));
    // Typing into a full box changes nothing; making room lets it in.
    Game::typeIntoFocus(u"y"_s);
    QCOMPARE(box->text().size(), app::textBoxCapacity);
    box->setSelection(int(answer.size()), app::textBoxCapacity - int(answer.size()));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), answer);
    QVERIFY(w.cmdOK(0)->isEnabled());
}

QTEST_MAIN(tst_Stages)
#include "tst_stages.moc"
