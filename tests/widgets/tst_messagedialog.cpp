// SPDX-License-Identifier: MIT
// The real message box: modal, the critical-stop sign, one OK button, the
// application's title, and every way of closing it returns to the caller.
#include "platform/messagedialog.h"
#include "platform/stopicon.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

class tst_MessageDialog : public QObject {
    Q_OBJECT
private slots:
    void closes_data();
    void closes();
};

namespace {

// How long a test waits for the box to show, and then for it to close.
constexpr int patienceMs = 5000;

// Runs `act` on the modal box as soon as it shows. A box that does not show,
// or does not close, within the patience is put away and the reason kept in
// `failure`, so that the test fails with it instead of waiting in the box.
void whenTheBoxShows(QObject *context, const std::function<void(QMessageBox *)> &act, QString &failure)
{
    auto *poll = new QTimer(context);
    auto *since = new QElapsedTimer;
    since->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [=, &failure, acted = false]() mutable {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && !acted) {
            acted = true;
            since->restart();
            act(box);
            return;
        }
        if (!box && acted) {
            poll->deleteLater();
            delete since;
            return;
        }
        if (since->elapsed() > patienceMs) {
            failure = acted ? u"the box did not close"_s : u"no modal box showed"_s;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QDialog *>(w))
                    w->hide(); // ends the box's own event loop
            }
            poll->deleteLater();
            delete since;
        }
    });
    poll->start();
}

} // namespace

void tst_MessageDialog::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << u"click"_s;
    QTest::newRow("Enter") << u"enter"_s;
    QTest::newRow("keypad Enter") << u"keypad"_s;
    QTest::newRow("Esc") << u"escape"_s;
    QTest::newRow("its close box") << u"close"_s;
}

void tst_MessageDialog::closes()
{
    QFETCH(QString, how);
    QWidget parent;
    parent.show();

    QString title, text;
    QImage icon;
    qreal ratio = 0;
    int iconSize = 0;
    int buttons = 0;
    QString buttonText;
    bool wasModal = false;
    QString failure;
    whenTheBoxShows(
        this,
        [&](QMessageBox *box) {
            wasModal = box->isModal();
            title = box->windowTitle();
            text = box->text();
            icon = box->iconPixmap().toImage();
            ratio = box->devicePixelRatio();
            iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
            buttons = int(box->buttons().size());
            buttonText = box->buttons().value(0)->text().remove(u'&');
            if (how == u"click")
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            else if (how == u"enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == u"keypad")
                QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == u"escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        },
        failure);

    platform::ModalMessageDialog dialog;
    dialog.showCritical(&parent, u"Už hořím..."_s);

    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(wasModal);
    QCOMPARE(title, u"Skrbenice"_s);
    QCOMPARE(text, u"Už hořím..."_s);
    // The sign is drawn for the screen's density, not scaled up from a small picture.
    QCOMPARE(icon, platform::criticalStopIcon(iconSize, ratio).toImage());
    QCOMPARE(icon.width(), qCeil(iconSize * ratio));
    QCOMPARE(buttons, 1);
    QCOMPARE(buttonText, u"OK"_s);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_MessageDialog)
#include "tst_messagedialog.moc"
