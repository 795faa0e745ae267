// SPDX-License-Identifier: MIT
// What a screen reader says, in Czech, at the moment a sighted team sees it:
// each answer box with its riddle (where the box stands in it, and what each
// picture shows), the greeting and the rules as the sign-in succeeds, a Next
// that becomes available, a lock with the seconds it lasts, the hint as it
// arrives, and the closing message as often as the team wants it.
#include "app/form1.h"

#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "platform/announcer.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

using app::ControlDescription;
using app::ControlKind;
using app::rowOf;

// Said where a riddle's box stands between its texts ("17 23, ..., 31").
constexpr char16_t answerPlace[] = u"(sem patří odpověď)";

bool isText(const ControlDescription &d) { return d.kind() == ControlKind::Label; }
bool isPicture(const ControlDescription &d) { return d.kind() == ControlKind::Picture; }

// The labels and pictures on a panel in reading order: the texts top to
// bottom and left to right, then the pictures; leaving out `except`.
std::vector<const ControlDescription *> readingOrder(flow::ControlId panel, flow::ControlId except = {})
{
    std::vector<const ControlDescription *> shown;
    for (const ControlDescription &d : app::controlDescriptions()) {
        if (d.container == panel && d.control != except && (isText(d) || isPicture(d)))
            shown.push_back(&d);
    }
    std::stable_sort(shown.begin(), shown.end(), [](auto *a, auto *b) {
        if (isPicture(*a) != isPicture(*b))
            return isPicture(*b);
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });
    return shown;
}

// Two rows lie on one line when their heights overlap.
bool onOneLine(const ControlDescription &a, const ControlDescription &b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// A control as a reader should say it: a picture by its words, a label by its
// text, either by the name it was given instead.
QString spokenText(const Form1 &w, const ControlDescription &d)
{
    auto *widget = qobject_cast<QWidget *>(w.control(d.control));
    if (!widget)
        return {};
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    auto *label = qobject_cast<QLabel *>(widget);
    return label ? label->text() : QString();
}

QString joined(const QStringList &texts)
{
    QStringList said;
    for (const QString &text : texts) {
        if (!text.trimmed().isEmpty())
            said.append(text.trimmed());
    }
    return said.join(u' ');
}

// "N 50°40.524  E 015°32.152" in words, as a team reads it out to the one
// with the GPS; empty for a text that is no such pair.
QString coordinatesInWords(const QString &text)
{
    static const QRegularExpression pair(
        QStringLiteral(R"(^\s*([NS])\s*(\d+)\s*°\s*(\d+(?:\.\d+)?)\s+([EW])\s*(\d+)\s*°\s*(\d+(?:\.\d+)?)\s*$)"));
    const QRegularExpressionMatch m = pair.match(text);
    if (!m.hasMatch())
        return {};
    const auto degrees = [](const QString &digits) {
        const int n = digits.toInt();
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? u"stupeň" : n >= 2 && n <= 4 ? u"stupně" : u"stupňů");
    };
    // Minutes with a fraction take "minuty"; the decimal comma is the Czech one.
    const auto minutes = [](const QString &number) {
        const bool whole = !number.contains(u'.');
        const int n = whole ? number.toInt() : 0;
        const QString noun = !whole ? QStringLiteral("minuty")
            : n == 1                ? QStringLiteral("minuta")
            : n >= 2 && n <= 4      ? QStringLiteral("minuty")
                                    : QStringLiteral("minut");
        return QStringLiteral("%1 %2").arg(QString(number).replace(u'.', u','), noun);
    };
    const QString latitude = m.captured(1) == u"N" ? QStringLiteral("severní šířky") : QStringLiteral("jižní šířky");
    const QString longitude = m.captured(4) == u"E" ? QStringLiteral("východní délky") : QStringLiteral("západní délky");
    return QStringLiteral("Souřadnice: %1 %2 %3, %4 %5 %6.")
        .arg(degrees(m.captured(2)), minutes(m.captured(3)), latitude, degrees(m.captured(5)), minutes(m.captured(6)),
             longitude);
}

// A caption without the signs that a reader spells out: "Dále >" is "Dále".
QString withoutSigns(const QString &caption)
{
    QString said;
    for (QChar c : caption) {
        if (c.category() != QChar::Symbol_Math)
            said.append(c);
    }
    return said.simplified();
}

} // namespace

QString Form1::spokenRiddle(qint16 k) const
{
    const flow::ControlId box{flow::ControlName::txtText, k};
    const std::vector<const ControlDescription *> order = readingOrder({flow::ControlName::fraTest, k}, flow::stageAt(k).hint);
    const ControlDescription *boxRow = rowOf(box);
    // Where the box stands between texts on its line, the reader says so.
    const auto beside = [&](bool right) {
        return std::any_of(order.begin(), order.end(), [&](const ControlDescription *d) {
            return isText(*d) && onOneLine(*d, *boxRow) && (right ? d->left > boxRow->left : d->left < boxRow->left);
        });
    };
    const bool between = boxRow && beside(false) && beside(true);
    QStringList texts;
    bool placed = false;
    for (const ControlDescription *d : order) {
        if (between && !placed && isText(*d) && onOneLine(*d, *boxRow) && d->left > boxRow->left) {
            texts.append(QString::fromUtf16(answerPlace));
            placed = true;
        }
        texts.append(spokenText(*this, *d));
    }
    return joined(texts);
}

QString Form1::spokenHint(qint16 k) const { return spokenText(*this, *rowOf(flow::stageAt(k).hint)); }

QString Form1::spokenIntro(const flow::GameState &s) const
{
    QStringList texts;
    for (const ControlDescription *d : readingOrder({flow::ControlName::fraUvod})) {
        if (d->control.name == flow::ControlName::lblUvod && introLabelShows(qint16(d->control.index), s))
            texts.append(d->control.index == greetingLabel ? s.greeting : spokenText(*this, *d));
    }
    return joined(texts);
}

void Form1::describeForScreenReaders()
{
    lblUvod(promptLabel)->setBuddy(txtUvod);
    txtUvod->setAccessibleName(lblUvod(promptLabel)->text());
    prg1->setAccessibleName(QStringLiteral("Odpočet do nápovědy"));
    prg1->setAccessibleDescription(QStringLiteral("Odpočítává vteřiny do nápovědy; odpověď je do té doby zamčená."));
    for (const ControlDescription &d : app::controlDescriptions()) {
        auto *widget = qobject_cast<QWidget *>(control(d.control));
        if (d.kind() == ControlKind::Button && withoutSigns(app::captionOf(d)) != app::captionOf(d))
            widget->setAccessibleName(withoutSigns(app::captionOf(d)));
        if (const QString coordinates = coordinatesInWords(app::captionOf(d)); isText(d) && !coordinates.isEmpty())
            widget->setAccessibleName(coordinates);
    }
    for (qint16 k : txtText.indexes()) {
        txtText(k)->setAccessibleName(QStringLiteral("Odpověď na hádanku %1").arg(k + 1));
        txtText(k)->setAccessibleDescription(spokenRiddle(k));
    }
    // The closing panel's first text takes the focus and says the whole
    // message; Tab and Shift+Tab then go from text to text and the button,
    // so the coordinates can be heard again on their own.
    const std::vector<const ControlDescription *> closing = readingOrder({flow::ControlName::fraZaver});
    if (!closing.empty()) {
        m_closingMessage = qobject_cast<QWidget *>(control(closing.front()->control));
        QStringList all;
        for (const ControlDescription *d : closing)
            all.append(spokenText(*this, *d));
        m_closingMessage->setAccessibleName(joined(all));
    }
}

// The box's description gains the hint as it shows, so the focus that comes
// back to the box with the unlock says it.
void Form1::tellHint(qint16 k)
{
    const QString hint = spokenHint(k);
    txtText(k)->setAccessibleDescription(QStringLiteral("%1 Nápověda: %2").arg(spokenRiddle(k), hint));
}

void Form1::tellChanges(const flow::GameState &before, const flow::GameState &now)
{
    // Next comes on or goes off on the stage the team is at.
    for (qint16 k = 0; k < flow::stageCount; ++k) {
        if (now.answerRight(k) != before.answerRight(k) && now.stageShows(k))
            m_announcer->announce(now.answerRight(k) ? QStringLiteral("Dále je k dispozici, Enter pokračuje.")
                                                     : QStringLiteral("Dále už není k dispozici."));
    }
    // The countdown: the lock as it starts, then every ten seconds.
    const std::size_t stage = std::size_t(now.intStage);
    const int secondsLeft = app::secondsOfTicks(flow::hintTicks - now.intTick);
    if (!before.stages[stage].locked && now.stages[stage].locked)
        m_announcer->announce(QStringLiteral("Odpověď je zamčená, nápověda přijde za %1.").arg(app::secondsInCzech(secondsLeft)));
    else if (now.barTicks != before.barTicks && now.countdownRunning && secondsLeft > 0 && secondsLeft % 10 == 0)
        m_announcer->announce(QStringLiteral("Nápověda přijde za %1.").arg(app::secondsInCzech(secondsLeft)));
    // A hint that arrives where the focus does not come back to its box.
    for (qint16 k = 0; k < flow::stageCount; ++k) {
        if (now.stages[std::size_t(k)].hintShown && !before.stages[std::size_t(k)].hintShown
            && QApplication::focusWidget() != txtText(k))
            m_announcer->announce(QStringLiteral("Nápověda: %1").arg(spokenHint(k)));
    }
}

void Form1::tellEnterOnAWrongAnswer()
{
    m_announcer->announce(QStringLiteral("Dále zatím nejde stisknout."));
}
