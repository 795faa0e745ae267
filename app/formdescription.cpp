// SPDX-License-Identifier: MIT
#include "app/formdescription.h"

#include "flow/hintcountdown.h"
#include "flow/stagetable.h"

#include <iterator>

namespace app {

namespace {

using enum ControlKind;
using enum StartState;
using enum Alignment;

constexpr WindowDescription window{
    .caption = u"Silvestrovská hra",
    .clientWidth = 10815,
    .clientHeight = 7155,
    .clientLeft = 1635,
    .clientTop = 1905,
    .timerIntervalMs = 1000,
    .progressMin = 0,
    .progressMax = flow::hintTicks, // the bar fills as the hint's countdown runs
};

constexpr char16_t dale[] = u"Dále >";
constexpr char16_t napoveda[] = u"Použít nápovědu";

constexpr ControlDescription controls[] = {
    // On the window
    {.name = u"fraZaver", .kind = Panel, .container = u"Form1",
     .left = 600, .top = 1320, .width = 9615, .height = 5535, .tabIndex = 47,
     .start = Hidden},
    {.name = u"fraTest", .index = 6, .kind = Panel, .container = u"Form1",
     .left = 1560, .top = 1200, .width = 8535, .height = 5415, .tabIndex = 40},
    {.name = u"fraTest", .index = 5, .kind = Panel, .container = u"Form1",
     .left = 1560, .top = 1560, .width = 8535, .height = 5415, .tabIndex = 37},
    {.name = u"fraTest", .index = 4, .kind = Panel, .container = u"Form1",
     .left = 1320, .top = 1320, .width = 8535, .height = 5415, .tabIndex = 31},
    {.name = u"fraTest", .index = 3, .kind = Panel, .container = u"Form1",
     .left = 1320, .top = 960, .width = 8535, .height = 5415, .tabIndex = 27},
    {.name = u"fraTest", .index = 2, .kind = Panel, .container = u"Form1",
     .left = 840, .top = 720, .width = 8535, .height = 5415, .tabIndex = 21},
    {.name = u"fraTest", .index = 1, .kind = Panel, .container = u"Form1",
     .left = 480, .top = 360, .width = 8535, .height = 5415, .tabIndex = 15},
    {.name = u"fraUvod", .kind = Panel, .container = u"Form1",
     .left = 1080, .top = 120, .width = 8655, .height = 5415, .tabIndex = 7},
    {.name = u"prg1", .kind = ProgressBar, .container = u"Form1",
     .left = 120, .top = 5520, .width = 8535, .height = 375, .tabIndex = 6},
    {.name = u"Timer1", .kind = Timer, .container = u"Form1",
     .left = 0, .top = 0, .width = 0, .height = 0,
     .start = Disabled},
    {.name = u"fraTest", .index = 0, .kind = Panel, .container = u"Form1",
     .left = 120, .top = 120, .width = 8535, .height = 5415, .tabIndex = 0},

    // Intro panel
    {.name = u"cmdVstup", .kind = Button, .container = u"fraUvod",
     .left = 3480, .top = 4680, .width = 1695, .height = 495, .tabIndex = 13,
     .start = Hidden, .font = &sans12,
     .text = u"Spustit test"},
    {.name = u"cmdUvod", .kind = Button, .container = u"fraUvod",
     .left = 4080, .top = 720, .width = 615, .height = 375, .tabIndex = 12,
     .text = u"OK"},
    {.name = u"txtUvod", .kind = TextBox, .container = u"fraUvod",
     .left = 3480, .top = 720, .width = 495, .height = 375, .tabIndex = 11,
     .font = &sans12},
    {.name = u"lblUvod", .index = 0, .kind = Label, .container = u"fraUvod",
     .left = 2640, .top = 1440, .width = 3495, .height = 375, .tabIndex = 14,
     .font = &arial1425, .align = Right},
    {.name = u"lblUvod", .index = 3, .kind = Label, .container = u"fraUvod",
     .left = 600, .top = 720, .width = 2775, .height = 375, .tabIndex = 10,
     .font = &arial1425, .align = Right,
     .text = u"Zadej číslo týmu:"},
    {.name = u"lblUvod", .index = 2, .kind = Label, .container = u"fraUvod",
     .left = 1440, .top = 3120, .width = 5655, .height = 1575, .tabIndex = 9,
     .start = Hidden, .font = &arial1425, .align = Centre,
     .text = u"Pokud neznáš odpověď, tak můžeš použít nápovědu. Ta bude aktivní až za 30 vteřin po stisknutí "
       u"tlačítka. Uhodnout musíš všechny otázky. Hodně štěstí."},
    {.name = u"lblUvod", .index = 1, .kind = Label, .container = u"fraUvod",
     .left = 1440, .top = 1920, .width = 5655, .height = 1215, .tabIndex = 8,
     .start = Hidden, .font = &arial1425, .align = Centre,
     .text = u"vítáme Tě v našem testu. Stačí vždy odpovědět správně a dostaneš se dál. Na konci se dozvíš polohu kontroly."},

    // Stage 0
    {.name = u"txtText", .index = 0, .kind = TextBox, .container = u"fraTest", .containerIndex = 0,
     .left = 4320, .top = 2280, .width = 1215, .height = 360, .tabIndex = 3,
     .font = &sans12},
    {.name = u"cmdHelp", .index = 0, .kind = Button, .container = u"fraTest", .containerIndex = 0,
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 2,
     .text = napoveda},
    {.name = u"cmdOK", .index = 0, .kind = Button, .container = u"fraTest", .containerIndex = 0,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 1,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"lblHelp", .index = 0, .kind = Label, .container = u"fraTest", .containerIndex = 0,
     .left = 3360, .top = 2280, .width = 855, .height = 375, .tabIndex = 5,
     .start = Hidden, .font = &sans12,
     .text = u"m n.m."},
    {.name = u"lblText", .index = 0, .kind = Label, .container = u"fraTest", .containerIndex = 0,
     .left = 2640, .top = 2280, .width = 615, .height = 375, .tabIndex = 4,
     .font = &sans12,
     .text = u"1602"},

    // Stage 1
    {.name = u"cmdOK", .index = 1, .kind = Button, .container = u"fraTest", .containerIndex = 1,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 18,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"cmdHelp", .index = 1, .kind = Button, .container = u"fraTest", .containerIndex = 1,
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 17,
     .text = napoveda},
    {.name = u"txtText", .index = 1, .kind = TextBox, .container = u"fraTest", .containerIndex = 1,
     .left = 4320, .top = 2280, .width = 1575, .height = 360, .tabIndex = 16,
     .font = &sans12},
    {.name = u"lblText", .index = 1, .kind = Label, .container = u"fraTest", .containerIndex = 1,
     .left = 3240, .top = 2280, .width = 975, .height = 375, .tabIndex = 20,
     .font = &sans12,
     .text = u"BANG!"},
    {.name = u"lblHelp", .index = 1, .kind = Label, .container = u"fraTest", .containerIndex = 1,
     .left = 6000, .top = 2280, .width = 1455, .height = 375, .tabIndex = 19,
     .start = Hidden, .font = &sans12,
     .text = u"jak ta jedle"},

    // Stage 2
    {.name = u"txtText", .index = 2, .kind = TextBox, .container = u"fraTest", .containerIndex = 2,
     .left = 4320, .top = 2280, .width = 495, .height = 360, .tabIndex = 24,
     .font = &sans12},
    {.name = u"cmdHelp", .index = 2, .kind = Button, .container = u"fraTest", .containerIndex = 2,
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 23,
     .text = napoveda},
    {.name = u"cmdOK", .index = 2, .kind = Button, .container = u"fraTest", .containerIndex = 2,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 22,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"lblText", .index = 7, .kind = Label, .container = u"fraTest", .containerIndex = 2,
     .left = 5040, .top = 2280, .width = 615, .height = 375, .tabIndex = 45,
     .font = &sans12,
     .text = u"31"},
    {.name = u"lblHelp", .index = 2, .kind = Label, .container = u"fraTest", .containerIndex = 2,
     .left = 1920, .top = 2280, .width = 1215, .height = 375, .tabIndex = 26,
     .start = Hidden, .font = &sans12,
     .text = u"1  3  7   ..."},
    {.name = u"lblText", .index = 2, .kind = Label, .container = u"fraTest", .containerIndex = 2,
     .left = 3360, .top = 2280, .width = 975, .height = 375, .tabIndex = 25,
     .font = &sans12,
     .text = u"17  23"},

    // Stage 3
    {.name = u"txtText", .index = 3, .kind = TextBox, .container = u"fraTest", .containerIndex = 3,
     .left = 3960, .top = 4440, .width = 1575, .height = 360, .tabIndex = 30,
     .font = &sans12},
    {.name = u"cmdHelp", .index = 3, .kind = Button, .container = u"fraTest", .containerIndex = 3,
     .left = 120, .top = 4440, .width = 1455, .height = 615, .tabIndex = 29,
     .text = napoveda},
    {.name = u"cmdOK", .index = 3, .kind = Button, .container = u"fraTest", .containerIndex = 3,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 28,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"Image3", .kind = Picture, .container = u"fraTest", .containerIndex = 3,
     .left = 5760, .top = 240, .width = 1980, .height = 2220},
    {.name = u"Image2", .kind = Picture, .container = u"fraTest", .containerIndex = 3,
     .left = 120, .top = 240, .width = 5415, .height = 4065},

    // Stage 4
    {.name = u"txtText", .index = 4, .kind = TextBox, .container = u"fraTest", .containerIndex = 4,
     .left = 3960, .top = 2280, .width = 1215, .height = 360, .tabIndex = 34,
     .font = &sans12},
    {.name = u"cmdHelp", .index = 4, .kind = Button, .container = u"fraTest", .containerIndex = 4,
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 33,
     .text = napoveda},
    {.name = u"cmdOK", .index = 4, .kind = Button, .container = u"fraTest", .containerIndex = 4,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 32,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"lblHelp", .index = 4, .kind = Label, .container = u"fraTest", .containerIndex = 4,
     .left = 1200, .top = 2880, .width = 6135, .height = 375, .tabIndex = 36,
     .start = Hidden, .font = &sans12, .align = Centre,
     .text = u"je naproti škole a Becherovka to není"},
    {.name = u"lblText", .index = 4, .kind = Label, .container = u"fraTest", .containerIndex = 4,
     .left = 960, .top = 1560, .width = 6375, .height = 375, .tabIndex = 35,
     .font = &sans12,
     .text = u"Název chaty ve Skrbenicích, kde i muži mají své dny"},

    // Stage 5: no hint button, no hint label
    {.name = u"txtText", .index = 5, .kind = TextBox, .container = u"fraTest", .containerIndex = 5,
     .left = 4080, .top = 4440, .width = 1215, .height = 360, .tabIndex = 39,
     .font = &sans12},
    {.name = u"cmdOK", .index = 5, .kind = Button, .container = u"fraTest", .containerIndex = 5,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 38,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"Image4", .kind = Picture, .container = u"fraTest", .containerIndex = 5,
     .left = 1080, .top = 960, .width = 6750, .height = 3255},
    {.name = u"lblText", .index = 3, .kind = Label, .container = u"fraTest", .containerIndex = 5,
     .left = 1680, .top = 240, .width = 5775, .height = 735, .tabIndex = 46,
     .font = &sans12, .align = Centre,
     .text = u"Napište čísla kontrol od nejvýše položené po nejníže položenou (dle nadmořské výšky)"},

    // Stage 6: its hint button stays hidden, and it has no hint label
    {.name = u"txtText", .index = 6, .kind = TextBox, .container = u"fraTest", .containerIndex = 6,
     .left = 3240, .top = 4800, .width = 1695, .height = 360, .tabIndex = 43,
     .font = &sans12},
    {.name = u"cmdHelp", .index = 6, .kind = Button, .container = u"fraTest", .containerIndex = 6,
     .left = 240, .top = 4320, .width = 1455, .height = 615, .tabIndex = 42,
     .start = Hidden,
     .text = napoveda},
    {.name = u"cmdOK", .index = 6, .kind = Button, .container = u"fraTest", .containerIndex = 6,
     .left = 6600, .top = 4560, .width = 1455, .height = 615, .tabIndex = 41,
     .start = Disabled, .font = &sans975,
     .text = dale},
    {.name = u"lblText", .index = 6, .kind = Label, .container = u"fraTest", .containerIndex = 6,
     .left = 2640, .top = 240, .width = 5775, .height = 735, .tabIndex = 44,
     .font = &sans12, .align = Centre,
     .text = u"Doplňte počáteční písmena křestních jmen borců a borek v pořadí dle fotky (bez mezer)"},
    {.name = u"Image1", .kind = Picture, .container = u"fraTest", .containerIndex = 6,
     .left = 0, .top = 120, .width = 9000, .height = 4590},

    // Closing panel
    {.name = u"cmdKonec", .kind = Button, .container = u"fraZaver",
     .left = 3120, .top = 3840, .width = 3135, .height = 1095, .tabIndex = 51,
     .font = &sans12,
     .text = u"Spálit zprávu"},
    {.name = u"lblZaver", .index = 2, .kind = Label, .container = u"fraZaver",
     .left = 1080, .top = 1920, .width = 7095, .height = 855, .tabIndex = 50,
     .font = &courier2025, .align = Centre,
     .text = u"N 50°40.524  E 015°32.152 "},
    {.name = u"lblZaver", .index = 1, .kind = Label, .container = u"fraZaver",
     .left = 1080, .top = 3240, .width = 7215, .height = 375, .tabIndex = 49,
     .font = &sans975, .align = Centre,
     .text = u"Tuto zprávu po přečtení spalte."},
    {.name = u"lblZaver", .index = 0, .kind = Label, .container = u"fraZaver",
     .left = 1200, .top = 360, .width = 6975, .height = 1095, .tabIndex = 48,
     .font = &sans975, .align = Centre,
     .text = u"Hurá, jste v cíli! Utíkejte hned na následující souřadnice. Hodit se vám bude GPS. Tu pak nezapomeňte "
       u"vrátit opět k notebooku. Na cílových souřadnicích vás čekají kleště a fáborek. Jsou schované "
       u"\"na zadní straně\" ."},
};

// The description is checked as it is compiled: a wrong row is a compile
// error that names the row by its place (0 is the first) or the stage.

constexpr bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

constexpr bool isControl(const ControlDescription &d, QStringView name, int index)
{
    return sameText(d.name, name) && d.index == index;
}

constexpr int noRow = -1;

// The first row whose container is neither the window nor a panel described
// above it.
constexpr int rowBeforeItsContainer()
{
    for (int row = 0; row < int(std::size(controls)); ++row) {
        const ControlDescription &d = controls[row];
        bool found = sameText(d.container, u"Form1");
        for (int above = 0; above < row && !found; ++above)
            found = controls[above].kind == Panel && isControl(controls[above], d.container, d.containerIndex);
        if (!found)
            return row;
    }
    return noRow;
}

// The first row that describes a control already described above it.
constexpr int rowDescribedTwice()
{
    for (int row = 0; row < int(std::size(controls)); ++row) {
        for (int above = 0; above < row; ++above) {
            if (isControl(controls[above], controls[row].name, controls[row].index))
                return row;
        }
    }
    return noRow;
}

// The first row whose tab index another row has too, or that lies beyond
// the run 0, 1, ..., last that the tab indexes must form.
constexpr int rowWithAWrongTabIndex()
{
    int tabbed = 0;
    for (const ControlDescription &d : controls)
        tabbed += d.tabIndex != noTabIndex;
    for (int row = 0; row < int(std::size(controls)); ++row) {
        const int tab = controls[row].tabIndex;
        if (tab == noTabIndex)
            continue;
        if (tab < 0 || tab >= tabbed)
            return row;
        for (int above = 0; above < row; ++above) {
            if (controls[above].tabIndex == tab)
                return row;
        }
    }
    return noRow;
}

// The first stage whose hint (a row of the stage table) is no label or
// picture on that stage's panel.
constexpr int stageWithAStrayHint()
{
    for (int k = 0; k < int(std::size(flow::stageRows)); ++k) {
        const flow::HintControl &hint = flow::stageRows[k].hint;
        if (!hint.exists())
            continue;
        bool found = false;
        for (const ControlDescription &d : controls) {
            found = found
                || (isControl(d, hint.name, hint.index) && (d.kind == Label || d.kind == Picture)
                    && sameText(d.container, u"fraTest") && d.containerIndex == k);
        }
        if (!found)
            return k;
    }
    return noRow;
}

// Every stage of the table has its panel, answer box and Next.
constexpr int stageWithoutItsControls()
{
    for (int k = 0; k < int(std::size(flow::stageRows)); ++k) {
        for (QStringView name : {QStringView(u"fraTest"), QStringView(u"txtText"), QStringView(u"cmdOK")}) {
            bool found = false;
            for (const ControlDescription &d : controls)
                found = found || isControl(d, name, k);
            if (!found)
                return k;
        }
    }
    return noRow;
}

template <int row>
constexpr bool rowIsRight()
{
    static_assert(row == noRow, "this row of the window's description is wrong: it is the N of \"with int row = N\" above");
    return true;
}
template <int stage>
constexpr bool stageIsRight()
{
    static_assert(stage == noRow, "this stage of the stage table does not fit the window: it is the N of \"with int stage = N\" above");
    return true;
}

static_assert(rowIsRight<rowBeforeItsContainer()>(), "a control is described before its container");
static_assert(rowIsRight<rowDescribedTwice()>(), "a control is described twice");
static_assert(rowIsRight<rowWithAWrongTabIndex()>(), "the tab indexes do not run 0, 1, ..., last, each once");
static_assert(stageIsRight<stageWithAStrayHint()>(), "a stage's hint is no label or picture on its panel");
static_assert(stageIsRight<stageWithoutItsControls()>(), "a stage has no panel, answer box or Next");

} // namespace

const WindowDescription &windowDescription() { return window; }

std::span<const ControlDescription> controlDescriptions() { return controls; }

} // namespace app
