// Faces installed more than once: grouped by PostScript name or by family and style, each copy described.
#pragma once
#include "platform/FaceInventory.h"
#include <QDateTime>
#include <QString>
#include <vector>

// Copies of one face in different files.
struct DuplicateGroup {
    QString name;                      // the PostScript name they share, else their family and style
    std::vector<InstalledFace> copies; // in file order
};

// Faces of different files that share a PostScript name, or a family and style (ignoring
// case), chained: a copy renamed in one way still joins its group by the other. A
// variable font stands by its default instance alone and by its family and style, so its
// named instances, whose names fontconfig may make up alike, and its roman and italic
// files, whose default instances may share the family's PostScript name, are never
// duplicates.
std::vector<DuplicateGroup> findDuplicates(const std::vector<InstalledFace>& faces);

// What the Duplicates window shows of one copy.
struct CopyDetails {
    InstalledFace face;
    QString versionName; // name ID 5, empty where the file has none
    qint64 size = 0;
    QDateTime modified;
    int sameBytesAs = -1; // the first earlier copy of the group with identical bytes
    bool picked = false;  // the copy programs get when they ask for its name
};

// Each copy of the group with its file's details; `picked` is the face matching gives.
std::vector<CopyDetails> describeCopies(const DuplicateGroup& group, const std::optional<FileFace>& picked);

// head.fontRevision as a version number: 0x00018000 is "1.500".
QString revisionText(int fontRevision);
