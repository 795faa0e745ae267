// SPDX-License-Identifier: MIT
#include "app/formdescription.h"

namespace app {

namespace {

using enum ControlKind;
using enum StartState;
using enum Alignment;
constexpr int single = notAnArray;
constexpr int none = noTabIndex;

constexpr WindowDescription window{
    u"Silvestrovská hra", 10815, 7155, 1635, 1905, 1000, 0, 30,
};

constexpr char16_t dale[] = u"Dále >";
constexpr char16_t napoveda[] = u"Použít nápovědu";

constexpr ControlDescription controls[] = {
    // name, index, kind, container, index, left, top, width, height, tab, start, font, align, text

    // On the window
    {"fraZaver", single, Panel, "Form1", single, 600, 1320, 9615, 5535, 47, Hidden, &windowsFont, Left, u""},
    {"fraTest", 6, Panel, "Form1", single, 1560, 1200, 8535, 5415, 40, Shown, &windowsFont, Left, u""},
    {"fraTest", 5, Panel, "Form1", single, 1560, 1560, 8535, 5415, 37, Shown, &windowsFont, Left, u""},
    {"fraTest", 4, Panel, "Form1", single, 1320, 1320, 8535, 5415, 31, Shown, &windowsFont, Left, u""},
    {"fraTest", 3, Panel, "Form1", single, 1320, 960, 8535, 5415, 27, Shown, &windowsFont, Left, u""},
    {"fraTest", 2, Panel, "Form1", single, 840, 720, 8535, 5415, 21, Shown, &windowsFont, Left, u""},
    {"fraTest", 1, Panel, "Form1", single, 480, 360, 8535, 5415, 15, Shown, &windowsFont, Left, u""},
    {"fraUvod", single, Panel, "Form1", single, 1080, 120, 8655, 5415, 7, Shown, &windowsFont, Left, u""},
    {"prg1", single, ProgressBar, "Form1", single, 120, 5520, 8535, 375, 6, Shown, &windowsFont, Left, u""},
    {"Timer1", single, Timer, "Form1", single, 0, 0, 0, 0, none, Disabled, &windowsFont, Left, u""},
    {"fraTest", 0, Panel, "Form1", single, 120, 120, 8535, 5415, 0, Shown, &windowsFont, Left, u""},

    // Intro panel
    {"cmdVstup", single, Button, "fraUvod", single, 3480, 4680, 1695, 495, 13, Hidden, &sans12, Left, u"Spustit test"},
    {"cmdUvod", single, Button, "fraUvod", single, 4080, 720, 615, 375, 12, Shown, &windowsFont, Left, u"OK"},
    {"txtUvod", single, TextBox, "fraUvod", single, 3480, 720, 495, 375, 11, Shown, &sans12, Left, u""},
    {"lblUvod", 0, Label, "fraUvod", single, 2640, 1440, 3495, 375, 14, Shown, &arial1425, Right, u""},
    {"lblUvod", 3, Label, "fraUvod", single, 600, 720, 2775, 375, 10, Shown, &arial1425, Right, u"Zadej číslo týmu:"},
    {"lblUvod", 2, Label, "fraUvod", single, 1440, 3120, 5655, 1575, 9, Hidden, &arial1425, Centre,
     u"Pokud neznáš odpověď, tak můžeš použít nápovědu. Ta bude aktivní až za 30 vteřin po stisknutí "
     u"tlačítka. Uhodnout musíš všechny otázky. Hodně štěstí."},
    {"lblUvod", 1, Label, "fraUvod", single, 1440, 1920, 5655, 1215, 8, Hidden, &arial1425, Centre,
     u"vítáme Tě v našem testu. Stačí vždy odpovědět správně a dostaneš se dál. Na konci se dozvíš polohu kontroly."},

    // Stage 0
    {"txtText", 0, TextBox, "fraTest", 0, 4320, 2280, 1215, 360, 3, Shown, &sans12, Left, u""},
    {"cmdHelp", 0, Button, "fraTest", 0, 240, 4320, 1455, 615, 2, Shown, &windowsFont, Left, napoveda},
    {"cmdOK", 0, Button, "fraTest", 0, 6600, 4560, 1455, 615, 1, Disabled, &sans975, Left, dale},
    {"lblHelp", 0, Label, "fraTest", 0, 3360, 2280, 855, 375, 5, Hidden, &sans12, Left, u"m n.m."},
    {"lblText", 0, Label, "fraTest", 0, 2640, 2280, 615, 375, 4, Shown, &sans12, Left, u"1602"},

    // Stage 1
    {"cmdOK", 1, Button, "fraTest", 1, 6600, 4560, 1455, 615, 18, Disabled, &sans975, Left, dale},
    {"cmdHelp", 1, Button, "fraTest", 1, 240, 4320, 1455, 615, 17, Shown, &windowsFont, Left, napoveda},
    {"txtText", 1, TextBox, "fraTest", 1, 4320, 2280, 1575, 360, 16, Shown, &sans12, Left, u""},
    {"lblText", 1, Label, "fraTest", 1, 3240, 2280, 975, 375, 20, Shown, &sans12, Left, u"BANG!"},
    {"lblHelp", 1, Label, "fraTest", 1, 6000, 2280, 1455, 375, 19, Hidden, &sans12, Left, u"jak ta jedle"},

    // Stage 2
    {"txtText", 2, TextBox, "fraTest", 2, 4320, 2280, 495, 360, 24, Shown, &sans12, Left, u""},
    {"cmdHelp", 2, Button, "fraTest", 2, 240, 4320, 1455, 615, 23, Shown, &windowsFont, Left, napoveda},
    {"cmdOK", 2, Button, "fraTest", 2, 6600, 4560, 1455, 615, 22, Disabled, &sans975, Left, dale},
    {"lblText", 7, Label, "fraTest", 2, 5040, 2280, 615, 375, 45, Shown, &sans12, Left, u"31"},
    {"lblHelp", 2, Label, "fraTest", 2, 1920, 2280, 1215, 375, 26, Hidden, &sans12, Left, u"1  3  7   ..."},
    {"lblText", 2, Label, "fraTest", 2, 3360, 2280, 975, 375, 25, Shown, &sans12, Left, u"17  23"},

    // Stage 3
    {"txtText", 3, TextBox, "fraTest", 3, 3960, 4440, 1575, 360, 30, Shown, &sans12, Left, u""},
    {"cmdHelp", 3, Button, "fraTest", 3, 120, 4440, 1455, 615, 29, Shown, &windowsFont, Left, napoveda},
    {"cmdOK", 3, Button, "fraTest", 3, 6600, 4560, 1455, 615, 28, Disabled, &sans975, Left, dale},
    {"Image3", single, Picture, "fraTest", 3, 5760, 240, 1980, 2220, none, Shown, &windowsFont, Left, u""},
    {"Image2", single, Picture, "fraTest", 3, 120, 240, 5415, 4065, none, Shown, &windowsFont, Left, u""},

    // Stage 4
    {"txtText", 4, TextBox, "fraTest", 4, 3960, 2280, 1215, 360, 34, Shown, &sans12, Left, u""},
    {"cmdHelp", 4, Button, "fraTest", 4, 240, 4320, 1455, 615, 33, Shown, &windowsFont, Left, napoveda},
    {"cmdOK", 4, Button, "fraTest", 4, 6600, 4560, 1455, 615, 32, Disabled, &sans975, Left, dale},
    {"lblHelp", 4, Label, "fraTest", 4, 1200, 2880, 6135, 375, 36, Hidden, &sans12, Centre,
     u"je naproti škole a Becherovka to není"},
    {"lblText", 4, Label, "fraTest", 4, 960, 1560, 6375, 375, 35, Shown, &sans12, Left,
     u"Název chaty ve Skrbenicích, kde i muži mají své dny"},

    // Stage 5: no hint button, no hint label
    {"txtText", 5, TextBox, "fraTest", 5, 4080, 4440, 1215, 360, 39, Shown, &sans12, Left, u""},
    {"cmdOK", 5, Button, "fraTest", 5, 6600, 4560, 1455, 615, 38, Disabled, &sans975, Left, dale},
    {"Image4", single, Picture, "fraTest", 5, 1080, 960, 6750, 3255, none, Shown, &windowsFont, Left, u""},
    {"lblText", 3, Label, "fraTest", 5, 1680, 240, 5775, 735, 46, Shown, &sans12, Centre,
     u"Napište čísla kontrol od nejvýše položené po nejníže položenou (dle nadmořské výšky)"},

    // Stage 6: its hint button stays hidden, and it has no hint label
    {"txtText", 6, TextBox, "fraTest", 6, 3240, 4800, 1695, 360, 43, Shown, &sans12, Left, u""},
    {"cmdHelp", 6, Button, "fraTest", 6, 240, 4320, 1455, 615, 42, Hidden, &windowsFont, Left, napoveda},
    {"cmdOK", 6, Button, "fraTest", 6, 6600, 4560, 1455, 615, 41, Disabled, &sans975, Left, dale},
    {"lblText", 6, Label, "fraTest", 6, 2640, 240, 5775, 735, 44, Shown, &sans12, Centre,
     u"Doplňte počáteční písmena křestních jmen borců a borek v pořadí dle fotky (bez mezer)"},
    {"Image1", single, Picture, "fraTest", 6, 0, 120, 9000, 4590, none, Shown, &windowsFont, Left, u""},

    // Closing panel
    {"cmdKonec", single, Button, "fraZaver", single, 3120, 3840, 3135, 1095, 51, Shown, &sans12, Left, u"Spálit zprávu"},
    {"lblZaver", 2, Label, "fraZaver", single, 1080, 1920, 7095, 855, 50, Shown, &courier2025, Centre,
     u"N 50°40.524  E 015°32.152 "},
    {"lblZaver", 1, Label, "fraZaver", single, 1080, 3240, 7215, 375, 49, Shown, &sans975, Centre,
     u"Tuto zprávu po přečtení spalte."},
    {"lblZaver", 0, Label, "fraZaver", single, 1200, 360, 6975, 1095, 48, Shown, &sans975, Centre,
     u"Hurá, jste v cíli! Utíkejte hned na následující souřadnice. Hodit se vám bude GPS. Tu pak nezapomeňte "
     u"vrátit opět k notebooku. Na cílových souřadnicích vás čekají kleště a fáborek. Jsou schované "
     u"\"na zadní straně\" ."},
};

} // namespace

const WindowDescription &windowDescription() { return window; }

std::span<const ControlDescription> controlDescriptions() { return controls; }

} // namespace app
