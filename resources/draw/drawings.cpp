// SPDX-License-Identifier: MIT
#include "drawings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <array>
#include <limits>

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

// `tagWidth`: the width of the name tag, narrower when many people stand in
// the photo; the name's font shrinks to fit it.
void drawPerson(QPainter &p, qreal x, const Person &person, qreal tagWidth)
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
        // On the side of the lowered arm, clear of the raised hand and its sparkler.
        p.drawEllipse(QRectF(x - head - 10, top + 4, 14, 26));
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

    // Arms, one raised with a sparkler: drawn over the hair, so that no hair
    // hides the hand.
    p.setPen(QPen(person.coat.darker(130), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 15, top + 2 * head + 12), QPointF(x - 28, feet - 70));
    p.drawLine(QPointF(x + 15, top + 2 * head + 12), QPointF(x + 30, top + head));
    firework(p, QPointF(x + 33, top + head - 8), 10, QColor(255, 220, 90), 10);

    // Name tag
    const QRectF tag(x - tagWidth / 2, 262, tagWidth, 28);
    p.setPen(QPen(QColor(90, 70, 40), 1.5));
    p.setBrush(QColor(255, 250, 235));
    p.drawRoundedRect(tag, 6, 6);
    p.setPen(QColor(20, 20, 30));
    int pixels = 17;
    while (pixels > 9 && QFontMetricsF(boldFont(pixels)).horizontalAdvance(person.name) > tag.width() - 6)
        --pixels;
    p.setFont(boldFont(pixels));
    p.drawText(tag, Qt::AlignCenter, person.name);
    p.restore();
}

// The answer's characters as the drawings show them: blanks left out,
// capital letters.
QString shownLetters(QStringView answer)
{
    QString letters;
    for (QChar c : answer) {
        if (!c.isSpace())
            letters.append(c);
    }
    return letters.toUpper();
}

// Letters one by one, as a reader should say them: "D V O".
QString spelled(const QString &letters)
{
    QStringList each;
    for (QChar letter : letters)
        each.append(letter);
    return each.join(u' ');
}

// How many of the answer's first letters its hint shows: up to three, never
// half of the word.
qsizetype hintLetterCount(const QString &letters) { return std::min<qsizetype>(3, letters.size() / 2); }

// "1 písmeno", "3 písmena", "8 písmen".
QString letterCount(qsizetype n)
{
    if (n == 1)
        return u"1 písmeno"_s;
    return u"%1 %2"_s.arg(n).arg(n >= 2 && n <= 4 ? u"písmena"_s : u"písmen"_s);
}

// First names by their initial, the one used first listed first, for the
// people in the photo; a letter twice in the answer takes the next name.
struct FirstName {
    const char16_t *name;
    bool woman;
};
struct NamesOf {
    char16_t initial;
    FirstName names[2];
};
constexpr NamesOf firstNames[] = {
    {u'a', {{u"Adam", false}, {u"Anna", true}}},      {u'b', {{u"Bára", true}, {u"Bohouš", false}}},
    {u'c', {{u"Cyril", false}, {u"Cecílie", true}}},  {u'č', {{u"Čeněk", false}, {u"Čestmíra", true}}},
    {u'd', {{u"David", false}, {u"Dana", true}}},     {u'e', {{u"Eva", true}, {u"Emil", false}}},
    {u'f', {{u"Filip", false}, {u"Františka", true}}}, {u'g', {{u"Gabriela", true}, {u"Gustav", false}}},
    {u'h', {{u"Hana", true}, {u"Honza", false}}},     {u'i', {{u"Ivan", false}, {u"Iveta", true}}},
    {u'j', {{u"Jirka", false}, {u"Jana", true}}},     {u'k', {{u"Klára", true}, {u"Karel", false}}},
    {u'l', {{u"Lenka", true}, {u"Luboš", false}}},    {u'm', {{u"Marek", false}, {u"Markéta", true}}},
    {u'n', {{u"Nela", true}, {u"Norbert", false}}},   {u'o', {{u"Olga", true}, {u"Oldřich", false}}},
    {u'p', {{u"Pavel", false}, {u"Petra", true}}},    {u'q', {{u"Quido", false}, {u"Quido", false}}},
    {u'r', {{u"Radka", true}, {u"Roman", false}}},    {u'ř', {{u"Řehoř", false}, {u"Řehoř", false}}},
    {u's', {{u"Simona", true}, {u"Standa", false}}},  {u'š', {{u"Šárka", true}, {u"Šimon", false}}},
    {u't', {{u"Tomáš", false}, {u"Tereza", true}}},   {u'u', {{u"Uršula", true}, {u"Uršula", true}}},
    {u'v', {{u"Věra", true}, {u"Vašek", false}}},     {u'w', {{u"Wanda", true}, {u"Walter", false}}},
    {u'x', {{u"Xenie", true}, {u"Xenie", true}}},     {u'y', {{u"Yvona", true}, {u"Yvona", true}}},
    {u'z', {{u"Zuzana", true}, {u"Zdeněk", false}}},  {u'ž', {{u"Žofie", true}, {u"Žofie", true}}},
};

const NamesOf *namesOf(QChar initial)
{
    const char16_t small = initial.toLower().unicode();
    for (const NamesOf &names : firstNames) {
        if (names.initial == small)
            return &names;
    }
    return nullptr;
}

// At most this many people stand in the photo, their name tags still readable.
constexpr int mostPeople = 8;

// The photo's people, left to right, one for each letter of the answer.
QList<Person> peopleFor(QStringView answer)
{
    static const QColor coats[] = {QColor(40, 110, 200), QColor(200, 60, 110), QColor(60, 150, 80),
                                   QColor(230, 150, 40), QColor(120, 80, 170), QColor(200, 70, 50),
                                   QColor(40, 150, 160), QColor(150, 120, 60)};
    static const QColor hairs[] = {QColor(90, 60, 30), QColor(150, 70, 30), QColor(40, 30, 25),
                                   QColor(230, 190, 90), QColor(60, 40, 20), QColor(120, 90, 60)};
    static const qreal heights[] = {172, 158, 176, 156, 168, 162, 174};
    QList<Person> people;
    QHash<QChar, int> used; // names taken per initial
    int men = 0;
    int women = 0;
    for (QChar initial : answer) {
        const FirstName &name = namesOf(initial)->names[used[initial.toLower()]++ % 2];
        const int i = int(people.size());
        Person person{QString::fromUtf16(name.name), coats[i % std::size(coats)], hairs[i % std::size(hairs)],
                      Person::ShortHair, heights[i % std::size(heights)]};
        if (name.woman)
            person.look = (women++ % 2 == 0) ? Person::LongHair : Person::Ponytail;
        else
            person.look = std::array{Person::BobbleHat, Person::Glasses, Person::ShortHair}[men++ % 3];
        people.append(person);
    }
    return people;
}

} // namespace

QString partyPhotoWords(QStringView answer)
{
    QStringList names;
    for (const Person &person : peopleFor(answer))
        names.append(person.name);
    return u"Fotka borců a borek, jmenovky zleva doprava: %1."_s.arg(names.join(u", "_s));
}

QString partyPhotoProblem(QStringView answer)
{
    if (answer.isEmpty() || answer.size() > mostPeople)
        return u"the photo has room for 1 to %1 people, one for each letter"_s.arg(mostPeople);
    for (QChar initial : answer) {
        if (!namesOf(initial))
            return u"no first name in resources/draw/drawings.cpp begins with \"%1\""_s.arg(initial);
    }
    return {};
}

QImage drawPartyPhoto(QStringView answer, qreal ratio)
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

    // From left to right, as the players read them off the photo; all of
    // them left of the 31 pixels that the panel cuts off.
    const QList<Person> people = peopleFor(answer);
    const qreal first = 58;
    const qreal last = 490;
    const qreal pitch = people.size() > 1 ? (last - first) / qreal(people.size() - 1) : 0;
    const qreal tagWidth = people.size() > 1 ? std::min<qreal>(88, pitch - 6) : 88;
    for (qsizetype i = 0; i < people.size(); ++i)
        drawPerson(p, people.size() > 1 ? first + qreal(i) * pitch : (first + last) / 2, people[i], tagWidth);
    return image;
}

namespace {

// The anagram's snowballs on the snow left of the cottage, row by row from
// the front, each row's balls between the gaps of the next: as large as
// there is room for `count` of them. Too many: fewer places than letters.
struct Snowballs {
    qreal radius;
    QList<QPointF> places;
};
Snowballs snowballs(qsizetype count)
{
    const QRectF ground(11, 159, 238, 104); // clear of the cottage and the sky's text
    Snowballs balls{17, {}};
    for (qreal radius : {17.0, 13.0}) {
        balls = {radius, {}};
        for (int row = 0; ground.bottom() - radius - 2 * radius * row >= ground.top() + radius; ++row) {
            const qreal y = ground.bottom() - radius - 2 * radius * row;
            for (qreal x = ground.left() + radius * (row % 2 == 0 ? 1 : 3); x + radius <= ground.right(); x += 4 * radius)
                balls.places.append(QPointF(x, y));
        }
        if (balls.places.size() >= count)
            break;
    }
    return balls;
}

// The letters in an order that is not the answer's, the same at every run.
QString scrambled(const QString &letters)
{
    QRandomGenerator random(8);
    QString best = letters;
    qsizetype bestInPlace = letters.size() + 1;
    for (int attempt = 0; attempt < 200 && bestInPlace > 0; ++attempt) {
        QString mixed = letters;
        for (qsizetype i = mixed.size() - 1; i > 0; --i)
            std::swap(mixed[i], mixed[random.bounded(int(i) + 1)]);
        qsizetype inPlace = 0;
        for (qsizetype i = 0; i < mixed.size(); ++i)
            inPlace += mixed[i] == letters[i];
        if (mixed != letters && inPlace < bestInPlace) {
            best = mixed;
            bestInPlace = inPlace;
        }
    }
    return best;
}

} // namespace

QString anagramProblem(QStringView answer)
{
    const qsizetype letters = shownLetters(answer).size();
    const qsizetype room = snowballs(std::numeric_limits<int>::max()).places.size();
    if (letters < 2 || letters > room)
        return u"the picture has room for 2 to %1 letters"_s.arg(room);
    return {};
}

QImage drawAnagram(QStringView answer, qreal ratio)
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

    // The title, and the answer's letters on snowballs, scrambled
    p.setPen(QColor(255, 230, 120));
    p.setFont(boldFont(22));
    p.drawText(title, Qt::AlignCenter, u"Přesmyčka"_s);
    p.setPen(QColor(230, 230, 255));
    p.setFont(boldFont(13));
    p.drawText(question, Qt::AlignCenter, u"Jak se jmenuje chata?"_s);
    const QString letters = scrambled(shownLetters(answer));
    const Snowballs balls = snowballs(letters.size());
    const qreal r = balls.radius;
    for (qsizetype i = 0; i < letters.size() && i < balls.places.size(); ++i) {
        const QPointF at = balls.places[i];
        QRadialGradient ball(at + QPointF(-5, -5) * r / 17, 22 * r / 17);
        ball.setColorAt(0, Qt::white);
        ball.setColorAt(1, QColor(190, 205, 230));
        p.setPen(QPen(QColor(120, 140, 180), 1.2));
        p.setBrush(ball);
        p.drawEllipse(at, r, r);
        p.setPen(QColor(30, 40, 90));
        p.setFont(boldFont(qRound(20 * r / 17)));
        p.drawText(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter, letters.mid(i, 1));
    }
    return image;
}

QString anagramWords(QStringView answer)
{
    // Read as the picture is, row by row from the top, each row from the left.
    const QString letters = scrambled(shownLetters(answer));
    const Snowballs balls = snowballs(letters.size());
    QList<qsizetype> order;
    for (qsizetype i = 0; i < letters.size() && i < balls.places.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QPointF pa = balls.places[a], pb = balls.places[b];
        return !qFuzzyCompare(pa.y(), pb.y()) ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QString read;
    for (qsizetype i : order)
        read.append(letters[i]);
    return u"Přesmyčka. Jak se jmenuje chata? Písmena na sněhových koulích: %1."_s.arg(spelled(read));
}

QString anagramHintWords(QStringView answer)
{
    const QString letters = shownLetters(answer);
    const qsizetype shown = hintLetterCount(letters);
    const qsizetype missing = letters.size() - shown;
    const QString places = missing == 1                  ? u"1 prázdné místo"_s
        : missing >= 2 && missing <= 4 ? u"%1 prázdná místa"_s.arg(missing)
                                       : u"%1 prázdných míst"_s.arg(missing);
    return u"Nápověda: začíná %1, pak %2. Celkem %3."_s.arg(spelled(letters.left(shown)), places, letterCount(letters.size()));
}

QImage drawAnagramHint(QStringView answer, qreal ratio)
{
    QImage image = canvas({132, 148}, ratio);
    image.fill(QColor(236, 242, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A wooden signpost with the first letters (up to three, never half of
    // the word) and a place for each of the rest.
    const QString letters = shownLetters(answer);
    const qsizetype shown = hintLetterCount(letters);
    p.setPen(QPen(QColor(70, 45, 25), 1.5));
    p.setBrush(QColor(120, 80, 45));
    p.drawRect(QRectF(60, 70, 12, 46));
    p.setBrush(QColor(190, 140, 85));
    p.drawPolygon(QPolygonF({QPointF(6, 34), QPointF(112, 34), QPointF(126, 54), QPointF(112, 74), QPointF(6, 74)}));
    p.setPen(QColor(40, 25, 10));
    const QFont mono = boldFont(15, u"Liberation Mono"_s);
    p.setFont(mono);
    p.drawText(QRectF(10, 34, 40, 40), Qt::AlignVCenter | Qt::AlignLeft, letters.left(shown));
    const qreal slotsFrom = std::max<qreal>(50, 10 + QFontMetricsF(mono).horizontalAdvance(letters.left(shown)) + 6);
    const qsizetype missing = letters.size() - shown;
    const qreal pitch = std::min<qreal>(12, (114 - slotsFrom) / qreal(std::max<qsizetype>(1, missing)));
    p.setPen(QPen(QColor(40, 25, 10), 2));
    for (qsizetype slot = 0; slot < missing; ++slot)
        p.drawLine(QPointF(slotsFrom + qreal(slot) * pitch, 62), QPointF(slotsFrom + (qreal(slot) + 0.67) * pitch, 62));
    p.setFont(boldFont(13));
    p.drawText(QRectF(0, 6, 132, 22), Qt::AlignCenter, u"Nápověda"_s);
    // Large enough that the acute of "í" reads as an accent, not as a dot.
    p.setFont(boldFont(17));
    p.drawText(QRectF(0, 118, 132, 26), Qt::AlignCenter, letterCount(letters.size()));
    return image;
}

namespace {

// The checkpoints' numbers from the highest to the lowest, each of 1 to the
// count once; empty when the answer is not such an order.
QList<int> checkpointOrder(QStringView answer)
{
    QList<int> order;
    for (QChar digit : answer) {
        const int number = digit.digitValue();
        if (number < 1 || number > int(answer.size()) || order.contains(number))
            return {};
        order.append(number);
    }
    return order;
}

struct Checkpoint {
    int number;
    qreal x;
    int metres;
};

// The checkpoints along the route, numbered from its start; the answer orders
// them from the highest, 1012 m, to the lowest, 734 m.
QList<Checkpoint> checkpointsFor(QStringView answer)
{
    const QList<int> order = checkpointOrder(answer);
    const qsizetype count = order.size();
    QList<Checkpoint> checkpoints(count);
    for (qsizetype rank = 0; rank < count; ++rank) {
        const int number = order[rank];
        checkpoints[number - 1] = {number, 80 + qreal(number - 1) * 320 / qreal(count - 1),
                                   qRound(1012 - qreal(rank) * 278 / qreal(count - 1))};
    }
    return checkpoints;
}

} // namespace

QString altitudeProfileWords(QStringView answer)
{
    QStringList heights;
    for (const Checkpoint &c : checkpointsFor(answer))
        heights.append(u"kontrola %1 ve výšce %2 metrů"_s.arg(c.number).arg(c.metres));
    return u"Výškový profil trasy, kontroly zleva doprava: %1."_s.arg(heights.join(u", "_s));
}

QString altitudeProfileProblem(QStringView answer)
{
    if (answer.size() < 2 || answer.size() > 7 || checkpointOrder(answer).isEmpty())
        return u"the answer must name the checkpoints 1 to N (N from 2 to 7) each once, "
               "from the highest to the lowest, as digits without blanks"_s;
    return {};
}

QImage drawAltitudeProfile(QStringView answer, qreal ratio)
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

    // The route's profile through the checkpoints, numbered along the route.
    const QList<Checkpoint> checkpoints = checkpointsFor(answer);
    // Flat at each checkpoint, so that each is a summit, a saddle or on a slope.
    QPainterPath ground;
    QPointF from(46, yOf(checkpoints.first().metres - 46));
    ground.moveTo(from);
    const auto curveTo = [&](QPointF to) {
        const qreal reach = (to.x() - from.x()) * 0.375;
        ground.cubicTo(from + QPointF(reach, 0), to - QPointF(reach, 0), to);
        from = to;
    };
    for (const Checkpoint &c : checkpoints)
        curveTo(QPointF(c.x, yOf(c.metres)));
    curveTo(QPointF(444, yOf(checkpoints.last().metres - 31)));
    QPainterPath land = ground;
    land.lineTo(444, 217);
    land.lineTo(46, 217);
    land.closeSubpath();
    QLinearGradient grass(0, 20, 0, 217);
    grass.setColorAt(0, QColor(150, 190, 120));
    grass.setColorAt(1, QColor(90, 140, 80));
    p.fillPath(land, grass);
    const qreal outlineWidth = 2;
    p.setPen(QPen(QColor(50, 80, 40), outlineWidth));
    p.drawPath(ground);
    // The outline as it is painted, widened by a gap that a height must keep.
    QPainterPathStroker stroker;
    stroker.setWidth(outlineWidth + 2 * 3);
    const QPainterPath outline = stroker.createStroke(ground);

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
        // Its height under the ground line, as high as it goes without the
        // outline touching its letters: the ground falls away on either side
        // of a summit, so there the height sits lower.
        const QFont heightFont = boldFont(12);
        const QFontMetricsF metrics(heightFont);
        const QString height = u"%1 m"_s.arg(c.metres);
        const qreal left = c.x - metrics.horizontalAdvance(height) / 2;
        QPointF baseline(left, at.y() + 9 + metrics.ascent());
        while (outline.intersects(metrics.tightBoundingRect(height).translated(baseline)))
            baseline.ry() += 1;
        p.setPen(QColor(20, 40, 20));
        p.setFont(heightFont);
        p.drawText(baseline, height);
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
