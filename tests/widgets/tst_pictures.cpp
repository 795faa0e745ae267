// SPDX-License-Identifier: MIT
// The built-in pictures and icon: each picture and its 2x copy decode at
// their listed sizes from baseline JPEGs, the icon holds its three images and
// the window's icon their 2x copies too, and on the window each view stands
// unscaled at its place showing, from when it first shows, the drawing for
// the screen's density (this test runs at scale factors 1 and 2), Image3 hidden until its hint and beside
// Image2, the stage-6 photo clipped by its panel under the riddle's label.
#include "support/gamefixture.h"

#include "resources/pictures.h"

#include <QFile>
#include <QImageReader>

using namespace Qt::StringLiterals;

class tst_Pictures : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void embeddedPictures_data();
    void embeddedPictures();
    void iconHoldsThreeSizes();
    void viewsOnTheWindow_data();
    void viewsOnTheWindow();
    void hintPictureBesideTheRiddle();
    void photoUnderTheRiddleLabel();
};

void tst_Pictures::embeddedPictures_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("fullColourResolution");
    const struct {
        const char16_t *view;
        QSize pixels;
        bool fullColourResolution;
    } pictures[] = {{u"Image1", {600, 306}, true},
                    {u"Image2", {361, 271}, true},
                    {u"Image3", {132, 148}, true},
                    {u"Image4", {450, 217}, false}};
    for (const auto &p : pictures) {
        const QString view = QString::fromUtf16(p.view);
        QTest::newRow(qPrintable(view)) << view << p.pixels << p.fullColourResolution;
        QTest::newRow(qPrintable(view + u"@2x"_s)) << view + u"@2x"_s << p.pixels * 2 << p.fullColourResolution;
    }
}

// Walks the JPEG markers up to the frame header: SOF0 is baseline, SOF2 progressive.
static QByteArray frameHeader(const QByteArray &jpeg)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF) {
        const quint8 marker = quint8(jpeg[at + 1]);
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return jpeg.mid(at + 1, length + 1);
        at += 2 + length;
    }
    return {};
}

void tst_Pictures::embeddedPictures()
{
    QFETCH(QString, view);
    QFETCH(QSize, pixels);
    QFETCH(bool, fullColourResolution);
    QFile file(u":/pictures/%1.jpg"_s.arg(view));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    const QByteArray frame = frameHeader(jpeg);
    QCOMPARE(quint8(frame.at(0)), quint8(0xC0)); // baseline
    QCOMPARE(int(frame.at(3)), 8);               // bits per sample
    QCOMPARE(int(frame.at(8)), 3);               // Y, Cb, Cr
    const quint8 lumaSampling = quint8(frame.at(10));
    QCOMPARE(lumaSampling, fullColourResolution ? quint8(0x11) : quint8(0x22));

    QCOMPARE(QImage::fromData(jpeg, "jpg").size(), pixels);
    const QString viewName = view.section(u'@', 0, 0);
    QCOMPARE(resources::picture(viewName).size(), pixels / (view.endsWith(u"@2x"_s) ? 2 : 1));
    QVERIFY(!resources::pictureDescription(viewName).isEmpty());
}

void tst_Pictures::iconHoldsThreeSizes()
{
    const QString iconFile = QStringLiteral(GAME_ICON_FILE);
    QImageReader reader(iconFile);
    QCOMPARE(reader.imageCount(), 3);
    QList<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        sizes.append(image.size());
        // The window shows the same image, its corners masked out.
        const QImage window(u":/icons/window-%1.png"_s.arg(image.width()));
        QCOMPARE(window.size(), image.size());
        QCOMPARE(qAlpha(window.pixel(0, 0)), 0);
        const QPoint middle(image.width() / 2, image.height() / 2);
        QCOMPARE(qAlpha(window.pixel(middle)), 255);
        QCOMPARE(window.pixel(middle) & 0xFFFFFF, image.pixel(middle) & 0xFFFFFF);
    }
    QCOMPARE(sizes, (QList<QSize>{{48, 48}, {32, 32}, {16, 16}}));
    QCOMPARE(QFile(iconFile).size(), 11502);
    // The window's icon has each of them at twice the density too.
    QCOMPARE(resources::windowIcon().availableSizes(),
             (QList<QSize>{{96, 96}, {64, 64}, {48, 48}, {32, 32}, {16, 16}}));
}

void tst_Pictures::viewsOnTheWindow_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Image1") << u"Image1"_s << QRect(0, 8, 600, 306);
    QTest::newRow("Image2") << u"Image2"_s << QRect(8, 16, 361, 271);
    QTest::newRow("Image3") << u"Image3"_s << QRect(384, 16, 132, 148);
    QTest::newRow("Image4") << u"Image4"_s << QRect(72, 64, 450, 217);
}

void tst_Pictures::viewsOnTheWindow()
{
    QFETCH(QString, view);
    QFETCH(QRect, place);
    Game game;
    auto *label = game.w().findChild<QLabel *>(view);
    QCOMPARE(label->geometry(), place);
    // A picture is decoded when its view first shows, not before.
    QVERIFY(label->pixmap().isNull());
    label->parentWidget()->setVisible(true);
    label->setVisible(true);
    const QPixmap shown = label->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.deviceIndependentSize().toSize(), place.size()); // unscaled
    // The drawing for the screen's density, pixel for pixel.
    const qreal ratio = label->devicePixelRatio();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QString drawing = ratio == 1 ? u":/pictures/%1.jpg"_s.arg(view) : u":/pictures/%1@2x.jpg"_s.arg(view);
    QVERIFY2(ratio == 1 || ratio == 2, "this test runs at scale factors 1 and 2");
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             QImage(drawing).convertToFormat(QImage::Format_RGB32));
    QVERIFY(!label->hasScaledContents());
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QVERIFY(!label->accessibleName().isEmpty());
}

void tst_Pictures::hintPictureBesideTheRiddle()
{
    Game game;
    Form1 &w = game.w();
    QVERIFY(w.Image3->isHidden());
    QVERIFY(!w.Image3->geometry().intersects(w.Image2->geometry()));
    QVERIFY(w.Image3->x() > w.Image2->geometry().right());
}

void tst_Pictures::photoUnderTheRiddleLabel()
{
    Game game;
    Form1 &w = game.w();
    w.fraTest(6)->setVisible(true);
    QCoreApplication::processEvents();
    const QImage panel = w.fraTest(6)->grab().toImage();
    const qreal ratio = panel.devicePixelRatio();
    const QImage photo = w.Image1->pixmap().toImage();
    // Beside the label the photo shows as it is; under the label the label's face covers it.
    const QPoint besideLabel(100, 30); // panel coordinates, inside the photo, left of the label
    QCOMPARE(panel.pixelColor(besideLabel * ratio).rgb() & 0xF0F0F0,
             photo.pixelColor((besideLabel - w.Image1->pos()) * ratio).rgb() & 0xF0F0F0);
    const QPoint underLabel = w.lblText(6)->geometry().topLeft() + QPoint(2, 2);
    QCOMPARE(panel.pixelColor(underLabel * ratio), w.lblText(6)->palette().color(QPalette::Window));
    // The panel is narrower than the photo: the photo's right 31 pixels are cut off.
    QCOMPARE(w.fraTest(6)->width(), 569);
    QCOMPARE(w.Image1->geometry().right() + 1 - w.fraTest(6)->width(), 31);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
