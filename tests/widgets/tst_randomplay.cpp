// SPDX-License-Identifier: MIT
// Random play: thousands of seeded, reproducible player actions on the real
// widgets (typing Czech letters and capitals, deleting, long pastes, clicks on
// whatever button is there, Tab, Enter, timer ticks, and right answers mixed
// in). After every action: exactly one panel shows, intStage is the shown
// stage, every shown Next is enabled exactly when its box matches, and no
// operation failed. Each run then finishes the game from wherever it stands.
//
// A long run: RANDOM_PLAY_SEEDS=first:count replaces the seeds below, and
// RANDOM_PLAY_ACTIONS=N sets the actions of every seed; such a run prints a
// line per seed and its totals (see the README).
#include "support/gamefixture.h"

#include "flow/game.h"
#include "flow/stagetable.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString typedCharacters = u"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"
                                u"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ0123456789 .,-&"_s;

constexpr int defaultActions = 3000;

// RANDOM_PLAY_ACTIONS, or `fallback` when it is not set.
int actionsPerSeed(int fallback)
{
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("RANDOM_PLAY_ACTIONS", &ok);
    return ok && fromEnvironment >= 0 ? fromEnvironment : fallback;
}

// RANDOM_PLAY_SEEDS as "first:count"; nothing when it is not set.
QList<quint32> seedsFromEnvironment()
{
    const QString range = qEnvironmentVariable("RANDOM_PLAY_SEEDS");
    if (range.isEmpty())
        return {};
    const QStringList parts = range.split(u':');
    bool firstOk = false;
    bool countOk = false;
    const quint32 first = parts.value(0).toUInt(&firstOk);
    const quint32 count = parts.size() == 2 ? parts[1].toUInt(&countOk) : 0;
    if (!firstOk || !countOk || count == 0)
        qFatal("RANDOM_PLAY_SEEDS must be first:count, as in 1:500, not \"%s\"", qPrintable(range));
    QList<quint32> seeds;
    for (quint32 i = 0; i < count; ++i)
        seeds.append(first + i);
    return seeds;
}

} // namespace

class tst_RandomPlay : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void play_data();
    void play();
    void cleanupTestCase();

private:
    void act(Game &game, QRandomGenerator &random);
    static QString checkInvariants(Game &game);
    static void finishGame(Game &game);
    static QList<QPushButton *> pressableButtons(Form1 &w);
    static QList<QLineEdit *> editableBoxes(Form1 &w);

    bool m_longRun = false;
    qint64 m_actionsPlayed = 0;
    int m_seedsPlayed = 0;
    QElapsedTimer m_clock;
};

void tst_RandomPlay::play_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("actions");
    const QList<quint32> seeds = seedsFromEnvironment();
    m_longRun = !seeds.isEmpty();
    for (quint32 seed : seeds)
        QTest::addRow("seed %u", seed) << seed << actionsPerSeed(defaultActions);
    if (m_longRun)
        return;
    for (quint32 seed : {1u, 2u, 3u, 20261231u})
        QTest::addRow("seed %u", seed) << seed << actionsPerSeed(defaultActions);
    // Its 2000 actions end on stage 6 with the focus on an enabled Next: the
    // finish must type where the focus is, not into a box without it.
    QTest::newRow("seed 11271 ends with the focus on Next") << 11271u << actionsPerSeed(2000);
}

void tst_RandomPlay::play()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    if (!m_clock.isValid())
        m_clock.start();
    QElapsedTimer seedClock;
    seedClock.start();
    Game game;
    QRandomGenerator random(seed);
    for (int action = 0; action < actions; ++action) {
        act(game, random);
        const QString broken = checkInvariants(game);
        QVERIFY2(broken.isEmpty(), qPrintable(u"seed %1, action %2: %3"_s.arg(seed).arg(action).arg(broken)));
    }
    finishGame(game);
    QVERIFY2(!game.w().isVisible(), qPrintable(u"seed %1: the game did not end"_s.arg(seed)));
    QCOMPARE(game.messages.shown.last(), u"Už hořím..."_s);
    m_actionsPlayed += actions;
    ++m_seedsPlayed;
    if (m_longRun)
        qInfo("seed %u: %d actions in %lld ms", seed, actions, seedClock.elapsed());
}

void tst_RandomPlay::cleanupTestCase()
{
    const double seconds = std::max<qint64>(m_clock.elapsed(), 1) / 1000.0;
    qInfo("random play: %lld actions over %d seeds in %.1f s, %.0f actions/s", m_actionsPlayed, m_seedsPlayed,
          seconds, m_actionsPlayed / seconds);
}

QList<QPushButton *> tst_RandomPlay::pressableButtons(Form1 &w)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : w.findChildren<QPushButton *>()) {
        // "Spálit zprávu" ends the game; the run's end presses it.
        if (button->isVisible() && button->isEnabled() && button != w.cmdKonec)
            buttons.append(button);
    }
    return buttons;
}

QList<QLineEdit *> tst_RandomPlay::editableBoxes(Form1 &w)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled())
            boxes.append(box);
    }
    return boxes;
}

void tst_RandomPlay::act(Game &game, QRandomGenerator &random)
{
    Form1 &w = game.w();
    QWidget *focus = QApplication::focusWidget();
    const int choice = random.bounded(100);
    if (choice < 35) { // a character into the focused box
        if (qobject_cast<QLineEdit *>(focus))
            Game::type(focus, typedCharacters.mid(random.bounded(int(typedCharacters.size())), 1));
    } else if (choice < 42) { // Backspace
        if (focus)
            QTest::keyClick(focus, Qt::Key_Backspace);
    } else if (choice < 52) { // a click into a box
        const QList<QLineEdit *> boxes = editableBoxes(w);
        if (!boxes.isEmpty())
            QTest::mouseClick(boxes[random.bounded(int(boxes.size()))], Qt::LeftButton);
    } else if (choice < 54) { // a long paste
        const QList<QLineEdit *> boxes = editableBoxes(w);
        if (!boxes.isEmpty())
            boxes[random.bounded(int(boxes.size()))]->insert(QString(random.bounded(200, 5000), u'9'));
    } else if (choice < 70) { // a click on a button
        const QList<QPushButton *> buttons = pressableButtons(w);
        if (!buttons.isEmpty())
            QTest::mouseClick(buttons[random.bounded(int(buttons.size()))], Qt::LeftButton);
    } else if (choice < 76) { // Tab, Shift+Tab, Enter or Space on the focus
        if (focus && focus != w.cmdKonec) {
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Space};
            QTest::keyClick(focus, keys[random.bounded(4)]);
        }
    } else if (choice < 90) { // timer ticks
        game.tick(random.bounded(1, 12));
    } else { // the right answer, into a box of the shown panel
        if (w.txtUvod->isVisible()) {
            w.txtUvod->clear();
            Game::type(w.txtUvod, QString::number(random.bounded(0, 6)));
        } else if (w.fraTest(w.game.state().intStage)->isVisible() && w.txtText(w.game.state().intStage)->isEnabled()) {
            QLineEdit *box = w.txtText(w.game.state().intStage);
            box->selectAll();
            Game::type(box, flow::stageAt(w.game.state().intStage).answer.toString());
        }
    }
}

QString tst_RandomPlay::checkInvariants(Game &game)
{
    Form1 &w = game.w();
    const QList<QWidget *> panels = game.visiblePanels();
    if (panels.size() != 1)
        return u"%1 panels show"_s.arg(panels.size());
    QWidget *shown = panels.first();
    if (shown == w.fraUvod) {
        if (w.game.state().intStage != 0)
            return u"intStage %1 on the intro"_s.arg(w.game.state().intStage);
    } else if (shown == w.fraZaver) {
        if (w.game.state().intStage != flow::lastStage)
            return u"intStage %1 on the closing panel"_s.arg(w.game.state().intStage);
    } else if (shown != w.fraTest(w.game.state().intStage)) {
        return u"%1 shows with intStage %2"_s.arg(shown->objectName()).arg(w.game.state().intStage);
    }
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        QPushButton *next = w.cmdOK(k);
        if (next->isVisible() && next->isEnabled() != flow::answerMatches(flow::stageAt(k), w.txtText(k)->text()))
            return u"%1 enabled %2 with %3"_s.arg(next->objectName()).arg(next->isEnabled())
                .arg(w.txtText(k)->text().left(40));
    }
    if (w.game.state().intTick < 0 || w.game.state().intTick > flow::hintTicks)
        return u"intTick %1"_s.arg(w.game.state().intTick);
    return {};
}

void tst_RandomPlay::finishGame(Game &game)
{
    Form1 &w = game.w();
    if (w.fraUvod->isVisible()) {
        if (w.txtUvod->isVisible()) {
            w.txtUvod->clear();
            Game::type(w.txtUvod, u"3"_s);
            QTest::mouseClick(w.cmdUvod, Qt::LeftButton);
        }
        QTest::mouseClick(w.cmdVstup, Qt::LeftButton);
    }
    while (!w.fraZaver->isVisible()) {
        const qint16 k = w.game.state().intStage;
        QVERIFY2(w.fraTest(k)->isVisible(), "no stage shows");
        // A running countdown locks the box until its thirtieth tick.
        game.tick(flow::hintTicks);
        QVERIFY2(w.txtText(k)->isEnabled(), qPrintable(u"the box of stage %1 stays locked"_s.arg(k)));
        // A click into the box first, as a player would: keys sent to a box
        // that lacks the focus would move the focus into it mid-answer.
        QTest::mouseClick(w.txtText(k), Qt::LeftButton);
        w.txtText(k)->selectAll();
        Game::typeIntoFocus(flow::stageAt(k).answer.toString());
        QVERIFY(w.cmdOK(k)->isEnabled());
        QTest::mouseClick(w.cmdOK(k), Qt::LeftButton);
    }
    QTest::mouseClick(w.cmdKonec, Qt::LeftButton);
}

QTEST_MAIN(tst_RandomPlay)
#include "tst_randomplay.moc"
