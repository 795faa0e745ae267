// SPDX-License-Identifier: MIT
#include "drawings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QFont boldFont(int pixels, const QString &family = u"Liberation Sans"_s)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A blank picture of `size` pixels at device pixel ratio 1, drawn on at
// `ratio` times as many pixels each way: the painter works in the pixels of
// the 1x picture either way.
QImage canvas(QSize size, qreal ratio, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size * ratio, format);
    image.setDevicePixelRatio(ratio);
    return image;
}

void nightSky(QPainter &p, const QRect &area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(10, 14, 48));
    sky.setColorAt(1, QColor(58, 36, 98));
    p.fillRect(area, sky);
}

void firework(QPainter &p, QPointF centre, qreal radius, const QColor &colour, int rays)
{
    p.save();
    for (int i = 0; i < rays; ++i) {
        const qreal angle = 2 * M_PI * i / rays;
        const QPointF direction(qCos(angle), qSin(angle));
        p.setPen(QPen(colour, qMax(1.0, radius / 14), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + direction * radius * 0.25, centre + direction * radius);
        p.setPen(Qt::NoPen);
        p.setBrush(colour.lighter(140));
        p.drawEllipse(centre + direction * radius, radius / 12 + 0.8, radius / 12 + 0.8);
    }
    p.restore();
}

// Flakes fall anywhere in `area` but in `clear`, where text goes: a flake at
// the foot of a letter reads as an accent or a hyphen.
void snowflakes(QPainter &p, const QRect &area, int count, quint32 seed, const QList<QRectF> &clear = {})
{
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
        const qreal r = 0.8 + random.bounded(1.6);
        const QRectF flake(at - QPointF(r, r), QSizeF(2 * r, 2 * r));
        if (std::any_of(clear.begin(), clear.end(), [&](const QRectF &text) { return text.intersects(flake); }))
            continue;
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

struct Person {
    QString name;
    QColor coat;
    QColor hair;
    enum { ShortHair, LongHair, Ponytail, BobbleHat, Glasses } look;
    qreal height;
};

void drawPerson(QPainter &p, qreal x, const Person &person)
{
    const qreal feet = 252;
    const qreal top = feet - person.height; // top of the head
    const qreal head = 19;
    const QColor skin(240, 200, 170);
    p.save();
    p.setPen(QPen(QColor(30, 30, 40), 1.5));

    // Legs and boots
    p.setBrush(QColor(40, 44, 70));
    p.drawRect(QRectF(x - 14, feet - 58, 11, 52));
    p.drawRect(QRectF(x + 3, feet - 58, 11, 52));
    p.setBrush(QColor(60, 40, 30));
    p.drawRoundedRect(QRectF(x - 18, feet - 8, 16, 9), 3, 3);
    p.drawRoundedRect(QRectF(x + 2, feet - 8, 16, 9), 3, 3);

    // Coat and arms, one raised with a sparkler
    p.setBrush(person.coat);
    QPainterPath coat;
    coat.moveTo(x - 16, top + 2 * head + 6);
    coat.lineTo(x + 16, top + 2 * head + 6);
    coat.lineTo(x + 24, feet - 52);
    coat.lineTo(x - 24, feet - 52);
    coat.closeSubpath();
    p.drawPath(coat);
    p.setPen(QPen(person.coat.darker(130), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 15, top + 2 * head + 12), QPointF(x - 28, feet - 70));
    p.drawLine(QPointF(x + 15, top + 2 * head + 12), QPointF(x + 30, top + head));
    firework(p, QPointF(x + 33, top + head - 8), 10, QColor(255, 220, 90), 10);

    // Head, face and hair
    p.setPen(QPen(QColor(30, 30, 40), 1.5));
    const QPointF face(x, top + head);
    if (person.look == Person::LongHair) {
        p.setBrush(person.hair);
        p.drawRoundedRect(QRectF(x - head - 3, top + 4, 2 * head + 6, 2 * head + 16), 10, 10);
    }
    p.setBrush(skin);
    p.drawEllipse(face, head, head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(face + QPointF(-7, -3), 2.5, 2.5);
    p.drawEllipse(face + QPointF(7, -3), 2.5, 2.5);
    p.setPen(QPen(QColor(150, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x - 8, top + head - 2, 16, 12), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(30, 30, 40), 1.5));
    switch (person.look) {
    case Person::ShortHair:
    case Person::LongHair:
    case Person::Glasses:
        p.setBrush(person.hair);
        p.drawChord(QRectF(x - head, top - 1, 2 * head, 2 * head - 8), 0, 180 * 16);
        break;
    case Person::Ponytail:
        p.setBrush(person.hair);
        p.drawChord(QRectF(x - head, top - 1, 2 * head, 2 * head - 8), 0, 180 * 16);
        p.drawEllipse(QRectF(x + head - 4, top + 4, 14, 26));
        break;
    case Person::BobbleHat:
        p.setBrush(QColor(200, 30, 40));
        p.drawChord(QRectF(x - head - 1, top - 6, 2 * head + 2, 2 * head), 0, 180 * 16);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - head - 1, top + head - 7, 2 * head + 2, 6));
        p.drawEllipse(QPointF(x, top - 8), 6, 6);
        break;
    }
    if (person.look == Person::Glasses) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(face + QPointF(-7, -3), 5.5, 5.5);
        p.drawEllipse(face + QPointF(7, -3), 5.5, 5.5);
        p.drawLine(face + QPointF(-1.5, -3), face + QPointF(1.5, -3));
    }

    // Name tag
    const QRectF tag(x - 44, 262, 88, 28);
    p.setPen(QPen(QColor(90, 70, 40), 1.5));
    p.setBrush(QColor(255, 250, 235));
    p.drawRoundedRect(tag, 6, 6);
    p.setPen(QColor(20, 20, 30));
    p.setFont(boldFont(17));
    p.drawText(tag, Qt::AlignCenter, person.name);
    p.restore();
}

} // namespace

QImage drawPartyPhoto(qreal ratio)
{
    const QRect area(0, 0, 600, 306);
    QImage image = canvas(area.size(), ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p, area);
    snowflakes(p, area, 120, 2026);
    // Fireworks over the band that the riddle's text covers, and a few beside it.
    firework(p, QPointF(90, 40), 30, QColor(255, 90, 120), 16);
    firework(p, QPointF(300, 34), 24, QColor(120, 220, 255), 14);
    firework(p, QPointF(460, 44), 28, QColor(255, 210, 80), 18);
    firework(p, QPointF(585, 80), 20, QColor(170, 255, 140), 12);

    // Snowy ground
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 242, 250));
    p.drawRect(QRectF(0, 232, 600, 74));
    p.setBrush(QColor(214, 226, 240));
    p.drawEllipse(QRectF(-60, 220, 260, 40));
    p.drawEllipse(QRectF(300, 222, 320, 36));

    // From left to right, as the players read them off the photo.
    const Person people[] = {
        {u"Marek"_s, QColor(40, 110, 200), QColor(90, 60, 30), Person::BobbleHat, 172},
        {u"Radka"_s, QColor(200, 60, 110), QColor(150, 70, 30), Person::LongHair, 158},
        {u"Pavel"_s, QColor(60, 150, 80), QColor(40, 30, 25), Person::Glasses, 176},
        {u"Simona"_s, QColor(230, 150, 40), QColor(230, 190, 90), Person::Ponytail, 156},
        {u"Jirka"_s, QColor(120, 80, 170), QColor(60, 40, 20), Person::ShortHair, 168},
    };
    for (int i = 0; i < 5; ++i)
        drawPerson(p, 58 + i * 108, people[i]);
    return image;
}

QImage drawAnagram(qreal ratio)
{
    const QRect area(0, 0, 361, 271);
    const QRectF title(0, 8, 361, 30);
    const QRectF question(0, 36, 361, 20);
    QImage image = canvas(area.size(), ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    nightSky(p, area);
    // No flake on or just around the two lines of text.
    QList<QRectF> text;
    for (const QRectF &line : {title, question}) {
        const QFontMetricsF metrics(boldFont(line == title ? 22 : 13));
        const qreal width = metrics.horizontalAdvance(line == title ? u"Přesmyčka"_s : u"Jak se jmenuje chata?"_s);
        text.append(QRectF(line.center().x() - width / 2, line.top(), width, line.height()).adjusted(-4, -2, 4, 4));
    }
    snowflakes(p, area, 60, 31, text);

    // Mountains and a snowy slope
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 100, 140));
    p.drawPolygon(QPolygonF({QPointF(0, 170), QPointF(90, 80), QPointF(170, 160), QPointF(250, 70),
                             QPointF(361, 165), QPointF(361, 271), QPointF(0, 271)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(90, 80), QPointF(110, 100), QPointF(96, 104), QPointF(80, 96)}));
    p.drawPolygon(QPolygonF({QPointF(250, 70), QPointF(272, 92), QPointF(255, 96), QPointF(238, 84)}));
    p.setBrush(QColor(236, 242, 250));
    p.drawRect(QRectF(0, 190, 361, 81));

    // A cottage whose name the letters spell
    p.setPen(QPen(QColor(50, 30, 20), 1.5));
    p.setBrush(QColor(140, 90, 50));
    p.drawRect(QRectF(250, 150, 80, 50));
    p.setBrush(QColor(180, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(242, 152), QPointF(290, 118), QPointF(338, 152)}));
    p.setBrush(QColor(255, 220, 120));
    p.drawRect(QRectF(262, 162, 16, 14));
    p.drawRect(QRectF(300, 162, 16, 14));
    p.setBrush(QColor(230, 215, 180));
    p.drawRect(QRectF(266, 134, 48, 14));
    p.setPen(QColor(50, 30, 20));
    p.setFont(boldFont(12));
    p.drawText(QRectF(266, 134, 48, 14), Qt::AlignCenter, u"?"_s);

    // The title, and the eight letters on snowballs, scrambled
    p.setPen(QColor(255, 230, 120));
    p.setFont(boldFont(22));
    p.drawText(title, Qt::AlignCenter, u"Přesmyčka"_s);
    p.setPen(QColor(230, 230, 255));
    p.setFont(boldFont(13));
    p.drawText(question, Qt::AlignCenter, u"Jak se jmenuje chata?"_s);
    const QString letters = u"KAČYODRV"_s;
    const QPointF places[] = {{30, 222}, {68, 246}, {100, 214}, {138, 244},
                              {170, 212}, {206, 242}, {32, 178}, {232, 208}};
    for (int i = 0; i < letters.size(); ++i) {
        QRadialGradient ball(places[i] + QPointF(-5, -5), 22);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, QColor(190, 205, 230));
        p.setPen(QPen(QColor(120, 140, 180), 1.2));
        p.setBrush(ball);
        p.drawEllipse(places[i], 17, 17);
        p.setPen(QColor(30, 40, 90));
        p.setFont(boldFont(20));
        p.drawText(QRectF(places[i] - QPointF(17, 17), QSizeF(34, 34)), Qt::AlignCenter, letters.mid(i, 1));
    }
    return image;
}

QImage drawAnagramHint(qreal ratio)
{
    QImage image = canvas({132, 148}, ratio);
    image.fill(QColor(236, 242, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A wooden signpost with the first three letters and the places of the rest.
    p.setPen(QPen(QColor(70, 45, 25), 1.5));
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRectF(60, 70, 12, 46));
    p.setBrush(QColor(190, 140, 85));
    p.drawPolygon(QPolygonF({QPointF(6, 34), QPointF(112, 34), QPointF(126, 54), QPointF(112, 74), QPointF(6, 74)}));
    p.setPen(QColor(40, 25, 10));
    p.setFont(boldFont(15, u"Liberation Mono"_s));
    p.drawText(QRectF(10, 34, 40, 40), Qt::AlignVCenter | Qt::AlignLeft, u"DVO"_s);
    p.setPen(QPen(QColor(40, 25, 10), 2));
    for (int slot = 0; slot < 5; ++slot)
        p.drawLine(QPointF(50 + slot * 12, 62), QPointF(58 + slot * 12, 62));
    p.setFont(boldFont(13));
    p.drawText(QRectF(0, 6, 132, 22), Qt::AlignCenter, u"Nápověda"_s);
    // Large enough that the acute of "í" reads as an accent, not as a dot.
    p.setFont(boldFont(17));
    p.drawText(QRectF(0, 118, 132, 26), Qt::AlignCenter, u"8 písmen"_s);
    return image;
}

QImage drawAltitudeProfile(qreal ratio)
{
    QImage image = canvas({450, 217}, ratio);
    image.fill(QColor(250, 248, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const auto yOf = [](qreal metres) { return 205 - (metres - 650) * 150 / 420; };
    // Height lines every 100 m
    p.setFont(boldFont(11));
    for (int metres = 700; metres <= 1000; metres += 100) {
        p.setPen(QPen(QColor(200, 190, 170), 1, Qt::DashLine));
        p.drawLine(QPointF(46, yOf(metres)), QPointF(444, yOf(metres)));
        p.setPen(QColor(110, 100, 80));
        p.drawText(QRectF(0, yOf(metres) - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
                   u"%1 m"_s.arg(metres));
    }

    // The route's profile through the five checkpoints, numbered along the route.
    struct Checkpoint {
        int number;
        qreal x;
        int metres;
    };
    const Checkpoint checkpoints[] = {{1, 80, 806}, {2, 160, 734}, {3, 245, 1012}, {4, 325, 948}, {5, 400, 871}};
    QPainterPath ground;
    ground.moveTo(46, yOf(760));
    ground.cubicTo(60, yOf(790), 70, yOf(806), 80, yOf(806));
    ground.cubicTo(110, yOf(806), 130, yOf(734), 160, yOf(734));
    ground.cubicTo(200, yOf(734), 215, yOf(1012), 245, yOf(1012));
    ground.cubicTo(280, yOf(1012), 295, yOf(948), 325, yOf(948));
    ground.cubicTo(360, yOf(948), 370, yOf(871), 400, yOf(871));
    ground.cubicTo(420, yOf(871), 430, yOf(850), 444, yOf(840));
    QPainterPath land = ground;
    land.lineTo(444, 217);
    land.lineTo(46, 217);
    land.closeSubpath();
    QLinearGradient grass(0, 20, 0, 217);
    grass.setColorAt(0, QColor(150, 190, 120));
    grass.setColorAt(1, QColor(90, 140, 80));
    p.fillPath(land, grass);
    p.setPen(QPen(QColor(50, 80, 40), 2));
    p.drawPath(ground);

    for (const Checkpoint &c : checkpoints) {
        const QPointF at(c.x, yOf(c.metres));
        // An orienteering flag: a white and orange square on a pole
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(at, at - QPointF(0, 26));
        const QRectF flag(c.x, at.y() - 26, 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(flag);
        p.setBrush(QColor(240, 110, 20));
        p.drawPolygon(QPolygonF({flag.topRight(), flag.bottomRight(), flag.bottomLeft()}));
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(flag);
        // Its number in a circle, and its height
        p.setPen(QPen(QColor(160, 20, 60), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(at - QPointF(14, 40), 11, 11);
        p.setPen(QColor(160, 20, 60));
        p.setFont(boldFont(14));
        p.drawText(QRectF(c.x - 25, at.y() - 51, 22, 22), Qt::AlignCenter, QString::number(c.number));
        // Its height under the ground line, clear of it: the ground rises on
        // either side of a summit, so the label sits lower there.
        p.setPen(QColor(20, 40, 20));
        p.setFont(boldFont(12));
        p.drawText(QRectF(c.x - 30, at.y() + 9, 60, 16), Qt::AlignCenter, u"%1 m"_s.arg(c.metres));
    }
    return image;
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient sky(0, 0, 0, s);
    sky.setColorAt(0, QColor(12, 18, 60));
    sky.setColorAt(1, QColor(70, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    firework(p, QPointF(s * 0.5, s * 0.46), s * 0.36, QColor(255, 205, 60), size >= 32 ? 12 : 8);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(s * 0.5, s * 0.46), s * 0.08, s * 0.08);
    if (size >= 32)
        firework(p, QPointF(s * 0.8, s * 0.8), s * 0.13, QColor(255, 90, 130), 8);
    return image;
}
