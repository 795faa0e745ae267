// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include "app/controltree.h"
#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/windowplace.h"
#include "platform/twips.h"
#include "resources/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
// The window's outer size, frame and title bar included, and the one place
// all nine panels are moved to.
constexpr int outerWidthTwips = 8900;
constexpr int outerHeightTwips = 6510;
constexpr int panelLeftTwips = 100;
constexpr int panelTopTwips = 10;
} // namespace

Form1::Form1(platform::MessageDialog &messages)
    : m_messages(messages), m_stages(*this, intStage), m_countdown(*this, intStage, intTick),
      m_closing(messages, *this)
{
    // The window's own settings
    const app::WindowDescription &window = app::windowDescription();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(window.caption));
    setWindowIcon(resources::windowIcon());
    setFont(platform::windowFont());
    resize(platform::twipsToPixels(window.clientWidth), platform::twipsToPixels(window.clientHeight));

    // The controls, from the window's description
    const app::ControlTree tree = app::buildControls(this);
    m_controlCount = tree.size() - 1;
    fraTest = tree.array<QGroupBox>(QStringLiteral("fraTest"));
    txtText = tree.array<QLineEdit>(QStringLiteral("txtText"));
    cmdOK = tree.array<QPushButton>(QStringLiteral("cmdOK"));
    cmdHelp = tree.array<QPushButton>(QStringLiteral("cmdHelp"));
    lblHelp = tree.array<QLabel>(QStringLiteral("lblHelp"));
    lblText = tree.array<QLabel>(QStringLiteral("lblText"));
    lblUvod = tree.array<QLabel>(QStringLiteral("lblUvod"));
    lblZaver = tree.array<QLabel>(QStringLiteral("lblZaver"));
    fraUvod = tree.single<QGroupBox>(QStringLiteral("fraUvod"));
    txtUvod = tree.single<QLineEdit>(QStringLiteral("txtUvod"));
    cmdUvod = tree.single<QPushButton>(QStringLiteral("cmdUvod"));
    cmdVstup = tree.single<QPushButton>(QStringLiteral("cmdVstup"));
    fraZaver = tree.single<QGroupBox>(QStringLiteral("fraZaver"));
    cmdKonec = tree.single<QPushButton>(QStringLiteral("cmdKonec"));
    Image1 = tree.single<QLabel>(QStringLiteral("Image1"));
    Image2 = tree.single<QLabel>(QStringLiteral("Image2"));
    Image3 = tree.single<QLabel>(QStringLiteral("Image3"));
    Image4 = tree.single<QLabel>(QStringLiteral("Image4"));
    prg1 = tree.single<QProgressBar>(QStringLiteral("prg1"));
    Timer1 = tree.single<QTimer>(QStringLiteral("Timer1"));

    // What a screen reader says of the boxes
    lblUvod(3)->setBuddy(txtUvod);
    txtUvod->setAccessibleName(lblUvod(3)->text());
    for (qint16 k : txtText.indexes())
        txtText(k)->setAccessibleName(QStringLiteral("Odpověď na hádanku %1").arg(k + 1));

    connectEvents();
    platform::runHandler("Form_Load", [this] { Form_Load(); });
}

void Form1::connectEvents()
{
    connect(txtUvod, &QLineEdit::textChanged, this,
            [this] { platform::runHandler("txtUvod_Change", [this] { txtUvod_Change(); }); });
    connect(cmdUvod, &QPushButton::clicked, this,
            [this] { platform::runHandler("cmdUvod_Click", [this] { cmdUvod_Click(); }); });
    connect(cmdVstup, &QPushButton::clicked, this,
            [this] { platform::runHandler("cmdVstup_Click", [this] { cmdVstup_Click(); }); });
    for (qint16 k : txtText.indexes()) {
        connect(txtText(k), &QLineEdit::textChanged, this,
                [this, k] { platform::runHandler("txtText_Change", [this, k] { m_stages.txtText_Change(k); }); });
    }
    for (qint16 k : cmdOK.indexes()) {
        connect(cmdOK(k), &QPushButton::clicked, this,
                [this, k] { platform::runHandler("cmdOK_Click", [this, k] { m_stages.cmdOK_Click(k); }); });
    }
    for (qint16 k : cmdHelp.indexes()) {
        connect(cmdHelp(k), &QPushButton::clicked, this,
                [this, k] { platform::runHandler("cmdHelp_Click", [this, k] { m_countdown.cmdHelp_Click(k); }); });
    }
    connect(Timer1, &QTimer::timeout, this,
            [this] { platform::runHandler("Timer1_Timer", [this] { m_countdown.Timer1_Timer(); }); });
    connect(cmdKonec, &QPushButton::clicked, this,
            [this] { platform::runHandler("cmdKonec_Click", [this] { m_closing.cmdKonec_Click(); }); });
}

void Form1::Form_Load()
{
    const app::WindowDescription &window = app::windowDescription();
    platform::placeWindow(this, {platform::twipsToPixels(window.clientLeft), platform::twipsToPixels(window.clientTop)},
                          {platform::twipsToPixels(outerWidthTwips), platform::twipsToPixels(outerHeightTwips)});
    Timer1->stop();
    intTick = 0;
    intStage = 0;
    fraUvod->setVisible(true);
    const QPoint panelPlace(platform::twipsToPixels(panelLeftTwips), platform::twipsToPixels(panelTopTwips));
    fraUvod->move(panelPlace);
    fraZaver->move(panelPlace);
    Image3->setVisible(false);
    for (qint16 k = 0; k <= flow::lastStage; ++k) {
        fraTest(k)->move(panelPlace);
        fraTest(k)->setVisible(false);
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    // An unloaded window's timer ticks no more.
    Timer1->stop();
    QWidget::closeEvent(event);
}

void Form1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The pictures lie on the stage panels, which nobody sees before the
    // sign-in: they are decoded once the intro panel has been drawn, so the
    // window shows that much sooner.
    if (!m_picturesShown) {
        m_picturesShown = true;
        QTimer::singleShot(0, this, [this] { app::showPictures(this); });
    }
}
