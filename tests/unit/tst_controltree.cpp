// SPDX-License-Identifier: MIT
// Binding members to the controls of a window's description by name: a member
// gets its control only when the description has one of that name, of the
// member's kind and shape (single or array); otherwise the binding names what
// is wrong, and the program stops at start-up with that message.
#include "platform/controltree.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class tst_ControlTree : public QObject {
    Q_OBJECT
private slots:
    void bindsSingleAndArray();
    void namesWhatIsWrong_data();
    void namesWhatIsWrong();

private:
    // A description's tree: a timer "Timer1", a plain object "Image3", and
    // the array "cmdHelp" with the indexes 0 and 2, of which 2 is not a timer.
    struct Fixture {
        QTimer timer, help0;
        QObject image, help2;
        platform::ControlTree tree;
        Fixture()
        {
            tree.add(u"Timer1"_s, platform::notAnArray, &timer);
            tree.add(u"Image3"_s, platform::notAnArray, &image);
            tree.add(u"cmdHelp"_s, 0, &help0);
            tree.add(u"cmdHelp"_s, 2, &help2);
        }
    };
};

void tst_ControlTree::bindsSingleAndArray()
{
    Fixture f;
    QTimer *timer = nullptr;
    QCOMPARE(f.tree.tryBind(u"Timer1", timer), QString());
    QCOMPARE(timer, &f.timer);
    platform::ControlArray<QObject> help;
    QCOMPARE(f.tree.tryBind(u"cmdHelp", help), QString());
    QCOMPARE(help.indexes(), (QList<qint16>{0, 2}));
    QCOMPARE(help(2), &f.help2);
    QCOMPARE(help.name(), u"cmdHelp"_s); // for the message of a failing look-up
}

void tst_ControlTree::namesWhatIsWrong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asArray");
    QTest::addColumn<QString>("message");
    QTest::newRow("misspelt single") << u"Timer2"_s << false << u"the description has no single control Timer2"_s;
    QTest::newRow("misspelt array") << u"cmdHlp"_s << true << u"the description has no control array cmdHlp"_s;
    QTest::newRow("single of another kind") << u"Image3"_s << false << u"Image3 is a QObject, not a QTimer"_s;
    QTest::newRow("array element of another kind") << u"cmdHelp"_s << true << u"cmdHelp(2) is a QObject, not a QTimer"_s;
    QTest::newRow("array bound as single") << u"cmdHelp"_s << false << u"the description has no single control cmdHelp"_s;
    QTest::newRow("single bound as array") << u"Timer1"_s << true << u"Timer1 is a single control, not a control array"_s;
}

void tst_ControlTree::namesWhatIsWrong()
{
    QFETCH(QString, name);
    QFETCH(bool, asArray);
    QFETCH(QString, message);
    Fixture f;
    if (asArray) {
        platform::ControlArray<QTimer> array;
        QCOMPARE(f.tree.tryBind(name, array), message);
        QVERIFY(array.indexes().isEmpty()); // nothing half-bound
    } else {
        QTimer *single = nullptr;
        QCOMPARE(f.tree.tryBind(name, single), message);
        QCOMPARE(single, nullptr);
    }
}

QTEST_GUILESS_MAIN(tst_ControlTree)
#include "tst_controltree.moc"
