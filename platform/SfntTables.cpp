// Reads an sfnt face's table directory with every offset checked, and writes tables back as a file.
#include "platform/SfntTables.h"
#include <algorithm>

// Turns a font file's bytes into a list of tagged tables and back. readSfntFace finds one face's
// directory and copies its tables out; a caller then finds, replaces or removes tables by tag, and
// writeSfntFile lays the result out with new offsets and checksums. renamedNameTable rebuilds a
// naming table on its own, for the caller to put back with replace. A read past the end gives 0
// and no error, so the parsers check the ranges of records and tables themselves.
uint16_t sfntU16(const QByteArray& data, qsizetype offset)
{
    if (offset < 0 || offset + 2 > data.size())
        return 0;
    // The bytes pass through uint8_t because a signed char of 0x80 or more would spread its sign
    // over the high byte.
    return uint16_t(uint8_t(data[offset]) << 8 | uint8_t(data[offset + 1]));
}

uint32_t sfntU32(const QByteArray& data, qsizetype offset)
{
    // All four bytes are checked at once; two halves alone would return the upper half of a value
    // cut off by the end.
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    return uint32_t(sfntU16(data, offset)) << 16 | sfntU16(data, offset + 2);
}

void putSfntU16(QByteArray& data, qsizetype offset, uint16_t value)
{
    if (offset < 0 || offset + 2 > data.size())
        return;
    data[offset] = char(value >> 8);
    data[offset + 1] = char(value);
}

void putSfntU32(QByteArray& data, qsizetype offset, uint32_t value)
{
    putSfntU16(data, offset, uint16_t(value >> 16));
    putSfntU16(data, offset + 2, uint16_t(value));
}

void appendSfntU16(QByteArray& data, uint16_t value)
{
    data.append(char(value >> 8));
    data.append(char(value));
}

void appendSfntU32(QByteArray& data, uint32_t value)
{
    appendSfntU16(data, uint16_t(value >> 16));
    appendSfntU16(data, uint16_t(value));
}

// The pointer leads into `tables`, so it no longer holds after a replace or remove.
const SfntTable* SfntFace::find(uint32_t tag) const
{
    for (const SfntTable& table : tables)
        if (table.tag == tag)
            return &table;
    return nullptr;
}

// Also adds a table that was not there. The new one goes to the end of the list, which is harmless
// as writeSfntFile sorts by tag.
void SfntFace::replace(uint32_t tag, QByteArray data)
{
    remove(tag);
    tables.append({tag, std::move(data)});
}

void SfntFace::remove(uint32_t tag)
{
    tables.removeIf([tag](const SfntTable& table) { return table.tag == tag; });
}

std::optional<SfntFace> readSfntFace(const QByteArray& file, int collectionIndex)
{
    qsizetype directory = 0;
    if (sfntU32(file, 0) == sfntTag("ttcf")) {
        const uint32_t faces = sfntU32(file, 8);
        if (collectionIndex < 0 || uint32_t(collectionIndex) >= faces)
            return std::nullopt;
        // The collection header is 12 bytes, then one 32-bit directory offset per face: face 2's
        // is at 12 + 4 * 2 = 20.
        directory = sfntU32(file, 12 + 4 * qsizetype(collectionIndex));
    } else if (collectionIndex != 0) {
        return std::nullopt;
    }
    SfntFace face;
    face.version = sfntU32(file, directory);
    if (face.version != 0x00010000 && face.version != sfntTag("OTTO") && face.version != sfntTag("true"))
        return std::nullopt;
    const int count = sfntU16(file, directory + 4);
    if (directory + 12 + 16 * qsizetype(count) > file.size())
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = directory + 12 + 16 * qsizetype(i);
        // Table offsets count from the start of the file, in a collection too, so `directory` is
        // not added. In 64 bits the sum of two 32-bit values cannot overflow.
        const qint64 offset = sfntU32(file, record + 8);
        const qint64 length = sfntU32(file, record + 12);
        if (offset + length > file.size())
            return std::nullopt;
        face.tables.append({sfntU32(file, record), file.mid(offset, length)});
    }
    return face;
}

namespace {
uint32_t checksum(const QByteArray& data)
{
    uint32_t sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        uint32_t word = 0;
        // Bytes missing from the last word count as zeros, which matches the padding writeSfntFile
        // adds.
        for (qsizetype j = 0; j < 4; ++j)
            word = word << 8 | (i + j < data.size() ? uint8_t(data[i + j]) : 0);
        sum += word;
    }
    return sum;
}
}

QByteArray writeSfntFile(const SfntFace& face)
{
    // A copy, so that sorting and clearing the head adjustment leave the caller's face as it was.
    QList<SfntTable> tables = face.tables;
    std::sort(tables.begin(), tables.end(), [](const SfntTable& a, const SfntTable& b) { return a.tag < b.tag; });
    const auto count = uint16_t(tables.size());
    // Ends as the base-2 logarithm of the count, rounded down. With 10 tables it is 3, so
    // searchRange is 128 and the last field 160 - 128 = 32.
    uint16_t entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const auto searchRange = uint16_t(16u << entrySelector);
    QByteArray file;
    appendSfntU32(file, face.version);
    appendSfntU16(file, count);
    appendSfntU16(file, searchRange);
    appendSfntU16(file, entrySelector);
    appendSfntU16(file, uint16_t(count * 16 - searchRange));
    qsizetype offset = 12 + 16 * qsizetype(count);
    qsizetype headOffset = -1;
    for (SfntTable& table : tables) {
        if (table.tag == sfntTag("head")) {
            putSfntU32(table.data, 8, 0); // the adjustment counts as 0 in every checksum
            headOffset = offset;
        }
        appendSfntU32(file, table.tag);
        appendSfntU32(file, checksum(table.data));
        appendSfntU32(file, uint32_t(offset));
        appendSfntU32(file, uint32_t(table.data.size()));
        // Rounds up to a multiple of 4, so 5 bytes take 8. The padding in the second loop must
        // agree, or later offsets would miss their tables.
        offset += (table.data.size() + 3) & ~qsizetype(3);
    }
    for (const SfntTable& table : tables) {
        file += table.data;
        file.append((4 - table.data.size() % 4) % 4, '\0');
    }
    // Must come last, when all other bytes are in place: the adjustment makes the whole file's
    // words sum to 0xB1B0AFBA.
    if (headOffset >= 0)
        putSfntU32(file, headOffset + 8, 0xB1B0AFBAu - checksum(file));
    return file;
}

std::optional<QByteArray> renamedNameTable(const QByteArray& name, const QString& family, const QString& postScriptName)
{
    struct Record {
        uint16_t platform, encoding, language, id;
        QByteArray text;
    };
    const int count = sfntU16(name, 2);
    const qsizetype storage = sfntU16(name, 4);
    if (6 + 12 * qsizetype(count) > name.size())
        return std::nullopt;
    QList<Record> records;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 12 * qsizetype(i);
        const uint16_t id = sfntU16(name, at + 6);
        // Dropped on every platform and in every language, so that no reader picks an old name
        // over the new one.
        if (id == 1 || id == 6 || id == 16 || id == 21 || id == 22 || id == 25)
            continue;
        const qsizetype length = sfntU16(name, at + 8);
        const qsizetype offset = storage + sfntU16(name, at + 10);
        if (offset + length > name.size())
            return std::nullopt;
        records.append({sfntU16(name, at), sfntU16(name, at + 2), sfntU16(name, at + 4), id, name.mid(offset, length)});
    }
    const auto utf16 = [](const QString& text) {
        QByteArray bytes;
        for (QChar c : text)
            appendSfntU16(bytes, c.unicode());
        return bytes;
    };
    for (uint16_t id : {uint16_t(1), uint16_t(16)})
        records.append({3, 1, 0x409, id, utf16(family)});
    records.append({3, 1, 0x409, 6, utf16(postScriptName)});
    // The format wants records ordered by platform, encoding, language and name ID, and the new
    // ones were appended at the end.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    QByteArray table;
    appendSfntU16(table, 0);
    appendSfntU16(table, uint16_t(records.size()));
    appendSfntU16(table, uint16_t(6 + 12 * records.size()));
    QByteArray strings;
    for (const Record& r : records) {
        appendSfntU16(table, r.platform);
        appendSfntU16(table, r.encoding);
        appendSfntU16(table, r.language);
        appendSfntU16(table, r.id);
        appendSfntU16(table, uint16_t(r.text.size()));
        appendSfntU16(table, uint16_t(strings.size()));
        strings += r.text;
        // Offsets and lengths are 16-bit fields. The size only grows, so stopping here means none
        // of those already written was cut short.
        if (strings.size() > 0xFFFF)
            return std::nullopt;
    }
    return table + strings;
}
