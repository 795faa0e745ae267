// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

namespace flow {

// The window's controls by name. A name is a word of the code, not a string,
// so a misspelt one is a compile error wherever it stands: in the window's
// description, in the stage table and in the handlers.
enum class ControlName {
    Form1, // the window itself
    fraUvod,
    lblUvod,
    txtUvod,
    cmdUvod,
    cmdVstup,
    fraTest,
    lblText,
    txtText,
    cmdOK,
    cmdHelp,
    lblHelp,
    Image1,
    Image2,
    Image3,
    Image4,
    fraZaver,
    lblZaver,
    cmdKonec,
    prg1,
    Timer1,
};

// The index of a control that is not an element of a control array.
inline constexpr int notAnArray = -1;

// One control: its name and, for an element of a control array, its index.
struct ControlId {
    ControlName name;
    int index = notAnArray;

    constexpr bool operator==(const ControlId &) const = default;
};

// The picture views; every other control that a stage's hint can name is a label.
constexpr bool isPicture(ControlName name)
{
    return name == ControlName::Image1 || name == ControlName::Image2 || name == ControlName::Image3
        || name == ControlName::Image4;
}

constexpr QStringView nameOf(ControlName name)
{
    using enum ControlName;
    switch (name) {
    case Form1: return u"Form1";
    case fraUvod: return u"fraUvod";
    case lblUvod: return u"lblUvod";
    case txtUvod: return u"txtUvod";
    case cmdUvod: return u"cmdUvod";
    case cmdVstup: return u"cmdVstup";
    case fraTest: return u"fraTest";
    case lblText: return u"lblText";
    case txtText: return u"txtText";
    case cmdOK: return u"cmdOK";
    case cmdHelp: return u"cmdHelp";
    case lblHelp: return u"lblHelp";
    case Image1: return u"Image1";
    case Image2: return u"Image2";
    case Image3: return u"Image3";
    case Image4: return u"Image4";
    case fraZaver: return u"fraZaver";
    case lblZaver: return u"lblZaver";
    case cmdKonec: return u"cmdKonec";
    case prg1: return u"prg1";
    case Timer1: return u"Timer1";
    }
    return u"";
}

} // namespace flow
