// The name reader: face offsets, table directory and naming table, every offset checked against the size.
#include "fontfiles/TrueTypeNames.h"
#include "fontfiles/FileByteSource.h"
#include "platform/Charset.h"
#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>

namespace {
constexpr qint64 kMaxNameRecords = 100;
constexpr qint64 kMaxRecordSize = 1024;
// The directory is read in blocks so that a count of 65535 costs a few reads, not
// one per entry, and no more memory than a block.
constexpr qint64 kDirEntriesPerRead = 256;
constexpr quint16 kFamilyNameID = 1;
constexpr quint16 kFullNameID = 4;
constexpr quint16 kWindowsPlatform = 3;
constexpr quint16 kWindowsUsEnglish = 0x409;
constexpr qint64 kCollectionHeaderSize = 12;
constexpr qint64 kNameRecordSize = 12;

quint16 be16(const QByteArray& bytes, qint64 at)
{
    return quint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1]));
}

quint32 be32(const QByteArray& bytes, qint64 at)
{
    return (quint32(be16(bytes, at)) << 16) | be16(bytes, at + 2);
}

bool sizeFits(qint64 size, qint64 fieldsEnd)
{
    return size >= fieldsEnd && size <= kMaxRecordSize;
}

bool sizesFitFields(const TrueTypeRecordSizes& sizes)
{
    return sizeFits(sizes.OffsetTable, 6) && sizeFits(sizes.DirEntry, 12) && sizeFits(sizes.NameHeader, 6) &&
           sizeFits(sizes.NameRecord, 12);
}

// All of the range or nothing; checked against the size before anything is allocated.
std::optional<QByteArray> readExact(ByteSource& source, qint64 offset, qint64 length)
{
    if (offset < 0 || offset > source.size() || length < 0 || length > source.size() - offset)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    if (!source.readAt(offset, bytes.data(), length))
        return std::nullopt;
    return bytes;
}

// As much of the range as the source holds.
std::optional<QByteArray> readUpTo(ByteSource& source, qint64 offset, qint64 length)
{
    return readExact(source, offset, std::clamp(source.size() - offset, qint64(0), length));
}

// Table offsets count from the start of the file, in a collection as in a single font.
// One pass finds the first naming table and tells whether the face has design axes (only
// such a face has named instances to read): the preview wants both of every file.
struct FaceTables {
    std::optional<qint64> name;
    bool variations = false;
};

FaceTables findFaceTables(ByteSource& source, qint64 faceOffset, quint16 numTables, const TrueTypeRecordSizes& sizes)
{
    FaceTables found;
    qint64 position = faceOffset + sizes.OffsetTable;
    qint64 left = numTables;
    while (left > 0 && !(found.name && found.variations)) {
        const qint64 wanted = std::min(left, kDirEntriesPerRead);
        const auto block = readUpTo(source, position, wanted * sizes.DirEntry);
        if (!block)
            break;
        const qint64 whole = block->size() / sizes.DirEntry;
        for (qint64 i = 0; i < whole; ++i) {
            const qint64 at = i * sizes.DirEntry;
            const QByteArrayView tag(block->constData() + at, 4);
            if (tag == "name" && !found.name)
                found.name = be32(*block, at + 8);
            else if (tag == "fvar")
                found.variations = true;
        }
        if (whole < wanted)
            break;
        position += wanted * sizes.DirEntry;
        left -= wanted;
    }
    return found;
}

bool keptCharacter(uint code, bool keepLineBreaks)
{
    return code >= 0x20 || (keepLineBreaks && (code == '\n' || code == '\r' || code == '\t'));
}

QString trimmedBlanks(const QString& text, bool keepLineBreaks)
{
    if (keepLineBreaks)
        return text.trimmed();
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

// Dropping the bytes below 0x20 also drops the zero high bytes of the two-byte strings
// of the Unicode platform, so they read like the one-byte strings of the same name.
// Each kept character is written in place: names are read for every file of a folder.
QString byteNameText(const QByteArray& raw, bool keepLineBreaks)
{
    QString text(raw.size(), Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype kept = 0;
    for (const char c : raw)
        if (keptCharacter(uchar(c), keepLineBreaks))
            out[kept++] = Charset::byteToChar(uchar(c));
    text.truncate(kept);
    return trimmedBlanks(text, keepLineBreaks);
}

// An odd last byte is no character; a surrogate without its partner is no character
// either, and shows as the replacement character.
QString utf16NameText(const QByteArray& raw, bool keepLineBreaks)
{
    QString text(raw.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype kept = 0;
    for (qint64 at = 0; at + 1 < raw.size(); at += 2) {
        const quint16 unit = be16(raw, at);
        if (keptCharacter(unit, keepLineBreaks))
            out[kept++] = QChar(unit);
    }
    text.truncate(kept);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return trimmedBlanks(text, keepLineBreaks);
}

QString nameText(quint16 platformID, const QByteArray& raw, bool keepLineBreaks = false)
{
    return platformID == kWindowsPlatform ? utf16NameText(raw, keepLineBreaks) : byteNameText(raw, keepLineBreaks);
}

struct NamingTable {
    qint64 storage = 0;
    qint64 count = 0;
    QByteArray records;
    bool faceHasVariations = false;
};

// The face's naming table: where its strings start and up to maxRecords of its
// records, as many whole ones as the file holds.
std::optional<NamingTable> readNamingTable(ByteSource& source, qint64 faceOffset, const TrueTypeRecordSizes& sizes,
                                           qint64 maxRecords)
{
    if (!sizesFitFields(sizes))
        return std::nullopt;
    const auto offsetTable = readExact(source, faceOffset, sizes.OffsetTable);
    if (!offsetTable)
        return std::nullopt;
    const FaceTables tables = findFaceTables(source, faceOffset, be16(*offsetTable, 4), sizes);
    if (!tables.name)
        return std::nullopt;
    const qint64 tableOffset = *tables.name;
    const auto header = readExact(source, tableOffset, sizes.NameHeader);
    if (!header)
        return std::nullopt;
    NamingTable table;
    table.faceHasVariations = tables.variations;
    table.count = std::min<qint64>(be16(*header, 2), maxRecords);
    table.storage = tableOffset + be16(*header, 4);
    const auto records = readUpTo(source, tableOffset + sizes.NameHeader, table.count * sizes.NameRecord);
    if (!records)
        return std::nullopt;
    table.records = *records;
    return table;
}
}

QList<qint64> ReadFaceOffsets(ByteSource& source)
{
    const auto tag = readExact(source, 0, 4);
    if (!tag || *tag != "ttcf")
        return {0};
    const auto header = readExact(source, 0, kCollectionHeaderSize);
    if (!header)
        return {};
    const quint16 majorVersion = be16(*header, 4);
    const qint64 faces = be32(*header, 8);
    if ((majorVersion != 1 && majorVersion != 2) || faces == 0)
        return {};
    // Bounded by the file: a count larger than the file could hold reads nothing.
    const auto offsets = readExact(source, kCollectionHeaderSize, faces * 4);
    if (!offsets)
        return {};
    QList<qint64> result;
    result.reserve(faces);
    for (qint64 i = 0; i < faces; ++i) {
        const qint64 offset = be32(*offsets, i * 4);
        if (offset >= source.size())
            return {};
        result << offset;
    }
    return result;
}

bool HasCffOutlines(ByteSource& source, qint64 faceOffset)
{
    const auto version = readExact(source, faceOffset, 4);
    return version && *version == "OTTO";
}

std::optional<PreviewEntry> ReadPreviewFaceNames(ByteSource& source, qint64 faceOffset, int faceIndex,
                                                 const QString& fileName, const TrueTypeRecordSizes& sizes)
{
    const auto table = readNamingTable(source, faceOffset, sizes, kMaxNameRecords);
    if (!table)
        return std::nullopt;
    std::optional<TFontData> current;
    for (qint64 i = 0; i < table->count; ++i) {
        const qint64 at = i * sizes.NameRecord;
        if (at + sizes.NameRecord > table->records.size())
            return std::nullopt;
        const quint16 nameID = be16(table->records, at + 6);
        if (nameID != kFamilyNameID && nameID != kFullNameID)
            continue;
        // Without a family name there is no record to list a full name with; a family
        // and full name pair of another platform or language may still follow.
        if (nameID == kFullNameID && !current)
            continue;
        const auto raw =
            readExact(source, table->storage + be16(table->records, at + 10), be16(table->records, at + 8));
        if (!raw)
            return std::nullopt;
        const QString text = nameText(be16(table->records, at), *raw);
        if (nameID == kFamilyNameID) {
            current = TFontData{text, fileName, faceIndex};
            continue;
        }
        if (text.size() < 2)
            return std::nullopt;
        return PreviewEntry{text, *current, table->faceHasVariations};
    }
    return std::nullopt;
}

QList<PreviewEntry> ReadPreviewFontNames(ByteSource& source, const QString& fileName, const TrueTypeRecordSizes& sizes)
{
    QList<PreviewEntry> entries;
    const QList<qint64> offsets = ReadFaceOffsets(source);
    for (qsizetype i = 0; i < offsets.size(); ++i)
        if (auto entry = ReadPreviewFaceNames(source, offsets[i], int(i), fileName, sizes))
            entries << *entry;
    return entries;
}

QList<PreviewEntry> ReadPreviewFontFile(const QString& path, const QString& fileName, const TrueTypeRecordSizes& sizes)
{
    FileByteSource source(path);
    if (!source.isOpen())
        return {};
    return ReadPreviewFontNames(source, fileName, sizes);
}

QList<PreviewEntry> ReadPreviewFontFile(const FolderHandle& folder, const QString& fileName,
                                        const TrueTypeRecordSizes& sizes)
{
    FileByteSource source(folder, fileName);
    if (!source.isOpen())
        return {};
    return ReadPreviewFontNames(source, fileName, sizes);
}

QHash<quint16, QString> ReadFaceNameStrings(ByteSource& source, qint64 faceOffset, const QList<quint16>& nameIDs)
{
    QHash<quint16, QString> names;
    const auto table = readNamingTable(source, faceOffset, kTrueTypeRecordSizes, 0xFFFF);
    if (!table)
        return names;
    // Lower ranks win: US English Windows, other Windows, any other platform.
    QHash<quint16, int> ranks;
    for (qint64 at = 0; at + kNameRecordSize <= table->records.size(); at += kNameRecordSize) {
        const quint16 platformID = be16(table->records, at);
        const quint16 nameID = be16(table->records, at + 6);
        if (!nameIDs.contains(nameID))
            continue;
        const bool windows = platformID == kWindowsPlatform;
        const int rank = windows && be16(table->records, at + 4) == kWindowsUsEnglish ? 0 : windows ? 1 : 2;
        if (ranks.contains(nameID) && ranks[nameID] <= rank)
            continue;
        const auto raw =
            readExact(source, table->storage + be16(table->records, at + 10), be16(table->records, at + 8));
        if (!raw)
            continue;
        const QString text = nameText(platformID, *raw, true);
        if (text.isEmpty())
            continue;
        names[nameID] = text;
        ranks[nameID] = rank;
    }
    return names;
}
