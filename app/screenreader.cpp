// SPDX-License-Identifier: MIT
// What a screen reader says: each answer box with its riddle, the hint when
// it arrives, the bar, and the closing panel's message when it shows.
#include "app/form1.h"

#include "app/formdescription.h"
#include "flow/stagetable.h"

#include <algorithm>

namespace {

// A picture is said by its description, a label by its text.
QString spokenText(QWidget *control)
{
    auto *label = qobject_cast<QLabel *>(control);
    return control->accessibleName().isEmpty() && label ? label->text() : control->accessibleName();
}

// The labels and pictures on a panel in reading order: the texts top to
// bottom and left to right, then the pictures; leaving out `except`.
std::vector<QWidget *> readingOrder(const Form1 &w, flow::ControlId panel, flow::ControlId except)
{
    std::vector<const app::ControlDescription *> shown;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const auto kind = d.kind();
        if (d.container == panel && d.control != except
            && (kind == app::ControlKind::Label || kind == app::ControlKind::Picture))
            shown.push_back(&d);
    }
    std::stable_sort(shown.begin(), shown.end(), [](auto *a, auto *b) {
        const bool aPicture = a->kind() == app::ControlKind::Picture, bPicture = b->kind() == app::ControlKind::Picture;
        if (aPicture != bPicture)
            return bPicture;
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });
    std::vector<QWidget *> widgets;
    for (const app::ControlDescription *d : shown)
        widgets.push_back(qobject_cast<QWidget *>(w.control(d->control)));
    return widgets;
}

QString spokenTexts(const std::vector<QWidget *> &widgets)
{
    QStringList texts;
    for (QWidget *widget : widgets) {
        const QString text = spokenText(widget);
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(u' ');
}

} // namespace

QString Form1::spokenRiddle(qint16 k) const
{
    return spokenTexts(readingOrder(*this, {flow::ControlName::fraTest, k}, flow::stageAt(k).hint));
}

void Form1::describeForScreenReaders()
{
    lblUvod(3)->setBuddy(txtUvod);
    txtUvod->setAccessibleName(lblUvod(3)->text());
    prg1->setAccessibleName(QStringLiteral("Odpočet do nápovědy"));
    for (qint16 k : txtText.indexes()) {
        txtText(k)->setAccessibleName(QStringLiteral("Odpověď na hádanku %1").arg(k + 1));
        txtText(k)->setAccessibleDescription(spokenRiddle(k));
    }
    // The closing panel's first text in reading order speaks the whole message.
    const std::vector<QWidget *> closing = readingOrder(*this, {flow::ControlName::fraZaver}, {});
    if (!closing.empty()) {
        m_closingMessage = closing.front();
        m_closingMessage->setAccessibleName(spokenTexts(closing));
    }
}

// The box's description gains the hint as it shows, so the focus that comes
// back to the box with the unlock says it, and a reader is told of the change.
void Form1::tellHint(qint16 k)
{
    txtText(k)->setAccessibleDescription(
        QStringLiteral("%1 Nápověda: %2").arg(spokenRiddle(k), spokenText(hintOf(k))));
}
