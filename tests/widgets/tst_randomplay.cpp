// SPDX-License-Identifier: MIT
// Random play against the rules: thousands of seeded, reproducible player
// actions on the real window, each compared with a reference of the game's
// rules (support/gamerules.h) that shares no rule code with the program.
// The actions go where a player's go: keys through the window to the focused
// control (letters, Czech ones and the answer's more often, Tab, Shift+Tab,
// Enter, keypad Enter, Space, Escape, Delete, Backspace, Ctrl+A, Ctrl+Z),
// clicks on the controls that show and are enabled, pastes through the
// clipboard (astral characters and texts longer than a box holds), timer
// ticks, a message box during which ticks arrive, the window's close box and
// "Spálit zprávu". After every key, click and tick the window must show what
// the reference says: the panel, intTick and intStage, every box's lock and
// text, every Next's and hint button's state, the hints, the bar, the timer,
// the greeting, the messages and the focus. A game that ends starts again;
// the last one is finished and burnt.
//
// A long run: RANDOM_PLAY_SEEDS=first:count replaces the seeds below, and
// RANDOM_PLAY_ACTIONS=N sets the actions of every seed; such a run prints a
// line per seed and its totals (see the README).
#include "support/gamefixture.h"
#include "support/gamerules.h"

#include <QClipboard>
#include <QHash>
#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <functional>

using namespace Qt::StringLiterals;
using rules::ControlId;

namespace {

// What a team may type; no "&", which starts a number in another base.
const QString typedCharacters = u"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"
                                u"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ0123456789 .,-"_s;

// Team numbers worth a paste: the edge cases of reading a number.
const QStringList teamTexts = {u"3"_s, u" 3"_s, u"3abc"_s, u"1"_s, u"4"_s, u"2.5"_s, u"4.9"_s, u"2,5"_s,
                               u""_s, u"abc"_s, u"-1"_s, u"0"_s, u"5"_s, u"0.5"_s, u"1e0"_s, u"4.99999999999999999"_s,
                               u"1 2"_s, u"- 3"_s, u".5"_s, u"3e-1"_s, u"ž"_s};

// Characters outside the Basic Multilingual Plane, a capital one among them.
const QStringList astral = {u"😀"_s, u"𝄞"_s, u"𐐀"_s, u"a😀b"_s};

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

// A message box that, as a real modal loop would, lets timer ticks and other
// events through while it is open.
class TickingMessages final : public platform::MessageDialog {
public:
    QStringList shown;
    std::function<void()> whileOpen;
    void showCritical(QWidget *, const QString &text) override
    {
        shown.append(text);
        if (whileOpen)
            whileOpen();
    }
};

// The window's properties by name, in a fixed order, as text.
using Properties = QList<std::pair<QString, QString>>;

QString yesNo(bool value) { return value ? u"yes"_s : u"no"_s; }

QString shortened(const QString &value)
{
    return value.size() <= 60 ? u"\"%1\""_s.arg(value) : u"\"%1...\" (%2 characters)"_s.arg(value.left(40)).arg(value.size());
}

} // namespace

// One seed's play: the window, the reference, and the actions on both.
class RandomPlayer {
public:
    explicit RandomPlayer(quint32 seed) : m_seed(seed), m_random(seed)
    {
        m_messages.whileOpen = [this] { ticksWhileMessageOpen(); };
    }

    int games = 0;
    QString failure;

    void play(int actions)
    {
        startGame();
        for (m_action = 0; m_action < actions && failure.isEmpty(); ++m_action) {
            act();
            if (failure.isEmpty() && m_rules->ended)
                startGame();
        }
        if (failure.isEmpty())
            finishGame();
    }

private:
    Form1 &w() { return m_game->w(); }

    // --- The window's controls by their names

    QWidget *widgetOf(const ControlId &id)
    {
        // The description's control ids by the names the rules use, made once.
        static const QHash<QString, flow::ControlId> described = [] {
            QHash<QString, flow::ControlId> ids;
            for (const app::ControlDescription &row : app::controlDescriptions())
                ids.insert(app::controlName(row.control), row.control);
            return ids;
        }();
        const auto found = described.constFind(id.text());
        if (found == described.constEnd())
            qFatal("the random play knows no control %s", qPrintable(id.text()));
        return qobject_cast<QWidget *>(w().control(*found));
    }

    // The controls compared after every action: the panels, the boxes and
    // buttons, the intro's labels and the stages' hints.
    QList<ControlId> comparedControls() const
    {
        QList<ControlId> ids;
        for (const app::ControlDescription &row : app::controlDescriptions()) {
            const bool intro = row.control.name == flow::ControlName::lblUvod;
            if (row.kind() == app::ControlKind::Panel || row.kind() == app::ControlKind::TextBox
                || row.kind() == app::ControlKind::Button || intro)
                ids.append({flow::nameOf(row.control.name).toString(), row.control.index});
        }
        for (int k = 0; k < m_rules->stageCount; ++k) {
            if (const std::optional<ControlId> hint = m_rules->hintOf(k))
                ids.append(*hint);
        }
        return ids;
    }

    // --- What the window shows, and what the rules say it must

    QString focusShown()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return u"no control"_s;
        if (focus == &w())
            return u"the window"_s;
        for (const app::ControlDescription &row : app::controlDescriptions()) {
            if (w().control(row.control) == focus)
                return app::controlName(row.control);
        }
        return u"%1 \"%2\" outside the game's controls"_s.arg(QString::fromLatin1(focus->metaObject()->className()), focus->objectName());
    }

    Properties shownByWindow()
    {
        Properties p;
        p.append({u"window shows"_s, yesNo(w().isVisible())});
        p.append({u"Timer1 runs"_s, yesNo(w().Timer1->isActive())});
        p.append({u"intTick"_s, QString::number(w().game.state().intTick)});
        p.append({u"intStage"_s, QString::number(w().game.state().intStage)});
        p.append({u"prg1 value"_s, QString::number(w().prg1->value())});
        for (const ControlId &id : comparedControls()) {
            QWidget *widget = widgetOf(id);
            const app::ControlDescription &row = m_rules->row(id);
            if (row.kind() == app::ControlKind::Panel) {
                p.append({id.text() + u" visible"_s, yesNo(widget->isVisible())});
                continue;
            }
            p.append({id.text() + u" shown"_s, yesNo(!widget->isHidden())});
            if (row.kind() == app::ControlKind::TextBox || row.kind() == app::ControlKind::Button)
                p.append({id.text() + u" enabled"_s, yesNo(widget->isEnabled())});
            if (row.kind() == app::ControlKind::TextBox)
                p.append({id.text() + u" text"_s, static_cast<QLineEdit *>(widget)->text()});
        }
        const QString greeting = w().lblUvod(0)->text();
        p.append({u"greeting"_s, m_rules->greetingExact || !greeting.startsWith(u"Ahoj týme číslo ") || !greeting.endsWith(u'!')
                                     ? greeting
                                     : u"Ahoj týme číslo !"_s});
        p.append({u"messages"_s, m_messages.shown.join(u" | ")});
        p.append({u"focus"_s, w().isVisible() ? focusShown() : u"-"_s});
        if (m_rules->restoredCaret)
            p.append({u"caret given back"_s, caretNow().text()});
        return p;
    }

    Properties shownByRules()
    {
        const rules::Game &r = *m_rules;
        Properties p;
        p.append({u"window shows"_s, yesNo(!r.ended)});
        p.append({u"Timer1 runs"_s, yesNo(r.timerOn)});
        p.append({u"intTick"_s, QString::number(r.intTick)});
        p.append({u"intStage"_s, QString::number(r.intStage)});
        p.append({u"prg1 value"_s, QString::number(r.bar)});
        for (const ControlId &id : comparedControls()) {
            const app::ControlDescription &row = r.row(id);
            if (row.kind() == app::ControlKind::Panel) {
                p.append({id.text() + u" visible"_s, yesNo(r.visible(id))});
                continue;
            }
            p.append({id.text() + u" shown"_s, yesNo(r.shown(id))});
            if (row.kind() == app::ControlKind::TextBox || row.kind() == app::ControlKind::Button)
                p.append({id.text() + u" enabled"_s, yesNo(r.enabled(id))});
            if (row.kind() == app::ControlKind::TextBox)
                p.append({id.text() + u" text"_s, r.text(id)});
        }
        p.append({u"greeting"_s, r.greeting});
        p.append({u"messages"_s, r.messages.join(u" | ")});
        p.append({u"focus"_s, r.ended ? u"-"_s : r.focus.text()});
        if (r.restoredCaret)
            p.append({u"caret given back"_s, r.restoredCaret->text()});
        return p;
    }

    void compare(const Properties &shown, const QString &when = {})
    {
        if (!failure.isEmpty())
            return;
        const Properties expected = shownByRules();
        m_rules->restoredCaret.reset();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString program = i < shown.size() ? shown[i].second : u"(missing)"_s;
            if (program == expected[i].second)
                continue;
            fail(u"%1 differs: the window has %2, the rules say %3"_s.arg(expected[i].first, shortened(program),
                                                                         shortened(expected[i].second)),
                 when);
            return;
        }
    }

    // The first failure of the seed, with where it happened and what led there.
    void fail(const QString &what, const QString &when = {})
    {
        if (!failure.isEmpty())
            return;
        failure = u"seed %1, action %2%3: %4\n  last actions: %5"_s.arg(m_seed)
                      .arg(m_action)
                      .arg(when.isEmpty() ? QString() : u" ("_s + when + u')', what, m_recent.join(u"; "));
    }

    void check() { compare(shownByWindow()); }

    void note(const QString &what)
    {
        m_recent.append(what);
        if (m_recent.size() > 10)
            m_recent.removeFirst();
    }

    // --- Starting and ending games

    void startGame()
    {
        m_game.reset();
        m_messages.shown.clear();
        m_game = std::make_unique<Game>(&m_messages);
        m_rules = std::make_unique<rules::Game>();
        m_rules->decimalSeparator = QLocale::system().decimalPoint();
        m_rules->whileMessageOpen = [this] { followTicksInMessageBox(); };
        ++games;
        note(u"a new game"_s);
        check();
    }

    // Plays on from wherever the game stands to its end by "Spálit zprávu".
    void finishGame()
    {
        if (m_rules->ended)
            startGame();
        note(u"finishing"_s);
        if (m_rules->visible(ControlId{u"txtUvod"_s}))
            signIn(u"3"_s);
        if (m_rules->visible(ControlId{u"cmdVstup"_s}))
            clickOn(ControlId{u"cmdVstup"_s});
        while (failure.isEmpty() && !m_rules->visible(ControlId{u"fraZaver"_s})) {
            const int k = m_rules->intStage;
            waitForHint();
            if (!m_rules->takesFocus(rules::Game::next(k)))
                typeAnswer(answerOf(k));
            if (!m_rules->takesFocus(rules::Game::next(k))) {
                fail(u"the game cannot be finished on stage %1"_s.arg(k), u"finishing"_s);
                return;
            }
            clickOn(rules::Game::next(k));
        }
        if (failure.isEmpty())
            clickOn(ControlId{u"cmdKonec"_s});
        if (failure.isEmpty() && !m_rules->ended)
            fail(u"the game did not end"_s, u"finishing"_s);
    }

    // --- The player's means: keys through the window, clicks, ticks

    rules::Caret caretNow()
    {
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!box)
            return {};
        return {box->cursorPosition(), box->selectionStart(), int(box->selectedText().size())};
    }

    void send(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
    {
        QTest::sendKeyEvent(QTest::Click, w().windowHandle(), key, text, modifiers);
    }

    enum class Key { Character, Tab, ShiftTab, Backtab, Enter, KeypadEnter, Space, Escape, Delete, Backspace, SelectAll, Undo, Paste };

    void press(Key key, const QString &text = {})
    {
        if (key == Key::Character && text == u" ")
            key = Key::Space; // a blank is the Space key, which presses a focused button
        const rules::Caret caret = caretNow();
        const std::optional<ControlId> box = m_rules->focusedBox();
        const QString before = box ? m_rules->text(*box) : QString();
        switch (key) {
        case Key::Character:
            note(u"types \"%1\""_s.arg(text));
            send(Qt::Key(text[0].toUpper().unicode()), Qt::NoModifier, text);
            if (box)
                m_rules->edited(rules::insertInto(before, caret, text, m_rules->capacity));
            break;
        case Key::Tab:
        case Key::ShiftTab:
        case Key::Backtab:
            note(key == Key::Tab ? u"Tab"_s : key == Key::ShiftTab ? u"Shift+Tab"_s : u"Backtab"_s);
            if (key == Key::Tab)
                send(Qt::Key_Tab);
            else
                send(key == Key::ShiftTab ? Qt::Key_Tab : Qt::Key_Backtab, Qt::ShiftModifier);
            m_rules->tab(key != Key::Tab);
            break;
        case Key::Enter:
        case Key::KeypadEnter:
            note(key == Key::Enter ? u"Enter"_s : u"keypad Enter"_s);
            if (key == Key::Enter)
                send(Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            else
                send(Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s);
            m_rules->pressFocused();
            break;
        case Key::Space:
            note(u"Space"_s);
            send(Qt::Key_Space, Qt::NoModifier, u" "_s);
            if (box)
                m_rules->edited(rules::insertInto(before, caret, u" "_s, m_rules->capacity));
            else
                m_rules->pressFocused();
            break;
        case Key::Escape:
            note(u"Escape"_s);
            send(Qt::Key_Escape);
            break;
        case Key::Delete:
        case Key::Backspace:
            note(key == Key::Delete ? u"Delete"_s : u"Backspace"_s);
            send(key == Key::Delete ? Qt::Key_Delete : Qt::Key_Backspace);
            if (box)
                m_rules->edited(rules::eraseFrom(before, caret, key == Key::Backspace));
            break;
        case Key::SelectAll:
            note(u"Ctrl+A"_s);
            send(Qt::Key_A, Qt::ControlModifier);
            break;
        case Key::Undo:
            note(u"Ctrl+Z"_s);
            send(Qt::Key_Z, Qt::ControlModifier);
            if (box)
                undone(*box, before);
            break;
        case Key::Paste:
            note(u"pastes %1"_s.arg(shortened(text)));
            QGuiApplication::clipboard()->setText(text);
            send(Qt::Key_V, Qt::ControlModifier);
            if (box)
                m_rules->edited(rules::insertInto(before, caret, text, m_rules->capacity));
            break;
        }
        check();
    }

    // Where an undo takes a box is the toolkit's: back to a text the box held
    // before. A changed text raised Change; an unchanged one may have.
    void undone(const ControlId &box, const QString &before)
    {
        const QString after = static_cast<QLineEdit *>(widgetOf(box))->text();
        if (after != before) {
            if (!m_rules->heldBefore(box, after)) {
                fail(u"Ctrl+Z put %1 into %2, a text it never held"_s.arg(shortened(after), box.text()));
                return;
            }
            m_rules->edited({after, true});
        } else if (box.name == u"txtUvod" && QApplication::focusWidget() == w().cmdUvod) {
            m_rules->edited({after, true});
        }
    }

    void clickOn(const ControlId &id)
    {
        QWidget *widget = widgetOf(id);
        if (!widget->isVisible() || !widget->isEnabled()) {
            fail(u"no player can click %1: it is hidden or disabled"_s.arg(id.text()));
            return;
        }
        note(u"clicks %1"_s.arg(id.text()));
        QTest::mouseClick(w().windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(&w(), widget->rect().center()));
        m_rules->click(id);
        check();
    }

    // One tick of the running timer, delivered as the timer delivers it.
    bool tick()
    {
        if (!w().Timer1->isActive())
            return false;
        const rules::Caret caret = caretNow();
        QTimerEvent event(w().Timer1->timerId());
        QCoreApplication::sendEvent(w().Timer1, &event);
        m_rules->tick(caret);
        return true;
    }

    void ticks(int count)
    {
        note(u"%1 ticks"_s.arg(count));
        for (int i = 0; i < count && failure.isEmpty() && tick(); ++i)
            check();
        check();
    }

    void waitForHint()
    {
        note(u"waits for the hint"_s);
        for (int i = 0; i < 2 * m_rules->hintTicks && failure.isEmpty() && tick(); ++i)
            check();
        check();
    }

    // While a message box is open: some ticks of a running countdown and the
    // events that are waiting, then what the window shows then.
    void ticksWhileMessageOpen()
    {
        const int count = m_random.bounded(0, m_rules->hintTicks + 3);
        for (int i = 0; i < count && w().Timer1->isActive(); ++i) {
            m_ticksInMessageBox.append(caretNow());
            QTimerEvent event(w().Timer1->timerId());
            QCoreApplication::sendEvent(w().Timer1, &event);
        }
        QCoreApplication::processEvents();
        m_shownInMessageBox = shownByWindow();
    }

    // The rules' side of the same: the ticks arrive where the handler shows its box.
    void followTicksInMessageBox()
    {
        for (const rules::Caret &caret : std::as_const(m_ticksInMessageBox))
            m_rules->tick(caret);
        if (!m_ticksInMessageBox.isEmpty())
            note(u"%1 ticks while the message shows"_s.arg(m_ticksInMessageBox.size()));
        m_ticksInMessageBox.clear();
        // Where the window showed no box, the messages compared after the action differ.
        if (!m_shownInMessageBox.isEmpty())
            compare(m_shownInMessageBox, u"while the message box is open"_s);
    }

    // --- Composite moves

    QString answerOf(int k) const { return flow::stageRows[k].answer.toString(); }

    // The current stage's answer as a team types it: right, in capitals, or a
    // near miss.
    QString answerVariant()
    {
        const int k = m_rules->intStage;
        const QString answer = answerOf(k);
        switch (m_random.bounded(8)) {
        case 0:
        case 1:
            return answer.toUpper();
        case 2:
            return answer.left(1).toUpper() + answer.mid(1);
        case 3:
            return answer + u' ';
        case 4:
            return answer.normalized(QString::NormalizationForm_D).remove(QRegularExpression(u"\\p{Mn}"_s));
        default:
            return answer;
        }
    }

    // Into the current stage's box: a click where the focus is elsewhere,
    // everything selected, then the answer key by key.
    void typeAnswer(const QString &answer)
    {
        const ControlId box = rules::Game::box(m_rules->intStage);
        if (!m_rules->visible(box) || !m_rules->takesFocus(box))
            return;
        if (!(m_rules->focus.kind == rules::Game::FocusKind::Control && m_rules->focus.control == box))
            clickOn(box);
        press(Key::SelectAll);
        for (QChar c : answer) {
            if (failure.isEmpty())
                press(Key::Character, QString(c));
        }
    }

    // The intro: a team number into the box, then "OK" by mouse or key.
    void signIn(const QString &team)
    {
        const ControlId box{u"txtUvod"_s};
        clickOn(box);
        press(Key::SelectAll);
        if (team.size() == 1)
            press(Key::Character, team);
        else
            press(Key::Paste, team);
        const ControlId ok{u"cmdUvod"_s};
        if (failure.isEmpty() && m_rules->takesFocus(ok)) {
            if (m_random.bounded(2) == 0)
                clickOn(ok);
            else if (m_rules->focus.kind == rules::Game::FocusKind::Control && m_rules->focus.control == ok)
                press(m_random.bounded(2) ? Key::Space : Key::Enter);
        }
    }

    // The answer in, the hint asked for all the same, and on before it
    // comes: the countdown carries over to the next stage, maybe to the end.
    void hurryOn()
    {
        const int k = m_rules->intStage;
        if (!m_rules->visible(rules::Game::stagePanel(k)))
            return;
        if (!m_rules->takesFocus(rules::Game::next(k)))
            typeAnswer(answerOf(k));
        const ControlId help = rules::Game::hintButton(k);
        if (m_rules->exists(help) && m_rules->takesFocus(help))
            clickOn(help);
        ticks(m_random.bounded(0, 3));
        const bool toTheEnd = m_random.bounded(3) == 0;
        while (failure.isEmpty() && m_rules->visible(rules::Game::stagePanel(m_rules->intStage))) {
            const int s = m_rules->intStage;
            if (!m_rules->takesFocus(rules::Game::next(s)))
                typeAnswer(answerOf(s));
            if (!m_rules->takesFocus(rules::Game::next(s)))
                return;
            clickOn(rules::Game::next(s));
            if (!toTheEnd)
                return;
        }
        if (failure.isEmpty() && m_rules->visible(ControlId{u"cmdKonec"_s}))
            clickOn(ControlId{u"cmdKonec"_s});
    }

    QList<ControlId> clickable(bool withBurning)
    {
        QList<ControlId> ids;
        for (const ControlId &id : comparedControls()) {
            const app::ControlDescription &row = m_rules->row(id);
            if (row.kind() != app::ControlKind::TextBox && row.kind() != app::ControlKind::Button)
                continue;
            if ((withBurning || id.name != u"cmdKonec") && widgetOf(id)->isVisible() && widgetOf(id)->isEnabled())
                ids.append(id);
        }
        return ids;
    }

    QString pasteText()
    {
        const int k = m_rules->intStage;
        switch (m_random.bounded(6)) {
        case 0:
            return astral[m_random.bounded(int(astral.size()))];
        case 1: // more than a box holds, an astral character astride the end
            return QString(m_random.bounded(m_rules->capacity - 8, m_rules->capacity + 2), u'9') + astral[0] + u"x"_s;
        case 2:
            return QString(m_random.bounded(200, 5000), u'9');
        case 3:
            return teamTexts[m_random.bounded(int(teamTexts.size()))];
        default:
            return m_random.bounded(2) ? answerOf(k) : answerOf(k).toUpper();
        }
    }

    void act()
    {
        m_shownInMessageBox.clear();
        m_ticksInMessageBox.clear();
        const int choice = m_random.bounded(1000);
        const QString answer = answerOf(m_rules->intStage);
        if (choice < 180) { // a character: one of the answer's, or any
            QString c = m_random.bounded(2) ? QString(answer[m_random.bounded(int(answer.size()))])
                                            : QString(typedCharacters[m_random.bounded(int(typedCharacters.size()))]);
            if (m_random.bounded(4) == 0)
                c = c.toUpper();
            press(Key::Character, c);
        } else if (choice < 260) {
            typeAnswer(answerVariant());
        } else if (choice < 320) {
            static constexpr Key tabs[] = {Key::Tab, Key::Tab, Key::ShiftTab, Key::Backtab};
            press(tabs[m_random.bounded(4)]);
        } else if (choice < 390) {
            static constexpr Key presses[] = {Key::Enter, Key::KeypadEnter, Key::Space};
            press(presses[m_random.bounded(3)]);
        } else if (choice < 450) {
            static constexpr Key others[] = {Key::Escape, Key::Delete, Key::Backspace, Key::SelectAll, Key::Undo};
            press(others[m_random.bounded(5)]);
        } else if (choice < 600) {
            const QList<ControlId> ids = clickable(false);
            if (!ids.isEmpty())
                clickOn(ids[m_random.bounded(int(ids.size()))]);
        } else if (choice < 650) {
            press(Key::Paste, pasteText());
        } else if (choice < 800) {
            ticks(m_random.bounded(1, 12));
        } else if (choice < 840) {
            waitForHint();
        } else if (choice < 870) {
            hurryOn();
        } else if (choice < 930) { // the intro's way on
            if (m_rules->visible(ControlId{u"txtUvod"_s}))
                signIn(teamTexts[m_random.bounded(int(teamTexts.size()))]);
            else if (m_rules->visible(ControlId{u"cmdVstup"_s}))
                clickOn(ControlId{u"cmdVstup"_s});
            else
                typeAnswer(answer);
        } else if (choice < 998) { // the closing panel's way out
            if (m_rules->visible(ControlId{u"cmdKonec"_s}))
                clickOn(ControlId{u"cmdKonec"_s});
            else
                ticks(1);
        } else {
            note(u"closes the window"_s);
            w().windowHandle()->close();
            m_rules->closeWindow();
            check();
        }
    }

    quint32 m_seed;
    QRandomGenerator m_random;
    TickingMessages m_messages;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<rules::Game> m_rules;
    int m_action = 0;
    QStringList m_recent;
    QList<rules::Caret> m_ticksInMessageBox;
    Properties m_shownInMessageBox;
};

class tst_RandomPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failWhenAHandlerEndsEarly(); }
    void play_data();
    void play();
    void cleanupTestCase();

private:
    bool m_longRun = false;
    qint64 m_actionsPlayed = 0;
    int m_seedsPlayed = 0;
    QElapsedTimer m_clock;
};

// The play runs in the locale its environment names (the test command runs it
// in C.UTF-8 and in cs_CZ.UTF-8); a locale the C library lacks would leave it
// in "C", and the run would prove nothing of that locale.
void tst_RandomPlay::initTestCase()
{
    const QByteArray named = qgetenv("LC_ALL");
    const QByteArray inEffect = std::setlocale(LC_NUMERIC, nullptr);
    if (!named.isEmpty() && named != inEffect)
        QFAIL(qPrintable(u"LC_ALL names the locale %1, which the C library lacks (it runs in %2): make it, as "
                         "scripts/setup.sh --tests does"_s.arg(QString::fromLocal8Bit(named), QString::fromLocal8Bit(inEffect))));
}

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
    QTest::newRow("seed 11271") << 11271u << actionsPerSeed(2000);
}

void tst_RandomPlay::play()
{
    QFETCH(quint32, seed);
    QFETCH(int, actions);
    if (!m_clock.isValid())
        m_clock.start();
    QElapsedTimer seedClock;
    seedClock.start();
    RandomPlayer player(seed);
    player.play(actions);
    QVERIFY2(player.failure.isEmpty(), qPrintable(player.failure));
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

QTEST_MAIN(tst_RandomPlay)
#include "tst_randomplay.moc"
