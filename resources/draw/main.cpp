// SPDX-License-Identifier: MIT
// Draws the game's pictures (as lossless PNG, which draw.sh encodes as JPEG)
// and its icon into the folder given on the command line. Its output is
// committed; building the game does not run it.
#include "drawings.h"
#include "icofile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writePicture(const QImage &image, const QString &path)
{
    if (!image.save(path, "png")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES-FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("pictures"));
    out.mkpath(QStringLiteral("icons"));

    // Each picture at 1x, and at 2x for screens of twice the density (Image1@2x
    // and so on, the names under which Qt looks for such copies).
    bool ok = true;
    for (qreal ratio : {1.0, 2.0}) {
        const QString suffix = ratio == 1.0 ? QString() : QStringLiteral("@2x");
        ok = ok && writePicture(drawPartyPhoto(ratio), out.filePath(QStringLiteral("pictures/Image1%1.png").arg(suffix)))
             && writePicture(drawAnagram(ratio), out.filePath(QStringLiteral("pictures/Image2%1.png").arg(suffix)))
             && writePicture(drawAnagramHint(ratio), out.filePath(QStringLiteral("pictures/Image3%1.png").arg(suffix)))
             && writePicture(drawAltitudeProfile(ratio), out.filePath(QStringLiteral("pictures/Image4%1.png").arg(suffix)));
    }

    // The icon file's images, and the same images as PNG for the window: Qt
    // reads a 24-bit icon image without its transparency mask.
    QList<QImage> iconImages;
    for (int size : {48, 32, 16}) {
        iconImages.append(maskedIcon(drawIcon(size)));
        ok = ok && iconImages.last().save(out.filePath(QStringLiteral("icons/window-%1.png").arg(size)));
    }
    // The title bar's 16 and 32 pixel images, and the task bar's 48, at 2x.
    for (int size : {64, 96})
        ok = ok && maskedIcon(drawIcon(size)).save(out.filePath(QStringLiteral("icons/window-%1.png").arg(size)));
    QFile ico(out.filePath(QStringLiteral("icons/silvestrovska-hra.ico")));
    ok = ok && ico.open(QIODevice::WriteOnly) && ico.write(icoFile(iconImages)) > 0;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = ok && drawIcon(size).save(out.filePath(QStringLiteral("icons/hicolor-%1.png").arg(size)));
    return ok ? 0 : 1;
}
