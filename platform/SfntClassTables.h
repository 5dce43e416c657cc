// SfntClassTables, the few bytes of a face's tables the index needs: OS/2 class and PANOSE, post's fixed pitch, sample text.
#pragma once
#include <QString>
#include <array>
#include <optional>

struct SfntClassTables {
    std::optional<int> familyClass;
    std::optional<std::array<quint8, 10>> panose;
    bool fixedPitch = false;
    QString sampleText; // name ID 19
};

// Reads the face at `faceIndex` (its low half: a collection's face) of a TrueType or
// OpenType file or collection. A file that is not one, or whose tables lie outside it,
// gives nothing; no offset is trusted before it is checked against the file's size.
std::optional<SfntClassTables> readSfntClassTables(const QByteArray& nativePath, int faceIndex);
