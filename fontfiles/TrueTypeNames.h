// Reads family and full names, and the detail strings, out of TrueType and OpenType files and collections.
#pragma once
#include "fontfiles/ByteSource.h"
#include "fontfiles/FontData.h"
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class FolderHandle;

// Byte sizes with which the offset table, a table directory entry, the naming table
// header and a name record are read. Sizes too small for the fields read from a
// record, or above 1024 bytes, give no entry.
struct TrueTypeRecordSizes {
    qint64 OffsetTable;
    qint64 DirEntry;
    qint64 NameHeader;
    qint64 NameRecord;
};
inline constexpr TrueTypeRecordSizes kTrueTypeRecordSizes{12, 16, 6, 12};

// One listed font face: its full name and the record that travels with it.
struct PreviewEntry {
    QString FullName;
    TFontData Data;
    bool Variable = false; // the face has design axes, and so perhaps named instances

    bool operator==(const PreviewEntry&) const = default;
};

// Where the offset table of each face starts: 0 for a single font (TrueType or CFF
// flavoured), the header's offsets for a collection ('ttcf', version 1 or 2). Empty
// when a collection header is cut short, has no face, an unknown version or an offset
// outside the file.
QList<qint64> ReadFaceOffsets(ByteSource& source);

// Whether the face at that offset has CFF outlines (an sfnt version of 'OTTO').
bool HasCffOutlines(ByteSource& source, qint64 faceOffset);

// Reads the first family name (name ID 1) and full name (name ID 4) of the face's
// naming table, whatever their platform, within its first 100 name records. Windows
// names (platform 3) are UTF-16 big-endian; a name of any other platform keeps every
// byte from 0x20 up as a character of that code. Either way characters below 0x20
// are dropped and outer blanks trimmed. No entry when the face is cut short anywhere
// the reader looks, has no table tagged exactly "name", or its first full name after
// a family name has fewer than 2 characters. A full name before any family name is
// passed over. Names are read whole, however long their record says they are.
std::optional<PreviewEntry> ReadPreviewFaceNames(ByteSource& source, qint64 faceOffset, int faceIndex,
                                                 const QString& fileName, const TrueTypeRecordSizes& sizes);

// One entry per readable face of the file, in the file's face order.
QList<PreviewEntry> ReadPreviewFontNames(ByteSource& source, const QString& fileName, const TrueTypeRecordSizes& sizes);

// The same for a file on disk; no entry when it is not a regular file or cannot be opened.
QList<PreviewEntry> ReadPreviewFontFile(const QString& path, const QString& fileName, const TrueTypeRecordSizes& sizes);
// The same for the file of that name in the folder.
QList<PreviewEntry> ReadPreviewFontFile(const FolderHandle& folder, const QString& fileName,
                                        const TrueTypeRecordSizes& sizes);

// Every name of the face with one of the IDs asked for, decoded as above but with its
// blanks and line breaks kept (a licence runs over lines): for each ID the US English
// Windows record, else another Windows record, else the first of any platform.
QHash<quint16, QString> ReadFaceNameStrings(ByteSource& source, qint64 faceOffset, const QList<quint16>& nameIDs);
