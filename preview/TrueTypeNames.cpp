#include "preview/TrueTypeNames.h"
#include "platform/Charset.h"
#include "preview/FileByteSource.h"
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
    if (offset < 0 || offset > source.size() || length > source.size() - offset)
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

std::optional<qint64> findNameTableOffset(ByteSource& source, quint16 numTables, const TrueTypeRecordSizes& sizes)
{
    qint64 position = sizes.OffsetTable;
    qint64 left = numTables;
    while (left > 0) {
        const qint64 wanted = std::min(left, kDirEntriesPerRead);
        const auto block = readUpTo(source, position, wanted * sizes.DirEntry);
        if (!block)
            return std::nullopt;
        const qint64 whole = block->size() / sizes.DirEntry;
        for (qint64 i = 0; i < whole; ++i) {
            const qint64 at = i * sizes.DirEntry;
            if (QByteArrayView(block->constData() + at, 4) == QByteArrayView("name"))
                return be32(*block, at + 8);
        }
        if (whole < wanted)
            return std::nullopt;
        position += wanted * sizes.DirEntry;
        left -= wanted;
    }
    return std::nullopt;
}

// Dropping the bytes below 0x20 also drops the zero high bytes of two-byte strings, so
// they read like the one-byte strings of the same name.
QByteArray nameText(const QByteArray& raw)
{
    QByteArray text;
    text.reserve(raw.size());
    for (char c : raw)
        if (uchar(c) >= 0x20)
            text.append(c);
    return text.trimmed();
}
}

std::optional<PreviewEntry> ReadPreviewFontNames(ByteSource& source, const QString& fileName,
                                                 const TrueTypeRecordSizes& sizes)
{
    if (!sizesFitFields(sizes))
        return std::nullopt;
    const auto offsetTable = readExact(source, 0, sizes.OffsetTable);
    if (!offsetTable)
        return std::nullopt;
    const auto nameTable = findNameTableOffset(source, be16(*offsetTable, 4), sizes);
    if (!nameTable)
        return std::nullopt;
    const auto header = readExact(source, *nameTable, sizes.NameHeader);
    if (!header)
        return std::nullopt;
    const qint64 recordCount = std::min<qint64>(be16(*header, 2), kMaxNameRecords);
    const qint64 storage = *nameTable + be16(*header, 4);
    const auto records = readUpTo(source, *nameTable + sizes.NameHeader, recordCount * sizes.NameRecord);
    if (!records)
        return std::nullopt;

    std::optional<TFontData> current;
    for (qint64 i = 0; i < recordCount; ++i) {
        const qint64 at = i * sizes.NameRecord;
        if (at + sizes.NameRecord > records->size())
            return std::nullopt;
        const quint16 nameID = be16(*records, at + 6);
        if (nameID != kFamilyNameID && nameID != kFullNameID)
            continue;
        // Without a family name there is no record to list a full name with; a family
        // and full name pair of another platform or language may still follow.
        if (nameID == kFullNameID && !current)
            continue;
        const auto raw = readExact(source, storage + be16(*records, at + 10), be16(*records, at + 8));
        if (!raw)
            return std::nullopt;
        const QByteArray text = nameText(*raw);
        if (nameID == kFamilyNameID) {
            current = TFontData{Charset::fromBytes(text), fileName};
            continue;
        }
        if (text.size() < 2)
            return std::nullopt;
        return PreviewEntry{Charset::fromBytes(text), *current};
    }
    return std::nullopt;
}

std::optional<PreviewEntry> ReadPreviewFontFile(const QString& path, const QString& fileName,
                                                const TrueTypeRecordSizes& sizes)
{
    FileByteSource source(path);
    if (!source.isOpen())
        return std::nullopt;
    return ReadPreviewFontNames(source, fileName, sizes);
}
