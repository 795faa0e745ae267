// SPDX-License-Identifier: MIT
// A button is pressed from the keyboard with Space, Enter and the keypad's
// Enter alike, once per keystroke however long the key is held.
#include "platform/pushbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

class tst_PushButton : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
};

void tst_PushButton::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("held"); // the key stays down and repeats
    QTest::addColumn<int>("clicks");
    // A real keypad sends its Enter as Key_Enter with the keypad modifier.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("held Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 1;
    QTest::newRow("held keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("Alt+keypad Enter") << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier) << false
                                      << 0;
}

void tst_PushButton::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, held);
    QFETCH(int, clicks);
    QWidget window;
    auto *button = new platform::PushButton(&window);
    button->setText(QStringLiteral("OK"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button->setFocus();
    int clicked = 0;
    connect(button, &QPushButton::clicked, this, [&] { ++clicked; });

    const auto mods = Qt::KeyboardModifiers(modifiers);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const int repeats = held ? 3 : 0;
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(button, &press);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, mods, text, true);
        QApplication::sendEvent(button, &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(button, &release);

    QCOMPARE(clicked, clicks);
}

QTEST_MAIN(tst_PushButton)
#include "tst_pushbutton.moc"
