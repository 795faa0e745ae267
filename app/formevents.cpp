// SPDX-License-Identifier: MIT
// The window's nine events: which control raises each, and the handler that
// it runs. A handler is named after its control and its event, and receives
// the control's index; its arguments show which counters it reads (a value)
// and which it writes (a reference).
#include "app/form1.h"

#include "flow/closingmessage.h"
#include "flow/hintcountdown.h"
#include "flow/stages.h"
#include "platform/controltree.h"
#include "platform/failure.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>

namespace {

enum class Event { Load, Change, Click, Timer };

QString eventName(Event event)
{
    switch (event) {
    case Event::Load:
        return QStringLiteral("Load");
    case Event::Change:
        return QStringLiteral("Change");
    case Event::Click:
        return QStringLiteral("Click");
    case Event::Timer:
        break;
    }
    return QStringLiteral("Timer");
}

} // namespace

void Form1::connectEvents(const platform::ControlTree &tree)
{
    struct EventRow {
        QStringView control; // "Form" for the window itself
        Event event;
        void (*handler)(Form1 &form, qint16 index);
    };
    static constexpr EventRow events[] = {
        {u"txtUvod", Event::Change, [](Form1 &f, qint16) { f.txtUvod_Change(); }},
        {u"cmdUvod", Event::Click, [](Form1 &f, qint16) { f.cmdUvod_Click(); }},
        {u"cmdVstup", Event::Click, [](Form1 &f, qint16) { f.cmdVstup_Click(); }},
        {u"txtText", Event::Change, [](Form1 &f, qint16 k) { flow::txtText_Change(f, k); }},
        {u"cmdOK", Event::Click, [](Form1 &f, qint16 k) { flow::cmdOK_Click(f, k, f.intStage); }},
        {u"cmdHelp", Event::Click, [](Form1 &f, qint16 k) { flow::cmdHelp_Click(f, k, f.intTick); }},
        {u"Timer1", Event::Timer, [](Form1 &f, qint16) { flow::Timer1_Timer(f, f.intStage, f.intTick); }},
        {u"cmdKonec", Event::Click, [](Form1 &f, qint16) { flow::cmdKonec_Click(f.m_messages, f); }},
        {u"Form", Event::Load, [](Form1 &f, qint16) { f.Form_Load(); }},
    };

    for (const EventRow &row : events) {
        // A failing handler ends at its failing step, and its name says which it was.
        const QByteArray name = (row.control.toString() + u'_' + eventName(row.event)).toUtf8();
        const auto raiser = [this, name, handler = row.handler](qint16 index) {
            return [this, name, handler, index] { platform::runHandler(name.constData(), [&] { handler(*this, index); }); };
        };
        if (row.event == Event::Load) {
            raiser(platform::notAnArray)();
            continue;
        }
        const auto controls = tree.named(row.control);
        if (controls.empty())
            qFatal("The window cannot be built: no control %s raises %s", qPrintable(row.control.toString()),
                   name.constData());
        for (const auto &[index, control] : controls) {
            const qint16 k = qint16(index);
            QMetaObject::Connection connected; // stays false where the control cannot raise the event
            switch (row.event) {
            case Event::Change:
                if (auto *box = qobject_cast<QLineEdit *>(control))
                    connected = connect(box, &QLineEdit::textChanged, this, raiser(k));
                break;
            case Event::Click:
                if (auto *button = qobject_cast<QAbstractButton *>(control))
                    connected = connect(button, &QAbstractButton::clicked, this, raiser(k));
                break;
            case Event::Timer:
                if (auto *timer = qobject_cast<QTimer *>(control))
                    connected = connect(timer, &QTimer::timeout, this, raiser(k));
                break;
            case Event::Load:
                break;
            }
            if (!connected)
                qFatal("The window cannot be built: %s cannot raise %s",
                       qPrintable(platform::controlName(row.control, index)), name.constData());
        }
    }
}
