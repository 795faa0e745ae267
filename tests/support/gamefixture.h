// SPDX-License-Identifier: MIT
#pragma once

// The game window as the program starts it, on Qt's offscreen platform, with
// a recorder in the place of the modal message box so no test ever blocks.
#include "app/form1.h"
#include "flow/stagetable.h"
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

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <functional>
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

    // Presses a button with the mouse, as a player can: only while it shows
    // and is enabled (QTest would click a hidden button too).
    [[nodiscard]] bool press(QAbstractButton *button)
    {
        if (!button->isVisible() || !button->isEnabled()) {
            QTest::qFail(qPrintable(QStringLiteral("%1 cannot be pressed: it is %2")
                                        .arg(button->objectName(),
                                             button->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"))),
                         __FILE__, __LINE__);
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // Signs the team in and starts the test: the greeting shows, no message.
    [[nodiscard]] bool signIn(const QString &team = QStringLiteral("3"))
    {
        type(window->txtUvod, team);
        if (!press(window->cmdUvod))
            return false;
        if (!messages.shown.isEmpty() || !window->lblUvod(0)->text().startsWith(QStringLiteral("Ahoj"))) {
            QTest::qFail(qPrintable(QStringLiteral("team %1 was not greeted (messages: %2)")
                                        .arg(team, messages.shown.join(u", "))),
                         __FILE__, __LINE__);
            return false;
        }
        return press(window->cmdVstup);
    }

    // Solves stage k by typing its answer and pressing Next.
    [[nodiscard]] bool solve(qint16 k)
    {
        type(window->txtText(k), flow::stageAt(k).answer.toString());
        return press(window->cmdOK(k));
    }

    // Signs in and solves every stage before `stage`.
    [[nodiscard]] bool reach(qint16 stage)
    {
        if (!signIn())
            return false;
        for (qint16 k = 0; k < stage; ++k) {
            if (!solve(k))
                return false;
        }
        return true;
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

// Answers every modal message box that shows within `seconds` with `answer`
// and records its text; a box that never comes makes the wait fail within
// those seconds instead of leaving a test in a modal loop for good.
class MessageBoxAnswerer final : public QObject {
public:
    explicit MessageBoxAnswerer(std::function<void(QMessageBox *)> answer, int seconds = 5)
        : m_answer(std::move(answer))
    {
        m_deadline.start();
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this, seconds] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (box != m_last) {
                    m_last = box;
                    texts.append(box->text());
                    m_answer(box);
                }
            }
            if (m_deadline.hasExpired(seconds * 1000LL)) {
                m_poll.stop();
                // A box still open now was not answered: close it, so the
                // test goes on to fail on what it saw.
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->done(QMessageBox::Ok);
            }
        });
        m_poll.start();
    }

    QStringList texts;

private:
    std::function<void(QMessageBox *)> m_answer;
    QPointer<QMessageBox> m_last;
    QElapsedTimer m_deadline;
    QTimer m_poll;
};

// What a reader must say for a closing text: coordinates as a team reads
// them out ("N 50°40.524  E 015°32.152" is "50 stupňů 40,524 minuty severní
// šířky, 15 stupňů 32,152 minuty východní délky"), any other text as it stands.
inline QString spokenClosingText(const QString &text)
{
    static const QRegularExpression pair(
        QStringLiteral(R"(^ *([NS]) *(\d+)°([\d.]+) +([EW]) *(\d+)°([\d.]+) *$)"));
    const QRegularExpressionMatch m = pair.match(text);
    if (!m.hasMatch())
        return text;
    const auto degrees = [](const QString &d) {
        const int n = d.toInt();
        return QString::number(n) + (n == 1 ? QStringLiteral(" stupeň") : n >= 2 && n <= 4 ? QStringLiteral(" stupně") : QStringLiteral(" stupňů"));
    };
    const auto minutes = [](QString number) { return number.replace(u'.', u',') + QStringLiteral(" minuty"); };
    return degrees(m.captured(2)) + u' ' + minutes(m.captured(3))
        + (m.captured(1) == u"N" ? QStringLiteral(" severní šířky, ") : QStringLiteral(" jižní šířky, ")) + degrees(m.captured(5)) + u' '
        + minutes(m.captured(6)) + (m.captured(4) == u"E" ? QStringLiteral(" východní délky") : QStringLiteral(" západní délky"));
}

inline QPoint twipsPoint(int left, int top)
{
    return {platform::twipsToPixels(left), platform::twipsToPixels(top)};
}
