// SPDX-License-Identifier: MIT
// A control that the game gives the focus to shows it as keyboard navigation
// shows it: a button draws the same focus frame as after Tab.
#include "app/focusrules.h"
#include "platform/pushbutton.h"

#include <QApplication>
#include <QTest>

// Checks that app::FocusRules::give draws a button's focus frame just as Tab does. A fresh
// two-button window is built twice: in the first, Tab moves focus from the first button to the
// second; in the second, the rules hand the second button focus. Each time the second button is
// grabbed as an image.
class tst_Focus : public QObject {
    Q_OBJECT
private slots:
    void buttonShowsItsFocusFrame();
};

namespace {

struct TwoButtons {
    QWidget window;
    platform::PushButton *first = new platform::PushButton(&window);
    platform::PushButton *second = new platform::PushButton(&window);
    TwoButtons()
    {
        first->setGeometry(10, 10, 80, 30);
        second->setGeometry(100, 10, 80, 30);
        second->setText(QStringLiteral("OK"));
        window.resize(200, 50);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

} // namespace

void tst_Focus::buttonShowsItsFocusFrame()
{
    QImage unfocused, byTab, given;
    {
        // Each run builds its own window, so the second grab starts from a window that never saw a
        // Tab.
        TwoButtons w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        unfocused = w.second->grab().toImage();
        QTest::keyClick(w.first, Qt::Key_Tab);
        QVERIFY(w.second->hasFocus());
        byTab = w.second->grab().toImage();
    }
    {
        TwoButtons w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.first->setFocus();
        app::FocusRules rules(&w.window);
        rules.give(w.second);
        QVERIFY(w.second->hasFocus());
        given = w.second->grab().toImage();
    }
    // Unless Tab visibly changes the button, matching images would prove nothing.
    QVERIFY2(byTab != unfocused, "the style draws no focus frame to compare with");
    QCOMPARE(given, byTab);
}

QTEST_MAIN(tst_Focus)
#include "tst_focus.moc"
