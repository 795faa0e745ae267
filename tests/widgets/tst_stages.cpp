// SPDX-License-Identifier: MIT
// The seven stages on the real widgets: Next is enabled exactly while the box
// holds its stage's answer, Next moves on with the focus in the next box and
// intStage one higher, and the last Next opens the closing panel.
#include "support/gamefixture.h"

#include "app/controlbuilder.h"
#include "flow/stagetable.h"

#include <QClipboard>
#include <QMessageBox>

using namespace Qt::StringLiterals;

class tst_Stages : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void nextFollowsEveryChange();
    void answersOnTheirStage_data();
    void answersOnTheirStage();
    void playThrough();
    void burningTheMessageEndsTheGame();
    void longPasteKeepsItsStart();
};

void tst_Stages::nextFollowsEveryChange()
{
    Game game;
    Form1 &w = game.w();
    game.signIn();
    QLineEdit *box = w.txtText(0);
    box->setFocus();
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
}

// One wiring check per stage, from its row of the stage table: the box of
// that stage, checked against that stage's row, drives that stage's Next.
void tst_Stages::answersOnTheirStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        const flow::Stage &row = flow::stageAt(k);
        const QString answer = row.answer.toString();
        QTest::addRow("%d: the answer", k) << int(k) << answer << true;
        QTest::addRow("%d: the answer and a blank", k) << int(k) << answer + u' ' << false;
        if (answer.toUpper() != answer)
            QTest::addRow("%d: in capitals", k) << int(k) << answer.toUpper()
                                                << (row.comparison == flow::Comparison::LowerCased);
    }
}

void tst_Stages::answersOnTheirStage()
{
    QFETCH(int, stage);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    Game game;
    Form1 &w = game.w();
    game.signIn();
    for (int k = 0; k < stage; ++k)
        game.solve(qint16(k), flow::stageAt(qint16(k)).answer.toString());
    QCOMPARE(w.game.state().intStage, qint16(stage));
    Game::type(w.txtText(qint16(stage)), text);
    QCOMPARE(w.cmdOK(qint16(stage))->isEnabled(), enabled);
}

void tst_Stages::playThrough()
{
    Game game;
    Form1 &w = game.w();
    game.signIn();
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
        QTest::mouseClick(w.cmdOK(k), Qt::LeftButton);
    }
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});
    QCOMPARE(w.game.state().intStage, flow::lastStage);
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
    game.signIn();
    // A countdown started on the last stage with a hint button, the answer
    // typed before its box was locked.
    qint16 counted = 0;
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        if (w.cmdHelp.contains(k) && w.cmdHelp(k)->isVisibleTo(&w))
            counted = k;
    }
    for (qint16 k = 0; k < counted; ++k)
        game.solve(k, flow::stageAt(k).answer.toString());
    Game::type(w.txtText(counted), flow::stageAt(counted).answer.toString());
    QTest::mouseClick(w.cmdHelp(counted), Qt::LeftButton);
    game.tick(3);
    QTest::mouseClick(w.cmdOK(counted), Qt::LeftButton);
    for (qint16 k = counted + 1; k <= flow::lastStage; ++k)
        game.solve(k, flow::stageAt(k).answer.toString());
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});

    int boxes = 0;
    bool windowShownMeanwhile = false;
    QString text;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++boxes;
        text = box->text();
        windowShownMeanwhile = w.isVisible() && w.fraZaver->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(w.cmdKonec, Qt::LeftButton);
    QCOMPARE(boxes, 1);
    QCOMPARE(text, u"Už hořím..."_s);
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
    const QString pasted = answer + QString(app::textBoxCapacity, u'x');
    QGuiApplication::clipboard()->setText(pasted);
    w.txtUvod->setFocus();
    w.txtUvod->paste();
    QCOMPARE(w.txtUvod->text(), pasted.left(app::textBoxCapacity));
    game.signIn();
    QLineEdit *box = w.txtText(0);
    box->setFocus();
    box->paste();
    QCOMPARE(box->text(), pasted.left(app::textBoxCapacity));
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
