// SPDX-License-Identifier: MIT
#pragma once

// The game window as the program starts it, on Qt's offscreen platform, with
// a recorder in the place of the modal message box so no test ever blocks.
#include "app/form1.h"
#include "platform/failure.h"
#include "platform/fonts.h"
#include "platform/messagedialog.h"
#include "platform/translation.h"
#include "platform/twips.h"

#include <QApplication>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// A handler that ends early logs "<handler> ended early: <why>"; every test of
// the window fails on such a warning (call it from the test class's init()).
inline void failWhenAHandlerEndsEarly()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("ended early")));
}

class RecordingMessages final : public platform::MessageDialog {
public:
    QStringList shown;
    void showCritical(QWidget *, const QString &text) override { shown.append(text); }
};

class Game {
public:
    // `dialog` replaces the recorder, for a test of the real message box.
    explicit Game(platform::MessageDialog *dialog = nullptr)
    {
        // What the program does at start-up before it builds its window.
        static const bool started = (platform::installCzechTranslation(), platform::loadBuiltInFonts(), true);
        Q_UNUSED(started);
        window = std::make_unique<Form1>(dialog ? *dialog : messages);
        window->show();
        window->activateWindow();
        // Failing makes every later check meaningless: the test fails.
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the game window did not become active", __FILE__, __LINE__);
    }

    Form1 &w() { return *window; }

    // Types the text into `control` key by key, Czech letters included.
    static void type(QWidget *control, const QString &text)
    {
        for (QChar c : text) {
            const auto key = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, control, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, control, key, QString(c), Qt::NoModifier);
        }
    }

    // Types into whichever control has the keyboard focus, as a player would.
    static void typeIntoFocus(const QString &text)
    {
        for (QChar c : text)
            type(QApplication::focusWidget(), QString(c));
    }

    void signIn(const QString &team = QStringLiteral("3"))
    {
        type(window->txtUvod, team);
        QTest::mouseClick(window->cmdUvod, Qt::LeftButton);
        QTest::mouseClick(window->cmdVstup, Qt::LeftButton);
    }

    // Solves the current stage by typing its answer and pressing Next.
    void solve(qint16 stage, const QString &answer)
    {
        type(window->txtText(stage), answer);
        QTest::mouseClick(window->cmdOK(stage), Qt::LeftButton);
    }

    // The panels on the window that are shown now.
    QList<QWidget *> visiblePanels()
    {
        QList<QWidget *> panels;
        for (QGroupBox *panel : window->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
            if (panel->isVisible())
                panels.append(panel);
        }
        return panels;
    }

    // Delivers the ticks of the running timer at once instead of waiting for
    // them; returns how many were delivered before the timer stopped.
    int tick(int count = 1)
    {
        int delivered = 0;
        for (; delivered < count && window->Timer1->isActive(); ++delivered) {
            QTimerEvent event(window->Timer1->timerId());
            QCoreApplication::sendEvent(window->Timer1, &event);
        }
        return delivered;
    }

    RecordingMessages messages;

private:
    std::unique_ptr<Form1> window;
};

inline QPoint twipsPoint(int left, int top)
{
    return {platform::twipsToPixels(left), platform::twipsToPixels(top)};
}
