// SPDX-License-Identifier: MIT
// The team's sign-in on the intro panel.
#include "app/form1.h"

#include "platform/focus.h"
#include "platform/messagedialog.h"
#include "platform/numbers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// A team number lies strictly between these.
constexpr double lowestExcluded = 0;
constexpr double highestExcluded = 5;
} // namespace

void Form1::txtUvod_Change()
{
    platform::giveFocus(cmdUvod);
}

void Form1::cmdUvod_Click()
{
    const double team = platform::readNumber(txtUvod->text());
    if (team > lowestExcluded && team < highestExcluded) {
        lblUvod(1)->setVisible(true);
        lblUvod(2)->setVisible(true);
        lblUvod(0)->setVisible(true);
        cmdVstup->setVisible(true);
        lblUvod(0)->setText(QStringLiteral("Ahoj týme číslo ") + platform::numberToText(team) + QStringLiteral("!"));
        lblUvod(3)->setVisible(false);
        cmdUvod->setVisible(false);
        txtUvod->setVisible(false);
    } else {
        m_messages.showCritical(this, QStringLiteral("Zadejte číslo mezi 1, 2, 3 nebo 4!"));
    }
}

void Form1::cmdVstup_Click()
{
    fraUvod->setVisible(false);
    fraTest(0)->setVisible(true);
    // Where the focus lands as the intro panel hides is ours to choose: in
    // the first stage's box, as Next puts it in every later one, so the
    // team's first letters are not lost.
    platform::giveFocus(txtText(0));
}
