// SPDX-License-Identifier: MIT
// The real message box: modal, the critical-stop icon, one OK button, the
// application's title, and every way of closing it returns to the caller.
#include "platform/messagedialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_MessageDialog : public QObject {
    Q_OBJECT
private slots:
    void closes_data();
    void closes();
};

void tst_MessageDialog::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << u"click"_s;
    QTest::newRow("Enter") << u"enter"_s;
    QTest::newRow("Esc") << u"escape"_s;
    QTest::newRow("its close box") << u"close"_s;
}

void tst_MessageDialog::closes()
{
    QFETCH(QString, how);
    QWidget parent;
    parent.show();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText;
    bool wasModal = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        wasModal = box->isModal();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        buttonText = box->buttons().value(0)->text().remove(u'&');
        if (how == u"click")
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        else if (how == u"enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == u"escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });

    platform::ModalMessageDialog dialog;
    dialog.showCritical(&parent, u"Už hořím..."_s);

    QVERIFY(wasModal);
    QCOMPARE(title, u"Skrbenice"_s);
    QCOMPARE(text, u"Už hořím..."_s);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QCOMPARE(buttonText, u"OK"_s);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_MessageDialog)
#include "tst_messagedialog.moc"
