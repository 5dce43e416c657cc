// Lays out offset tables, directories, naming tables and collection headers byte by byte.
#include "TrueTypeBuilder.h"
#include <QFile>

namespace {
constexpr quint16 kMacintosh = 1;
constexpr quint16 kWindows = 3;
constexpr quint16 kWindowsUnicodeBmp = 1;
constexpr quint16 kWindowsUsEnglish = 0x409;

QByteArray zeros(qint64 count)
{
    return QByteArray(count, '\0');
}

// Fills up with zeros and never cuts: a record already at or over the size comes back whole.
QByteArray padded(QByteArray record, qint64 size)
{
    record.append(zeros(size - record.size()));
    return record;
}

QByteArray u16(quint16 value)
{
    QByteArray bytes = zeros(2);
    putU16(bytes, 0, value);
    return bytes;
}

QByteArray u32(quint32 value)
{
    QByteArray bytes = zeros(4);
    putU32(bytes, 0, value);
    return bytes;
}

// Short tags are filled with spaces and long ones cut, so a directory entry keeps its field
// positions: "cvt" becomes "cvt ".
QByteArray tag4(const QByteArray& tag)
{
    return tag.leftJustified(4, ' ', true);
}
}

// Overwrites in place, high byte first, so 0x0409 is stored as 04 09. The bytes at `at` and `at +
// 1` must already exist.
void putU16(QByteArray& bytes, qint64 at, quint16 value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

void putU32(QByteArray& bytes, qint64 at, quint32 value)
{
    putU16(bytes, at, quint16(value >> 16));
    putU16(bytes, at + 2, quint16(value & 0xFFFF));
}

BuiltCollection makeCollection(const QList<QByteArray>& fonts, quint16 majorVersion)
{
    // Version 2 headers end with the three fields of a digital signature, here none.
    const qint64 headerSize = 12 + 4 * fonts.size() + (majorVersion >= 2 ? 12 : 0);
    BuiltCollection collection;
    QByteArray body;
    for (const QByteArray& font : fonts) {
        // Table offsets in a single font count from that font's start, but in a collection from
        // the start of the file, so each must grow by the font's base. With two fonts and version
        // 1 the header is 12 + 8 = 20 bytes, and a table at 268 in the first font is entered at
        // 288.
        const qint64 base = headerSize + body.size();
        QByteArray moved = font;
        // A font too short to hold a table count is copied unchanged.
        const qint64 numTables = font.size() >= 6 ? (uchar(font[4]) << 8 | uchar(font[5])) : 0;
        // Bounded by the real size as well as the stated count, so a damaged font claiming too
        // many tables is not read past its end.
        for (qint64 entry = 12; entry + 16 <= moved.size() && entry < 12 + 16 * numTables; entry += 16) {
            const quint32 offset = quint32(uchar(moved[entry + 8])) << 24 | quint32(uchar(moved[entry + 9])) << 16 |
                                   quint32(uchar(moved[entry + 10])) << 8 | quint32(uchar(moved[entry + 11]));
            putU32(moved, entry + 8, quint32(offset + base));
        }
        collection.FaceOffsets << base;
        body += moved;
        // The header size is a multiple of 4 too, so padding the body keeps every base aligned. A
        // body of 5 bytes gets 3 zeros.
        body += zeros((4 - body.size() % 4) % 4);
    }
    QByteArray header = "ttcf" + u16(majorVersion) + u16(0) + u32(quint32(fonts.size()));
    for (qint64 offset : collection.FaceOffsets)
        header += u32(quint32(offset));
    header += zeros(headerSize - header.size());
    collection.Bytes = header + body;
    return collection;
}

QByteArray utf16BigEndian(const QString& text)
{
    QByteArray bytes;
    // Goes by UTF-16 code unit, so a character outside the basic plane becomes a surrogate pair of
    // four bytes.
    for (QChar c : text)
        bytes += u16(c.unicode());
    return bytes;
}

TrueTypeBuilder::TrueTypeBuilder(const TrueTypeRecordSizes& sizes) : m_sizes(sizes) {}

TrueTypeBuilder& TrueTypeBuilder::table(const QByteArray& tag, const QByteArray& data)
{
    // Tables keep the order they were added in, neither sorted nor checked for duplicates.
    m_tables.append({tag, data});
    return *this;
}

TrueTypeBuilder& TrueTypeBuilder::nameTag(const QByteArray& tag)
{
    // Changes only the tag in the directory; the naming table itself is still written in full.
    m_nameTag = tag;
    return *this;
}

TrueTypeBuilder& TrueTypeBuilder::sfntVersion(quint32 version)
{
    m_sfntVersion = version;
    return *this;
}

TrueTypeBuilder& TrueTypeBuilder::name(const TrueTypeNameRecord& record)
{
    m_records.append(record);
    return *this;
}

TrueTypeBuilder& TrueTypeBuilder::macName(quint16 nameID, const QByteArray& bytes)
{
    return name({kMacintosh, 0, 0, nameID, bytes, {}, {}});
}

TrueTypeBuilder& TrueTypeBuilder::windowsName(quint16 nameID, const QString& text)
{
    return name({kWindows, kWindowsUnicodeBmp, kWindowsUsEnglish, nameID, utf16BigEndian(text), {}, {}});
}

// Positions are worked out from the record sizes first, and the parts are then joined in that same
// order, so the layout holds only while both agree. With sizes 12, 16, 6 and 12, one other table
// and two names, the naming table's entry is at 28, the table at 44, its records at 50 and its
// strings at 74.
BuiltTrueType TrueTypeBuilder::build() const
{
    const qint64 numTables = m_tables.size() + 1;
    TrueTypeLayout layout;
    layout.NameEntryPos = m_sizes.OffsetTable + m_tables.size() * m_sizes.DirEntry;
    layout.NameTablePos = m_sizes.OffsetTable + numTables * m_sizes.DirEntry;
    layout.RecordsPos = layout.NameTablePos + m_sizes.NameHeader;
    layout.StoragePos = layout.RecordsPos + m_records.size() * m_sizes.NameRecord;

    QByteArray records;
    QByteArray storage;
    for (const TrueTypeNameRecord& r : m_records) {
        // Offsets count from the start of the string storage. A chosen offset or length alters
        // only what the record says: the bytes are stored regardless, so the records after it
        // still point at their own strings.
        const quint16 offset = r.Offset.value_or(quint16(storage.size()));
        const quint16 length = r.Length.value_or(quint16(r.Bytes.size()));
        records += padded(u16(r.PlatformID) + u16(r.EncodingID) + u16(r.LanguageID) + u16(r.NameID) + u16(length) +
                              u16(offset),
                          m_sizes.NameRecord);
        storage += r.Bytes;
        // The position in the file just past the string as really stored, whatever length the
        // record claims.
        layout.StringEnds.append(layout.StoragePos + storage.size());
    }
    const QByteArray header =
        padded(u16(0) + u16(quint16(m_records.size())) + u16(quint16(layout.StoragePos - layout.NameTablePos)),
               m_sizes.NameHeader);
    const QByteArray nameTable = header + records + storage;

    QByteArray directory;
    QByteArray tableData;
    // The other tables' data starts right after the naming table and runs on without padding, so
    // dataPos must advance by the same sizes that are appended.
    qint64 dataPos = layout.NameTablePos + nameTable.size();
    for (const Table& t : m_tables) {
        // The zero after the tag is the checksum field, which is not computed.
        directory +=
            padded(tag4(t.Tag) + u32(0) + u32(quint32(dataPos)) + u32(quint32(t.Data.size())), m_sizes.DirEntry);
        tableData += t.Data;
        dataPos += t.Data.size();
    }
    // Entered last to match NameEntryPos, although the table itself comes first in the file.
    directory += padded(tag4(m_nameTag) + u32(0) + u32(quint32(layout.NameTablePos)) + u32(quint32(nameTable.size())),
                        m_sizes.DirEntry);

    // The search fields after numTables are left zero: the reader does not look at them.
    const QByteArray offsetTable = padded(u32(m_sfntVersion) + u16(quint16(numTables)), m_sizes.OffsetTable);
    return {offsetTable + directory + nameTable + tableData, layout};
}

QByteArray fontRenamed(const QString& path, const QString& family)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const auto be16 = [&](qint64 at) { return quint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1])); };
    const auto be32 = [&](qint64 at) { return (quint32(be16(at)) << 16) | be16(at + 2); };
    TrueTypeBuilder builder;
    // Reads the table count at byte 4 and the 16-byte entries from byte 12. The old naming table
    // is left out because build always adds its own.
    for (int i = 0; i < be16(4); ++i) {
        const qint64 entry = 12 + 16 * i;
        const QByteArray tag = bytes.mid(entry, 4);
        if (tag != "name")
            builder.table(tag, bytes.mid(be32(entry + 8), be32(entry + 12)));
    }
    // Name 6 is the PostScript name, which may not hold spaces: "Font A" becomes "FontA".
    QString postScript = family;
    postScript.remove(' ');
    return builder.windowsName(1, family)
        .windowsName(2, "Regular")
        .windowsName(4, family)
        .windowsName(6, postScript)
        .build()
        .Bytes;
}
