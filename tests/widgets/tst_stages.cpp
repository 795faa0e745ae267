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
    const QString answer = u"Sněžka"_s;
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

void tst_Stages::answersOnTheirStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0 all capitals") << 0 << u"SNĚŽKA"_s << true;
    QTest::newRow("0 without diacritics") << 0 << u"snezka"_s << false;
    QTest::newRow("2 exact") << 2 << u"29"_s << true;
    QTest::newRow("2 leading zero") << 2 << u"029"_s << false;
    QTest::newRow("3 capital Č") << 3 << u"DvoraČky"_s << true;
    QTest::newRow("5 exact") << 5 << u"34512"_s << true;
    QTest::newRow("5 blanks") << 5 << u"345 12"_s << false;
    QTest::newRow("6 capitals") << 6 << u"MRPSJ"_s << true;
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
    QCOMPARE(w.intStage, qint16(stage));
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
        QCOMPARE(w.intStage, k);
        QCOMPARE(w.txtText(k)->text(), QString());
        QVERIFY(w.cmdOK(k)->isVisible() && !w.cmdOK(k)->isEnabled());
        // "Spustit test" moves the focus nowhere; every Next moves it into the next box.
        if (k == 0)
            QTest::mouseClick(w.txtText(k), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w.txtText(k));
        Game::typeIntoFocus(stage.answer.toString());
        QVERIFY(w.cmdOK(k)->isEnabled());
        QTest::mouseClick(w.cmdOK(k), Qt::LeftButton);
    }
    QCOMPARE(game.visiblePanels(), QList<QWidget *>{w.fraZaver});
    QCOMPARE(w.intStage, qint16(6));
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
    for (qint16 k = 0; k < 4; ++k)
        game.solve(k, flow::stageAt(k).answer.toString());
    Game::type(w.txtText(4), u"fernetka"_s);
    QTest::mouseClick(w.cmdHelp(4), Qt::LeftButton);
    game.tick(3);
    QTest::mouseClick(w.cmdOK(4), Qt::LeftButton); // answered before the box was locked
    game.solve(5, u"34512"_s);
    game.solve(6, u"mrpsj"_s);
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
    const QString pasted = u"sněžka"_s + QString(app::textBoxCapacity, u'x');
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
    box->setSelection(6, app::textBoxCapacity - 6);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), u"sněžka"_s);
    QVERIFY(w.cmdOK(0)->isEnabled());
}

QTEST_MAIN(tst_Stages)
#include "tst_stages.moc"
