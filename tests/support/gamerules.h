// SPDX-License-Identifier: MIT
#pragma once

// The game's rules written out again, for the random play to compare the
// window with: the two counters, which panel and which controls show, which
// are enabled, the boxes' texts, the hints, the bar, the timer, the messages
// and the keyboard focus. It takes only data from the program (the window's
// description and the stage table's rows), never its rule code, so a host's
// new rows are played by the same rules.
#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "support/numberrule.h"

#include <QString>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace rules {

// A control by its name and, in an array, its index.
struct ControlId {
    QString name;
    int index = flow::notAnArray;

    // As the window names it: "fraTest(3)", and a picture by its number, "Image3".
    QString text() const
    {
        return index < 0 ? name
            : name == u"Image" ? name + QString::number(index)
                               : QStringLiteral("%1(%2)").arg(name).arg(index);
    }
    bool operator==(const ControlId &other) const = default;
};

inline ControlId control(const QString &name, int index = flow::notAnArray) { return {name, index}; }

// Where a text box's cursor stands and what is selected, as the toolkit keeps it.
struct Caret {
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    bool operator==(const Caret &other) const = default;
    QString text() const
    {
        return selectionLength ? QStringLiteral("cursor %1, selection %2+%3").arg(cursor).arg(selectionStart).arg(selectionLength)
                               : QStringLiteral("cursor %1").arg(cursor);
    }
};

// What an edit of a box leaves in it, and whether the box raised Change
// (anything removed or inserted, even where the text comes out the same).
struct Edit {
    QString text;
    bool changed = false;
};

// A single-line box holding at most `capacity` UTF-16 units: typing or
// pasting replaces the selection, and what does not fit is cut off, never
// half a character.
inline Edit insertInto(QString text, const Caret &caret, const QString &typed, int capacity)
{
    Edit edit;
    int at = caret.cursor;
    if (caret.selectionLength > 0) {
        text.remove(caret.selectionStart, caret.selectionLength);
        at = caret.selectionStart;
        edit.changed = true;
    }
    qsizetype room = capacity - text.size();
    // README: the cap never splits a character in two.
    if (room > 0 && room < typed.size() && typed[room - 1].isHighSurrogate() && typed[room].isLowSurrogate())
        --room;
    if (room > 0 && !typed.isEmpty()) {
        text.insert(at, typed.left(room));
        edit.changed = true;
    }
    edit.text = text;
    return edit;
}

// Backspace (backwards) or Delete: the selection, else one character; a
// surrogate pair is one character.
inline Edit eraseFrom(QString text, const Caret &caret, bool backwards)
{
    if (caret.selectionLength > 0)
        return {text.remove(caret.selectionStart, caret.selectionLength), true};
    const int at = caret.cursor;
    if (backwards && at > 0) {
        const int n = at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate() ? 2 : 1;
        return {text.remove(at - n, n), true};
    }
    if (!backwards && at < text.size()) {
        const int n = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
        return {text.remove(at, n), true};
    }
    return {text, false};
}

// The greeting's number: up to 15 significant digits, no trailing zeros, the
// user's decimal separator. Empty where the writing of a very small number,
// which is the implementer's, decides it.
inline QString writtenTeamNumber(double n, const QString &decimalSeparator)
{
    if (n < 1e-4)
        return {};
    QString written = QString::number(n, 'g', 15);
    if (written.contains(u'e'))
        return {};
    return written.replace(u'.', decimalSeparator);
}

class Game {
public:
    enum class FocusKind { Control, Parked, None };
    struct Focus {
        FocusKind kind = FocusKind::None;
        ControlId control; // Parked: the box whose lock lent it to the countdown's bar
        QString text() const
        {
            return kind == FocusKind::Control ? control.text()
                : kind == FocusKind::Parked   ? QStringLiteral("prg1")
                                              : QStringLiteral("no control");
        }
    };

    // Called where a handler shows a message box, while the box is open.
    std::function<void()> whileMessageOpen;
    // The caret a lock found in the focused box; the unlock must bring it back.
    std::optional<Caret> restoredCaret;

    Game()
    {
        for (const app::ControlDescription &row : app::controlDescriptions()) {
            const ControlId id{flow::nameOf(row.control.name).toString(), row.control.index};
            m_rows[id.text()] = row;
            // README: Tab reaches the boxes, the buttons and the closing message's texts.
            if (row.kind() == app::ControlKind::TextBox || row.kind() == app::ControlKind::Button
                || (row.kind() == app::ControlKind::Label && row.container.name == flow::ControlName::fraZaver))
                m_tabOrder.insert({row.tabIndex, id});
            m_shown[id.text()] = row.start != app::StartState::Hidden;
            m_enabled[id.text()] = row.start != app::StartState::Disabled;
            if (row.kind() == app::ControlKind::TextBox)
                m_texts[id.text()] = QString();
        }
        stageCount = int(std::size(flow::stageRows));
        hintTicks = app::windowDescription().progressMax; // the bar fills as the countdown runs
        formLoad();
    }

    int stageCount = 0;
    int hintTicks = 0;
    int capacity = 4096; // README: a text box holds up to 4,096 characters

    // The state the window shows
    bool ended = false;
    qint16 intTick = 0;
    qint16 intStage = 0;
    bool timerOn = false;
    int bar = 0;
    QString greeting;
    bool greetingExact = true;
    QStringList messages;
    Focus focus;

    static ControlId stagePanel(int k) { return control(QStringLiteral("fraTest"), k); }
    static ControlId box(int k) { return control(QStringLiteral("txtText"), k); }
    static ControlId next(int k) { return control(QStringLiteral("cmdOK"), k); }
    static ControlId hintButton(int k) { return control(QStringLiteral("cmdHelp"), k); }

    bool exists(const ControlId &id) const { return m_rows.count(id.text()) != 0; }
    const app::ControlDescription &row(const ControlId &id) const { return m_rows.at(id.text()); }
    std::optional<ControlId> hintOf(int k) const
    {
        const flow::Stage &stage = flow::stageRows[k];
        if (!stage.hasHint())
            return std::nullopt;
        return ControlId{flow::nameOf(stage.hint.name).toString(), stage.hint.index};
    }

    // A control's own Visible, its Enabled, a box's text.
    bool shown(const ControlId &id) const { return m_shown.at(id.text()); }
    bool enabled(const ControlId &id) const { return m_enabled.at(id.text()); }
    QString text(const ControlId &id) const { return m_texts.at(id.text()); }
    // Whether the control shows on the screen: itself and its panel.
    bool visible(const ControlId &id) const
    {
        if (ended || !shown(id))
            return false;
        const app::ControlDescription &r = row(id);
        const ControlId container{flow::nameOf(r.container.name).toString(), r.container.index};
        return container.name == u"Form1" || visible(container);
    }
    bool takesFocus(const ControlId &id) const { return visible(id) && enabled(id); }
    bool isBox(const ControlId &id) const { return row(id).kind() == app::ControlKind::TextBox; }
    bool isButton(const ControlId &id) const { return row(id).kind() == app::ControlKind::Button; }
    std::optional<ControlId> focusedBox() const
    {
        if (focus.kind == FocusKind::Control && isBox(focus.control))
            return focus.control;
        return std::nullopt;
    }
    // The texts a box has held in this game: an undo can only go back to one.
    bool heldBefore(const ControlId &id, const QString &t) const
    {
        const auto found = m_history.find(id.text());
        return t.isEmpty() || (found != m_history.end() && found->second.contains(t));
    }

    // --- What the players do

    // A mouse click on a visible, enabled control: the focus goes to it
    // first, but for a hint button (README: the click leaves the focus where
    // the team types).
    void click(const ControlId &id)
    {
        if (id.name != u"cmdHelp")
            focus = {FocusKind::Control, id};
        if (isButton(id))
            raiseClick(id);
    }

    // Tab or Shift+Tab, from the focus, or while it is parked from the locked
    // box's place, to the next control that can take it.
    void tab(bool backwards)
    {
        const int from = focus.kind == FocusKind::None ? nowhere : row(focus.control).tabIndex;
        if (const std::optional<ControlId> to = nextInTabOrder(from, backwards))
            focus = {FocusKind::Control, *to};
    }

    // README: Enter (either) or Space on a focused button presses it.
    void pressFocused()
    {
        if (focus.kind != FocusKind::Control)
            return;
        if (isButton(focus.control)) {
            raiseClick(focus.control);
        } else if (focus.control.name == u"txtText" && takesFocus(next(focus.control.index))) {
            // README: Enter in an answer box presses the stage's Next when it can be pressed.
            raiseClick(next(focus.control.index));
        }
    }

    // The focused box's text after an edit.
    void edited(const Edit &edit)
    {
        const ControlId id = *focusedBox();
        m_texts[id.text()] = edit.text;
        m_history[id.text()].insert(edit.text);
        if (edit.changed)
            raiseChange(id);
    }

    // The window's close box.
    void closeWindow() { unload(); }

    // One tick of Timer1; `caret` is the focused box's before the tick.
    void tick(const Caret &caret)
    {
        intTick = qint16(intTick + 1);
        const int s = intStage;
        lock(box(s), caret);
        bar = intTick;
        if (intTick == hintTicks) {
            timerOn = false;
            if (const std::optional<ControlId> hint = hintOf(s))
                m_shown[hint->text()] = true;
            unlock(box(s));
            // The hint button that had the focus hands it to the box.
            const ControlId button = hintButton(s);
            if (exists(button)) {
                if (focus.kind == FocusKind::Control && focus.control == button && enabled(button))
                    focus = takesFocus(box(s)) ? Focus{FocusKind::Control, box(s)} : Focus{FocusKind::Parked, button};
                m_enabled[button.text()] = false;
            }
        }
    }

private:
    // --- The handlers

    void formLoad()
    {
        timerOn = false;
        intTick = 0;
        intStage = 0;
        m_shown[QStringLiteral("fraUvod")] = true;
        m_shown[QStringLiteral("fraZaver")] = false;
        for (int k = 0; k < stageCount; ++k) {
            m_shown[stagePanel(k).text()] = false;
            // A picture that is a stage's hint waits hidden for its countdown.
            if (const std::optional<ControlId> hint = hintOf(k); hint && row(*hint).kind() == app::ControlKind::Picture)
                m_shown[hint->text()] = false;
        }
        // The window shows with the focus on the first control that takes it.
        if (const std::optional<ControlId> first = nextInTabOrder(nowhere, false))
            focus = {FocusKind::Control, *first};
    }

    void raiseChange(const ControlId &id)
    {
        if (id.name == u"txtUvod") {
            giveFocus(control(QStringLiteral("cmdUvod")));
        } else if (id.name == u"txtText") {
            const flow::Stage &stage = flow::stageRows[id.index];
            const QString t = text(id);
            const QString compared = stage.comparison == flow::Comparison::LowerCased ? t.toLower() : t;
            m_enabled[next(id.index).text()] = compared == stage.answer;
        }
    }

    void raiseClick(const ControlId &id)
    {
        if (id.name == u"cmdUvod")
            signIn();
        else if (id.name == u"cmdVstup")
            enterTest();
        else if (id.name == u"cmdOK")
            goOn(id.index);
        else if (id.name == u"cmdHelp")
            askForHint();
        else if (id.name == u"cmdKonec")
            burn();
    }

    void signIn()
    {
        const double n = numberrule::readNumber(text(control(QStringLiteral("txtUvod"))));
        if (n > 0 && n < 5) {
            // The greeting shows every intro text (this year's 0, 1 and 2,
            // and any a host adds) but the prompt, lblUvod(3), which hides.
            for (const auto &[name, r] : m_rows) {
                if (r.control.name == flow::ControlName::lblUvod)
                    m_shown[name] = r.control.index != 3;
            }
            m_shown[QStringLiteral("cmdVstup")] = true;
            const QString written = writtenTeamNumber(n, decimalSeparator);
            greetingExact = !written.isEmpty();
            greeting = QStringLiteral("Ahoj týme číslo ") + written + QStringLiteral("!");
            hide(control(QStringLiteral("cmdUvod")));
            hide(control(QStringLiteral("txtUvod")));
        } else {
            showMessage(QStringLiteral("Zadejte číslo mezi 1, 2, 3 nebo 4!"));
        }
    }

    void enterTest()
    {
        hide(control(QStringLiteral("fraUvod")));
        m_shown[stagePanel(0).text()] = true;
        // README: "Spustit test" puts the focus in the first stage's box.
        giveFocus(box(0));
    }

    void goOn(int k)
    {
        hide(stagePanel(k));
        if (k < stageCount - 1) {
            m_shown[stagePanel(k + 1).text()] = true;
            giveFocus(box(k + 1));
            intStage = qint16(intStage + 1);
        } else {
            m_shown[QStringLiteral("fraZaver")] = true;
            // README: the closing message takes the focus, its first text in
            // reading order, so a reader says it and no button has it.
            focus = {FocusKind::Control, closingMessage()};
        }
    }

    ControlId closingMessage() const
    {
        const app::ControlDescription *first = nullptr;
        for (const auto &[name, r] : m_rows) {
            if (r.container.name == flow::ControlName::fraZaver && r.kind() == app::ControlKind::Label
                && (!first || r.top < first->top || (r.top == first->top && r.left < first->left)))
                first = &r;
        }
        return {flow::nameOf(first->control.name).toString(), first->control.index};
    }

    void askForHint()
    {
        intTick = 0;
        timerOn = true;
    }

    void burn()
    {
        showMessage(QStringLiteral("Už hořím..."));
        unload();
    }

    void unload()
    {
        ended = true;
        timerOn = false;
    }

    // --- What the handlers do to the controls

    void showMessage(const QString &message)
    {
        messages.append(message);
        if (whileMessageOpen)
            whileMessageOpen();
    }

    void giveFocus(const ControlId &id)
    {
        Q_ASSERT(takesFocus(id));
        focus = {FocusKind::Control, id};
    }

    // Hiding the control (or panel) that holds the focus moves it on to the
    // next control in tab order that can take it, or nowhere.
    void hide(const ControlId &id)
    {
        m_shown[id.text()] = false;
        if (focus.kind != FocusKind::Control || visible(focus.control))
            return;
        const std::optional<ControlId> to = nextInTabOrder(row(focus.control).tabIndex, false);
        focus = to ? Focus{FocusKind::Control, *to} : Focus{};
    }

    // README: a lock lends the box's focus to the countdown's bar, and the unlock gives
    // it back with its caret unless the players moved the focus meanwhile.
    void lock(const ControlId &id, const Caret &caret)
    {
        if (enabled(id) && focus.kind == FocusKind::Control && focus.control == id) {
            focus = {FocusKind::Parked, id};
            m_parked[id.text()] = caret;
        }
        m_enabled[id.text()] = false;
    }

    void unlock(const ControlId &id)
    {
        m_enabled[id.text()] = true;
        const auto parked = m_parked.find(id.text());
        if (parked == m_parked.end())
            return;
        if (focus.kind == FocusKind::Parked && visible(id)) {
            focus = {FocusKind::Control, id};
            restoredCaret = parked->second;
        }
        m_parked.erase(parked);
    }

    // The control after (or before) tab index `from` that can take the focus,
    // wrapping round; from nowhere, the first (or last).
    static constexpr int nowhere = -1;
    std::optional<ControlId> nextInTabOrder(int from, bool backwards) const
    {
        std::vector<std::pair<int, ControlId>> order(m_tabOrder.begin(), m_tabOrder.end());
        if (backwards)
            std::reverse(order.begin(), order.end());
        std::size_t start = 0;
        if (from != nowhere) {
            while (start < order.size() && (backwards ? order[start].first >= from : order[start].first <= from))
                ++start;
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            const auto &[tabIndex, id] = order[(start + i) % order.size()];
            if (tabIndex == from)
                continue;
            if (takesFocus(id))
                return id;
        }
        return std::nullopt;
    }

public:
    QString decimalSeparator = QStringLiteral(".");

private:
    std::map<QString, app::ControlDescription> m_rows;
    std::multimap<int, ControlId> m_tabOrder;
    std::map<QString, bool> m_shown;
    std::map<QString, bool> m_enabled;
    std::map<QString, QString> m_texts;
    std::map<QString, QSet<QString>> m_history;
    std::map<QString, Caret> m_parked;
};

} // namespace rules
