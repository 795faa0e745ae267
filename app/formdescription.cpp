// SPDX-License-Identifier: MIT
#include "app/formdescription.h"

#include "flow/stagetable.h"

#include <iterator>

namespace app {

namespace {

using enum ControlKind;
using enum StartState;
using enum Alignment;
using enum flow::ControlName;

constexpr WindowDescription window{
    .caption = u"Silvestrovská hra",
    .clientWidth = 10815,
    .clientHeight = 7155,
    .clientLeft = 1635,
    .clientTop = 1905,
    .panelLeft = 100,
    .panelTop = 10,
    .timerIntervalMs = 1000,
    .progressMin = 0,
    .progressMax = flow::hintTicks, // the bar fills as the hint's countdown runs
};

constexpr char16_t dale[] = u"Dále >";
constexpr char16_t napoveda[] = u"Použít nápovědu";

constexpr ControlDescription controls[] = {
    // On the window
    {.control = {fraZaver}, .container = {Form1},
     .left = 600, .top = 1320, .width = 9615, .height = 5535, .tabIndex = 47,
     .start = Hidden},
    {.control = {fraTest, 6}, .container = {Form1},
     .left = 1560, .top = 1200, .width = 8535, .height = 5415, .tabIndex = 40},
    {.control = {fraTest, 5}, .container = {Form1},
     .left = 1560, .top = 1560, .width = 8535, .height = 5415, .tabIndex = 37},
    {.control = {fraTest, 4}, .container = {Form1},
     .left = 1320, .top = 1320, .width = 8535, .height = 5415, .tabIndex = 31},
    {.control = {fraTest, 3}, .container = {Form1},
     .left = 1320, .top = 960, .width = 8535, .height = 5415, .tabIndex = 27},
    {.control = {fraTest, 2}, .container = {Form1},
     .left = 840, .top = 720, .width = 8535, .height = 5415, .tabIndex = 21},
    {.control = {fraTest, 1}, .container = {Form1},
     .left = 480, .top = 360, .width = 8535, .height = 5415, .tabIndex = 15},
    {.control = {fraUvod}, .container = {Form1},
     .left = 1080, .top = 120, .width = 8655, .height = 5415, .tabIndex = 7},
    {.control = {prg1}, .container = {Form1},
     .left = 120, .top = 5520, .width = 8535, .height = 375, .tabIndex = 6},
    {.control = {Timer1}, .container = {Form1},
     .left = 0, .top = 0, .width = 0, .height = 0,
     .start = Disabled},
    {.control = {fraTest, 0}, .container = {Form1},
     .left = 120, .top = 120, .width = 8535, .height = 5415, .tabIndex = 0},

    // Intro panel
    {.control = {cmdVstup}, .container = {fraUvod},
     .left = 3480, .top = 4680, .width = 1695, .height = 495, .tabIndex = 13,
     .start = Hidden, .font = &sans12,
     .text = u"Spustit test"},
    {.control = {cmdUvod}, .container = {fraUvod},
     .left = 4080, .top = 720, .width = 615, .height = 375, .tabIndex = 12,
     .text = u"OK"},
    {.control = {txtUvod}, .container = {fraUvod},
     .left = 3480, .top = 720, .width = 495, .height = 375, .tabIndex = 11,
     .font = &sans12},
    {.control = {lblUvod, 0}, .container = {fraUvod},
     .left = 2640, .top = 1440, .width = 3495, .height = 375, .tabIndex = 14,
     .font = &arial1425, .align = Right},
    {.control = {lblUvod, 3}, .container = {fraUvod},
     .left = 600, .top = 720, .width = 2775, .height = 375, .tabIndex = 10,
     .font = &arial1425, .align = Right,
     .text = u"Zadej číslo týmu:"},
    {.control = {lblUvod, 2}, .container = {fraUvod},
     .left = 1440, .top = 3120, .width = 5655, .height = 1575, .tabIndex = 9,
     .start = Hidden, .font = &arial1425, .align = Centre,
     .text = u"Pokud neznáš odpověď, tak můžeš použít nápovědu. Ta bude aktivní až za {hint length} po stisknutí "
       u"tlačítka. Uhodnout musíš všechny otázky. Hodně štěstí."},
    {.control = {lblUvod, 1}, .container = {fraUvod},
     .left = 1440, .top = 1920, .width = 5655, .height = 1215, .tabIndex = 8,
     .start = Hidden, .font = &arial1425, .align = Centre,
     .text = u"vítáme Tě v našem testu. Stačí vždy odpovědět správně a dostaneš se dál. Na konci se dozvíš polohu kontroly."},

    // Stage 0
    {.control = {txtText, 0}, .container = {fraTest, 0},
     .left = 4320, .top = 2280, .width = 1215, .height = 360, .tabIndex = 3,
     .font = &sans12},
    {.control = {cmdHelp, 0}, .container = {fraTest, 0},
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 2,
     .text = napoveda},
    {.control = {cmdOK, 0}, .container = {fraTest, 0},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 1,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {lblHelp, 0}, .container = {fraTest, 0},
     .left = 3360, .top = 2280, .width = 855, .height = 375, .tabIndex = 5,
     .start = Hidden, .font = &sans12,
     .text = u"m n.m."},
    {.control = {lblText, 0}, .container = {fraTest, 0},
     .left = 2640, .top = 2280, .width = 615, .height = 375, .tabIndex = 4,
     .font = &sans12,
     .text = u"1602"},

    // Stage 1
    {.control = {cmdOK, 1}, .container = {fraTest, 1},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 18,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {cmdHelp, 1}, .container = {fraTest, 1},
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 17,
     .text = napoveda},
    {.control = {txtText, 1}, .container = {fraTest, 1},
     .left = 4320, .top = 2280, .width = 1575, .height = 360, .tabIndex = 16,
     .font = &sans12},
    {.control = {lblText, 1}, .container = {fraTest, 1},
     .left = 3240, .top = 2280, .width = 975, .height = 375, .tabIndex = 20,
     .font = &sans12,
     .text = u"BANG!"},
    {.control = {lblHelp, 1}, .container = {fraTest, 1},
     .left = 6000, .top = 2280, .width = 1455, .height = 375, .tabIndex = 19,
     .start = Hidden, .font = &sans12,
     .text = u"jak ta jedle"},

    // Stage 2
    {.control = {txtText, 2}, .container = {fraTest, 2},
     .left = 4320, .top = 2280, .width = 495, .height = 360, .tabIndex = 24,
     .font = &sans12},
    {.control = {cmdHelp, 2}, .container = {fraTest, 2},
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 23,
     .text = napoveda},
    {.control = {cmdOK, 2}, .container = {fraTest, 2},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 22,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {lblText, 7}, .container = {fraTest, 2},
     .left = 5040, .top = 2280, .width = 615, .height = 375, .tabIndex = 45,
     .font = &sans12,
     .text = u"31"},
    {.control = {lblHelp, 2}, .container = {fraTest, 2},
     .left = 1920, .top = 2280, .width = 1215, .height = 375, .tabIndex = 26,
     .start = Hidden, .font = &sans12,
     .text = u"1  3  7   ..."},
    {.control = {lblText, 2}, .container = {fraTest, 2},
     .left = 3360, .top = 2280, .width = 975, .height = 375, .tabIndex = 25,
     .font = &sans12,
     .text = u"17  23"},

    // Stage 3
    {.control = {txtText, 3}, .container = {fraTest, 3},
     .left = 3960, .top = 4440, .width = 1575, .height = 360, .tabIndex = 30,
     .font = &sans12},
    {.control = {cmdHelp, 3}, .container = {fraTest, 3},
     .left = 120, .top = 4440, .width = 1455, .height = 615, .tabIndex = 29,
     .text = napoveda},
    {.control = {cmdOK, 3}, .container = {fraTest, 3},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 28,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {Image, 3}, .container = {fraTest, 3},
     .left = 5760, .top = 240, .width = 1980, .height = 2220,
     .text = u"Nápověda: začíná D V O, pak 5 prázdných míst. Celkem 8 písmen."},
    {.control = {Image, 2}, .container = {fraTest, 3},
     .left = 120, .top = 240, .width = 5415, .height = 4065,
     .text = u"Přesmyčka. Jak se jmenuje chata? Písmena na sněhových koulích: D R Y A Č K V O."},

    // Stage 4
    {.control = {txtText, 4}, .container = {fraTest, 4},
     .left = 3960, .top = 2280, .width = 1215, .height = 360, .tabIndex = 34,
     .font = &sans12},
    {.control = {cmdHelp, 4}, .container = {fraTest, 4},
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 33,
     .text = napoveda},
    {.control = {cmdOK, 4}, .container = {fraTest, 4},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 32,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {lblHelp, 4}, .container = {fraTest, 4},
     .left = 1200, .top = 2880, .width = 6135, .height = 375, .tabIndex = 36,
     .start = Hidden, .font = &sans12, .align = Centre,
     .text = u"je naproti škole a Becherovka to není"},
    {.control = {lblText, 4}, .container = {fraTest, 4},
     .left = 960, .top = 1560, .width = 6375, .height = 375, .tabIndex = 35,
     .font = &sans12,
     .text = u"Název chaty ve Skrbenicích, kde i muži mají své dny"},

    // Stage 5: no hint button, no hint label
    {.control = {txtText, 5}, .container = {fraTest, 5},
     .left = 4080, .top = 4440, .width = 1215, .height = 360, .tabIndex = 39,
     .font = &sans12},
    {.control = {cmdOK, 5}, .container = {fraTest, 5},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 38,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {Image, 4}, .container = {fraTest, 5},
     .left = 1080, .top = 960, .width = 6750, .height = 3255,
     .text = u"Výškový profil trasy, kontroly zleva doprava: kontrola 1 ve výšce 804 metrů, kontrola 2 ve výšce "
       u"734 metrů, kontrola 3 ve výšce 1012 metrů, kontrola 4 ve výšce 943 metrů, kontrola 5 ve výšce 873 metrů."},
    {.control = {lblText, 3}, .container = {fraTest, 5},
     .left = 1680, .top = 240, .width = 5775, .height = 735, .tabIndex = 46,
     .font = &sans12, .align = Centre,
     .text = u"Napište čísla kontrol od nejvýše položené po nejníže položenou (dle nadmořské výšky)"},

    // Stage 6: its hint button stays hidden, and it has no hint label
    {.control = {txtText, 6}, .container = {fraTest, 6},
     .left = 3240, .top = 4800, .width = 1695, .height = 360, .tabIndex = 43,
     .font = &sans12},
    {.control = {cmdHelp, 6}, .container = {fraTest, 6},
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 42,
     .start = Hidden,
     .text = napoveda},
    {.control = {cmdOK, 6}, .container = {fraTest, 6},
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 41,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.control = {lblText, 6}, .container = {fraTest, 6},
     .left = 2640, .top = 240, .width = 5775, .height = 735, .tabIndex = 44,
     .font = &sans12, .align = Centre,
     .text = u"Doplňte počáteční písmena křestních jmen borců a borek v pořadí dle fotky (bez mezer)"},
    {.control = {Image, 1}, .container = {fraTest, 6},
     .left = 0, .top = 120, .width = 9000, .height = 4590,
     .text = u"Fotka borců a borek, jmenovky zleva doprava: Marek, Radka, Pavel, Simona, Jirka."},

    // Closing panel
    {.control = {cmdKonec}, .container = {fraZaver},
     .left = 3120, .top = 3840, .width = 3135, .height = 1095, .tabIndex = 51,
     .font = &sans12,
     .text = u"Spálit zprávu"},
    {.control = {lblZaver, 2}, .container = {fraZaver},
     .left = 1080, .top = 1920, .width = 7095, .height = 855, .tabIndex = 50,
     .font = &courier2025, .align = Centre,
     .text = u"N 50°40.524  E 015°32.152 "},
    {.control = {lblZaver, 1}, .container = {fraZaver},
     .left = 1080, .top = 3240, .width = 7215, .height = 375, .tabIndex = 49,
     .font = &sans975, .align = Centre,
     .text = u"Tuto zprávu po přečtení spalte."},
    {.control = {lblZaver, 0}, .container = {fraZaver},
     .left = 1200, .top = 360, .width = 6975, .height = 1095, .tabIndex = 48,
     .font = &sans975, .align = Centre,
     .text = u"Hurá, jste v cíli! Utíkejte hned na následující souřadnice. Hodit se vám bude GPS. Tu pak nezapomeňte "
       u"vrátit opět k notebooku. Na cílových souřadnicích vás čekají kleště a fáborek. Jsou schované "
       u"\"na zadní straně\" ."},
};

// The description is checked as it is compiled. A wrong row stops the build,
// and the message names the control: "In instantiation of
// 'struct the_control<flow::ControlName::lblHelp, 2>'", then what is wrong
// and what to change.

using flow::ControlId;
using flow::ControlName;

constexpr ControlId noControl{ControlName::Form1, -2};

constexpr bool isPanel(ControlId id) { return kindOf(id.name) == Panel; }

// The first row whose container is neither the window nor a panel described
// above it.
constexpr ControlId beforeItsContainer()
{
    for (std::size_t row = 0; row < std::size(controls); ++row) {
        const ControlDescription &d = controls[row];
        bool found = d.container.name == ControlName::Form1;
        for (std::size_t above = 0; above < row && !found; ++above)
            found = isPanel(controls[above].control) && controls[above].control == d.container;
        if (!found)
            return d.control;
    }
    return noControl;
}

constexpr ControlId describedTwice()
{
    for (std::size_t row = 0; row < std::size(controls); ++row) {
        for (std::size_t above = 0; above < row; ++above) {
            if (controls[above].control == controls[row].control)
                return controls[row].control;
        }
    }
    return noControl;
}

// Every control that takes the focus has a tab index of its own; gaps are
// fine, so a stage's rows can go without renumbering the others. The first
// row whose tab index a row above it has already, and that row.
struct TabClash {
    ControlId control = noControl;
    ControlId other = noControl;
};
constexpr TabClash sharesItsTabIndex()
{
    for (std::size_t row = 0; row < std::size(controls); ++row) {
        const int tab = controls[row].tabIndex;
        if (tab == noTabIndex)
            continue;
        for (std::size_t above = 0; above < row; ++above) {
            if (controls[above].tabIndex == tab)
                return {controls[row].control, controls[above].control};
        }
    }
    return {};
}

// A text box or a button needs a tab index to be reached by Tab; the timer
// and the pictures have none. (Panels, labels and the bar have one, which
// nothing reads.)
constexpr ControlId tabIndexMissingOrNotWanted()
{
    for (const ControlDescription &d : controls) {
        const ControlKind kind = kindOf(d.control.name);
        const bool needsOne = kind == TextBox || kind == Button;
        const bool hasNone = kind == Timer || kind == Picture;
        if ((needsOne && d.tabIndex < 0) || (hasNone && d.tabIndex != noTabIndex))
            return d.control;
    }
    return noControl;
}

constexpr const ControlDescription *describedRow(ControlId id)
{
    for (const ControlDescription &d : controls) {
        if (d.control == id)
            return &d;
    }
    return nullptr;
}

constexpr bool lies(ControlId id, ControlId panel)
{
    const ControlDescription *row = describedRow(id);
    return row && row->container == panel;
}

// The first stage whose panel, answer box or Next is missing from the window.
constexpr int stageWithoutItsControls()
{
    for (int k = 0; k < flow::stageCount; ++k) {
        if (!describedRow({ControlName::fraTest, k}) || !lies({ControlName::txtText, k}, {ControlName::fraTest, k})
            || !lies({ControlName::cmdOK, k}, {ControlName::fraTest, k}))
            return k;
    }
    return -1;
}

// The first stage whose hint (its row of the stage table) is no label or
// picture on that stage's panel, hidden until the countdown shows it.
constexpr int stageWithAStrayHint()
{
    for (int k = 0; k < flow::stageCount; ++k) {
        const flow::Stage &stage = flow::stageRows[k];
        if (!stage.hasHint())
            continue;
        const ControlDescription *hint = describedRow(stage.hint);
        if (!hint || !lies(stage.hint, {ControlName::fraTest, k}))
            return k;
        const ControlKind kind = kindOf(stage.hint.name);
        if (kind != Label && kind != Picture)
            return k;
        if (kind == Label && hint->start != Hidden)
            return k;
    }
    return -1;
}

// The first stage whose hint button in the window is not as its row says.
constexpr int stageWithAWrongHintButton()
{
    for (int k = 0; k < flow::stageCount; ++k) {
        const ControlDescription *button = describedRow({ControlName::cmdHelp, k});
        switch (flow::stageRows[k].hintButton) {
        case flow::HintButton::None:
            if (button)
                return k;
            break;
        case flow::HintButton::Shown:
        case flow::HintButton::Hidden:
            if (!button || !lies(button->control, {ControlName::fraTest, k})
                || (button->start == Hidden) != (flow::stageRows[k].hintButton == flow::HintButton::Hidden))
                return k;
            break;
        }
    }
    return -1;
}

// Each names the control it is about; a control that is no array element
// has the index -1.
template <ControlName name, int index>
struct the_control_comes_before_its_container {
    static_assert(index == noControl.index, "Describe the control's panel (container) above it in app/formdescription.cpp.");
    static constexpr bool checked = true;
};
template <ControlName name, int index>
struct the_control_is_described_twice {
    static_assert(index == noControl.index, "Remove one of its two rows from app/formdescription.cpp.");
    static constexpr bool checked = true;
};
template <ControlName name, int index, ControlName otherName, int otherIndex>
struct the_control_has_the_tab_index_of_another {
    static_assert(index == noControl.index,
                  "The two controls named above have the same tab index: give one of them a tab index that no "
                  "other row has (gaps are fine).");
    static constexpr bool checked = true;
};
template <ControlName name, int index>
struct the_control_has_a_wrong_tab_index {
    static_assert(index == noControl.index,
                  "A text box or a button needs a tab index of 0 or more (.tabIndex); the timer and the pictures have none.");
    static constexpr bool checked = true;
};
// These name the stage as the players count it, from 1; its controls carry
// the number one lower (stage 1 is fraTest(0), txtText(0), ...).
template <int stage>
struct stage_has_no_panel_answer_box_or_next {
    static_assert(stage < 1, "Every stage of flow/stagetable.h needs its panel fraTest(k), and on it its answer box "
                             "txtText(k) and its Next cmdOK(k), in app/formdescription.cpp.");
    static constexpr bool checked = true;
};
template <int stage>
struct stage_hint_is_not_on_its_panel {
    static_assert(stage < 1, "The hint that this stage's row of flow/stagetable.h names must be a label (hidden at "
                             "start) or a picture on the stage's own panel fraTest(k).");
    static constexpr bool checked = true;
};
template <int stage>
struct stage_hint_button_does_not_match_its_row {
    static_assert(stage < 1, "The stage's cmdHelp(k) in app/formdescription.cpp must be on its panel, hidden exactly "
                             "when its row says HintButton::Hidden, and absent when it says HintButton::None.");
    static constexpr bool checked = true;
};

static_assert(the_control_comes_before_its_container<beforeItsContainer().name, beforeItsContainer().index>::checked);
static_assert(the_control_is_described_twice<describedTwice().name, describedTwice().index>::checked);
static_assert(the_control_has_the_tab_index_of_another<sharesItsTabIndex().control.name, sharesItsTabIndex().control.index,
                                                       sharesItsTabIndex().other.name,
                                                       sharesItsTabIndex().other.index>::checked);
static_assert(the_control_has_a_wrong_tab_index<tabIndexMissingOrNotWanted().name,
                                                tabIndexMissingOrNotWanted().index>::checked);
static_assert(stage_has_no_panel_answer_box_or_next<stageWithoutItsControls() + 1>::checked);
static_assert(stage_hint_is_not_on_its_panel<stageWithAStrayHint() + 1>::checked);
static_assert(stage_hint_button_does_not_match_its_row<stageWithAWrongHintButton() + 1>::checked);

} // namespace

const WindowDescription &windowDescription() { return window; }

QString secondsInCzech(int seconds)
{
    // "za 1 vteřinu", "za 2 vteřiny", "za 30 vteřin"
    const char16_t *noun = seconds == 1 ? u"vteřinu" : seconds >= 2 && seconds <= 4 ? u"vteřiny" : u"vteřin";
    return QStringLiteral("%1 %2").arg(seconds).arg(QString::fromUtf16(noun));
}

QString hintLengthInCzech() { return secondsInCzech(secondsOfTicks(flow::hintTicks)); }

int secondsOfTicks(int ticks) { return ticks * window.timerIntervalMs / 1000; }

QString captionOf(const ControlDescription &d)
{
    return QString::fromUtf16(d.text).replace(hintLengthMarker.toString(), hintLengthInCzech());
}

std::span<const ControlDescription> controlDescriptions() { return controls; }

const ControlDescription *rowOf(flow::ControlId id) { return describedRow(id); }

} // namespace app
