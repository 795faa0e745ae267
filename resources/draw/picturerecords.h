// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// resources/pictures/pictures.txt: for each picture file, the stage whose
// answer it shows and that answer, and whether the drawing program drew it or
// it is a host's own photo. For a drawn picture it also holds the hash of the
// pixels drawn and of the JPEG made of them: a JPEG whose hash is no longer
// the one noted here was put in by a host, and the drawing program leaves it
// alone from then on.
struct PictureRecord {
    QString file; // "Image1.jpg", "Image1@2x.jpg", ...
    int stage = -1;
    QString answer;
    bool own = false;        // a host's own photo
    QByteArray drawingHash;  // of the drawn pixels; "-" for an own photo
    QByteArray jpegHash;     // of the file; "-" while it waits to be encoded
};

inline constexpr char pendingHash[] = "-";

QList<PictureRecord> readPictureRecords(const QString &path);
bool writePictureRecords(const QString &path, const QList<PictureRecord> &records);

// The SHA-256 of a file's bytes in hex; empty if it cannot be read.
QByteArray fileHash(const QString &path);
