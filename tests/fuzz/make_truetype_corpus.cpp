// Writes the fuzzer's seed corpus from built fonts and cut-down copies of real ones.
#include "support/TrueTypeBuilder.h"
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cstdio>

// Writes the seed corpus of the name reader's fuzzer: synthetic fonts and collections
// made by the builder, real fonts cut down to their offset table, directory and a
// naming table that keeps only the name records 0 to 6, and one collection of those
// cut-down real fonts. Run by hand, e.g.
//   make_truetype_corpus tests/fuzz/corpus /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ...
namespace {
// Collects named byte arrays in memory and writes each to a file of that name in the output
// folder. The synthetic seeds come first, made by the builder or by spoiling a built font. Each
// font on the command line then goes through cutDownFont, which has cutNameTable rebuild the
// naming table, and two or more of the results are also joined into a collection. Writing starts
// only when the whole list is ready, so a font that cannot be cut down ends the run before any
// seed is written.
constexpr quint16 kFamily = 1;
constexpr quint16 kFull = 4;
constexpr quint16 kLastKeptNameID = 6;

// The name becomes the file name, so it has to be unique: a later seed with the same name would
// overwrite the earlier one.
struct Seed {
    QString name;
    QByteArray bytes;
};

// Reads big-endian, so the bytes 01 02 give 258. The uchar casts keep a byte such as 0xE9 from
// turning negative where char is signed. The caller makes sure that at + 1 lies inside the array.
quint16 be16(const QByteArray& bytes, qint64 at)
{
    return quint16((uchar(bytes[at]) << 8) | uchar(bytes[at + 1]));
}

quint32 be32(const QByteArray& bytes, qint64 at)
{
    return (quint32(be16(bytes, at)) << 16) | be16(bytes, at + 2);
}

// Takes the array by value and changes that copy, so one built font can serve as the base of many
// damaged seeds.
QByteArray withU16(QByteArray bytes, qint64 at, quint16 value)
{
    putU16(bytes, at, value);
    return bytes;
}

QByteArray withU32(QByteArray bytes, qint64 at, quint32 value)
{
    putU32(bytes, at, value);
    return bytes;
}

QList<Seed> syntheticSeeds()
{
    TrueTypeBuilder windows;
    windows.table("OS/2", QByteArray(8, '\0'))
        .table("cmap", QByteArray(8, '\0'))
        .windowsName(0, "Copyright")
        .windowsName(kFamily, "Seed Sans")
        .windowsName(2, "Bold")
        .windowsName(kFull, "Seed Sans Bold");
    TrueTypeBuilder macFirst;
    macFirst.macName(kFamily, "Mac Seed")
        .macName(kFull, "Mac Seed Regular")
        .windowsName(kFamily, "Win Seed")
        .windowsName(kFull, "Win Seed Regular");
    TrueTypeBuilder hundred;
    hundred.macName(kFamily, "Many");
    // 98 filler records, which with the family name before them and the full name after them make
    // 100.
    for (int i = 1; i < 99; ++i)
        hundred.macName(2, "x");
    hundred.macName(kFull, "Many Records");
    const BuiltTrueType plain = TrueTypeBuilder().windowsName(kFamily, "Fam").windowsName(kFull, "Full").build();
    const QByteArray cff = TrueTypeBuilder()
                               .sfntVersion(kCffSfntVersion)
                               .windowsName(kFamily, QString::fromUtf8("Ελληνικά"))
                               .windowsName(kFull, QString::fromUtf8("Ελληνικά Bold"))
                               .build()
                               .Bytes;
    const BuiltCollection twoFaces = makeCollection({plain.Bytes, cff});

    // The patched positions follow the font layout. RecordsPos + 12 + 8 skips the first 12-byte
    // record and lands on the string length of the second. In a collection the face count is at
    // byte 8 and the four-byte face offsets start at 12, so 16 is the second face's offset, and
    // the first 20 bytes of twoFaces are its header without any font.
    return {
        {"windows", windows.build().Bytes},
        {"mac-first", macFirst.build().Bytes},
        {"hundred-records", hundred.build().Bytes},
        {"full-before-family",
         TrueTypeBuilder().macName(kFull, "Early").macName(kFamily, "Fam").macName(kFull, "Late Full").build().Bytes},
        {"short-full-name", TrueTypeBuilder().macName(kFamily, "Fam").macName(kFull, " X ").build().Bytes},
        {"control-bytes", TrueTypeBuilder().macName(kFamily, "\x01\x02").macName(kFull, "Tab\tName\x1f").build().Bytes},
        {"high-bytes", TrueTypeBuilder().macName(kFamily, "Caf\xe9").macName(kFull, "\x80\xff Name").build().Bytes},
        {"odd-length", TrueTypeBuilder()
                           .windowsName(kFamily, "Fam")
                           .name({3, 1, 0x409, kFull, utf16BigEndian("Arial"), 9, {}})
                           .build()
                           .Bytes},
        {"long-name", TrueTypeBuilder().macName(kFamily, "Fam").macName(kFull, QByteArray(300, 'L')).build().Bytes},
        {"wrong-case-tag", TrueTypeBuilder().nameTag("NAME").macName(kFamily, "F").macName(kFull, "FF").build().Bytes},
        {"many-tables", withU16(plain.Bytes, 4, 0xFFFF)},
        {"huge-count", withU16(plain.Bytes, plain.Layout.NameTablePos + 2, 0xFFFF)},
        {"string-past-end", withU16(plain.Bytes, plain.Layout.RecordsPos + 12 + 8, 0xFFFF)},
        {"table-past-end", withU32(plain.Bytes, plain.Layout.NameEntryPos + 8, 0xFFFFFFFF)},
        {"self-pointing", withU32(plain.Bytes, plain.Layout.NameEntryPos + 8, quint32(plain.Layout.NameEntryPos))},
        {"offset-table-only", plain.Bytes.left(12)},
        {"collection", makeCollection({windows.build().Bytes, macFirst.build().Bytes}).Bytes},
        {"collection-v2-cff", makeCollection({cff, plain.Bytes, cff}, 2).Bytes},
        {"collection-one-face", makeCollection({plain.Bytes}).Bytes},
        {"collection-huge-count", withU32(twoFaces.Bytes, 8, 0xFFFFFFFF)},
        {"collection-offset-past-end", withU32(twoFaces.Bytes, 16, quint32(twoFaces.Bytes.size()))},
        {"collection-offset-at-header", withU32(twoFaces.Bytes, 12, 0)},
        {"collection-header-only", twoFaces.Bytes.left(20)},
    };
}

// A naming table with only the records 0 to 6 of the original, in their order, each
// with its own copy of its string.
std::optional<QByteArray> cutNameTable(const QByteArray& font, qint64 tableOffset)
{
    // The header's six bytes must be present before the record count at 2 and the storage offset
    // at 4 can be read.
    if (tableOffset + 6 > font.size())
        return std::nullopt;
    const qint64 count = be16(font, tableOffset + 2);
    // The storage offset counts from the start of the naming table, and each record's string
    // offset counts from the storage.
    const qint64 storage = tableOffset + be16(font, tableOffset + 4);
    QByteArray records;
    QByteArray strings;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = tableOffset + 6 + 12 * i;
        // The count may promise more records than the file holds, so each one is checked before
        // its fields are read.
        if (at + 12 > font.size())
            return std::nullopt;
        // A dropped record is skipped before its string is located, so a string outside the file
        // matters only for the records that are kept.
        if (be16(font, at + 6) > kLastKeptNameID)
            continue;
        const qint64 length = be16(font, at + 8);
        const qint64 start = storage + be16(font, at + 10);
        if (start + length > font.size())
            return std::nullopt;
        QByteArray record = font.mid(at, 12);
        // The string's new offset is the number of string bytes gathered so far: after strings of
        // 10 and 6 bytes, the third record gets 16. It must be set before this record's own string
        // is appended.
        putU16(record, 10, quint16(strings.size()));
        records += record;
        strings += font.mid(start, length);
    }
    QByteArray header = font.mid(tableOffset, 6);
    // Count and storage offset must match the shorter table: three kept records take 36 bytes, so
    // the count becomes 3 and the strings start at 6 + 36 = 42.
    putU16(header, 2, quint16(records.size() / 12));
    putU16(header, 4, quint16(6 + records.size()));
    return header + records + strings;
}

// The original offset table and directory, the naming table's entry pointing at the
// cut-down table right after the directory.
std::optional<QByteArray> cutDownFont(const QByteArray& font)
{
    if (font.size() < 12)
        return std::nullopt;
    // The offset table takes 12 bytes and each directory entry 16, so a font with 10 tables has
    // its directory end at 172.
    const qint64 directoryEnd = 12 + 16 * qint64(be16(font, 4));
    if (directoryEnd > font.size())
        return std::nullopt;
    // The other entries keep their old offsets and lengths although their tables are not copied;
    // only the naming table can be read from the result.
    QByteArray head = font.left(directoryEnd);
    for (qint64 entry = 12; entry < directoryEnd; entry += 16) {
        if (font.mid(entry, 4) != "name")
            continue;
        // The 32-bit offset widens to qint64 in the call, so the bounds sums in cutNameTable
        // cannot wrap around.
        const auto table = cutNameTable(font, be32(font, entry + 8));
        if (!table)
            return std::nullopt;
        // Within an entry, the offset is at 8 and the length at 12. The checksum at 4 stays that
        // of the original table.
        putU32(head, entry + 8, quint32(directoryEnd));
        putU32(head, entry + 12, quint32(table->size()));
        return head + *table;
    }
    return std::nullopt;
}

bool writeSeed(const QString& folder, const Seed& seed)
{
    QFile file(folder + "/" + seed.name);
    // A short write counts as a failure. The folder must already exist, since opening a file does
    // not create it.
    return file.open(QIODevice::WriteOnly) && file.write(seed.bytes) == seed.bytes.size();
}
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [FONT.ttf...]\n", argv[0]);
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    QList<Seed> seeds = syntheticSeeds();
    QList<QByteArray> realFonts;
    for (int i = 2; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        QFile file(path);
        // A file that cannot be opened and a font that cannot be cut down both give an empty
        // optional, and so the same message and exit status 1.
        const auto cut = file.open(QIODevice::ReadOnly) ? cutDownFont(file.readAll()) : std::nullopt;
        if (!cut) {
            std::fprintf(stderr, "%s: no naming table to cut down\n", argv[i]);
            return 1;
        }
        seeds.append({"real-" + QFileInfo(path).completeBaseName(), *cut});
        realFonts << *cut;
    }
    if (realFonts.size() > 1)
        seeds.append({"real-collection", makeCollection(realFonts).Bytes});
    for (const Seed& seed : seeds) {
        if (!writeSeed(folder, seed)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(seed.name));
            return 1;
        }
    }
    std::printf("%lld seeds written to %s\n", qlonglong(seeds.size()), argv[1]);
    return 0;
}
