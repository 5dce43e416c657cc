#pragma once
#include "preview/ByteSource.h"
#include "preview/FontData.h"
#include <QString>
#include <optional>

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

// One listed font file: its full name and the record that travels with it.
struct PreviewEntry {
    QString FullName;
    TFontData Data;

    bool operator==(const PreviewEntry&) const = default;
};

// Reads the first family name (name ID 1) and full name (name ID 4) of the naming
// table, whatever their platform, within its first 100 name records. A name keeps
// every byte from 0x20 up as a character of that code, drops the others and loses
// its outer blanks. No entry when the file is cut short anywhere the reader looks,
// has no table tagged exactly "name", or its first full name after a family name has
// fewer than 2 characters. A full name before any family name is passed over. Names
// are read whole, however long their record says they are.
std::optional<PreviewEntry> ReadPreviewFontNames(ByteSource& source, const QString& fileName,
                                                 const TrueTypeRecordSizes& sizes);

// The same for a file on disk; no entry when it is not a regular file or cannot be opened.
std::optional<PreviewEntry> ReadPreviewFontFile(const QString& path, const QString& fileName,
                                                const TrueTypeRecordSizes& sizes);
