// The font file check from bytes alone: every kind of damage named in plain words, sound files passing.
#include "fontfiles/FontFileCheck.h"
#include "fontfiles/FontFileChecks.h"
#include "fontfiles/MemoryByteSource.h"
#include "support/FileTools.h"
#include "support/TrueTypeBuilder.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Problems print as their text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
// Fills all 54 bytes with zero except the version at offset 0 and the magic number at offset 12.
// The check compares that magic number, so a table filled with 'x' like the other ones would be
// reported as damaged.
QByteArray headTable(quint32 magic = 0x5F0F3CF5)
{
    QByteArray head(54, '\0');
    putU32(head, 0, 0x00010000);
    putU32(head, 12, magic);
    return head;
}

// A font with every table a TrueType face needs, 'glyf' last in the file.
TrueTypeBuilder soundFont()
{
    TrueTypeBuilder font;
    font.windowsName(1, "Probe").windowsName(4, "Probe Regular");
    // Sixteen bytes of filler are enough here: the finished font passes with them, so the check
    // asks whether these tables are present and lie inside the file, not what they mean.
    for (const char* tag : {"cmap", "hhea", "hmtx", "maxp", "loca"})
        font.table(tag, QByteArray(16, 'x'));
    font.table("head", headTable());
    // The length leaves room for the cuts made below. Taking 10 bytes off a font, or 100 off a
    // collection, ends inside this table, so the expected problem names 'glyf' and no other table.
    font.table("glyf", QByteArray(400, 'g'));
    return font;
}

// Runs the check over bytes held in memory, so damage can be tried without writing a file. An
// empty list is the verdict for a sound font.
QStringList problemsOf(const QByteArray& bytes)
{
    MemoryByteSource source(bytes);
    return checkFontFile(source);
}

// Reads a big-endian number, as font files store them. Going through quint8 keeps bytes of 0x80
// and above from turning negative, and widening the first byte to 64 bits keeps its shift by 24
// from overflowing an int. The bytes 00 00 01 2C give 300.
qint64 u32At(const QByteArray& bytes, qint64 at)
{
    return (qint64(quint8(bytes[at])) << 24) | (quint8(bytes[at + 1]) << 16) | (quint8(bytes[at + 2]) << 8) |
           quint8(bytes[at + 3]);
}

// The directory entry of a table: its place in the built font's bytes.
qint64 entryOf(const QByteArray& font, const char* tag)
{
    // The table count stands at offset 4 of the header, and the 16-byte entries follow from offset
    // 12, so the third entry begins at 12 + 2 * 16 = 44. An absent tag gives -1, which callers add
    // to without looking, so they must ask for a table the font has.
    const int tables = (quint8(font[4]) << 8) | quint8(font[5]);
    for (int i = 0; i < tables; ++i)
        if (font.mid(12 + i * 16, 4) == tag)
            return 12 + i * 16;
    return -1;
}
}

TEST(FontFileCheck, SoundFilesPass)
{
    EXPECT_EQ(problemsOf(soundFont().build().Bytes), QStringList());
    EXPECT_EQ(problemsOf(makeCollection({soundFont().build().Bytes, soundFont().build().Bytes}).Bytes), QStringList());
    // These real fonts are checked only where they are installed; on other machines the built
    // fonts above carry the test.
    for (const char* path :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/opentype/urw-base35/C059-Bold.otf",
          "/usr/share/fonts/X11/Type1/C059-Bold.pfb"})
        if (QFileInfo::exists(path)) {
            EXPECT_EQ(problemsOf(FileTools::readBytes(path)), QStringList()) << path;
        }
}

TEST(FontFileCheck, EachDamageIsNamedInPlainWords)
{
    const QByteArray sound = soundFont().build().Bytes;
    QByteArray wrongMagic = sound;
    // A directory entry keeps its table's offset 8 bytes in. Following it to the 'head' table and
    // going 12 bytes further lands on the magic number.
    putU32(wrongMagic, u32At(sound, entryOf(sound, "head") + 8) + 12, 0x12345678);
    QByteArray glyfStartsPast = sound;
    putU32(glyfStartsPast, entryOf(sound, "glyf") + 8, quint32(sound.size() + 100));
    // Only the 12-byte header is kept, while its count claims 40 tables. Their directory would
    // need 12 + 40 * 16 = 652 bytes.
    QByteArray tooManyTables = sound.left(12);
    putU16(tooManyTables, 4, 40);
    QByteArray noTables = sound.left(12);
    putU16(noTables, 4, 0);
    QByteArray woff = "wOFF" + QByteArray(8, '\0');
    putU32(woff, 8, 5000);
    // A collection lists its fonts' offsets from byte 12 on, after tag, version and count.
    // Overwriting the first one sends font 1 to 8 bytes past the end.
    QByteArray collectionPast = makeCollection({sound}).Bytes;
    putU32(collectionPast, 12, quint32(collectionPast.size() + 8));
    QByteArray collectionCut = makeCollection({sound, sound}).Bytes;
    collectionCut.truncate(collectionCut.size() - 100);
    // A list of a million four-byte offsets would take 4,000,000 bytes, and the file ends right
    // after the count. The count has to be held against the file's size before the list is walked.
    QByteArray longCollectionList = "ttcf" + QByteArray(8, '\0');
    putU32(longCollectionList, 4, 0x00010000);
    putU32(longCollectionList, 8, 1000000);

    TrueTypeBuilder noCmap;
    noCmap.windowsName(1, "Probe").windowsName(4, "Probe Regular");
    for (const char* tag : {"hhea", "hmtx", "maxp", "glyf", "loca"})
        noCmap.table(tag, QByteArray(16, 'x'));
    noCmap.table("head", headTable());
    // This font lacks 'glyf' and 'loca' as well, yet only the 'CFF ' table is expected in the
    // report: the sfnt version decides which outline tables are asked for.
    TrueTypeBuilder cffWithout;
    cffWithout.sfntVersion(kCffSfntVersion).windowsName(1, "Probe").windowsName(4, "Probe Regular");
    for (const char* tag : {"cmap", "hhea", "hmtx", "maxp"})
        cffWithout.table(tag, QByteArray(16, 'x'));
    cffWithout.table("head", headTable());

    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList problems;
    };
    // Literals with zero bytes in them carry their length, since they would otherwise end at the
    // first zero. A known signature does not excuse a short file: 11 bytes are still too few,
    // while the 12-byte cases get far enough for a more exact problem.
    const QList<Case> cases = {
        {"empty", {}, {"the file is empty"}},
        {"three bytes", QByteArray("\x00\x01\x00", 3), {"truncated: the file is too short to be a font (3 bytes)"}},
        {"the start of a BDF font alone",
         QByteArray("STARTFONT\0\0", 11),
         {"truncated: the file is too short to be a font (11 bytes)"}},
        {"text", "just some text, no font at all", {"not a font file: it starts with no font signature"}},
        {"cut in its last table",
         sound.left(sound.size() - 10),
         {"truncated: the 'glyf' table ends past the end of the file"}},
        {"a table placed past the end",
         glyfStartsPast,
         {"truncated: the 'glyf' table starts past the end of the file"}},
        {"cut in its table directory", tooManyTables, {"truncated: the table directory ends past the end of the file"}},
        {"no tables", noTables, {"the file holds no tables"}},
        {"no character map", noCmap.build().Bytes, {"the required 'cmap' table is missing"}},
        {"CFF flavour without its outlines",
         cffWithout.build().Bytes,
         {"the 'CFF ' table that holds its outlines is missing"}},
        {"a wrong magic number", wrongMagic, {"the 'head' table is damaged: its magic number is wrong"}},
        {"a WOFF file cut short", woff, {"truncated: the header says 5000 bytes, the file has 12"}},
        {"a collection's font past the end",
         collectionPast,
         {"truncated: font 1 of the collection: it starts past the end of the file"}},
        {"a collection cut in its second font",
         collectionCut,
         {"truncated: font 2 of the collection: the 'glyf' table ends past the end of the file"}},
        {"a collection listing more fonts than it holds",
         longCollectionList,
         {"truncated: the collection's list of 1000000 fonts ends past the end of the file"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(problemsOf(c.bytes), c.problems) << c.what;
}

TEST(FontFileCheck, EveryCutOfASoundFileIsFoundAndNeverReadsPastIt)
{
    const QByteArray sound = soundFont().build().Bytes;
    // The loop stops one byte short of the whole file, which is sound. With 'glyf' last, even the
    // loss of a single byte has to show up as a problem.
    for (qsizetype length = 1; length < sound.size(); ++length)
        EXPECT_FALSE(problemsOf(sound.left(length)).isEmpty()) << length;
}

namespace {
struct Report {
    QStringList progress;
    // Keyed by path, so the keys come out sorted and can be compared as a list whatever order the
    // files were given in.
    QMap<QString, QString> problems;
};

Report checked(const QStringList& files, const QSet<QString>& skipped, bool stopped = false)
{
    Report report;
    // The flag is set before the check starts, so a stopped run should report neither progress nor
    // problems.
    std::atomic<bool> stop = stopped;
    checkFontFiles(
        files, skipped, stop, [&](int done, int total) { report.progress << QString("%1/%2").arg(done).arg(total); },
        [&](const QString& path, const QString& reasons, const QString&) { report.problems.insert(path, reasons); });
    return report;
}
}

TEST(FontFileChecks, EachFileIsReportedWithItsReasonsAndSkippedOnesAreToldApart)
{
    const QString dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!QFileInfo::exists(dejavu))
        GTEST_SKIP() << "DejaVu Sans is missing";
    QTemporaryDir dir;
    const QString sound = dir.filePath("sound.ttf");
    const QString soundSkipped = dir.filePath("refused.ttf");
    const QString garbage = dir.filePath("garbage.ttf");
    const QString fifo = dir.filePath("fifo.ttf");
    const QString missing = dir.filePath("missing.ttf");
    QFile::copy(dejavu, sound);
    QFile::copy(dejavu, soundSkipped);
    FileTools::writeBytes(garbage, "this is no font, only words");
    // Opening a FIFO for reading normally waits until somebody writes to it. The check has to see
    // that it is no regular file before opening it, or this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Report report = checked({sound, soundSkipped, garbage, fifo, missing}, {soundSkipped, garbage});
    EXPECT_EQ(report.progress, (QStringList{"1/5", "2/5", "3/5", "4/5", "5/5"}));
    // The sound font is missing from the keys because only files with something to report get an
    // entry. The copy that opens but was skipped does get one.
    EXPECT_EQ(report.problems.keys(), (QStringList{fifo, garbage, missing, soundSkipped}));
    EXPECT_TRUE(report.problems[soundSkipped].startsWith("the system's font list leaves it out, though it opens"));
    const QStringList garbageReasons = report.problems[garbage].split('\n');
    ASSERT_EQ(garbageReasons.size(), 3);
    EXPECT_EQ(garbageReasons[0], "the system's font list skipped it");
    EXPECT_EQ(garbageReasons[1], "not a font file: it starts with no font signature");
    EXPECT_TRUE(garbageReasons[2].startsWith("FreeType cannot open it: "));
    EXPECT_EQ(report.problems[fifo], "not a regular file");
    EXPECT_EQ(report.problems[missing], "the file is missing");

    const Report stopped = checked({sound, garbage}, {}, true);
    EXPECT_TRUE(stopped.progress.isEmpty());
    EXPECT_TRUE(stopped.problems.isEmpty());
}

TEST(FontFileChecks, FontFilesOfFoldersAndTheirSubfoldersAreFoundByTheirNames)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("sub/deeper");
    for (const char* name :
         {"a.TTF", "b.otf", "sub/c.pfb", "sub/deeper/d.pcf.gz", "sub/e.woff2", "notes.txt", "fonts.dir", "sub/f.ttc"})
        FileTools::writeBytes(dir.filePath(name), "x");
    // The subfolder is passed both by itself and inside its parent, yet each of its files is
    // expected once. The files hold just "x", so the name alone decides, with the case of the
    // ending ignored.
    EXPECT_EQ(
        fontFilesIn({dir.path(), dir.filePath("sub")}),
        (QStringList{dir.filePath("a.TTF"), dir.filePath("b.otf"), dir.filePath("sub/c.pfb"),
                     dir.filePath("sub/deeper/d.pcf.gz"), dir.filePath("sub/e.woff2"), dir.filePath("sub/f.ttc")}));
}
