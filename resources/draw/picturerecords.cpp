// SPDX-License-Identifier: MIT
#include "picturerecords.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Written at the top of every file. readPictureRecords skips lines that start with '#', so these
// lines never become records.
constexpr auto header =
    "# The game's pictures, written by resources/draw/draw.sh and read by tst_pictures.\n"
    "# One line per file, fields separated by a tab: the file, the stage whose answer it\n"
    "# shows, that answer, \"drawn\" or \"own\" (a host's own photo, which draw.sh never\n"
    "# touches), the hash of the drawing and the hash of the JPEG file.\n"
    "# For an own photo, write here the answer it shows when you change that answer.\n";

} // namespace

QList<PictureRecord> readPictureRecords(const QString &path)
{
    QList<PictureRecord> records;
    QFile file(path);
    // A missing or unreadable file gives an empty list, so a first run starts with no records.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    while (!file.atEnd()) {
        // trimmed() strips "\n" or "\r\n" and any other whitespace at either end of the line.
        const QString line = QString::fromUtf8(file.readLine()).trimmed(); // a line end of any kind
        if (line.startsWith(u'#') || line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        // A line without exactly six tab-separated fields is dropped without a word.
        if (fields.size() != 6)
            continue;
        // A stage that is not a number reads as 0. Any state other than "own" reads as a drawn
        // picture.
        records.append({fields[0], fields[1].toInt(), fields[2], fields[3] == "own"_L1, fields[4].toLatin1(),
                        fields[5].toLatin1()});
    }
    return records;
}

bool writePictureRecords(const QString &path, const QList<PictureRecord> &records)
{
    // QSaveFile replaces the file only on commit(), so a failed write leaves the previous records
    // in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(header);
    for (const PictureRecord &r : records) {
        const QStringList fields = {r.file, QString::number(r.stage), r.answer, r.own ? u"own"_s : u"drawn"_s,
                                    QString::fromLatin1(r.drawingHash), QString::fromLatin1(r.jpegHash)};
        file.write(fields.join(u'\t').toUtf8() + '\n');
    }
    return file.commit();
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}
