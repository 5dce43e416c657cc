#include "preview/FileByteSource.h"
#include "preview/MemoryByteSource.h"
#include "preview/TrueTypeNames.h"
#include "support/TrueTypeBuilder.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr quint16 kFamily = 1;
constexpr quint16 kSubfamily = 2;
constexpr quint16 kFull = 4;
const QString kFileName = "font.ttf";

std::optional<PreviewEntry> readNames(const QByteArray& bytes, const TrueTypeRecordSizes& sizes = kTrueTypeRecordSizes)
{
    MemoryByteSource source(bytes);
    return ReadPreviewFontNames(source, kFileName, sizes);
}

PreviewEntry entry(const QString& fullName, const QString& familyName)
{
    return {fullName, {familyName, kFileName}};
}

TrueTypeBuilder windowsFont(const QString& family, const QString& full)
{
    TrueTypeBuilder builder;
    builder.windowsName(kFamily, family).windowsName(kFull, full);
    return builder;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct NamesCase {
    const char* what;
    TrueTypeBuilder font;
    std::optional<PreviewEntry> expected;
};

TEST(TrueTypeNames, PicksAndDecodesTheNames)
{
    const QByteArray arial = QByteArray::fromHex("0041007200690061006c");
    const QString longName = QString("Long ").repeated(60).trimmed();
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
        {"a high byte below 0x20 is dropped, its low byte kept",
         TrueTypeBuilder().macName(kFamily, "Fam").name({3, 1, 0x409, kFull, QByteArray::fromHex("01410142"), {}, {}}),
         entry("AB", "Fam")},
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
    const TrueTypeLayout& l = font.Layout;
    const qint64 nameOffsetPos = l.NameEntryPos + 8;
    const qint64 fullRecordPos = l.RecordsPos + 12;
    const DamageCase cases[] = {
        {"the intact font", [](QByteArray&, const TrueTypeLayout&) {}, true},
        {"numTables 0", [](QByteArray& b, auto&) { putU16(b, 4, 0); }, false},
        {"numTables 65535 reaching past the end", [](QByteArray& b, auto&) { putU16(b, 4, 0xFFFF); }, true},
        {"numTables 65535 and no naming table",
         [&](QByteArray& b, auto&) {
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
        QByteArray bytes = font.Bytes;
        c.damage(bytes, l);
        EXPECT_EQ(readNames(bytes).has_value(), c.readable);
    }
}

TEST(TrueTypeNames, ReadsStringsPastTheNamingTableWithinTheFile)
{
    BuiltTrueType font = windowsFont("Fam", "Full").table("zzzz", utf16BigEndian("!?")).build();
    putU16(font.Bytes, font.Layout.RecordsPos + 12 + 8, quint16(8 + 4));
    EXPECT_EQ(readNames(font.Bytes), entry("Full!?", "Fam"));
}

TEST(TrueTypeNames, DirectoryEntryPointingAtItselfGivesNothing)
{
    BuiltTrueType font = TrueTypeBuilder().build();
    putU32(font.Bytes, font.Layout.NameEntryPos + 8, quint32(font.Layout.NameEntryPos));
    EXPECT_EQ(readNames(font.Bytes), std::nullopt);
}

TEST(TrueTypeNames, LooksOnlyAtTheFirstHundredNameRecords)
{
    const auto fontWithFullNameAt = [](int index, quint16 fillerID) {
        TrueTypeBuilder builder;
        builder.macName(kFamily, "Fam");
        for (int i = 1; i < index; ++i)
            builder.macName(fillerID, "x");
        return builder.macName(kFull, "Full Name").build().Bytes;
    };
    EXPECT_EQ(readNames(fontWithFullNameAt(99, kSubfamily)), entry("Full Name", "Fam"));
    EXPECT_EQ(readNames(fontWithFullNameAt(100, kSubfamily)), std::nullopt);
    EXPECT_EQ(readNames(fontWithFullNameAt(100, kFamily)), std::nullopt);
}

TEST(TrueTypeNames, TruncationAtEveryByteOfAWindowsFontGivesNothing)
{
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
    const qint64 macFullEnd = font.Layout.StringEnds[1];
    for (qint64 size = 0; size <= font.Bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const auto expected = size >= macFullEnd ? std::optional(entry("Mac Full", "Mac Fam")) : std::nullopt;
        EXPECT_EQ(readNames(font.Bytes.left(size)), expected);
    }
}

TEST(TrueTypeNames, ReadsEachRecordWithTheSizeGivenForIt)
{
    const TrueTypeRecordSizes wide{14, 20, 8, 16};
    TrueTypeBuilder builder(wide);
    const QByteArray bytes = builder.table("head", "abcd").macName(kFamily, "Fam").macName(kFull, "Full").build().Bytes;
    EXPECT_EQ(readNames(bytes, wide), entry("Full", "Fam"));
    EXPECT_EQ(readNames(bytes, kTrueTypeRecordSizes), std::nullopt);
}

TEST(TrueTypeNames, RefusesSizesTooSmallForTheFields)
{
    const QByteArray bytes = windowsFont("Fam", "Full").build().Bytes;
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
    const auto a = ReadPreviewFontNames(first, "A.TTF", kTrueTypeRecordSizes);
    const auto b = ReadPreviewFontNames(second, "b c.ttf", kTrueTypeRecordSizes);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->FullName, b->FullName);
    EXPECT_EQ(a->Data.FileName, "A.TTF");
    EXPECT_EQ(b->Data.FileName, "b c.ttf");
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
    ASSERT_TRUE(source.readAt(6, buffer, 4));
    EXPECT_EQ(QByteArray(buffer, 4), "6789");
    EXPECT_FALSE(source.readAt(7, buffer, 4));
    EXPECT_FALSE(source.readAt(11, buffer, 0));
    EXPECT_FALSE(source.readAt(-1, buffer, 1));
}

TEST(FileByteSource, ReadsAFontFromDisk)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("f.ttf"), windowsFont("Fam", "Full").build().Bytes);
    EXPECT_EQ(ReadPreviewFontFile(dir.filePath("f.ttf"), kFileName, kTrueTypeRecordSizes), entry("Full", "Fam"));
}

TEST(FileByteSource, OpensNoMissingFileOrFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.ttf");
    EXPECT_FALSE(FileByteSource(dir.filePath("missing.ttf")).isOpen());
    EXPECT_FALSE(FileByteSource(dir.filePath("folder.ttf")).isOpen());
    EXPECT_EQ(ReadPreviewFontFile(dir.filePath("folder.ttf"), kFileName, kTrueTypeRecordSizes), std::nullopt);
}

TEST(FileByteSource, NeverWaitsOnAFifo)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.ttf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] {
        return ReadPreviewFontFile(QFile::decodeName(fifo), kFileName, kTrueTypeRecordSizes);
    });
    const bool finished = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished) {
        // Give a blocked reader its writer so the test ends instead of hanging.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(reading.get(), std::nullopt);
}

struct FontconfigNames {
    QStringList families;
    QStringList fullNames;
};

std::optional<FontconfigNames> fontconfigNames(const QString& path)
{
    QProcess scan;
    scan.start("fc-scan", {"--format", "%{[]family{%{family}\\t}}\\n%{[]fullname{%{fullname}\\t}}\\n", path});
    if (!scan.waitForFinished(30000) || scan.exitCode() != 0)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(scan.readAllStandardOutput()).split('\n');
    if (lines.size() < 2)
        return std::nullopt;
    return FontconfigNames{lines[0].split('\t', Qt::SkipEmptyParts), lines[1].split('\t', Qt::SkipEmptyParts)};
}

bool isPrintableAscii(const QStringList& names)
{
    for (const QString& name : names)
        for (QChar c : name)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return false;
    return true;
}

// fontconfig takes every family and full name of every language; the reader takes the
// first of each in the file. For names in plain ASCII, both must agree.
TEST(TrueTypeNamesOnRealFonts, AgreeWithFontconfig)
{
    QStringList paths;
    for (const QString& folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
                                  "/usr/share/fonts/truetype/liberation"})
        for (const QString& file : QDir(folder).entryList({"*.ttf"}, QDir::Files))
            paths << folder + "/" + file;
    if (paths.isEmpty())
        GTEST_SKIP() << "no DejaVu or Liberation fonts installed";
    int compared = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const auto expected = fontconfigNames(path);
        ASSERT_TRUE(expected) << "fc-scan failed";
        if (!isPrintableAscii(expected->families) || !isPrintableAscii(expected->fullNames))
            continue;
        const QString fileName = QFileInfo(path).fileName();
        const auto read = ReadPreviewFontFile(path, fileName, kTrueTypeRecordSizes);
        ASSERT_TRUE(read);
        EXPECT_TRUE(expected->fullNames.contains(read->FullName)) << read->FullName.toStdString();
        EXPECT_TRUE(expected->families.contains(read->Data.FamilyName)) << read->Data.FamilyName.toStdString();
        EXPECT_EQ(read->Data.FileName, fileName);
        ++compared;
    }
    EXPECT_GT(compared, 0);
}
}
