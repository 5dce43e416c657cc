// Reads only what it has checked lies inside the file; every count and offset is bounded by the file's size.
#include "fontfiles/FontFileCheck.h"
#include <QCoreApplication>
#include <QSet>
#include <array>

namespace {
// The helpers here are free functions without a class's tr, so the translation context is named by
// hand.
QString tr(const char* text)
{
    return QCoreApplication::translate("FontFileCheck", text);
}

// Each byte is widened to unsigned before the shift; a first byte of 0x80 or more shifted by 24 as
// an int would reach the sign bit.
quint32 bigEndian32(const unsigned char* b)
{
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

quint16 bigEndian16(const unsigned char* b)
{
    return quint16((b[0] << 8) | b[1]);
}

// A four-character table tag as the directory holds it.
constexpr quint32 tag(const char* t)
{
    return (quint32(quint8(t[0])) << 24) | (quint32(quint8(t[1])) << 16) | (quint32(quint8(t[2])) << 8) |
           quint32(quint8(t[3]));
}

// A tag as its four characters, bytes outside printable ASCII as '?'.
QString tagText(quint32 value)
{
    // The highest byte comes first: 0x4F532F32 gives "OS/2". Replacing unprintable bytes keeps a
    // damaged tag readable in a message.
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((value >> shift) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? QChar(c) : QChar('?');
    }
    return text;
}

// TrueType outlines come under 0x00010000 or 'true', CFF outlines under 'OTTO', and Type 1 data
// wrapped in tables under 'typ1'.
bool isSfntVersion(quint32 version)
{
    return version == 0x00010000 || version == tag("true") || version == tag("OTTO") || version == tag("typ1");
}

// One directory record without its checksum, which none of the checks here compare. The offset
// counts from the start of the file, also for a face inside a collection.
struct Table {
    quint32 tag;
    quint32 offset;
    quint32 length;
};

// The tables of the face whose offset table starts at `start`; problems go to `problems`.
QList<Table> readDirectory(ByteSource& source, qint64 start, const QString& face, QStringList& problems)
{
    std::array<unsigned char, 12> header{};
    if (!source.readAt(start, header.data(), 12)) {
        problems << tr("truncated: %1the table directory ends past the end of the file").arg(face);
        return {};
    }
    // The count is 16 bits wide, which bounds the loop below. A face with 17 tables needs 12 + 17
    // * 16 = 284 bytes from its start.
    const int count = bigEndian16(&header[4]);
    if (count == 0) {
        problems << tr("%1the file holds no tables").arg(face);
        return {};
    }
    QList<Table> tables;
    for (int i = 0; i < count; ++i) {
        std::array<unsigned char, 16> entry{};
        if (!source.readAt(start + 12 + qint64(i) * 16, entry.data(), 16)) {
            problems << tr("truncated: %1the table directory ends past the end of the file").arg(face);
            // The records read so far are still handed back, so checkFace can go on to check them.
            return tables;
        }
        tables.append({bigEndian32(&entry[0]), bigEndian32(&entry[8]), bigEndian32(&entry[12])});
    }
    return tables;
}

void checkTablesLieInside(ByteSource& source, const QList<Table>& tables, const QString& face, QStringList& problems)
{
    for (const Table& table : tables) {
        // The sums are made in 64 bits, as two 32-bit values could wrap round to a small number.
        // In a file of 1000 bytes, a table at 1000 with length 4 starts past the end, and one at
        // 900 with length 200 ends past it. An empty table at exactly 1000 passes.
        if (qint64(table.offset) >= source.size() && table.length > 0)
            problems << tr("truncated: %1the '%2' table starts past the end of the file").arg(face, tagText(table.tag));
        else if (qint64(table.offset) + qint64(table.length) > source.size())
            problems << tr("truncated: %1the '%2' table ends past the end of the file").arg(face, tagText(table.tag));
    }
}

bool has(const QSet<quint32>& tags, const char* t)
{
    return tags.contains(tag(t));
}

void checkRequiredTables(quint32 version, const QList<Table>& tables, const QString& face, QStringList& problems)
{
    QSet<quint32> tags;
    for (const Table& table : tables)
        tags.insert(table.tag);
    // Bitmap-only faces carry 'bhed' in place of 'head'.
    const bool bitmapOnly = has(tags, "bhed") || ((has(tags, "EBDT") || has(tags, "CBDT") || has(tags, "sbix")) &&
                                                  !has(tags, "glyf") && !has(tags, "CFF ") && !has(tags, "CFF2"));
    QList<const char*> required = {"cmap", "hhea", "hmtx", "maxp", "name"};
    // Put in front so that a missing 'head' is reported before the others.
    if (!has(tags, "bhed"))
        required.prepend("head");
    for (const char* name : required)
        if (!tags.contains(tag(name)))
            problems << tr("%1the required '%2' table is missing").arg(face, QString::fromLatin1(name));
    // These faces need no 'glyf', 'loca' or CFF table, so the outline check does not apply to
    // them.
    if (bitmapOnly || version == tag("typ1"))
        return;
    if (version == tag("OTTO")) {
        if (!has(tags, "CFF ") && !has(tags, "CFF2"))
            problems << tr("%1the 'CFF ' table that holds its outlines is missing").arg(face);
    } else if (!has(tags, "glyf") || !has(tags, "loca")) {
        // One message covers the pair: it names 'glyf' when that is missing, even if 'loca' is
        // too, and 'loca' otherwise.
        problems
            << tr("%1the '%2' table that holds its outlines is missing").arg(face, has(tags, "glyf") ? "loca" : "glyf");
    }
}

void checkHead(ByteSource& source, const QList<Table>& tables, const QString& face, QStringList& problems)
{
    for (const Table& table : tables) {
        // A table running past the end has already been reported by checkTablesLieInside, so it is
        // passed over here instead of being reported twice.
        if (table.tag != tag("head") || qint64(table.offset) + qint64(table.length) > source.size())
            continue;
        std::array<unsigned char, 4> magic{};
        // A 'head' table is 54 bytes long and holds its magic number at byte 12. The length is
        // tested first, so that a short table does not have its neighbour's bytes taken for the
        // number.
        if (table.length < 54 || !source.readAt(qint64(table.offset) + 12, magic.data(), 4))
            problems << tr("%1the 'head' table is too short").arg(face);
        else if (bigEndian32(magic.data()) != 0x5F0F3CF5)
            problems << tr("%1the 'head' table is damaged: its magic number is wrong").arg(face);
    }
}

// Runs for a lone font with start 0 and an empty face text, and for each collection member with
// its own start and a "font N" prefix for the messages. The signature comes first, because without
// it the bytes after it mean nothing as a directory.
void checkFace(ByteSource& source, qint64 start, const QString& face, QStringList& problems)
{
    std::array<unsigned char, 4> version{};
    if (!source.readAt(start, version.data(), 4)) {
        problems << tr("truncated: %1the table directory ends past the end of the file").arg(face);
        return;
    }
    const quint32 sfnt = bigEndian32(version.data());
    if (!isSfntVersion(sfnt)) {
        problems << tr("%1the table directory is damaged: it starts with no font signature").arg(face);
        return;
    }
    const QList<Table> tables = readDirectory(source, start, face, problems);
    // readDirectory has already said why there are no tables; going on would add a message for
    // each required one.
    if (tables.isEmpty())
        return;
    checkTablesLieInside(source, tables, face, problems);
    checkRequiredTables(sfnt, tables, face, problems);
    checkHead(source, tables, face, problems);
}

void checkCollection(ByteSource& source, QStringList& problems)
{
    std::array<unsigned char, 12> header{};
    if (!source.readAt(0, header.data(), 12)) {
        problems << tr("truncated: the collection's header ends past the end of the file");
        return;
    }
    const quint32 count = bigEndian32(&header[8]);
    if (count == 0) {
        problems << tr("the collection holds no fonts");
        return;
    }
    // This bounds the count by the file's size before the loop trusts it. Three fonts need 12 + 3
    // * 4 = 24 bytes, while a damaged count of millions stops here.
    if (12 + qint64(count) * 4 > source.size()) {
        problems << tr("truncated: the collection's list of %1 fonts ends past the end of the file").arg(count);
        return;
    }
    for (quint32 i = 0; i < count; ++i) {
        std::array<unsigned char, 4> offset{};
        source.readAt(12 + qint64(i) * 4, offset.data(), 4);
        const QString face = tr("font %1 of the collection: ").arg(i + 1);
        const qint64 start = bigEndian32(offset.data());
        // A bad start is reported for this font alone, and the remaining ones are still checked.
        if (start >= source.size())
            problems << tr("truncated: %1it starts past the end of the file").arg(face);
        else
            checkFace(source, start, face, problems);
    }
}

void checkWoff(ByteSource& source, QStringList& problems)
{
    std::array<unsigned char, 12> header{};
    if (!source.readAt(0, header.data(), 12)) {
        problems << tr("truncated: the WOFF header ends past the end of the file");
        return;
    }
    // Bytes 8 to 11 of both WOFF versions hold the length of the whole file. A file longer than
    // that passes, and the compressed tables are not looked into.
    const qint64 length = bigEndian32(&header[8]);
    if (length > source.size())
        problems << tr("truncated: the header says %1 bytes, the file has %2").arg(length).arg(source.size());
}

bool startsWith(const QByteArray& head, const char* text)
{
    return head.startsWith(text);
}
}

QStringList checkFontFile(ByteSource& source)
{
    // Stays empty when nothing is found wrong, which is how a caller tells a file that passed.
    QStringList problems;
    if (source.size() == 0)
        return {tr("the file is empty")};
    // No kind of font fits into fewer bytes than an offset table.
    if (source.size() < 12)
        return {tr("truncated: the file is too short to be a font (%1 bytes)").arg(source.size())};
    // 32 bytes are more than the longest signature compared below, and a smaller file gives what
    // it has. The size test above ensures at least 12, so the first four bytes can be read as a
    // number.
    QByteArray head(int(qMin<qint64>(source.size(), 32)), '\0');
    if (!source.readAt(0, head.data(), head.size()))
        return {tr("the file cannot be read")};
    // The signature picks the check. Type 1, PCF, BDF and gzip files are accepted on their opening
    // bytes alone. The PCF literal is split after \x01 because the 'f' and 'c' that follow would
    // otherwise be read as part of the hex escape.
    const quint32 signature = bigEndian32(reinterpret_cast<const unsigned char*>(head.constData()));
    if (signature == tag("ttcf"))
        checkCollection(source, problems);
    else if (isSfntVersion(signature))
        checkFace(source, 0, QString(), problems);
    else if (signature == tag("wOFF") || signature == tag("wOF2"))
        checkWoff(source, problems);
    else if (!(quint8(head[0]) == 0x80 && quint8(head[1]) == 0x01) && !startsWith(head, "%!PS-AdobeFont") &&
             !startsWith(head, "%!FontType1") &&
             !startsWith(head, "\x01"
                               "fcp") &&
             !startsWith(head, "STARTFONT") && !startsWith(head, "\x1f\x8b"))
        problems << tr("not a font file: it starts with no font signature");
    return problems;
}
