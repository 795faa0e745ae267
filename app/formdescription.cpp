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

// The window's own settings, read through windowDescription(). Sizes and places are in twips and
// become pixels as the window is built. Every panel is moved to panelLeft and panelTop at load,
// whatever its own row says. The timer fires every timerIntervalMs. The progress bar runs from
// progressMin to progressMax, so a full bar stands for flow::hintTicks ticks.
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

// Captions shared by several rows: dale is the caption of every stage's Next button and napoveda
// the caption of every hint button, so a change to either reaches all of them.
constexpr char16_t dale[] = u"Dále >";
constexpr char16_t napoveda[] = u"Použít nápovědu";

// One row per control, built by buildControls in this order, so a panel's row must come before the
// rows of the controls on it. Widgets are lowered in listed order, so fraZaver, listed first, ends
// on top of its siblings and fraTest(0) lies beneath them all. Tab order comes from the sorted
// tabIndex values, not from row order. A picture row's text becomes its accessible name, and it
// shows in place of the picture when the picture cannot be read. Labels on fraZaver also take Tab
// focus.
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

// The description is checked as the game is built (app/rowcheck.cpp): each
// mistake of a row is said in a host's words, a stage as the players count it.

using flow::ControlId;
using flow::ControlName;

// A control counts as a panel by the kind its name gives. descriptionMistakes accepts only such a
// control as the container described above a row.
bool isPanel(ControlId id) { return kindOf(id.name) == Panel; }

// Linear search with the first match winning: when a control is described twice, its later row is
// never found. Returns nullptr when no row describes id.
const ControlDescription *describedRow(std::span<const ControlDescription> rows, ControlId id)
{
    for (const ControlDescription &d : rows) {
        if (d.control == id)
            return &d;
    }
    return nullptr;
}

// True only when id has a row and that row puts it directly on panel. A control with no row gives
// false, as does one on another panel.
bool lies(std::span<const ControlDescription> rows, ControlId id, ControlId panel)
{
    const ControlDescription *row = describedRow(rows, id);
    return row && row->container == panel;
}

// Control names come as flow::controlName gives them and appear in the mistake messages.
// panelOf(k) names stage k's panel, fraTest with index k.
QString named(ControlId id) { return flow::controlName(id); }
QString panelOf(int k) { return named({ControlName::fraTest, k}); }

} // namespace

// The single constexpr window above.
const WindowDescription &windowDescription() { return window; }

// Only the count picks the noun: exactly 1 takes the first form, 2 through 4 the second, and every
// other count takes the third, including 0, negatives and 22.
QString secondsInCzech(int seconds)
{
    // "za 1 vteřinu", "za 2 vteřiny", "za 30 vteřin"
    const char16_t *noun = seconds == 1 ? u"vteřinu" : seconds >= 2 && seconds <= 4 ? u"vteřiny" : u"vteřin";
    // The count goes in as a plain number, so 30 gives "30" followed by the chosen noun.
    return QStringLiteral("%1 %2").arg(seconds).arg(QString::fromUtf16(noun));
}

// The hint's countdown, given in ticks as flow::hintTicks, turned into seconds by the timer
// interval and then worded with the plural rule above.
QString hintLengthInCzech() { return secondsInCzech(secondsOfTicks(flow::hintTicks)); }

// Truncating integer division of ticks times the interval in milliseconds. With 1000 ms, 5 ticks
// give 5000 / 1000 = 5. With 1500 ms, 3 ticks would give 4500 / 1000 = 4. The product is an int,
// so it overflows for very large tick counts.
int secondsOfTicks(int ticks) { return ticks * window.timerIntervalMs / 1000; }

// A row's caption is its text with every occurrence of hintLengthMarker replaced by
// hintLengthInCzech(). A text that holds the marker therefore states the countdown's length as the
// timer and hintTicks give it, and any other text comes through unchanged.
QString captionOf(const ControlDescription &d)
{
    return QString::fromUtf16(d.text).replace(hintLengthMarker.toString(), hintLengthInCzech());
}

// The rows in their listed order, which buildControls and Form1 rely on for building, stacking and
// the intro labels shown at start.
std::span<const ControlDescription> controlDescriptions() { return controls; }

// The built-in row of id, or nullptr when the table has none.
const ControlDescription *rowOf(flow::ControlId id) { return describedRow(controls, id); }

// Returns every mistake it finds, each with the control it concerns and a message for the host. An
// empty list means the rows and stages agree. The no-argument overload passes the built-in tables.
QList<DescriptionMistake> descriptionMistakes(std::span<const ControlDescription> controls,
                                             std::span<const flow::Stage> stages)
{
    QList<DescriptionMistake> mistakes;
    // Appends one mistake. Mistakes accumulate, and nothing stops the check early.
    const auto say = [&](ControlId control, const QString &message) { mistakes.append({control, message}); };
    // Each row is compared with every row above it, so each pair of rows is seen once, and a
    // mistake is reported on the later row of the pair.
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlDescription &d = controls[row];
        // A row on the window needs no container row. Any other row needs a row above it that
        // describes a panel and is the same control as its container. A non-panel container never
        // counts, even when it is described above.
        bool containerAbove = d.container.name == ControlName::Form1;
        for (std::size_t above = 0; above < row; ++above) {
            containerAbove = containerAbove || (isPanel(controls[above].control) && controls[above].control == d.container);
            // A repeated control is reported once for each earlier row of it. Because of the else,
            // that pair's tab indices are then not compared, so each pair yields one mistake.
            if (controls[above].control == d.control)
                say(d.control, QStringLiteral("%1 is described twice: remove one of its two rows.").arg(named(d.control)));
            else if (d.tabIndex != noTabIndex && controls[above].tabIndex == d.tabIndex)
                say(d.control, QStringLiteral("%1 has the tab index %2, as %3 has: give it a tab index that no other "
                                              "row has (gaps are fine).")
                                   .arg(named(d.control))
                                   .arg(d.tabIndex)
                                   .arg(named(controls[above].control)));
        }
        // The container was found neither as the window nor among the panel rows above this row.
        if (!containerAbove)
            say(d.control, QStringLiteral("%1 lies on %2, which is not described above it: move its row below the "
                                          "panel's.")
                               .arg(named(d.control), named(d.container)));
        // Text boxes and buttons take Tab focus when built, so each needs a tab index of zero or
        // more. Labels, panels and the progress bar may go without one.
        const bool takesTab = d.kind() == TextBox || d.kind() == Button;
        if (takesTab && d.tabIndex < 0)
            say(d.control, QStringLiteral("%1 is reached by Tab, so it needs a tab index (.tabIndex) that no other "
                                          "row has.")
                               .arg(named(d.control)));
        // Timers and pictures never join the tab order, so a tab index on their row is reported.
        if ((d.kind() == Timer || d.kind() == Picture) && d.tabIndex != noTabIndex)
            say(d.control, QStringLiteral("%1 takes no focus: remove its .tabIndex.").arg(named(d.control)));
    }
    // Stage k's panel is fraTest(k). Messages count stages from one, so index 0 is called stage 1.
    for (int k = 0; k < int(stages.size()); ++k) {
        const flow::Stage &stage = stages[k];
        const ControlId panel{ControlName::fraTest, k};
        const QString where = QStringLiteral("stage %1").arg(k + 1);
        // Without its panel, every later check of the stage would fail as well. So only the
        // missing panel is reported, and the continue skips the rest of the stage.
        if (!describedRow(controls, panel)) {
            say(panel, QStringLiteral("%1 has no panel: describe %2 (copy another stage's panel row and number it "
                                      "%3).")
                           .arg(where, panelOf(k))
                           .arg(k));
            continue;
        }
        // Each stage needs its answer box and Next button, both with the stage's index, directly
        // on its own panel. A missing row and a row on another panel give the same message.
        for (const ControlId needed : {ControlId{ControlName::txtText, k}, ControlId{ControlName::cmdOK, k}}) {
            if (!lies(controls, needed, panel))
                say(panel, QStringLiteral("%1 needs %2 on its panel %3.").arg(where, named(needed), panelOf(k)));
        }
        // A hint must lie on the stage's own panel and be a label or a picture. A label must start
        // Hidden, as the lblHelp rows do, while a picture may show from the start. The mistake
        // names the hint when it has a row, and the panel otherwise.
        if (stage.hasHint()) {
            const ControlDescription *hint = describedRow(controls, stage.hint);
            const bool label = kindOf(stage.hint.name) == Label, picture = kindOf(stage.hint.name) == Picture;
            if (!hint || !lies(controls, stage.hint, panel) || !(label || picture) || (label && hint->start != Hidden))
                say(hint ? stage.hint : panel,
                    QStringLiteral("%1: its hint %2 must be a label hidden at start (.start = Hidden) or a picture, "
                                   "on the stage's own panel %3.")
                        .arg(where, named(stage.hint), panelOf(k)));
        }
        // The hint button is cmdHelp with the stage's index. Whether it may have a row, and how it
        // starts, follows the stage's hintButton.
        const ControlId buttonId{ControlName::cmdHelp, k};
        const ControlDescription *button = describedRow(controls, buttonId);
        switch (stage.hintButton) {
        case flow::HintButton::None:
            // With HintButton::None, any row of the button is a mistake, wherever it lies.
            if (button)
                say(buttonId, QStringLiteral("%1: its row in flow/stagetable.h has no hint button, so remove the "
                                             "row of %2.")
                                  .arg(where, named(buttonId)));
            break;
        case flow::HintButton::Shown:
        case flow::HintButton::Hidden: {
            const bool hidden = stage.hintButton == flow::HintButton::Hidden;
            // Shown and Hidden both need the row on the stage's own panel. Its start must be
            // Hidden exactly when the stage says Hidden, and a Disabled start counts as not
            // hidden. For example, cmdHelp(6) starts Hidden, so it passes only for a stage row
            // that says HintButton::Hidden.
            if (!button || !lies(controls, buttonId, panel) || (button->start == Hidden) != hidden)
                say(button ? buttonId : panel,
                    QStringLiteral("%1: its row in flow/stagetable.h says %2, so describe %3 on %4%5.")
                        .arg(where, hidden ? QStringLiteral("HintButton::Hidden") : QStringLiteral("HintButton::Shown"),
                             named(buttonId), panelOf(k), hidden ? QStringLiteral(", hidden at start") : QString()));
            break;
        }
        }
    }
    // Mistakes come out in order: all row checks top to bottom first, then the stage checks stage
    // by stage.
    return mistakes;
}

// The built-in rows checked against the flow's stage table.
QList<DescriptionMistake> descriptionMistakes() { return descriptionMistakes(app::controls, flow::stageTable()); }

} // namespace app
