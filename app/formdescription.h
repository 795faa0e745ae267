// SPDX-License-Identifier: MIT
#pragma once

#include "flow/controlname.h"
#include "flow/stagetable.h"
#include "platform/controlarray.h"

#include <QList>
#include <QString>

#include <span>

// The static description of the game window: its own settings and the tree
// of its controls, in twips. The window is built from it by one loop, and
// app/formdescription.cpp checks the rows as it compiles.
namespace app {

enum class ControlKind { Window, Panel, Label, TextBox, Button, Picture, ProgressBar, Timer };
enum class StartState { Shown, Hidden, Disabled };
enum class Alignment { Left, Right, Centre };

// Each name is one kind of control.
constexpr ControlKind kindOf(flow::ControlName name)
{
    using enum flow::ControlName;
    switch (name) {
    case Form1: return ControlKind::Window;
    case fraUvod: case fraTest: case fraZaver: return ControlKind::Panel;
    case lblUvod: case lblText: case lblHelp: case lblZaver: return ControlKind::Label;
    case txtUvod: case txtText: return ControlKind::TextBox;
    case cmdUvod: case cmdVstup: case cmdOK: case cmdHelp: case cmdKonec: return ControlKind::Button;
    case Image: return ControlKind::Picture;
    case prg1: return ControlKind::ProgressBar;
    case Timer1: return ControlKind::Timer;
    }
    return ControlKind::Window;
}

struct FontDescription {
    const char *face; // nullptr: the window's own font
    double points;
};

// The fonts the controls are described with: all bold, Central European;
// inheritedFont is none of its own, so the control has the window's font.
inline constexpr FontDescription inheritedFont{nullptr, 0};
inline constexpr FontDescription sans12{"MS Sans Serif", 12};
inline constexpr FontDescription sans975{"MS Sans Serif", 9.75};
inline constexpr FontDescription arial1425{"Arial", 14.25};
inline constexpr FontDescription courier2025{"Courier New", 20.25};

using flow::notAnArray;
// The tab index of a control that has none (the timer and the pictures).
inline constexpr int noTabIndex = -1;

// One control; a row leaves out what is as given here.
struct ControlDescription {
    flow::ControlId control;
    flow::ControlId container; // {Form1} for the window itself
    int left = 0, top = 0, width = 0, height = 0; // twips, in the container
    int tabIndex = noTabIndex;
    StartState start = StartState::Shown;
    const FontDescription *font = &inheritedFont;
    Alignment align = Alignment::Left;
    const char16_t *text = u"";
    // A picture made from a host's photo in resources/photos/ (any format Qt
    // reads, any size): resources/draw/draw.sh fits it to the view.
    const char16_t *photo = nullptr;

    constexpr ControlKind kind() const { return kindOf(control.name); }
};

struct WindowDescription {
    const char16_t *caption;
    int clientWidth, clientHeight;
    int clientLeft, clientTop; // place of the client area on the screen
    int panelLeft, panelTop; // the one place in the client area all panels move to as the window loads
    int timerIntervalMs;
    int progressMin, progressMax;
};

const WindowDescription &windowDescription();

// A caption states the hint's length with this marker, so the rules on the
// intro panel say what the countdown does: "{hint length}" reads "30 vteřin".
inline constexpr QStringView hintLengthMarker = u"{hint length}";
QString hintLengthInCzech();
// A count of seconds as it follows "za": "1 vteřinu", "2 vteřiny", "30 vteřin".
QString secondsInCzech(int seconds);
// How long so many ticks of the timer take, in whole seconds.
int secondsOfTicks(int ticks);

// The control's text as it shows, the hint's length put in.
QString captionOf(const ControlDescription &d);

// The name a control carries in the window: "fraTest(3)", "txtUvod".
inline QString controlName(flow::ControlId id) { return flow::controlName(id); }

// Containers come before their contents; within a container the controls are
// listed in stacking order, the top-most first.
std::span<const ControlDescription> controlDescriptions();

// The row that describes the control; nullptr where none does.
const ControlDescription *rowOf(flow::ControlId id);

// The mistakes in the rows, each in a host's words with the control whose
// row to change; empty when the description is sound. The build stops on
// any (app/rowcheck.cpp), before the window could be built from it.
struct DescriptionMistake {
    flow::ControlId control;
    QString message;
};
QList<DescriptionMistake> descriptionMistakes();
// The same for any rows: a window's and its stages'.
QList<DescriptionMistake> descriptionMistakes(std::span<const ControlDescription> controls,
                                             std::span<const flow::Stage> stages);

} // namespace app
