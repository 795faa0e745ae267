// SPDX-License-Identifier: MIT
// The built-in pictures and icons: each picture and its 2x copy decode at
// their listed sizes from baseline JPEGs (our own drawings in the encoding
// draw.sh gives them, a host's own photo in any), each shows the answer of its
// stage today, the window's icon holds its three images and their 2x copies
// too, the program file's icon its six with alpha; and on the window each
// view stands unscaled at its place showing, from when it first shows, the
// drawing for the screen's density (this test runs at scale factors 1 and 2),
// Image3 hidden until its hint and beside Image2, the stage-6 photo clipped by
// its panel under the riddle's label.
#include "support/gamefixture.h"

#include "app/formdescription.h"
#include "flow/stagetable.h"
#include "resources/pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <iterator>

using namespace Qt::StringLiterals;

class tst_Pictures : public QObject {
    Q_OBJECT
private slots:
    void init() { failWhenAHandlerEndsEarly(); }
    void embeddedPictures_data();
    void embeddedPictures();
    void picturesShowTheirAnswers_data();
    void picturesShowTheirAnswers();
    void iconHoldsThreeSizes();
    void programIconHoldsSixSizesWithAlpha();
    void viewsOnTheWindow_data();
    void viewsOnTheWindow();
    void hintPictureBesideTheRiddle();
    void photoUnderTheRiddleLabel();
    void photoFittedToItsView_data();
    void photoFittedToItsView();
};

namespace {

QString resourcesFolder() { return QFileInfo(QStringLiteral(GAME_ICON_FILE)).dir().filePath(u".."_s); }

// A line of resources/pictures/pictures.txt, which draw.sh writes: what a
// picture file shows and who made it.
struct PictureRecord {
    int stage = -1;
    QString answer;
    bool own = false;
    QByteArray jpegHash;
};

QHash<QString, PictureRecord> pictureRecords()
{
    QHash<QString, PictureRecord> records;
    QFile file(QDir(resourcesFolder()).filePath(u"pictures/pictures.txt"_s));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u'\t');
        if (fields.size() == 6 && !fields[0].startsWith(u'#'))
            records.insert(fields[0], {fields[1].toInt(), fields[2], fields[3] == "own"_L1, fields[5].toLatin1()});
    }
    return records;
}

QByteArray embeddedPicture(const QString &file)
{
    QFile picture(u":/pictures/"_s + file);
    return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

// Ours: the very JPEG that draw.sh encoded from a drawing.
bool isOurDrawing(const QString &file)
{
    const PictureRecord record = pictureRecords().value(file);
    return !record.own && record.jpegHash == QCryptographicHash::hash(embeddedPicture(file), QCryptographicHash::Sha256).toHex();
}

// The stage on whose panel a picture view lies.
int stageOfView(QStringView view)
{
    for (const app::ControlDescription &control : app::controlDescriptions()) {
        if (app::controlName(control.control) == view)
            return control.container.index;
    }
    return -1;
}

// The picture views of the window's description, and their sizes in pixels.
QStringList pictureViews()
{
    QStringList views;
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.kind() == app::ControlKind::Picture)
            views.append(app::controlName(d.control));
    }
    return views;
}

QSize viewSize(const QString &view)
{
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (app::controlName(d.control) == view)
            return QSize(d.width, d.height) / 15;
    }
    return {};
}

} // namespace

void tst_Pictures::embeddedPictures_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("fullColourResolution");
    // Every picture of the window's description, at its view's size and
    // twice that; draw.sh encodes the height profile at 4:2:0.
    for (const QString &view : pictureViews()) {
        const QSize pixels = viewSize(view);
        const bool full = view != u"Image4"_s;
        QTest::newRow(qPrintable(view)) << view << pixels << full;
        QTest::newRow(qPrintable(view + u"@2x"_s)) << view + u"@2x"_s << pixels * 2 << full;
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
    const QByteArray jpeg = embeddedPicture(view + u".jpg"_s);
    // A photo may come without its 2x copy: the game then fits the 1x one.
    QVERIFY2(!jpeg.isEmpty() || view.endsWith(u"@2x"_s), qPrintable(u"resources/pictures/%1.jpg is missing"_s.arg(view)));
    if (isOurDrawing(view + u".jpg"_s)) {
        // Encoded by draw.sh, as the pictures are described: a baseline
        // JPEG of the view's size.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        const QByteArray frame = frameHeader(jpeg);
        QVERIFY(!frame.isEmpty() && quint8(frame.at(0)) == 0xC0);
        QCOMPARE(int(frame.at(3)), 8); // bits per sample
        QCOMPARE(QImage::fromData(jpeg, "jpg").size(), pixels);
        QCOMPARE(int(frame.at(8)), 3); // Y, Cb, Cr
        const quint8 lumaSampling = quint8(frame.at(10));
        QCOMPARE(lumaSampling, fullColourResolution ? quint8(0x11) : quint8(0x22));
    }
    // Whatever a host's photo is, the game shows it at its view's size.
    const QString viewName = view.section(u'@', 0, 0);
    const qreal ratio = view.endsWith(u"@2x"_s) ? 2 : 1;
    const resources::ViewPicture shown = resources::picture(viewName, viewSize(viewName), ratio);
    QVERIFY2(shown.problem.isEmpty(), qPrintable(shown.problem));
    QCOMPARE(shown.pixmap.size(), pixels);
}

void tst_Pictures::picturesShowTheirAnswers_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &view : pictureViews()) {
        for (const QString &copy : {QString(), u"@2x"_s})
            QTest::newRow(qPrintable(view + copy)) << view + copy + u".jpg"_s;
    }
}

// A drawing is made from its stage's answer, and a photo of a host's own is
// noted with the answer it shows: a changed answer must not leave the players
// a picture of the old one.
void tst_Pictures::picturesShowTheirAnswers()
{
    QFETCH(QString, file);
    const auto records = pictureRecords();
    if (embeddedPicture(file).isEmpty() && file.contains(u"@2x"_s))
        QSKIP("a photo without its 2x copy: the 1x one is fitted");
    QVERIFY2(records.contains(file),
             qPrintable(u"resources/pictures/pictures.txt has no line for %1: run bash resources/draw/draw.sh"_s.arg(file)));
    const PictureRecord record = records.value(file);
    const int stage = stageOfView(file.section(u'@', 0, 0).section(u'.', 0, 0));
    if (stage < 0 && !record.own)
        QSKIP("the window shows this drawing on no stage");
    QVERIFY2(record.stage == stage,
             qPrintable(u"%1 was made for stage %2, but its view lies on stage %3's panel: run bash "
                        "resources/draw/draw.sh"_s.arg(file).arg(record.stage + 1).arg(stage + 1)));
    QVERIFY2(stage >= 0 && stage < int(std::size(flow::stageRows)),
             qPrintable(u"%1's view lies on stage %2's panel, which has no row in the stage table"_s.arg(file).arg(stage + 1)));
    const QString answer = flow::stageRows[stage].answer.toString();
    if (record.own || !isOurDrawing(file)) {
        QVERIFY2(record.answer == answer,
                 qPrintable(u"%1 is your own photo, which shows stage %2's answer \"%3\" (as noted in "
                            "resources/pictures/pictures.txt), but the answer is now \"%4\". The photo is yours "
                            "to check: when it fits the answer, write the answer in its line."_s
                                .arg(file).arg(stage + 1).arg(record.answer, answer)));
    } else {
        QVERIFY2(record.answer == answer,
                 qPrintable(u"%1 was drawn from stage %2's answer \"%3\", but the answer is now \"%4\": "
                            "run bash resources/draw/draw.sh to draw it anew"_s.arg(file).arg(stage + 1).arg(record.answer, answer)));
    }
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

void tst_Pictures::programIconHoldsSixSizesWithAlpha()
{
    QFile file(QDir(resourcesFolder()).filePath(u"icons/silvestrovska-hra-program.ico"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto word = [&](qsizetype at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto dword = [&](qsizetype at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    QCOMPARE(word(2), quint16(1)); // an icon
    QCOMPARE(word(4), quint16(6));
    QImageReader reader(file.fileName(), "ico");
    QCOMPARE(reader.imageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = QList<int>{16, 32, 48, 64, 128, 256}.at(i);
        QCOMPARE(quint8(ico.at(entry)), quint8(size % 256)); // 0 stands for 256
        QCOMPARE(word(entry + 6), quint16(32));              // bits per pixel
        const QByteArray image = ico.mid(dword(entry + 12), dword(entry + 8));
        // Windows takes its largest images PNG-compressed, the others as bitmaps.
        QCOMPARE(image.startsWith("\x89PNG"), size == 256);
        QVERIFY(reader.jumpToImage(i));
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(size, size));
        QVERIFY(read.hasAlphaChannel());
        QVERIFY(qAlpha(read.pixel(0, 0)) < 64);                // a rounded corner
        QCOMPARE(qAlpha(read.pixel(size / 2, size / 2)), 255); // the firework's heart
        bool smoothEdge = false; // alpha between none and full, not a 1-bit mask
        for (int x = 0; x < size && !smoothEdge; ++x) {
            const int alpha = qAlpha(read.pixel(x, 0));
            smoothEdge = alpha > 0 && alpha < 255;
        }
        QVERIFY2(smoothEdge, qPrintable(u"the %1 px image has no partly transparent pixel"_s.arg(size)));
    }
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
    if (!label)
        QSKIP("the row pins a view of the described window that a host has taken out");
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
    QVERIFY(w.Image(3)->isHidden());
    QVERIFY(!w.Image(3)->geometry().intersects(w.Image(2)->geometry()));
    QVERIFY(w.Image(3)->x() > w.Image(2)->geometry().right());
}

// A label listed above a picture covers that band of it with its own face,
// and a picture wider than its panel is cut off at the panel's edge: this
// year's stage-6 photo, under its riddle and 31 pixels too wide.
void tst_Pictures::photoUnderTheRiddleLabel()
{
    Game game;
    Form1 &w = game.w();
    QLabel *photo = w.Image(1);
    if (!photo)
        QSKIP("the window has no stage-6 photo");
    QWidget *panel = photo->parentWidget();
    QLabel *riddle = nullptr;
    for (QLabel *label : panel->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label != photo && label->pixmap().isNull() && label->geometry().intersects(photo->geometry()))
            riddle = label;
    }
    if (!riddle)
        QSKIP("no label lies on the photo");
    panel->setVisible(true);
    QCoreApplication::processEvents();
    const QImage shot = panel->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QImage picture = photo->pixmap().toImage();
    // Beside the label the photo shows as it is; under the label the label's face covers it.
    const QPoint besideLabel = riddle->geometry().topLeft() + QPoint(-10, 5);
    QVERIFY(photo->geometry().contains(besideLabel) && !riddle->geometry().contains(besideLabel));
    QCOMPARE(shot.pixelColor(besideLabel * ratio).rgb() & 0xF0F0F0,
             picture.pixelColor((besideLabel - photo->pos()) * ratio).rgb() & 0xF0F0F0);
    const QPoint underLabel = riddle->geometry().topLeft() + QPoint(2, 2);
    QCOMPARE(shot.pixelColor(underLabel * ratio), riddle->palette().color(QPalette::Window));
    // The panel is narrower than the photo: the photo's right end is cut off
    // (this year's, 600 pixels on a 569-pixel panel, by 31).
    const int cut = photo->geometry().right() + 1 - panel->width();
    if (photo->width() == 600 && panel->width() == 569)
        QCOMPARE(cut, 31);
    QVERIFY(!photo->visibleRegion().boundingRect().isEmpty());
    QCOMPARE(photo->visibleRegion().boundingRect().right() + 1, photo->width() - std::max(cut, 0));
}

// A photo of another size than its view covers the view with its middle:
// the view's shape is cut from the photo's middle and scaled to the view. A
// picture of the view's size, or of its shape but for a pixel's rounding,
// is kept whole.
void tst_Pictures::photoFittedToItsView_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRect>("kept");
    QTest::newRow("the view's size") << QSize(600, 306) << QSize(600, 306) << QRect(0, 0, 600, 306);
    QTest::newRow("a phone's 4:3 in a wide view: top and bottom cut")
        << QSize(4000, 3000) << QSize(400, 200) << QRect(0, 500, 4000, 2000);
    QTest::newRow("a tall photo in a wide view") << QSize(300, 900) << QSize(300, 150) << QRect(0, 375, 300, 150);
    QTest::newRow("a wide photo in a square view: sides cut") << QSize(800, 400) << QSize(100, 100) << QRect(200, 0, 400, 400);
    QTest::newRow("a 2x copy brought to 1.5") << QSize(1200, 612) << QSize(900, 459) << QRect(0, 0, 1200, 612);
}

void tst_Pictures::photoFittedToItsView()
{
    QFETCH(QSize, photo);
    QFETCH(QSize, view);
    QFETCH(QRect, kept);
    QImage image(photo, QImage::Format_RGB32);
    image.fill(Qt::white);
    QRect shown;
    const QImage fitted = resources::fittedToView(image, view, &shown);
    QCOMPARE(fitted.size(), view);
    QCOMPARE(shown, kept);
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
