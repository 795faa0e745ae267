// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include "app/controlbuilder.h"
#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "platform/announcer.h"
#include "platform/fonts.h"
#include "platform/messagedialog.h"
#include "platform/twips.h"
#include "platform/windowplace.h"
#include "resources/pictures.h"

namespace {
// The window's outer size, frame and title bar included, as the window loads.
constexpr int outerWidthTwips = 8900;
constexpr int outerHeightTwips = 6510;
} // namespace

Form1::Form1(platform::MessageDialog &messages) : m_messages(messages)
{
    // The window's own settings
    const app::WindowDescription &window = app::windowDescription();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(window.caption));
    setWindowIcon(resources::windowIcon());
    setFont(platform::windowFont());
    resize(platform::twipsToPixels(window.clientWidth), platform::twipsToPixels(window.clientHeight));

    // The controls, from the window's description
    m_controlCount = app::buildControls(*this);
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.control.name == flow::ControlName::lblUvod && d.start == app::StartState::Shown)
            m_introShownAtStart.insert(qint16(d.control.index));
    }
    m_announcer = new platform::Announcer(this);
    m_focus.lendLockedFocusTo(prg1);
    m_shown = game.state();
    describeForScreenReaders();
    // A click on a hint button leaves the focus where the team types, so the
    // letters typed before the first tick still reach the box; from the
    // keyboard the button is reached and pressed as ever.
    for (qint16 k : cmdHelp.indexes())
        cmdHelp(k)->setFocusPolicy(Qt::TabFocus);

    // The events go to the rules; the window shows what they change.
    connectEvents();

    // Load, before the window first shows: the window's outer size and the
    // panels' one place are the window's part, the rest is the rules'.
    platform::placeWindow(this, {platform::twipsToPixels(window.clientLeft), platform::twipsToPixels(window.clientTop)},
                          {platform::twipsToPixels(outerWidthTwips), platform::twipsToPixels(outerHeightTwips)});
    const QPoint panelPlace(platform::twipsToPixels(window.panelLeft), platform::twipsToPixels(window.panelTop));
    fraUvod->move(panelPlace);
    fraZaver->move(panelPlace);
    for (qint16 k : fraTest.indexes())
        fraTest(k)->move(panelPlace);
    game.Form_Load();
}

void Form1::connectEvents()
{
    using flow::Game;
    connect(&game, &Game::changed, this, [this] { showState(); });
    connect(&game, &Game::messageBox, this, [this](const QString &text) { m_messages.showCritical(this, text); });
    connect(&game, &Game::focusGiven, this, [this](flow::ControlId control) {
        // What the handler has done so far shows first: the control is shown
        // and enabled, and no other control has the focus on the way.
        showState(false);
        platform::runHandler("focusGiven", [&] {
            m_focus.give(control.name == flow::ControlName::cmdUvod ? static_cast<QWidget *>(cmdUvod)
                                                                    : txtText(qint16(control.index)));
        });
    });

    // The nine events, each straight to its handler; Load is called above.
    connect(txtUvod, &QLineEdit::textChanged, &game, &Game::txtUvod_Change);
    connect(cmdUvod, &QPushButton::clicked, &game, [this] { game.cmdUvod_Click(); });
    connect(cmdVstup, &QPushButton::clicked, &game, [this] { game.cmdVstup_Click(); });
    for (qint16 k : txtText.indexes())
        connect(txtText(k), &QLineEdit::textChanged, &game, [this, k](const QString &text) { game.txtText_Change(k, text); });
    for (qint16 k : cmdOK.indexes())
        connect(cmdOK(k), &QPushButton::clicked, &game, [this, k] { game.cmdOK_Click(k); });
    for (qint16 k : cmdHelp.indexes())
        connect(cmdHelp(k), &QPushButton::clicked, &game, [this, k] { game.cmdHelp_Click(k); });
    connect(Timer1, &QTimer::timeout, &game, &Game::Timer1_Timer);
    connect(cmdKonec, &QPushButton::clicked, &game, [this] { game.cmdKonec_Click(); });

    // Enter in an answer box presses the stage's Next while it can be pressed,
    // so a keyboard team need not Tab past the hint button to go on.
    for (qint16 k : txtText.indexes()) {
        connect(txtText(k), &QLineEdit::returnPressed, this, [this, k] {
            if (game.nextAvailable(k))
                cmdOK(k)->click();
            else if (game.state().stageShows(k))
                tellEnterOnAWrongAnswer();
        });
    }
}

QObject *Form1::control(flow::ControlId id) const
{
    const auto element = [&](const auto &array) -> QObject * {
        const qint16 k = qint16(id.index);
        return id.index >= 0 && array.contains(k) ? array(k) : nullptr;
    };
    using N = flow::ControlName;
    switch (id.name) {
    case N::Form1: return const_cast<Form1 *>(this);
    case N::fraUvod: return fraUvod;
    case N::lblUvod: return element(lblUvod);
    case N::txtUvod: return txtUvod;
    case N::cmdUvod: return cmdUvod;
    case N::cmdVstup: return cmdVstup;
    case N::fraTest: return element(fraTest);
    case N::lblText: return element(lblText);
    case N::txtText: return element(txtText);
    case N::cmdOK: return element(cmdOK);
    case N::cmdHelp: return element(cmdHelp);
    case N::lblHelp: return element(lblHelp);
    case N::Image: return element(Image);
    case N::fraZaver: return fraZaver;
    case N::lblZaver: return element(lblZaver);
    case N::cmdKonec: return cmdKonec;
    case N::prg1: return prg1;
    case N::Timer1: return Timer1;
    }
    return nullptr;
}

QWidget *Form1::hintOf(qint16 k) const
{
    return qobject_cast<QWidget *>(control(flow::stageAt(k).hint));
}

bool Form1::focusNextPrevChild(bool next)
{
    return m_focus.moveOnFromParked(next) || QWidget::focusNextPrevChild(next);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // However the window closes, the game ends with it.
    game.windowClosed();
    QWidget::closeEvent(event);
}

bool Form1::introLabelShows(qint16 k, const flow::GameState &s) const
{
    if (!s.greeted())
        return m_introShownAtStart.contains(k);
    return k != promptLabel;
}
