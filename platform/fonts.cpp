// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include "platform/twips.h"

#include <QFontDatabase>
#include <QResource>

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
        // The faces are stored uncompressed: Qt reads them in place, no copy.
        const QResource face(QString::fromLatin1(file));
        const QByteArray data = face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), int(face.size()))
            : face.uncompressedData();
        if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0)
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
