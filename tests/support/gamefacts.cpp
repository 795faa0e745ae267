// SPDX-License-Identifier: MIT
// Prints what the scripts that drive the real program need to know of it, as
// shell assignments to source, taken from the program's own tables: the
// stages with their answers, the hint's length, and the place of every
// control in the window's client area after start-up, in twips. So no script
// holds a copy of an answer, a place or a time.
#include "app/formdescription.h"
#include "flow/stagetable.h"

#include <QString>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Single-quoted for the shell, whatever the text holds.
QString quoted(const QString &text)
{
    QString inside = text;
    inside.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + inside + u'\'';
}

// Where a control stands in the client area once the window has loaded:
// every panel stands at the window's one panel place, and so what lies on one
// stands there offset; the window's own controls stand where they are described.
struct Place {
    int left, top, width, height;
};

Place placeOf(const app::ControlDescription &d)
{
    const app::WindowDescription &window = app::windowDescription();
    Place place{d.left, d.top, d.width, d.height};
    if (d.kind() == app::ControlKind::Panel) { // the Load handler stacks them all there
        place.left = window.panelLeft;
        place.top = window.panelTop;
    } else if (d.container.name != flow::ControlName::Form1) {
        place.left += window.panelLeft;
        place.top += window.panelTop;
    }
    return place;
}

QString shellName(const app::ControlDescription &d)
{
    return d.control.index == app::notAnArray ? flow::nameOf(d.control.name).toString() : QStringLiteral("%1_%2").arg(flow::nameOf(d.control.name)).arg(d.control.index);
}

QString rectOf(const app::ControlDescription *d)
{
    if (!d)
        return QString();
    const Place p = placeOf(*d);
    return QStringLiteral("%1 %2 %3 %4").arg(p.left).arg(p.top).arg(p.width).arg(p.height);
}

} // namespace

int main()
{
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    out << "# Made by game-facts from the window's description and the stage table.\n";
    out << "STAGES=" << flow::stageTable().size() << '\n';
    out << "HINT_SECONDS=" << flow::hintTicks * app::windowDescription().timerIntervalMs / 1000 << '\n';

    QStringList answers, lowerCased, hintKinds, hints, hintButtons, hintTexts, pictureWords;
    for (std::size_t k = 0; k < flow::stageTable().size(); ++k) {
        const flow::Stage &stage = flow::stageTable()[k];
        answers.append(quoted(stage.answer.toString()));
        lowerCased.append(stage.comparison == flow::Comparison::LowerCased ? u"1"_s : u"0"_s);
        const app::ControlDescription *hint = stage.hasHint() ? app::rowOf(stage.hint) : nullptr;
        hintKinds.append(!hint ? u"''"_s : hint->kind() == app::ControlKind::Picture ? u"picture"_s : u"label"_s);
        hints.append(quoted(rectOf(hint)));
        hintButtons.append(quoted(rectOf(app::rowOf({flow::ControlName::cmdHelp, int(k)}))));
        hintTexts.append(quoted(hint ? app::captionOf(*hint) : QString()));
        QStringList words;
        for (const app::ControlDescription &d : app::controlDescriptions()) {
            if (d.kind() == app::ControlKind::Picture && d.container == flow::ControlId{flow::ControlName::fraTest, int(k)}
                && d.control != stage.hint)
                words.append(app::captionOf(d));
        }
        pictureWords.append(quoted(words.join(u' ')));
    }
    out << "# the rules on the intro panel, as they show\n";
    out << "RULES_TEXT=" << quoted(app::captionOf(*app::rowOf({flow::ControlName::lblUvod, 2}))) << '\n';
    out << "ANSWERS=(" << answers.join(u' ') << ")\n";
    out << "# per stage, 1 where capitals match as well\n";
    out << "LOWER_CASED=(" << lowerCased.join(u' ') << ")\n";
    out << "# per stage, what its hint is: label, picture or nothing\n";
    out << "HINT_KINDS=(" << hintKinds.join(u' ') << ")\n";
    out << "# per stage, \"left top width height\" of its hint and its hint button; empty: none\n";
    out << "HINT_RECTS=(" << hints.join(u' ') << ")\n";
    out << "HINT_BUTTON_RECTS=(" << hintButtons.join(u' ') << ")\n";
    out << "# per stage, its hint's text (a picture's: its words), and the words of its riddle's pictures\n";
    out << "HINT_TEXTS=(" << hintTexts.join(u' ') << ")\n";
    out << "PICTURE_WORDS=(" << pictureWords.join(u' ') << ")\n";

    out << "# every control, \"left top width height\" in the client area\n";
    for (const app::ControlDescription &d : app::controlDescriptions())
        out << "CONTROL_" << shellName(d) << "=" << quoted(rectOf(&d)) << '\n';
    out << "# every control's container (\"Form1\" for the window's own)\n";
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const app::ControlDescription *container = app::rowOf(d.container);
        out << "CONTAINER_" << shellName(d) << "=" << (container ? shellName(*container) : u"Form1"_s) << '\n';
    }
    out << "# every control's tab index, where it has one\n";
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.tabIndex != app::noTabIndex)
            out << "TAB_INDEX_" << shellName(d) << "=" << d.tabIndex << '\n';
    }
    out << "# every control's text (a picture's: its words)\n";
    for (const app::ControlDescription &d : app::controlDescriptions())
        out << "TEXT_" << shellName(d) << "=" << quoted(app::captionOf(d)) << '\n';
    return 0;
}
