// SPDX-License-Identifier: MIT
#include "app/form1.h"

#include "app/controlbuilder.h"
#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "platform/controltree.h"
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

Form1::Form1(platform::MessageDialog &messages) : m_messages(messages)
{
    // The window's own settings
    const app::WindowDescription &window = app::windowDescription();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(window.caption));
    setWindowIcon(resources::windowIcon());
    setFont(platform::windowFont());
    resize(platform::twipsToPixels(window.clientWidth), platform::twipsToPixels(window.clientHeight));

    // The controls, from the window's description, each bound to its member
    const platform::ControlTree tree = app::buildControls(this);
    m_controlCount = tree.size() - 1;
    bindStageControls(tree); // every control member, Form1's own included

    // What a screen reader says of the boxes
    lblUvod(3)->setBuddy(txtUvod);
    txtUvod->setAccessibleName(lblUvod(3)->text());
    for (qint16 k : txtText.indexes())
        txtText(k)->setAccessibleName(QStringLiteral("Odpověď na hádanku %1").arg(k + 1));

    // The events, Load last: it runs before the window first shows.
    connectEvents(tree);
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
