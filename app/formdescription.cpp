// SPDX-License-Identifier: MIT
#include "app/formdescription.h"

#include "flow/hintcountdown.h"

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
    // name, index, kind, container, index, left, top, width, height, tab, start, font, align, text

    // On the window
    {u"fraZaver", notAnArray, Panel, u"Form1", notAnArray, 600, 1320, 9615, 5535, 47, Hidden, &inheritedFont, Left, u""},
    {u"fraTest", 6, Panel, u"Form1", notAnArray, 1560, 1200, 8535, 5415, 40, Shown, &inheritedFont, Left, u""},
    {u"fraTest", 5, Panel, u"Form1", notAnArray, 1560, 1560, 8535, 5415, 37, Shown, &inheritedFont, Left, u""},
    {u"fraTest", 4, Panel, u"Form1", notAnArray, 1320, 1320, 8535, 5415, 31, Shown, &inheritedFont, Left, u""},
    {u"fraTest", 3, Panel, u"Form1", notAnArray, 1320, 960, 8535, 5415, 27, Shown, &inheritedFont, Left, u""},
    {u"fraTest", 2, Panel, u"Form1", notAnArray, 840, 720, 8535, 5415, 21, Shown, &inheritedFont, Left, u""},
    {u"fraTest", 1, Panel, u"Form1", notAnArray, 480, 360, 8535, 5415, 15, Shown, &inheritedFont, Left, u""},
    {u"fraUvod", notAnArray, Panel, u"Form1", notAnArray, 1080, 120, 8655, 5415, 7, Shown, &inheritedFont, Left, u""},
    {u"prg1", notAnArray, ProgressBar, u"Form1", notAnArray, 120, 5520, 8535, 375, 6, Shown, &inheritedFont, Left, u""},
    {u"Timer1", notAnArray, Timer, u"Form1", notAnArray, 0, 0, 0, 0, noTabIndex, Disabled, &inheritedFont, Left, u""},
    {u"fraTest", 0, Panel, u"Form1", notAnArray, 120, 120, 8535, 5415, 0, Shown, &inheritedFont, Left, u""},

    // Intro panel
    {u"cmdVstup", notAnArray, Button, u"fraUvod", notAnArray, 3480, 4680, 1695, 495, 13, Hidden, &sans12, Left, u"Spustit test"},
    {u"cmdUvod", notAnArray, Button, u"fraUvod", notAnArray, 4080, 720, 615, 375, 12, Shown, &inheritedFont, Left, u"OK"},
    {u"txtUvod", notAnArray, TextBox, u"fraUvod", notAnArray, 3480, 720, 495, 375, 11, Shown, &sans12, Left, u""},
    {u"lblUvod", 0, Label, u"fraUvod", notAnArray, 2640, 1440, 3495, 375, 14, Shown, &arial1425, Right, u""},
    {u"lblUvod", 3, Label, u"fraUvod", notAnArray, 600, 720, 2775, 375, 10, Shown, &arial1425, Right, u"Zadej číslo týmu:"},
    {u"lblUvod", 2, Label, u"fraUvod", notAnArray, 1440, 3120, 5655, 1575, 9, Hidden, &arial1425, Centre,
     u"Pokud neznáš odpověď, tak můžeš použít nápovědu. Ta bude aktivní až za 30 vteřin po stisknutí "
     u"tlačítka. Uhodnout musíš všechny otázky. Hodně štěstí."},
    {u"lblUvod", 1, Label, u"fraUvod", notAnArray, 1440, 1920, 5655, 1215, 8, Hidden, &arial1425, Centre,
     u"vítáme Tě v našem testu. Stačí vždy odpovědět správně a dostaneš se dál. Na konci se dozvíš polohu kontroly."},

    // Stage 0
    {u"txtText", 0, TextBox, u"fraTest", 0, 4320, 2280, 1215, 360, 3, Shown, &sans12, Left, u""},
    {u"cmdHelp", 0, Button, u"fraTest", 0, 240, 4320, 1455, 615, 2, Shown, &inheritedFont, Left, napoveda},
    {u"cmdOK", 0, Button, u"fraTest", 0, 6600, 4560, 1455, 615, 1, Disabled, &sans975, Left, dale},
    {u"lblHelp", 0, Label, u"fraTest", 0, 3360, 2280, 855, 375, 5, Hidden, &sans12, Left, u"m n.m."},
    {u"lblText", 0, Label, u"fraTest", 0, 2640, 2280, 615, 375, 4, Shown, &sans12, Left, u"1602"},

    // Stage 1
    {u"cmdOK", 1, Button, u"fraTest", 1, 6600, 4560, 1455, 615, 18, Disabled, &sans975, Left, dale},
    {u"cmdHelp", 1, Button, u"fraTest", 1, 240, 4320, 1455, 615, 17, Shown, &inheritedFont, Left, napoveda},
    {u"txtText", 1, TextBox, u"fraTest", 1, 4320, 2280, 1575, 360, 16, Shown, &sans12, Left, u""},
    {u"lblText", 1, Label, u"fraTest", 1, 3240, 2280, 975, 375, 20, Shown, &sans12, Left, u"BANG!"},
    {u"lblHelp", 1, Label, u"fraTest", 1, 6000, 2280, 1455, 375, 19, Hidden, &sans12, Left, u"jak ta jedle"},

    // Stage 2
    {u"txtText", 2, TextBox, u"fraTest", 2, 4320, 2280, 495, 360, 24, Shown, &sans12, Left, u""},
    {u"cmdHelp", 2, Button, u"fraTest", 2, 240, 4320, 1455, 615, 23, Shown, &inheritedFont, Left, napoveda},
    {u"cmdOK", 2, Button, u"fraTest", 2, 6600, 4560, 1455, 615, 22, Disabled, &sans975, Left, dale},
    {u"lblText", 7, Label, u"fraTest", 2, 5040, 2280, 615, 375, 45, Shown, &sans12, Left, u"31"},
    {u"lblHelp", 2, Label, u"fraTest", 2, 1920, 2280, 1215, 375, 26, Hidden, &sans12, Left, u"1  3  7   ..."},
    {u"lblText", 2, Label, u"fraTest", 2, 3360, 2280, 975, 375, 25, Shown, &sans12, Left, u"17  23"},

    // Stage 3
    {u"txtText", 3, TextBox, u"fraTest", 3, 3960, 4440, 1575, 360, 30, Shown, &sans12, Left, u""},
    {u"cmdHelp", 3, Button, u"fraTest", 3, 120, 4440, 1455, 615, 29, Shown, &inheritedFont, Left, napoveda},
    {u"cmdOK", 3, Button, u"fraTest", 3, 6600, 4560, 1455, 615, 28, Disabled, &sans975, Left, dale},
    {u"Image3", notAnArray, Picture, u"fraTest", 3, 5760, 240, 1980, 2220, noTabIndex, Shown, &inheritedFont, Left, u""},
    {u"Image2", notAnArray, Picture, u"fraTest", 3, 120, 240, 5415, 4065, noTabIndex, Shown, &inheritedFont, Left, u""},

    // Stage 4
    {u"txtText", 4, TextBox, u"fraTest", 4, 3960, 2280, 1215, 360, 34, Shown, &sans12, Left, u""},
    {u"cmdHelp", 4, Button, u"fraTest", 4, 240, 4320, 1455, 615, 33, Shown, &inheritedFont, Left, napoveda},
    {u"cmdOK", 4, Button, u"fraTest", 4, 6600, 4560, 1455, 615, 32, Disabled, &sans975, Left, dale},
    {u"lblHelp", 4, Label, u"fraTest", 4, 1200, 2880, 6135, 375, 36, Hidden, &sans12, Centre,
     u"je naproti škole a Becherovka to není"},
    {u"lblText", 4, Label, u"fraTest", 4, 960, 1560, 6375, 375, 35, Shown, &sans12, Left,
     u"Název chaty ve Skrbenicích, kde i muži mají své dny"},

    // Stage 5: no hint button, no hint label
    {u"txtText", 5, TextBox, u"fraTest", 5, 4080, 4440, 1215, 360, 39, Shown, &sans12, Left, u""},
    {u"cmdOK", 5, Button, u"fraTest", 5, 6600, 4560, 1455, 615, 38, Disabled, &sans975, Left, dale},
    {u"Image4", notAnArray, Picture, u"fraTest", 5, 1080, 960, 6750, 3255, noTabIndex, Shown, &inheritedFont, Left, u""},
    {u"lblText", 3, Label, u"fraTest", 5, 1680, 240, 5775, 735, 46, Shown, &sans12, Centre,
     u"Napište čísla kontrol od nejvýše položené po nejníže položenou (dle nadmořské výšky)"},

    // Stage 6: its hint button stays hidden, and it has no hint label
    {u"txtText", 6, TextBox, u"fraTest", 6, 3240, 4800, 1695, 360, 43, Shown, &sans12, Left, u""},
    {u"cmdHelp", 6, Button, u"fraTest", 6, 240, 4320, 1455, 615, 42, Hidden, &inheritedFont, Left, napoveda},
    {u"cmdOK", 6, Button, u"fraTest", 6, 6600, 4560, 1455, 615, 41, Disabled, &sans975, Left, dale},
    {u"lblText", 6, Label, u"fraTest", 6, 2640, 240, 5775, 735, 44, Shown, &sans12, Centre,
     u"Doplňte počáteční písmena křestních jmen borců a borek v pořadí dle fotky (bez mezer)"},
    {u"Image1", notAnArray, Picture, u"fraTest", 6, 0, 120, 9000, 4590, noTabIndex, Shown, &inheritedFont, Left, u""},

    // Closing panel
    {u"cmdKonec", notAnArray, Button, u"fraZaver", notAnArray, 3120, 3840, 3135, 1095, 51, Shown, &sans12, Left, u"Spálit zprávu"},
    {u"lblZaver", 2, Label, u"fraZaver", notAnArray, 1080, 1920, 7095, 855, 50, Shown, &courier2025, Centre,
     u"N 50°40.524  E 015°32.152 "},
    {u"lblZaver", 1, Label, u"fraZaver", notAnArray, 1080, 3240, 7215, 375, 49, Shown, &sans975, Centre,
     u"Tuto zprávu po přečtení spalte."},
    {u"lblZaver", 0, Label, u"fraZaver", notAnArray, 1200, 360, 6975, 1095, 48, Shown, &sans975, Centre,
     u"Hurá, jste v cíli! Utíkejte hned na následující souřadnice. Hodit se vám bude GPS. Tu pak nezapomeňte "
     u"vrátit opět k notebooku. Na cílových souřadnicích vás čekají kleště a fáborek. Jsou schované "
     u"\"na zadní straně\" ."},
};

} // namespace

const WindowDescription &windowDescription() { return window; }

std::span<const ControlDescription> controlDescriptions() { return controls; }

} // namespace app
