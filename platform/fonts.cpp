// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include "platform/twips.h"

#include <QFontDatabase>

namespace platform {

namespace {
const QString sansFace = QStringLiteral("Liberation Sans");
const QString monoFace = QStringLiteral("Liberation Mono");
constexpr double windowFontPoints = 8.0;
} // namespace

void loadBuiltInFonts()
{
    for (const char *file : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationMono-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qWarning("could not load the built-in font %s", file);
    }
}

QString replacementFace(const QString &describedFace)
{
    return describedFace == QLatin1String("Courier New") ? monoFace : sansFace;
}

static QFont fontOf(const QString &face, double points, QFont::Weight weight, QFont::StyleHint hint)
{
    QFont font(face);
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(weight);
    font.setStyleHint(hint);
    return font;
}

QFont controlFont(const QString &describedFace, double points)
{
    const QString face = replacementFace(describedFace);
    return fontOf(face, points, QFont::Bold, face == monoFace ? QFont::Monospace : QFont::SansSerif);
}

QFont windowFont() { return fontOf(sansFace, windowFontPoints, QFont::Normal, QFont::SansSerif); }

} // namespace platform
