// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controlarray.h"

#include <QString>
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
    // The picture views, an array by their number: Image1, Image2, ... as
    // the toolkit numbers them. A picture is a row of the window's
    // description, on whichever stage's panel it stands.
    Image,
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
constexpr bool isPicture(ControlName name) { return name == ControlName::Image; }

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
    case Image: return u"Image";
    case fraZaver: return u"fraZaver";
    case lblZaver: return u"lblZaver";
    case cmdKonec: return u"cmdKonec";
    case prg1: return u"prg1";
    case Timer1: return u"Timer1";
    }
    return u"";
}

// The name a control carries in the window: "fraTest(3)", "txtUvod", and a
// picture view its numbered name, "Image3".
inline QString controlName(ControlId id)
{
    if (id.name == ControlName::Image)
        return QStringLiteral("Image%1").arg(id.index);
    return platform::controlName(nameOf(id.name), id.index);
}

} // namespace flow
