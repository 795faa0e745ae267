// SPDX-License-Identifier: MIT
// Keeping the window on its screen: a frame that fits stays exactly where it
// is; one that sticks out moves by the least distance that brings it in; one
// larger than the screen keeps its top-left corner on it.
#include "platform/windowplace.h"

#include <QTest>

class tst_WindowPlace : public QObject {
    Q_OBJECT
private slots:
    void keptInside_data();
    void keptInside();
};

void tst_WindowPlace::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("fits: stays") << QRect(108, 107, 593, 434) << screen << QRect(108, 107, 593, 434);
    QTest::newRow("150 % on 1366x768: up") << QRect(162, 160, 890, 651) << screen << QRect(162, 117, 890, 651);
    QTest::newRow("past the right edge: left") << QRect(900, 10, 593, 434) << screen << QRect(773, 10, 593, 434);
    QTest::newRow("past both: up and left") << QRect(900, 500, 593, 434) << screen << QRect(773, 334, 593, 434);
    QTest::newRow("taller than the area: top on it") << QRect(218, 254, 1186, 868) << screen
                                                        << QRect(180, 0, 1186, 868);
    QTest::newRow("area below a top panel") << QRect(108, 5, 593, 434) << QRect(0, 30, 1366, 738)
                                            << QRect(108, 30, 593, 434);
    QTest::newRow("second screen to the right") << QRect(1300, 100, 593, 434) << QRect(1366, 0, 1920, 1080)
                                                << QRect(1366, 100, 593, 434);
}

void tst_WindowPlace::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, expected);
    QCOMPARE(platform::keptInside(frame, area), expected);
}

QTEST_APPLESS_MAIN(tst_WindowPlace)
#include "tst_windowplace.moc"
