// The name reader on built, damaged, truncated and real fonts and collections, and the file source.
#include "fontfiles/CollectionSubset.h"
#include "fontfiles/FileByteSource.h"
#include "fontfiles/FolderHandle.h"
#include "fontfiles/MemoryByteSource.h"
#include "fontfiles/TrueTypeNames.h"
#include "fontfiles/VisibleText.h"
#include "support/TrueTypeBuilder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Builds small fonts and collections in memory, changes chosen bytes at positions the builder
// reports, and checks which names, face indexes and variable flags the reader still gives. Most
// cases go from TrueTypeBuilder through a MemoryByteSource to ReadPreviewFontNames and compare
// whole PreviewEntry values, with an empty result for a font that gives no usable names. Later
// tests read through FileByteSource and FolderHandle, and set the reader's answers on installed
// fonts against those of fc-scan. The last groups check collections rewritten without some faces,
// by reading them back with the same reader, and the visible spelling of control characters.
// Record order matters in the built fonts, because a full name counts only after a family name.
constexpr quint16 kFamily = 1;
constexpr quint16 kSubfamily = 2;
constexpr quint16 kFull = 4;
// Passed to the reader as the name to put in each entry, apart from where the bytes come from.
// Expected entries made by entry() carry the same name, so the two compare equal.
const QString kFileName = "font.ttf";

// Runs the reader over bytes in memory and returns its list as it stands, so collections can be
// checked face by face. Passing other record sizes makes the reader step through the tables with
// those strides.
QList<PreviewEntry> readFaces(const QByteArray& bytes, const TrueTypeRecordSizes& sizes = kTrueTypeRecordSizes)
{
    MemoryByteSource source(bytes);
    return ReadPreviewFontNames(source, kFileName, sizes);
}

// The entry of a single font; a single font never gives more than one.
std::optional<PreviewEntry> readNames(const QByteArray& bytes, const TrueTypeRecordSizes& sizes = kTrueTypeRecordSizes)
{
    const QList<PreviewEntry> entries = readFaces(bytes, sizes);
    // A failed EXPECT is recorded and the function goes on, so a surplus entry fails the test
    // while the first one is still returned for comparison.
    EXPECT_LE(entries.size(), 1);
    // The empty list becomes nullopt, which lets a test state "gives nothing" as an ordinary
    // expected value.
    return entries.isEmpty() ? std::nullopt : std::optional(entries.front());
}

// Makes the entry a test expects, with the fixed file name filled in. The face index stays 0 for a
// single font and is given for a face of a collection.
PreviewEntry entry(const QString& fullName, const QString& familyName, int faceIndex = 0)
{
    return {fullName, {familyName, kFileName, faceIndex}};
}

// The family record goes in before the full name's. The other way round the reader would pass over
// the full name, having seen no family yet, and the font would give nothing.
TrueTypeBuilder windowsFont(const QString& family, const QString& full)
{
    TrueTypeBuilder builder;
    builder.windowsName(kFamily, family).windowsName(kFull, full);
    return builder;
}

// The ASSERT macros return from the function they stand in, so this one has to be void. A failure
// here leaves only this helper: the calling test is marked failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// One font and the entry it must give. The font is kept as a builder and turned into bytes in the
// loop, and expected is nullopt where the reader must give nothing.
struct NamesCase {
    const char* what;
    TrueTypeBuilder font;
    std::optional<PreviewEntry> expected;
};

TEST(TrueTypeNames, PicksAndDecodesTheNames)
{
    // Arial as big-endian UTF-16, two bytes to a letter, ten in all. The case that declares a
    // length of 9 therefore has four whole letters and half of the fifth, and reads as "Aria".
    const QByteArray arial = QByteArray::fromHex("0041007200690061006c");
    // Sixty times five characters less the trimmed last blank is 299 characters, or 598 bytes in
    // UTF-16, well past the 101 bytes its case speaks of.
    const QString longName = QString("Long ").repeated(60).trimmed();
    // The cases pin down one pass over the records in file order. Each family name replaces the
    // one before it, and the first full name that follows a family ends the pass, even when it is
    // too short to be used. So First, Second, Full Name gives the family Second. Decoding depends
    // on the platform: bytes 01 41 01 42 are two UTF-16 letters in a Windows record, but elsewhere
    // they are taken one by one and the two 01 bytes dropped, leaving "AB".
    const NamesCase cases[] = {
        {"Windows names", windowsFont("Sans", "Sans Bold"), entry("Sans Bold", "Sans")},
        {"Macintosh records first win over Windows ones",
         TrueTypeBuilder()
             .macName(kFamily, "Mac Family")
             .macName(kFull, "Mac Full")
             .windowsName(kFamily, "Win Family")
             .windowsName(kFull, "Win Full"),
         entry("Mac Full", "Mac Family")},
        {"UTF-16 bytes of Arial",
         TrueTypeBuilder().name({3, 1, 0x409, kFamily, arial, {}, {}}).name({3, 1, 0x409, kFull, arial, {}, {}}),
         entry("Arial", "Arial")},
        {"a Unicode-platform high byte below 0x20 is dropped, its low byte kept",
         TrueTypeBuilder().macName(kFamily, "Fam").name({0, 3, 0, kFull, QByteArray::fromHex("01410142"), {}, {}}),
         entry("AB", "Fam")},
        {"Unicode-platform bytes of Arial",
         TrueTypeBuilder().name({0, 3, 0, kFamily, arial, {}, {}}).name({0, 3, 0, kFull, arial, {}, {}}),
         entry("Arial", "Arial")},
        {"a Windows name is UTF-16: the same bytes are two letters",
         TrueTypeBuilder().macName(kFamily, "Fam").name({3, 1, 0x409, kFull, QByteArray::fromHex("01410142"), {}, {}}),
         entry(QString::fromUtf8("Łł"), "Fam")},
        {"Windows names in Greek and Japanese",
         windowsFont(QString::fromUtf8("Ελληνικά"), QString::fromUtf8("源ノ角ゴシック Bold")),
         entry(QString::fromUtf8("源ノ角ゴシック Bold"), QString::fromUtf8("Ελληνικά"))},
        {"a Windows surrogate pair is one character, a lone surrogate none",
         TrueTypeBuilder()
             .name({3, 10, 0x409, kFamily, QByteArray::fromHex("d835dd18"), {}, {}})
             .name({3, 1, 0x409, kFull, QByteArray::fromHex("0041d8000042"), {}, {}}),
         entry(QString("A") + QChar(QChar::ReplacementCharacter) + "B", QString::fromUtf8("𝔘"))},
        {"Windows control characters vanish, blanks are trimmed",
         TrueTypeBuilder()
             .name({3, 1, 0x409, kFamily, QByteArray::fromHex("0020004600090061006d0020"), {}, {}})
             .windowsName(kFull, "Fam Bold"),
         entry("Fam Bold", "Fam")},
        {"a Macintosh name keeps the byte rules after Windows names",
         TrueTypeBuilder().windowsName(kFamily, QString::fromUtf8("Żółw")).macName(kFull, "Caf\xe9 Bold"),
         entry(QString::fromUtf8("Café Bold"), QString::fromUtf8("Żółw"))},
        {"a CFF-flavoured font reads as a TrueType one",
         windowsFont("Cff Sans", "Cff Sans Bold").sfntVersion(kCffSfntVersion), entry("Cff Sans Bold", "Cff Sans")},
        {"bytes 0x80 to 0xFF are character codes",
         TrueTypeBuilder().macName(kFamily, "Caf\xe9").macName(kFull, "Caf\xe9 \x80"),
         entry(QString::fromUtf8("Café €"), QString::fromUtf8("Café"))},
        {"a Windows e-acute", windowsFont(QString::fromUtf8("Café"), QString::fromUtf8("Café Bold")),
         entry(QString::fromUtf8("Café Bold"), QString::fromUtf8("Café"))},
        {"control bytes inside a name vanish",
         TrueTypeBuilder().macName(kFamily, "Fa\x01m").macName(kFull, "Foo\tBar\x1f"), entry("FooBar", "Fam")},
        {"outer blanks are trimmed", windowsFont("  Sans ", "\t Sans Bold  "), entry("Sans Bold", "Sans")},
        {"a family name of blanks only is empty", windowsFont("   ", "Sans Bold"), entry("Sans Bold", "")},
        {"the last family name before the full name counts",
         TrueTypeBuilder().macName(kFamily, "First").macName(kFamily, "Second").macName(kFull, "Full Name"),
         entry("Full Name", "Second")},
        {"a family name after the full name is not read",
         TrueTypeBuilder().macName(kFamily, "First").macName(kFull, "Full Name").macName(kFamily, "Later"),
         entry("Full Name", "First")},
        {"other name IDs are passed over",
         TrueTypeBuilder()
             .macName(0, "Copyright")
             .macName(kFamily, "Fam")
             .macName(kSubfamily, "Bold")
             .macName(3, "Unique")
             .macName(kFull, "Fam Bold"),
         entry("Fam Bold", "Fam")},
        {"a full name before any family name is passed over",
         TrueTypeBuilder().macName(kFull, "Early Full").macName(kFamily, "Fam").macName(kFull, "Late Full"),
         entry("Late Full", "Fam")},
        {"a full name without any family name gives nothing", TrueTypeBuilder().macName(kFull, "Lonely Full"),
         std::nullopt},
        {"a family name without any full name gives nothing", TrueTypeBuilder().macName(kFamily, "Fam"), std::nullopt},
        {"a full name of one visible character between blanks gives nothing", windowsFont("Fam", " X "), std::nullopt},
        {"a full name of two characters is enough", windowsFont("Fam", "XY"), entry("XY", "Fam")},
        {"a short full name ends the scan",
         TrueTypeBuilder().macName(kFamily, "Fam").macName(kFull, "X").windowsName(kFull, "Fam Regular"), std::nullopt},
        {"control bytes only make an empty full name",
         TrueTypeBuilder().macName(kFamily, "Fam").macName(kFull, "\x01\x02\x1f\t"), std::nullopt},
        {"an odd UTF-16 length loses the last low byte",
         TrueTypeBuilder().windowsName(kFamily, "Fam").name({3, 1, 0x409, kFull, arial, 9, {}}), entry("Aria", "Fam")},
        {"a name longer than 101 bytes is read whole", windowsFont("Fam", longName), entry(longName, "Fam")},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readNames(c.font.build().Bytes), c.expected);
    }
}

// One change to an intact font and whether its names can still be read. The change works on a copy
// and gets the layout to find the fields it overwrites.
struct DamageCase {
    const char* what;
    std::function<void(QByteArray&, const TrueTypeLayout&)> damage;
    bool readable;
};

TEST(TrueTypeNames, SurvivesDamagedStructure)
{
    // A table after the naming table shows that reads are bounded by the file, not by
    // table lengths, which the reader does not examine.
    const BuiltTrueType font = windowsFont("Fam", "Full").table("zzzz", utf16BigEndian("!?")).build();
    // The lambdas below capture this reference, so the font it points into has to stay alive and
    // unchanged until the loop has run.
    const TrueTypeLayout& l = font.Layout;
    // A directory entry holds the tag in bytes 0 to 3, the checksum in 4 to 7 and the table's
    // offset from byte 8.
    const qint64 nameOffsetPos = l.NameEntryPos + 8;
    // Records are 12 bytes each and the family's comes first, so the full name's starts 12 further
    // on. Within a record the string's length is at byte 8 and its offset at byte 10.
    const qint64 fullRecordPos = l.RecordsPos + 12;
    // A count that is too large does no harm when the names come up before the scan runs off the
    // file, so 65535 tables or records stay readable. A count that is too small hides what lies
    // behind it. A string that cannot be read gives nothing for the whole font, and this holds for
    // the family as well as for the full name.
    const DamageCase cases[] = {
        {"the intact font", [](QByteArray&, const TrueTypeLayout&) {}, true},
        {"numTables 0", [](QByteArray& b, auto&) { putU16(b, 4, 0); }, false},
        {"numTables 65535 reaching past the end", [](QByteArray& b, auto&) { putU16(b, 4, 0xFFFF); }, true},
        {"numTables 65535 and no naming table",
         [&](QByteArray& b, auto&) {
             // With the tag changed as well, nothing ends the scan early. 65535 entries of 16
             // bytes would reach past a megabyte, so it must stop at the end of this small file
             // and report no names.
             putU16(b, 4, 0xFFFF);
             b.replace(l.NameEntryPos, 4, "nams");
         },
         false},
        {"numTables 1 before the naming table's entry", [](QByteArray& b, auto&) { putU16(b, 4, 1); }, false},
        {"tag NAME", [&](QByteArray& b, auto&) { b.replace(l.NameEntryPos, 4, "NAME"); }, false},
        {"tag Name", [&](QByteArray& b, auto&) { b.replace(l.NameEntryPos, 4, "Name"); }, false},
        {"naming table offset at the end of the file",
         [&](QByteArray& b, auto&) { putU32(b, nameOffsetPos, quint32(b.size())); }, false},
        {"naming table header cut by the end of the file",
         [&](QByteArray& b, auto&) { putU32(b, nameOffsetPos, quint32(b.size() - 4)); }, false},
        {"naming table offset 0xFFFFFFFF", [&](QByteArray& b, auto&) { putU32(b, nameOffsetPos, 0xFFFFFFFF); }, false},
        {"naming table offset pointing at the offset table", [&](QByteArray& b, auto&) { putU32(b, nameOffsetPos, 0); },
         false},
        {"count 0", [&](QByteArray& b, auto&) { putU16(b, l.NameTablePos + 2, 0); }, false},
        {"count 1, before the full name's record", [&](QByteArray& b, auto&) { putU16(b, l.NameTablePos + 2, 1); },
         false},
        {"count 65535", [&](QByteArray& b, auto&) { putU16(b, l.NameTablePos + 2, 0xFFFF); }, true},
        {"stringOffset 0xFFFF", [&](QByteArray& b, auto&) { putU16(b, l.NameTablePos + 4, 0xFFFF); }, false},
        {"family string beyond the end", [&](QByteArray& b, auto&) { putU16(b, l.RecordsPos + 10, 0xFFF0); }, false},
        {"full name string beyond the end", [&](QByteArray& b, auto&) { putU16(b, fullRecordPos + 10, 0xFFF0); },
         false},
        {"full name length beyond the end", [&](QByteArray& b, auto&) { putU16(b, fullRecordPos + 8, 0xFFFF); }, false},
        {"full name length one past the end",
         [&](QByteArray& b, auto&) { putU16(b, fullRecordPos + 8, quint16(8 + 4 + 1)); }, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact bytes, so one change cannot carry over into the next.
        QByteArray bytes = font.Bytes;
        c.damage(bytes, l);
        EXPECT_EQ(readNames(bytes).has_value(), c.readable);
    }
}

TEST(TrueTypeNames, ReadsStringsPastTheNamingTableWithinTheFile)
{
    // The naming table takes 6 bytes of header, 24 of records and 14 of strings. That makes 44, a
    // multiple of four, so the next table's data follows the full name without padding.
    BuiltTrueType font = windowsFont("Fam", "Full").table("zzzz", utf16BigEndian("!?")).build();
    // "Full" is 8 bytes and the "!?" behind it 4. With a length of 12 the string runs exactly to
    // the end of the file and must be read across the table's border.
    putU16(font.Bytes, font.Layout.RecordsPos + 12 + 8, quint16(8 + 4));
    EXPECT_EQ(readNames(font.Bytes), entry("Full!?", "Fam"));
}

TEST(TrueTypeNames, DirectoryEntryPointingAtItselfGivesNothing)
{
    BuiltTrueType font = TrueTypeBuilder().build();
    // The naming table is now said to start at its own directory entry. Read as a header, the
    // tag's last two letters "me" become the record count, 0x6D65 or 28005, so the reader has to
    // cope with records made of unrelated bytes.
    putU32(font.Bytes, font.Layout.NameEntryPos + 8, quint32(font.Layout.NameEntryPos));
    EXPECT_EQ(readNames(font.Bytes), std::nullopt);
}

// The directory is read once for both tables: a design-axes table marks the face variable
// wherever it stands, and only the first naming table is read.
TEST(TrueTypeNames, TellsAVariableFaceByItsAxesTableBeforeOrAfterTheNames)
{
    // Checks that the full name was still found before it looks at the flag. A font that gives no
    // entry counts as not variable, and without that check it would pass the cases that expect
    // false.
    const auto variable = [](const char* what, const QByteArray& bytes) {
        SCOPED_TRACE(what);
        const auto read = readNames(bytes);
        EXPECT_TRUE(read && read->FullName == "Full") << what;
        return read && read->Variable;
    };
    EXPECT_FALSE(variable("no axes", windowsFont("Fam", "Full").table("zzzz", "data").build().Bytes));
    EXPECT_TRUE(variable("axes before the names", windowsFont("Fam", "Full").table("fvar", "data").build().Bytes));
    // The other table's entry comes first: the two tags change places, the names' offset with them.
    BuiltTrueType after = windowsFont("Fam", "Full").table("zzzz", "data").build();
    // The extra table's entry stands directly before the naming table's, 16 bytes earlier,
    // although its data lies after the names. Swapping the two whole entries changes their order
    // in the directory while each keeps its own offset.
    const qint64 first = after.Layout.NameEntryPos - 16;
    const QByteArray namesEntry = after.Bytes.mid(after.Layout.NameEntryPos, 16);
    after.Bytes.replace(after.Layout.NameEntryPos, 16, after.Bytes.mid(first, 16));
    after.Bytes.replace(first, 16, namesEntry);
    EXPECT_FALSE(variable("names before another table", after.Bytes));
    // After the swap the second place holds the other table's entry, so only that tag changes and
    // the names stay reachable through the first.
    after.Bytes.replace(after.Layout.NameEntryPos, 4, "fvar");
    EXPECT_TRUE(variable("axes after the names", after.Bytes));
    // A second naming table after the axes is not read.
    after.Bytes.replace(after.Layout.NameEntryPos, 4, "name");
    // The second entry now points at the four bytes "data", which are no naming table. Were it
    // read in place of the first, the name check in the lambda would fail.
    EXPECT_FALSE(variable("a second naming table", after.Bytes));
}

TEST(TrueTypeNames, LooksOnlyAtTheFirstHundredNameRecords)
{
    // Puts the family at record 0, fillers at 1 to index - 1 and the full name at index, counted
    // from 0. Index 99 is thus the hundredth record and the last one looked at, while index 100
    // lies just beyond.
    const auto fontWithFullNameAt = [](int index, quint16 fillerID) {
        TrueTypeBuilder builder;
        builder.macName(kFamily, "Fam");
        for (int i = 1; i < index; ++i)
            builder.macName(fillerID, "x");
        return builder.macName(kFull, "Full Name").build().Bytes;
    };
    EXPECT_EQ(readNames(fontWithFullNameAt(99, kSubfamily)), entry("Full Name", "Fam"));
    EXPECT_EQ(readNames(fontWithFullNameAt(100, kSubfamily)), std::nullopt);
    // Family names as fillers give the reader a valid family right up to the limit. The result
    // must still be empty, as the full name itself is out of reach.
    EXPECT_EQ(readNames(fontWithFullNameAt(100, kFamily)), std::nullopt);
}

TEST(TrueTypeNames, TruncationAtEveryByteOfAWindowsFontGivesNothing)
{
    // The full name's string comes last in the file, so losing a single byte already cuts it. The
    // loop therefore expects nothing at any shorter length, including 0.
    const QByteArray bytes = windowsFont("Fam", "Full Name").build().Bytes;
    ASSERT_EQ(readNames(bytes), entry("Full Name", "Fam"));
    for (qint64 size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(readNames(bytes.left(size)), std::nullopt);
    }
}

TEST(TrueTypeNames, TruncationAfterTheMacintoshNamesKeepsThem)
{
    const BuiltTrueType font = TrueTypeBuilder()
                                   .macName(kFamily, "Mac Fam")
                                   .macName(kFull, "Mac Full")
                                   .windowsName(kFamily, "Win Fam")
                                   .windowsName(kFull, "Win Full")
                                   .build();
    // StringEnds follows the order in which the names were added, so index 1 is the end of the
    // Macintosh full name. The scan is over once that string is read, and the Windows strings
    // behind it may be missing.
    const qint64 macFullEnd = font.Layout.StringEnds[1];
    // The full length is included here, to show that the Macintosh names win in the uncut font
    // too.
    for (qint64 size = 0; size <= font.Bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const auto expected = size >= macFullEnd ? std::optional(entry("Mac Full", "Mac Fam")) : std::nullopt;
        EXPECT_EQ(readNames(font.Bytes.left(size)), expected);
    }
}

TEST(TrueTypeNames, ReadsEachRecordWithTheSizeGivenForIt)
{
    // The sizes are those of the offset table, a directory entry, the naming table's header and a
    // name record, in that order. Each is larger than the standard one, so a stride fixed in the
    // reader instead of taken from here would miss its fields.
    const TrueTypeRecordSizes wide{14, 20, 8, 16};
    TrueTypeBuilder builder(wide);
    // The extra table puts the naming table's entry second, so the entry size matters too. It
    // stands at 14 + 20 = 34, while a reader using the standard sizes looks at 12 and 28 and finds
    // no such tag.
    const QByteArray bytes = builder.table("head", "abcd").macName(kFamily, "Fam").macName(kFull, "Full").build().Bytes;
    EXPECT_EQ(readNames(bytes, wide), entry("Full", "Fam"));
    EXPECT_EQ(readNames(bytes, kTrueTypeRecordSizes), std::nullopt);
}

TEST(TrueTypeNames, RefusesSizesTooSmallForTheFields)
{
    const QByteArray bytes = windowsFont("Fam", "Full").build().Bytes;
    // Each size must reach the end of the last field read from its record: 6 bytes for the table
    // count, 12 for a directory entry's offset, 6 for the naming header and 12 for a name record.
    // The first four sets each fall one byte short in one place. A stride of zero or less would
    // not move forward through the directory.
    for (const TrueTypeRecordSizes sizes :
         {TrueTypeRecordSizes{5, 16, 6, 12}, TrueTypeRecordSizes{12, 11, 6, 12}, TrueTypeRecordSizes{12, 16, 5, 12},
          TrueTypeRecordSizes{12, 16, 6, 11}, TrueTypeRecordSizes{12, 0, 6, 12}, TrueTypeRecordSizes{12, -16, 6, 12}})
        EXPECT_EQ(readNames(bytes, sizes), std::nullopt);
}

TEST(TrueTypeNames, EachFileGetsItsOwnRecordWithItsNameAsGiven)
{
    const QByteArray bytes = windowsFont("Fam", "Same Name").build().Bytes;
    MemoryByteSource first(bytes);
    MemoryByteSource second(bytes);
    // The names differ in case and hold a blank, which shows that the reader passes on what it is
    // given without tidying it.
    const auto a = ReadPreviewFontNames(first, "A.TTF", kTrueTypeRecordSizes);
    const auto b = ReadPreviewFontNames(second, "b c.ttf", kTrueTypeRecordSizes);
    // Guards the indexing below: with an empty list, a[0] would be out of range.
    ASSERT_TRUE(a.size() == 1 && b.size() == 1);
    EXPECT_EQ(a[0].FullName, b[0].FullName);
    EXPECT_EQ(a[0].Data.FileName, "A.TTF");
    EXPECT_EQ(b[0].Data.FileName, "b c.ttf");
}

TEST(TrueTypeCollections, GiveOneEntryPerFaceWithItsIndex)
{
    const QByteArray sans = windowsFont("Coll Sans", "Coll Sans Regular").build().Bytes;
    const QByteArray cff = TrueTypeBuilder()
                               .macName(kFamily, "Coll Cff")
                               .macName(kFull, "Coll Cff Bold")
                               .sfntVersion(kCffSfntVersion)
                               .build()
                               .Bytes;
    // It has a family but no full name, so as a face it is passed over.
    const QByteArray unnamed = TrueTypeBuilder().macName(kFamily, "Fam").build().Bytes;
    for (const quint16 version : {quint16(1), quint16(2)}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(readFaces(makeCollection({sans, cff}, version).Bytes),
                  (QList{entry("Coll Sans Regular", "Coll Sans", 0), entry("Coll Cff Bold", "Coll Cff", 1)}));
    }
    // A face that gives no entry still uses up its index. The one readable face stands second and
    // must be reported as 1, since the index says which face of the file is meant.
    EXPECT_EQ(readFaces(makeCollection({unnamed, sans, unnamed}).Bytes),
              QList{entry("Coll Sans Regular", "Coll Sans", 1)});
    // Two faces with equal names stay two entries, told apart by their indexes alone.
    EXPECT_EQ(readFaces(makeCollection({sans, sans}).Bytes),
              (QList{entry("Coll Sans Regular", "Coll Sans", 0), entry("Coll Sans Regular", "Coll Sans", 1)}));
}

struct CollectionDamageCase {
    const char* what;
    std::function<void(QByteArray&, const BuiltCollection&)> damage;
    QList<int> faces; // the face indexes still listed
};

TEST(TrueTypeCollections, SurviveDamagedHeaders)
{
    const BuiltCollection collection = makeCollection(
        {windowsFont("One", "One Regular").build().Bytes, windowsFont("Two", "Two Regular").build().Bytes});
    // The collection header holds the tag at 0, the version at 4, the face count at 8 and one
    // four-byte offset per face from 12 on.
    const qint64 firstOffsetPos = 12;
    const qint64 secondOffsetPos = 16;
    // Damage is judged at two levels. If the header or one of its offsets points at or past the
    // end of the file, the whole collection gives nothing, even for faces that are intact. If an
    // offset lies inside the file but no font can be read there, only that face is missing: an
    // offset 4 bytes before the end loses face 0 and still lists face 1.
    const CollectionDamageCase cases[] = {
        {"the intact collection", [](QByteArray&, auto&) {}, {0, 1}},
        {"only the tag", [](QByteArray& b, auto&) { b.truncate(4); }, {}},
        {"header cut before the face count ends", [](QByteArray& b, auto&) { b.truncate(11); }, {}},
        {"offsets cut short", [](QByteArray& b, auto&) { b.truncate(18); }, {}},
        {"version 0", [](QByteArray& b, auto&) { putU16(b, 4, 0); }, {}},
        {"version 3", [](QByteArray& b, auto&) { putU16(b, 4, 3); }, {}},
        {"face count 0", [](QByteArray& b, auto&) { putU32(b, 8, 0); }, {}},
        {"face count 1", [](QByteArray& b, auto&) { putU32(b, 8, 1); }, {0}},
        {"face count 0xFFFFFFFF", [](QByteArray& b, auto&) { putU32(b, 8, 0xFFFFFFFF); }, {}},
        {"face count reaching into the first face, whose bytes make an offset past the end",
         [](QByteArray& b, auto&) { putU32(b, 8, 3); },
         {}},
        {"an offset at the end of the file",
         [&](QByteArray& b, auto&) { putU32(b, secondOffsetPos, quint32(b.size())); },
         {}},
        {"an offset 0xFFFFFFFF", [&](QByteArray& b, auto&) { putU32(b, firstOffsetPos, 0xFFFFFFFF); }, {}},
        {"an offset near the end, its offset table cut short",
         [&](QByteArray& b, auto&) { putU32(b, firstOffsetPos, quint32(b.size() - 4)); },
         {1}},
        {"an offset pointing at the collection header",
         [&](QByteArray& b, auto&) { putU32(b, firstOffsetPos, 0); },
         {1}},
        {"two offsets naming the same face",
         [&](QByteArray& b, const BuiltCollection& c) { putU32(b, secondOffsetPos, quint32(c.FaceOffsets[0])); },
         {0, 1}},
        {"a face whose naming table lies past the end",
         [&](QByteArray& b, const BuiltCollection& c) { putU32(b, c.FaceOffsets[1] + 12 + 8, 0xFFFFFF00); },
         {0}},
        {"tag ttcF is no collection", [](QByteArray& b, auto&) { b[3] = 'F'; }, {}},
    };
    for (const CollectionDamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = collection.Bytes;
        c.damage(bytes, collection);
        // Comparing the indexes is enough to see which faces survived and that the remaining one
        // was not renumbered.
        QList<int> faces;
        for (const PreviewEntry& e : readFaces(bytes))
            faces << e.Data.FaceIndex;
        EXPECT_EQ(faces, c.faces);
    }
}

TEST(TrueTypeCollections, TruncationListsOnlyFacesReadWhole)
{
    const QList<PreviewEntry> whole = {entry("One Regular", "One", 0), entry("Two Regular", "Two", 1)};
    const QByteArray second = windowsFont("Two", "Two Regular").build().Bytes;
    const BuiltCollection collection = makeCollection({windowsFont("One", "One Regular").build().Bytes, second});
    const QByteArray& bytes = collection.Bytes;
    ASSERT_EQ(readFaces(bytes), whole);
    // The padding after the last face is no part of it.
    for (qint64 size = 0; size < collection.FaceOffsets[1] + second.size(); ++size) {
        SCOPED_TRACE(size);
        const QList<PreviewEntry> read = readFaces(bytes.left(size));
        EXPECT_LT(read.size(), 2);
        for (const PreviewEntry& e : read)
            EXPECT_TRUE(whole.contains(e));
    }
}

TEST(TrueTypeNameStrings, PickWindowsEnglishThenWindowsThenAnyAndKeepLineBreaks)
{
    // The records are added in an order that keeps file position from deciding the result. For ID
    // 0 the Macintosh and German records come before the English one, which still has to win. ID 9
    // has only a Japanese Windows record, and IDs 5 and 8 only Macintosh ones, so these are taken
    // for want of a better one.
    const BuiltTrueType font = TrueTypeBuilder()
                                   .macName(0, "Mac Copyright")
                                   .name({3, 1, 0x407, 0, utf16BigEndian("Urheberrecht"), {}, {}})
                                   .windowsName(0, "  (c) Someone ")
                                   .macName(5, "Version 1.0")
                                   .name({3, 1, 0x411, 9, utf16BigEndian(QString::fromUtf8("デザイナー")), {}, {}})
                                   .windowsName(13, "Line one\r\nLine two\n")
                                   .windowsName(14, "")
                                   .macName(8, "Vendor")
                                   // Another language of Windows still wins over another platform.
                                   .macName(7, "Mac Mark")
                                   .name({3, 1, 0x407, 7, utf16BigEndian("Marke"), {}, {}})
                                   // Of two records of the same rank the first is kept.
                                   .windowsName(10, "First description")
                                   .windowsName(10, "Second description")
                                   .build();
    MemoryByteSource source(font.Bytes);
    const QHash<quint16, QString> names = ReadFaceNameStrings(source, 0, {0, 5, 7, 8, 9, 10, 13, 14});
    EXPECT_EQ(names.value(0), "(c) Someone");
    EXPECT_EQ(names.value(5), "Version 1.0");
    EXPECT_EQ(names.value(9), QString::fromUtf8("デザイナー"));
    // The break inside the text stays and the one at its end is trimmed. The preview names above
    // differ here, as they lose their control characters.
    EXPECT_EQ(names.value(13), "Line one\r\nLine two");
    EXPECT_EQ(names.value(8), "Vendor");
    EXPECT_EQ(names.value(7), "Marke");
    EXPECT_EQ(names.value(10), "First description");
    // An empty string is left out of the result, so a caller can take a contained ID as one that
    // has text.
    EXPECT_FALSE(names.contains(14));
    // ID 0 exists in the font but was not asked for, so it must not turn up.
    EXPECT_FALSE(ReadFaceNameStrings(source, 0, {1}).contains(0));
}

TEST(FileByteSource, ReadsExactRangesOfARegularFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ttf");
    writeFile(path, "0123456789");
    FileByteSource source(path);
    ASSERT_TRUE(source.isOpen());
    EXPECT_EQ(source.size(), 10);
    char buffer[4] = {};
    // The range 6 to 10 ends exactly at the size, the last place where four bytes fit. Starting at
    // 7 would need an eleventh byte.
    ASSERT_TRUE(source.readAt(6, buffer, 4));
    EXPECT_EQ(QByteArray(buffer, 4), "6789");
    EXPECT_FALSE(source.readAt(7, buffer, 4));
    // The offset is checked even when no bytes are wanted: position 11 lies past a file of 10
    // bytes.
    EXPECT_FALSE(source.readAt(11, buffer, 0));
    EXPECT_FALSE(source.readAt(-1, buffer, 1));
}

// Reads near, across and beyond the 4 KiB read-ahead window answer the file's own bytes.
TEST(FileByteSource, ReadsEveryRangeAsTheFileHoldsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ttf");
    // The values repeat after 251 bytes, which does not divide 4096. Bytes one window apart differ
    // by 58 modulo 251, so data taken from the wrong window shows up as a mismatch.
    QByteArray bytes(10000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    writeFile(path, bytes);
    FileByteSource source(path);
    // The reads share one source, so their order is part of the test: each finds the window as the
    // ones before it left it. They stay inside a window, cross byte 4096, ask for as much as a
    // window or more, end at the last byte and jump back to the start.
    const struct {
        qint64 offset, length;
    } reads[] = {{0, 12},     {12, 160},    {4090, 12}, {4094, 4},  {200, 4096}, {9990, 10}, {5000, 5000},
                 {100, 8000}, {8000, 2000}, {4096, 1},  {0, 10000}, {6, 0},      {3, 4}};
    for (const auto& read : reads) {
        QByteArray got(read.length, '\0');
        ASSERT_TRUE(source.readAt(read.offset, got.data(), read.length)) << read.offset << "+" << read.length;
        EXPECT_EQ(got, bytes.mid(read.offset, read.length)) << read.offset << "+" << read.length;
    }
    char byte = 0;
    // The range ends at 10001, one past the file. It has to be refused before a byte is copied,
    // because the buffer has room for just one.
    EXPECT_FALSE(source.readAt(9995, &byte, 6));
}

// What is left of a file that shrank after it was opened still reads; the rest fails.
TEST(FileByteSource, AFileThatShrankReadsOnlyWhatIsLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.ttf");
    writeFile(path, QByteArray(8000, 'x'));
    FileByteSource source(path);
    // The source was opened at 8000 bytes. The ranges below all lie within that size, so a check
    // against it alone would let them through, and the failure has to come from the read itself.
    ASSERT_TRUE(QFile::resize(path, 100));
    char buffer[5000] = {};
    EXPECT_TRUE(source.readAt(0, buffer, 100));
    EXPECT_EQ(QByteArray(buffer, 100), QByteArray(100, 'x'));
    // Ten of the sixteen bytes are still there, but a read that cannot be completed counts as
    // failed.
    EXPECT_FALSE(source.readAt(90, buffer, 16));
    EXPECT_FALSE(source.readAt(6000, buffer, 16));
    EXPECT_FALSE(source.readAt(0, buffer, 5000));
}

// By its path, or by its name in its folder held open.
TEST(FileByteSource, ReadsAFontFromDisk)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("f.ttf"), windowsFont("Fam", "Full").build().Bytes);
    // The file is f.ttf on disk while the entry carries the name passed beside the path. Opened
    // through the folder, the name in the folder serves as both.
    EXPECT_EQ(ReadPreviewFontFile(dir.filePath("f.ttf"), kFileName, kTrueTypeRecordSizes), QList{entry("Full", "Fam")});
    const FolderHandle folder(dir.path());
    EXPECT_EQ(ReadPreviewFontFile(folder, "f.ttf", kTrueTypeRecordSizes),
              (QList{PreviewEntry{"Full", {"Fam", "f.ttf", 0}}}));
}

TEST(FileByteSource, OpensNoMissingFileOrFolder)
{
    QTemporaryDir dir;
    // A folder with a font's suffix. On Linux a folder can be opened for reading, so a successful
    // open does not yet prove that there is a file to read.
    QDir(dir.path()).mkdir("folder.ttf");
    writeFile(dir.filePath("f.ttf"), windowsFont("Fam", "Full").build().Bytes);
    EXPECT_FALSE(FileByteSource(dir.filePath("missing.ttf")).isOpen());
    EXPECT_FALSE(FileByteSource(dir.filePath("folder.ttf")).isOpen());
    EXPECT_TRUE(ReadPreviewFontFile(dir.filePath("folder.ttf"), kFileName, kTrueTypeRecordSizes).isEmpty());
    const FolderHandle folder(dir.path());
    EXPECT_FALSE(FileByteSource(folder, "missing.ttf").isOpen());
    EXPECT_FALSE(FileByteSource(folder, "folder.ttf").isOpen());
    EXPECT_TRUE(FileByteSource(folder, "f.ttf").isOpen());
    // A folder that could not be opened gives no file.
    const FolderHandle missing(dir.filePath("missing"));
    // The handle of a missing folder holds no descriptor, and opening a name through it must fail
    // rather than look for the file somewhere else.
    EXPECT_EQ(missing.descriptor(), -1);
    EXPECT_FALSE(FileByteSource(missing, "f.ttf").isOpen());
}

TEST(FileByteSource, NeverWaitsOnAFifo)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.ttf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO for reading normally blocks until someone opens it for writing. The read runs
    // on a thread of its own so that the test can notice this after ten seconds.
    auto reading = std::async(std::launch::async, [&] {
        return ReadPreviewFontFile(QFile::decodeName(fifo), kFileName, kTrueTypeRecordSizes);
    });
    const bool finished = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The future of std::async waits for its task when it is destroyed, so a reader still blocked
    // would hang the test even after a failure. Opening and closing the write end lets it go on
    // and see the end of the data. O_NONBLOCK keeps this open from blocking in turn when no reader
    // is there.
    if (!finished) {
        // Give a blocked reader its writer so the test ends instead of hanging.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(finished);
    EXPECT_TRUE(reading.get().isEmpty());
}

struct FontconfigFace {
    QString file;
    int index = 0;
    QStringList families;
    QStringList fullNames;
};

// Every face fontconfig finds in the files, four lines each.
QList<FontconfigFace> fontconfigFaces(const QStringList& paths)
{
    QProcess scan;
    // The doubled backslashes reach fc-scan as two-character escapes, which it expands itself.
    // Each name is followed by a tab, so the lists split cleanly even when names contain blanks or
    // commas.
    scan.start(
        "fc-scan",
        QStringList{"--format", "%{file}\\n%{index}\\n%{[]family{%{family}\\t}}\\n%{[]fullname{%{fullname}\\t}}\\n"} +
            paths);
    // Waits up to two minutes. If fc-scan is missing, fails or takes longer, the list is empty,
    // and the tests then fail where they expect faces.
    if (!scan.waitForFinished(120000) || scan.exitCode() != 0)
        return {};
    const QStringList lines = QString::fromUtf8(scan.readAllStandardOutput()).split('\n');
    QList<FontconfigFace> faces;
    // The last newline leaves an empty piece after the split, so one face gives five pieces. The
    // bound i + 3 takes the first four and leaves out the incomplete rest.
    for (qsizetype i = 0; i + 3 < lines.size(); i += 4)
        faces.append({lines[i], lines[i + 1].toInt(), lines[i + 2].split('\t', Qt::SkipEmptyParts),
                      lines[i + 3].split('\t', Qt::SkipEmptyParts)});
    return faces;
}

// True for characters from 0x20 to 0x7E, and for an empty name as well.
bool isPrintableAscii(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Lists matching files folder by folder, sorted by name within each. A folder that does not exist
// adds nothing, so a machine with only some of these fonts still gets a usable list.
QStringList fontFiles(const QStringList& folders, const QStringList& patterns)
{
    QStringList paths;
    for (const QString& folder : folders)
        for (const QString& file : QDir(folder).entryList(patterns, QDir::Files, QDir::Name))
            paths << folder + "/" + file;
    return paths;
}

// fontconfig takes every family and full name of every language; the reader takes the
// first of each in the file. Where the reader's names are plain ASCII, fontconfig must
// know them for the same face. TrueType and CFF fonts, one file per face or a collection.
TEST(TrueTypeNamesOnRealFonts, AgreeWithFontconfig)
{
    const QStringList paths = fontFiles({"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
                                         "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/urw-base35",
                                         "/usr/share/fonts/opentype/noto"},
                                        {"*.ttf", "*.otf", "*.ttc"});
    if (paths.isEmpty())
        GTEST_SKIP() << "no DejaVu, Liberation, Noto or URW fonts installed";
    // fc-scan is run once for the whole list and its faces are grouped by the path it prints. That
    // path has to equal the one passed in, or the lookup below finds nothing.
    QHash<QString, QList<FontconfigFace>> facesByFile;
    for (const FontconfigFace& face : fontconfigFaces(paths))
        if (face.index < 0x10000) // named instances of variable fonts carry higher indexes
            facesByFile[face.file] << face;
    int compared = 0;
    QSet<QString> kinds;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QList<FontconfigFace> expected = facesByFile.value(path);
        ASSERT_FALSE(expected.isEmpty()) << "fc-scan found no face";
        const QString fileName = QFileInfo(path).fileName();
        const QList<PreviewEntry> read = ReadPreviewFontFile(path, fileName, kTrueTypeRecordSizes);
        EXPECT_EQ(read.size(), expected.size());
        for (const PreviewEntry& e : read) {
            EXPECT_EQ(e.Data.FileName, fileName);
            // Looks the face up by its index and not by its place in the list, so the names
            // compared belong to the same face whatever order fc-scan prints.
            const auto face = std::find_if(expected.begin(), expected.end(),
                                           [&](const FontconfigFace& f) { return f.index == e.Data.FaceIndex; });
            // Stops before the iterator is used, since the end of the list has no names to look
            // at.
            ASSERT_NE(face, expected.end()) << "no face " << e.Data.FaceIndex;
            if (isPrintableAscii(e.FullName)) {
                EXPECT_TRUE(face->fullNames.contains(e.FullName)) << e.FullName.toStdString();
            }
            // Some Noto faces give fontconfig their typographic family (name ID 16) alone.
            if (isPrintableAscii(e.Data.FamilyName) && !path.contains("/noto/")) {
                EXPECT_TRUE(face->families.contains(e.Data.FamilyName)) << e.Data.FamilyName.toStdString();
            }
            ++compared;
        }
        kinds << QFileInfo(path).suffix();
    }
    EXPECT_GT(compared, 0);
    // Both suffixes must turn up, so the run needs an .otf font as well as a .ttf one. Collections
    // are compared when installed but are not required.
    EXPECT_TRUE(kinds.contains("ttf") && kinds.contains("otf")) << "TrueType and CFF fonts were both compared";
}

// A collection made of real files, one TrueType (Noto, DejaVu) and one CFF face (URW),
// lists each face as the file alone lists it, with its index; FreeType, through
// fontconfig, reads the same collection as three faces.
TEST(TrueTypeNamesOnRealFonts, ReadACollectionBuiltFromRealFiles)
{
    const QStringList sources = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                 "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"};
    QList<QByteArray> fonts;
    QList<PreviewEntry> expected;
    for (const QString& path : sources) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << path.toStdString() << " is not installed";
        fonts << file.readAll();
        const QList<PreviewEntry> alone = ReadPreviewFontFile(path, "real.ttc", kTrueTypeRecordSizes);
        ASSERT_EQ(alone.size(), 1);
        // The length of the list before this entry is appended is the face's index in the
        // collection: 0, 1, then 2. It follows the order in which the files' bytes are gathered in
        // fonts.
        expected << PreviewEntry{alone[0].FullName, {alone[0].Data.FamilyName, "real.ttc", int(expected.size())}};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("real.ttc");
    writeFile(path, makeCollection(fonts).Bytes);
    EXPECT_EQ(ReadPreviewFontFile(path, "real.ttc", kTrueTypeRecordSizes), expected);
    const QList<FontconfigFace> faces = fontconfigFaces({path});
    // The loop below indexes three faces, so a shorter list has to end the test here.
    ASSERT_EQ(faces.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(faces[i].fullNames.contains(expected[i].FullName)) << expected[i].FullName.toStdString();
}
}

namespace {
// Writes each face as its full name, a # and its index, such as "Two Regular#1", so one comparison
// covers names, order and numbering.
QStringList fullNamesOf(const QByteArray& bytes)
{
    QStringList names;
    for (const PreviewEntry& entry : readFaces(bytes))
        names << entry.FullName + "#" + QString::number(entry.Data.FaceIndex);
    return names;
}
}

TEST(CollectionSubset, KeepsTheOtherFacesWithTheirTables)
{
    const QByteArray one = windowsFont("One", "One Regular").build().Bytes;
    const QByteArray two = windowsFont("Two", "Two Regular").build().Bytes;
    const QByteArray three = windowsFont("Three", "Three Regular").build().Bytes;
    const QByteArray collection = makeCollection({one, two, three}).Bytes;
    // The faces that stay keep their order and close up: without face 1, the former face 2 becomes
    // 1. An index the collection does not have, such as 7, drops nothing.
    const struct {
        QSet<int> dropped;
        QStringList kept;
    } cases[] = {
        {{1}, {"One Regular#0", "Three Regular#1"}},
        {{0, 2}, {"Two Regular#0"}},
        {{}, {"One Regular#0", "Two Regular#1", "Three Regular#2"}},
        {{7}, {"One Regular#0", "Two Regular#1", "Three Regular#2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept.join(",").toStdString());
        const std::optional<QByteArray> subset = collectionWithoutFaces(collection, c.dropped);
        ASSERT_TRUE(subset);
        EXPECT_EQ(fullNamesOf(*subset), c.kept);
        // The written file ends on a four-byte boundary, the alignment sfnt tables have.
        EXPECT_EQ(subset->size() % 4, 0);
    }
    // Every face dropped, or no collection: nothing to write.
    EXPECT_FALSE(collectionWithoutFaces(collection, {0, 1, 2}));
    EXPECT_FALSE(collectionWithoutFaces(one, {0}));
}

TEST(CollectionSubset, ATableSharedByTwoKeptFacesIsWrittenOnce)
{
    const QByteArray one = windowsFont("One", "One Regular").build().Bytes;
    const QByteArray two = windowsFont("Two", "Two Regular").build().Bytes;
    BuiltCollection built = makeCollection({one, two, one});
    // The third face names the first face's offset table, and so its tables.
    QByteArray shared = built.Bytes;
    // Byte 20 is the third offset, after the 12 bytes of header and two offsets of four. The third
    // face's own copy of the tables stays in the file, but no offset leads to it any more.
    putU32(shared, 20, quint32(built.FaceOffsets[0]));
    const std::optional<QByteArray> subset = collectionWithoutFaces(shared, {1});
    ASSERT_TRUE(subset);
    EXPECT_EQ(fullNamesOf(*subset), (QStringList{"One Regular#0", "One Regular#1"}));
    const std::optional<QByteArray> alone = collectionWithoutFaces(makeCollection({one, two}).Bytes, {1});
    ASSERT_TRUE(alone);
    // One offset more in the header, one offset table more, the tables once.
    EXPECT_LT(subset->size(), alone->size() + 64);
}

TEST(CollectionSubset, DamagedCollectionsGiveNothing)
{
    const BuiltCollection collection = makeCollection(
        {windowsFont("One", "One Regular").build().Bytes, windowsFont("Two", "Two Regular").build().Bytes});
    // The damage lies in the header or in face 0, the face that is kept, so it cannot be avoided
    // by leaving out face 1. A table's length counts here although the name reader ignores it,
    // because the table has to be copied whole.
    const struct {
        const char* what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"cut inside the header", [](QByteArray& b) { b.truncate(10); }},
        {"a face count past the end", [](QByteArray& b) { putU32(b, 8, 0xFFFFFFFF); }},
        {"an offset past the end", [](QByteArray& b) { putU32(b, 12, 0xFFFFFFF0); }},
        {"a table past the end", [&](QByteArray& b) { putU32(b, collection.FaceOffsets[0] + 12 + 8, 0xFFFFFF00); }},
        {"a table length past the end",
         [&](QByteArray& b) { putU32(b, collection.FaceOffsets[0] + 12 + 12, 0x7FFFFFFF); }},
        {"a table count past the end", [&](QByteArray& b) { putU16(b, collection.FaceOffsets[0] + 4, 0xFFFF); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = collection.Bytes;
        c.damage(bytes);
        EXPECT_FALSE(collectionWithoutFaces(bytes, {1}));
    }
}

TEST(VisibleText, ControlAndDirectionCharactersShowTheirCodes)
{
    // A control or direction character is replaced by its code in four upper-case hex digits, so
    // 0x0A becomes <U+000A>. Other text passes unchanged, including accented and Chinese letters,
    // and also markup such as <b>, which is not escaped.
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"Plain Sans <b>&amp;", "Plain Sans <b>&amp;"},
        {QString("a") + QChar(0x0A) + "b" + QChar(0x0D), "a<U+000A>b<U+000D>"},
        {QString("x") + QChar(0x7F) + QChar(0x85) + QChar(0x9F), "x<U+007F><U+0085><U+009F>"},
        {QString(QChar(0x202E)) + "txt.exe" + QChar(0x202C), "<U+202E>txt.exe<U+202C>"},
        {QString(QChar(0x2066)) + QChar(0x2069) + QChar(0x200F) + QChar(0x061C), "<U+2066><U+2069><U+200F><U+061C>"},
        {QString::fromUtf8("Caf\xC3\xA9 \xE6\x98\x8E"), QString::fromUtf8("Caf\xC3\xA9 \xE6\x98\x8E")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(visibleText(c.text), c.shown) << c.shown.toStdString();
}
