// SPDX-License-Identifier: MIT
#include "platform/fonts.h"

#include "platform/twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

namespace platform {

namespace {
const QString sansFace = QStringLiteral("Liberation Sans");
const QString monoFace = QStringLiteral("Liberation Mono");
constexpr double windowFontPoints = 8.0;
} // namespace

bool loadBuiltInFonts()
{
    // Every face the program holds; the build names them (platform/CMakeLists.txt).
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString &file : folder.entryList(QDir::Files)) {
        // The faces are stored uncompressed: Qt reads them in place, no copy.
        const QResource face(folder.filePath(file));
        const QByteArray data = face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(face.data()), int(face.size()))
            : face.uncompressedData();
        if (data.isEmpty())
            qFatal("The program is broken: its built-in font %s is empty", qPrintable(file));
        if (QFontDatabase::addApplicationFontFromData(data) < 0) {
            // A platform that knows no font at all has no font database to
            // take ours (Qt's "minimal"); one that has, and refuses ours,
            // says the program is broken.
            if (QFontDatabase::families().isEmpty())
                return false;
            qFatal("The program is broken: its built-in font %s cannot be loaded", qPrintable(file));
        }
    }
    // The texts are laid out for these two faces and no other.
    for (const QString &family : {sansFace, monoFace}) {
        if (!QFontDatabase::hasFamily(family))
            qFatal("The program is broken: it has no built-in %s", qPrintable(family));
    }
    return true;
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
