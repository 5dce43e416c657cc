// Builds small TrueType fonts and collections with chosen name records, to damage field by field.
#pragma once
#include "fontfiles/TrueTypeNames.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct TrueTypeNameRecord {
    quint16 PlatformID = 0;
    quint16 EncodingID = 0;
    quint16 LanguageID = 0;
    quint16 NameID = 0;
    QByteArray Bytes;
    // Written instead of the true length or place of the string, for damaged records.
    std::optional<quint16> Length;
    std::optional<quint16> Offset;
};

// Where the builder put the parts, so tests can damage a font field by field.
struct TrueTypeLayout {
    qint64 NameEntryPos = 0;
    qint64 NameTablePos = 0;
    qint64 RecordsPos = 0;
    qint64 StoragePos = 0;
    QList<qint64> StringEnds;
};

struct BuiltTrueType {
    QByteArray Bytes;
    TrueTypeLayout Layout;
};

// Writes an offset table, a table directory and a naming table with the given name
// records, strings in record order at the end of the naming table. Other tables come
// before the naming table in the directory and after it in the file.
class TrueTypeBuilder {
public:
    explicit TrueTypeBuilder(const TrueTypeRecordSizes& sizes = kTrueTypeRecordSizes);

    TrueTypeBuilder& table(const QByteArray& tag, const QByteArray& data);
    TrueTypeBuilder& nameTag(const QByteArray& tag);
    // 0x00010000 for TrueType outlines unless told; 'OTTO' for CFF ones.
    TrueTypeBuilder& sfntVersion(quint32 version);
    TrueTypeBuilder& name(const TrueTypeNameRecord& record);
    // Platform 1 (Macintosh), Roman, English: one byte per character.
    TrueTypeBuilder& macName(quint16 nameID, const QByteArray& bytes);
    // Platform 3 (Windows), Unicode BMP, US English: UTF-16 big-endian.
    TrueTypeBuilder& windowsName(quint16 nameID, const QString& text);

    BuiltTrueType build() const;

private:
    struct Table {
        QByteArray Tag;
        QByteArray Data;
    };
    TrueTypeRecordSizes m_sizes;
    QList<Table> m_tables;
    QByteArray m_nameTag = "name";
    quint32 m_sfntVersion = 0x00010000;
    QList<TrueTypeNameRecord> m_records;
};

struct BuiltCollection {
    QByteArray Bytes;
    QList<qint64> FaceOffsets;
};

// A collection ('ttcf') of the given single fonts, each placed whole after the header
// (on a 4-byte boundary) with its table offsets moved to where its tables now lie.
// Works for real font files as well as built ones.
BuiltCollection makeCollection(const QList<QByteArray>& fonts, quint16 majorVersion = 1);

inline constexpr quint32 kCffSfntVersion = 0x4F54544F; // 'OTTO'

QByteArray utf16BigEndian(const QString& text);
void putU16(QByteArray& bytes, qint64 at, quint16 value);
void putU32(QByteArray& bytes, qint64 at, quint32 value);

// A working copy of a machine font with a naming table of its own: family and full
// name `family`, style "Regular". Empty when the font cannot be read.
QByteArray fontRenamed(const QString& path, const QString& family);
