// SPDX-License-Identifier: MIT
// Draws the game's pictures from the answers of their stages, and its icons,
// into the folder given on the command line; its output is committed, and
// building the game does not run it. resources/draw/draw.sh runs it twice:
//
//   draw-pictures RESOURCES           draws each picture whose drawing
//       changed as lossless PNG, for draw.sh to encode as JPEG, and the icons;
//   draw-pictures --record RESOURCES  notes the hashes of the JPEGs encoded.
//
// A picture that a host put in in place of a drawing is never touched
// (resources/draw/picturerecords.h says how it is told apart).
#include "drawings.h"
#include "icofile.h"
#include "picturerecords.h"

#include "app/formdescription.h"
#include "resources/pictures.h"
#include "flow/stagetable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The stage whose panel holds the view; -1 where the window has no such view.
int stageOf(flow::ControlId view)
{
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        if (d.control == view && d.container.name == flow::ControlName::fraTest)
            return d.container.index;
    }
    return -1;
}

void say(const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

QByteArray drawingHash(const QImage &drawing)
{
    const QImage pixels = drawing.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()),
                                    QCryptographicHash::Sha256)
        .toHex();
}

PictureRecord *recordOf(QList<PictureRecord> &records, const QString &file)
{
    for (PictureRecord &record : records) {
        if (record.file == file)
            return &record;
    }
    return nullptr;
}

// A picture of the photo for its host, written beside the build as
// build/picture-previews/ImageN.png: what the view leaves out dimmed, the
// view's frame, and the controls on the panel that lie over it outlined.
QString previewPhoto(const QDir &resources, const app::ControlDescription &view, const QImage &photo, const QRect &shown)
{
    QDir folder(resources.filePath(u"../../build/picture-previews"_s));
    folder.mkpath(u"."_s);
    const qreal scale = std::min(1.0, 900.0 / std::max(photo.width(), photo.height()));
    QImage preview = photo.scaled((QSizeF(photo.size()) * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QRectF visible(QPointF(shown.topLeft()) * scale, QSizeF(shown.size()) * scale);
    QPainter p(&preview);
    // Twips of the view to pixels of the preview.
    const qreal perTwip = visible.width() / view.width;
    // The panel clips the view where it reaches past the panel's edges.
    QRectF seen = visible;
    if (const app::ControlDescription *panel = app::rowOf(view.container)) {
        const QRectF inPanel = QRectF(0, 0, panel->width, panel->height)
                                   .intersected(QRectF(view.left, view.top, view.width, view.height))
                                   .translated(-view.left, -view.top);
        seen = QRectF(visible.topLeft() + inPanel.topLeft() * perTwip, inPanel.size() * perTwip);
    }
    QPainterPath outside;
    outside.addRect(preview.rect());
    outside.addRect(seen);
    p.fillPath(outside, QColor(0, 0, 0, 150));
    p.setPen(QPen(QColor(230, 40, 40), 3));
    p.drawRect(seen);
    p.setPen(QPen(QColor(255, 220, 0), 2, Qt::DashLine));
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const app::ControlKind kind = d.kind();
        if (d.container != view.container || d.control == view.control || kind == app::ControlKind::Picture)
            continue;
        const QRectF over = QRectF(d.left - view.left, d.top - view.top, d.width, d.height)
                                .intersected(QRectF(0, 0, view.width, view.height));
        if (!over.isEmpty())
            p.drawRect(QRectF(visible.topLeft() + over.topLeft() * perTwip, over.size() * perTwip));
    }
    p.end();
    const QString file = folder.filePath(flow::controlName(view.control) + u".png"_s);
    preview.save(file, "png");
    return QDir::cleanPath(file);
}

// Draws every picture that is not a host's own and whose drawing changed;
// false when a stage's answer cannot be drawn.
bool drawPictures(const QDir &folder, QList<PictureRecord> &records)
{
    bool ok = true;
    // Written only when every picture can be drawn, so that a stage's
    // answer that cannot be leaves the folder as it was.
    struct Drawn {
        QString png;
        QImage drawing;
        PictureRecord record;
    };
    QList<Drawn> drawn;
    for (const DrawnPicture &picture : drawnPictures) {
        const QString view = flow::controlName(picture.view);
        const int stage = stageOf(picture.view);
        if (stage < 0) {
            say(u"%1: the window shows it on no stage, so it is not drawn"_s.arg(view));
            continue;
        }
        const QString answer = flow::stageRows[stage].answer.toString();
        for (const QString &copy : {QString(), u"@2x"_s}) {
            const QString file = view + copy + u".jpg"_s;
            const QByteArray jpegHash = fileHash(folder.filePath(file));
            PictureRecord *record = recordOf(records, file);
            const bool listed = record != nullptr;
            if (!listed) {
                records.append({file, stage, answer, false, pendingHash, pendingHash});
                record = &records.last();
            }
            // A JPEG that is not the one last encoded here is a host's own.
            const bool own = !jpegHash.isEmpty()
                             && (!listed || record->own
                                 || (record->jpegHash != pendingHash && record->jpegHash != jpegHash));
            // A stage that moved up or down takes its pictures with it.
            record->stage = stage;
            if (own) {
                if (!record->own) // put in since the last drawing: for the answer of today
                    *record = {file, stage, answer, true, pendingHash, jpegHash};
                record->jpegHash = jpegHash;
                if (record->answer != answer)
                    say(u"%1 is your own photo, noted as showing \"%2\", but stage %3's answer is \"%4\". "
                        "Check that the photo fits the answer, then write the answer in its line of "
                        "resources/pictures/pictures.txt."_s.arg(file, record->answer).arg(stage + 1).arg(answer));
                else
                    say(u"%1 is your own photo: left as it is (it must show stage %2's answer \"%3\")."_s.arg(file)
                            .arg(stage + 1)
                            .arg(answer));
                continue;
            }
            if (const QString problem = picture.problem(answer); !problem.isEmpty()) {
                say(u"%1 cannot be drawn from stage %2's answer \"%3\": %4. Change the drawing in "
                    "resources/draw/drawings.cpp, or put in a photo of your own."_s.arg(file)
                        .arg(stage + 1)
                        .arg(answer, problem));
                ok = false;
                continue;
            }
            const QImage drawing = picture.draw(answer, copy.isEmpty() ? 1 : 2);
            const QByteArray hash = drawingHash(drawing);
            if (hash == record->drawingHash && jpegHash == record->jpegHash)
                continue; // drawn as before: its JPEG stays as it is
            drawn.append({folder.filePath(view + copy + u".png"_s), drawing,
                          {file, stage, answer, false, hash, pendingHash}});
        }
    }
    // A picture whose row names a photo: the photo fitted to the view.
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const int stage = stageOf(d.control);
        if (d.kind() != app::ControlKind::Picture || !d.photo || stage < 0)
            continue;
        const QString view = flow::controlName(d.control);
        const QString photo = QString::fromUtf16(d.photo);
        QImageReader reader(folder.filePath(u"../photos/"_s + photo));
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true); // a phone's photo stands as it was taken
        const QImage image = reader.read();
        if (image.isNull()) {
            say(u"stage %1: the photo resources/photos/%2 that %3's row names cannot be read (%4): put it there as "
                "JPEG or PNG, or correct its name in the row's .photo"_s.arg(stage + 1).arg(photo, view, reader.errorString()));
            ok = false;
            continue;
        }
        const QString answer = flow::stageRows[stage].answer.toString();
        const QSize pixels(d.width / 15, d.height / 15);
        QRect shown;
        for (const QString &copy : {QString(), u"@2x"_s}) {
            const QString file = view + copy + u".jpg"_s;
            const QImage fitted = resources::fittedToView(image, pixels * (copy.isEmpty() ? 1 : 2), &shown);
            const QByteArray hash = drawingHash(fitted);
            PictureRecord *record = recordOf(records, file);
            if (record && !record->own && record->drawingHash == hash && record->jpegHash == fileHash(folder.filePath(file)))
                continue; // made as before
            if (!record) {
                records.append({file, stage, answer, false, pendingHash, pendingHash});
                record = &records.last();
            }
            drawn.append({folder.filePath(view + copy + u".png"_s), fitted, {file, stage, answer, false, hash, pendingHash}});
        }
        const QString preview = previewPhoto(folder, d, image, shown);
        say(u"%1: made from your photo %2; what the players see of it: %3"_s.arg(view, photo, preview));
    }
    // A picture of the window's description that no drawing makes is a
    // host's own photo: noted with the answer of the stage it stands on.
    for (const app::ControlDescription &d : app::controlDescriptions()) {
        const bool drawnHere = std::any_of(std::begin(drawnPictures), std::end(drawnPictures),
                                           [&](const DrawnPicture &p) { return p.view == d.control; });
        const int stage = stageOf(d.control);
        if (d.kind() != app::ControlKind::Picture || drawnHere || d.photo || stage < 0)
            continue;
        const QString view = flow::controlName(d.control);
        const QString answer = flow::stageRows[stage].answer.toString();
        for (const QString &copy : {QString(), u"@2x"_s}) {
            const QString file = view + copy + u".jpg"_s;
            const QByteArray hash = fileHash(folder.filePath(file));
            if (hash.isEmpty()) {
                if (copy.isEmpty()) {
                    say(u"stage %1: the picture %2 has no file: put your photo in resources/pictures/ as %3 "
                        "(JPEG or PNG, any size)"_s.arg(stage + 1).arg(view, file));
                    ok = false;
                }
                continue;
            }
            PictureRecord *record = recordOf(records, file);
            if (!record) {
                records.append({file, stage, answer, true, pendingHash, hash});
                say(u"%1 is your own photo: noted as showing stage %2's answer \"%3\"."_s.arg(file).arg(stage + 1).arg(answer));
                continue;
            }
            record->stage = stage;
            record->own = true;
            record->jpegHash = hash;
            if (record->answer != answer)
                say(u"%1 is your own photo, noted as showing \"%2\", but stage %3's answer is \"%4\". Check that the "
                    "photo fits the answer, then write the answer in its line of resources/pictures/pictures.txt."_s
                        .arg(file, record->answer)
                        .arg(stage + 1)
                        .arg(answer));
        }
    }
    if (!ok)
        return false;
    for (const Drawn &picture : drawn) {
        if (!picture.drawing.save(picture.png, "png")) {
            say(u"could not write %1"_s.arg(picture.png));
            return false;
        }
        say(u"%1: drawn anew from stage %2's answer"_s.arg(picture.record.file).arg(picture.record.stage + 1));
        *recordOf(records, picture.record.file) = picture.record;
    }
    return true;
}

// Notes the hash of each JPEG encoded from a drawing since it was drawn.
bool recordEncodedPictures(const QDir &folder, QList<PictureRecord> &records)
{
    bool ok = true;
    for (PictureRecord &record : records) {
        if (record.own || record.jpegHash != pendingHash)
            continue;
        record.jpegHash = fileHash(folder.filePath(record.file));
        if (record.jpegHash.isEmpty()) {
            say(u"%1 was drawn but not encoded"_s.arg(record.file));
            record.jpegHash = pendingHash;
            ok = false;
        }
    }
    return ok;
}

bool drawIcons(const QDir &out)
{
    // The window icon file's images, and the same images as PNG for the
    // window: Qt reads a 24-bit icon image without its transparency mask.
    bool ok = true;
    QList<QImage> iconImages;
    for (int size : {48, 32, 16}) {
        iconImages.append(maskedIcon(drawIcon(size)));
        ok = ok && iconImages.last().save(out.filePath(u"icons/window-%1.png"_s.arg(size)));
    }
    // The title bar's 16 and 32 pixel images, and the task bar's 48, at 2x.
    for (int size : {64, 96})
        ok = ok && maskedIcon(drawIcon(size)).save(out.filePath(u"icons/window-%1.png"_s.arg(size)));
    QFile ico(out.filePath(u"icons/silvestrovska-hra.ico"_s));
    ok = ok && ico.open(QIODevice::WriteOnly) && ico.write(icoFile(iconImages)) > 0;
    // The program file's icon, for every view of a file manager and screens
    // of any density: its images with their alpha.
    QList<QImage> programImages;
    for (int size : {16, 32, 48, 64, 128, 256})
        programImages.append(drawIcon(size));
    QFile programIco(out.filePath(u"icons/silvestrovska-hra-program.ico"_s));
    ok = ok && programIco.open(QIODevice::WriteOnly) && programIco.write(icoFileWithAlpha(programImages)) > 0;
    for (const QImage &image : programImages)
        ok = ok && image.save(out.filePath(u"icons/hicolor-%1.png"_s.arg(image.width())));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const bool record = arguments.size() == 2 && arguments[0] == "--record"_L1;
    if (arguments.size() != 1 && !record) {
        say(u"usage: draw-pictures [--record] RESOURCES-FOLDER"_s);
        return 2;
    }
    const QDir out(arguments.last());
    out.mkpath(u"pictures"_s);
    out.mkpath(u"icons"_s);
    const QDir pictureFolder(out.filePath(u"pictures"_s));
    const QString recordFile = pictureFolder.filePath(u"pictures.txt"_s);
    QList<PictureRecord> records = readPictureRecords(recordFile);

    // Each picture at 1x, and at 2x for screens of twice the density (Image1@2x
    // and so on, the names under which Qt looks for such copies).
    bool ok = record ? recordEncodedPictures(pictureFolder, records)
                     : drawPictures(pictureFolder, records) && drawIcons(out);
    if (!writePictureRecords(recordFile, records)) {
        say(u"could not write %1"_s.arg(recordFile));
        ok = false;
    }
    return ok ? 0 : 1;
}
