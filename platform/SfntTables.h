// The tables of one face of an sfnt font file or collection, and a font file made of tables.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

struct SfntTable {
    uint32_t tag = 0;
    QByteArray data;
};

constexpr uint32_t sfntTag(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint32_t(uint8_t(name[3]));
}

// The face's sfnt version and tables, copied out; none when the file is no sfnt, the
// collection has no such face, or a table lies outside the file.
struct SfntFace {
    uint32_t version = 0;
    QList<SfntTable> tables;
    const SfntTable* find(uint32_t tag) const;
    void replace(uint32_t tag, QByteArray data);
    void remove(uint32_t tag);
};
std::optional<SfntFace> readSfntFace(const QByteArray& file, int collectionIndex);

// A font file of one face: the table directory sorted by tag, each table padded and
// checksummed, the head table's checksum adjustment set.
QByteArray writeSfntFile(const SfntFace& face);

// The naming table with the family (name IDs 1 and 16) and the PostScript name (ID 6)
// replaced by those given, the variations' prefix (ID 25) dropped, every other name
// kept; none when the table is malformed.
std::optional<QByteArray> renamedNameTable(const QByteArray& name, const QString& family,
                                           const QString& postScriptName);

// Big-endian reads and writes within a byte array; reads outside it give 0.
uint16_t sfntU16(const QByteArray& data, qsizetype offset);
uint32_t sfntU32(const QByteArray& data, qsizetype offset);
void putSfntU16(QByteArray& data, qsizetype offset, uint16_t value);
void putSfntU32(QByteArray& data, qsizetype offset, uint32_t value);
void appendSfntU16(QByteArray& data, uint16_t value);
void appendSfntU32(QByteArray& data, uint32_t value);
