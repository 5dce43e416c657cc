// SfntClassTables, the few bytes of a face's tables the index needs: OS/2 class and PANOSE, post's fixed pitch, sample text.
#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct SfntClassTables {
    std::optional<int> familyClass;
    std::optional<std::array<quint8, 10>> panose;
    bool fixedPitch = false;
    QString sampleText; // name ID 19
};

// A font file opened once for all its faces, with the size and modification time it had
// then. Its bytes are read a window at a time: a face's header and directory, and most
// often its small tables, lie close together, so three reads or so serve them all.
class SfntFile {
public:
    // Only a regular file opens; a FIFO named like a font does not block the opening.
    explicit SfntFile(const QByteArray& nativePath);
    ~SfntFile();
    SfntFile(const SfntFile&) = delete;
    SfntFile& operator=(const SfntFile&) = delete;
    bool isOpen() const { return fd >= 0; }
    qint64 size() const { return fileSize; }
    qint64 modified() const { return modifiedNs; } // nanoseconds since the epoch
    // The face at `faceIndex` (its low half: a collection's face) of a TrueType or OpenType
    // file or collection. A file that is not one, or whose tables lie outside it, gives
    // nothing; no offset is trusted before it is checked against the file's size.
    std::optional<SfntClassTables> classTables(int faceIndex);

private:
    // The `length` bytes at `offset`, valid until the next call; null unless all lie in the file.
    const char* bytes(qint64 offset, qint64 length);
    QString sampleString(qint64 tableOffset, qint64 tableLength);

    int fd = -1;
    qint64 fileSize = 0;
    qint64 modifiedNs = 0;
    std::vector<char> window;
    qint64 windowStart = 0;
    qint64 windowLength = 0;
};

std::optional<SfntClassTables> readSfntClassTables(const QByteArray& nativePath, int faceIndex);
