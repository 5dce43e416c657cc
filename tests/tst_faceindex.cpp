// The face index: classes from a face's tables and names, language shares, the cache, and the filters over it.
#include "platform/FaceClassification.h"
#include "platform/FaceIndexBuild.h"
#include "platform/FontconfigFaceIndexSource.h"
#include "platform/LanguageCoverage.h"
#include "platform/SfntClassTables.h"
#include "session/FontFilter.h"
#include "session/FontIndex.h"
#include "support/FileTools.h"
#include "support/TrueTypeBuilder.h"
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <memory>
#include <utime.h>

namespace {
using Panose = std::array<quint8, 10>;

// The table walks the evidence from strongest to weakest: fixed pitch, family class, PANOSE, then
// words in the names. Rows near the top carry contradicting weaker evidence on purpose. The first
// has a sans class, a sans PANOSE and fixed pitch, and must come out Monospace; "no class: PANOSE
// serif" carries the name "Sans" and must still be Serif. Moving a check in classifyFace breaks
// such a row.
TEST(FaceClassification, EvidenceInItsOrder)
{
    // In PANOSE the first digit is the family kind, the second the serif style and the fourth the
    // proportion. So serifText and sansText differ in class by their second digit, 2 against 11.
    const Panose serifText{2, 2, 6, 3, 5, 4, 5, 2, 3, 4};
    const Panose sansText{2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
    const Panose squareSerif{2, 6, 6, 3, 5, 4, 5, 2, 3, 4};
    // The second digit alone would make this a serif face; the fourth, 9, is the monospaced
    // proportion and has to win over it.
    const Panose monoText{2, 7, 3, 9, 2, 2, 5, 2, 4, 4};
    const Panose handWritten{3, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // A 1 means "no fit", so this PANOSE is present but gives no class. The search must go on to
    // the name instead of stopping at Unknown.
    const Panose noFit{2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        ClassHints hints;
        FaceClass expected;
    } cases[] = {
        {"fixed pitch beats a sans class", {0x0801, sansText, true, {"Plain"}}, FaceClass::Monospace},
        {"family class beats PANOSE", {0x0105, sansText, false, {}}, FaceClass::Serif},
        {"clarendon is a serif", {0x0400, std::nullopt, false, {}}, FaceClass::Serif},
        {"slab class", {0x0501, std::nullopt, false, {}}, FaceClass::SlabSerif},
        {"sans class", {0x0806, std::nullopt, false, {}}, FaceClass::SansSerif},
        {"ornamental class", {0x0900, std::nullopt, false, {}}, FaceClass::Display},
        {"script class", {0x0A00, std::nullopt, false, {}}, FaceClass::Script},
        {"symbolic class", {0x0C00, std::nullopt, false, {}}, FaceClass::Symbol},
        {"no class: PANOSE serif", {0x0000, serifText, false, {"Sans"}}, FaceClass::Serif},
        {"no class: PANOSE sans", {0x0000, sansText, false, {}}, FaceClass::SansSerif},
        {"PANOSE square serif", {std::nullopt, squareSerif, false, {}}, FaceClass::SlabSerif},
        {"PANOSE monospaced proportion", {std::nullopt, monoText, false, {}}, FaceClass::Monospace},
        {"PANOSE hand written", {std::nullopt, handWritten, false, {}}, FaceClass::Script},
        {"PANOSE no fit falls to the name", {std::nullopt, noFit, false, {"Roboto Slab"}}, FaceClass::SlabSerif},
        {"name: sans mono", {std::nullopt, std::nullopt, false, {"Noto Sans Mono"}}, FaceClass::Monospace},
        {"name: sans serif", {std::nullopt, std::nullopt, false, {"Microgramma Sans Serif"}}, FaceClass::SansSerif},
        {"name: serif", {std::nullopt, std::nullopt, false, {"Source Serif 4"}}, FaceClass::Serif},
        {"name: dingbats", {std::nullopt, std::nullopt, false, {"ITC Zapf Dingbats"}}, FaceClass::Symbol},
        {"name: brush", {std::nullopt, std::nullopt, false, {"Kaushan Brush"}}, FaceClass::Script},
        {"name: display", {std::nullopt, std::nullopt, false, {"Playfair Display"}}, FaceClass::Display},
        {"nothing to go on", {std::nullopt, std::nullopt, false, {"Inter"}}, FaceClass::Unknown},
    };
    // The row's label is printed on failure, since the values alone would not tell which row of
    // the table went wrong.
    for (const auto& c : cases)
        EXPECT_EQ(classifyFace(c.hints), c.expected) << c.what;
}

// An OS/2 table with the family class and PANOSE given, and a post table.
QByteArray os2Table(quint16 familyClass, const Panose& panose)
{
    // Only the fields the reader is tested on are filled in; the rest stays zero. The family class
    // is at byte 30 and the ten PANOSE digits follow at bytes 32 to 41, all in the table's
    // big-endian layout.
    QByteArray table(78, '\0');
    putU16(table, 0, 1);
    putU16(table, 30, familyClass);
    for (int i = 0; i < 10; ++i)
        table[32 + i] = char(panose[size_t(i)]);
    return table;
}

// The pitch flag is a 32-bit field at byte 12 where zero means proportional and any other value
// fixed. Version 3.0 carries no glyph names, so the 32-byte header is a whole table.
QByteArray postTable(bool fixedPitch)
{
    QByteArray table(32, '\0');
    putU32(table, 0, 0x00030000);
    putU32(table, 12, fixedPitch ? 1 : 0);
    return table;
}

// Builds the bytes of one face. The family goes in as name 1, and a sample, if given, as name 19.
// Passing nullopt for os2 hands the builder no such table, which differs from os2Table(0,
// Panose{}): that one is present but says nothing about the class.
QByteArray faceFile(const QString& family, std::optional<QByteArray> os2, bool fixedPitch,
                    const QString& sample = QString())
{
    TrueTypeBuilder builder;
    builder.windowsName(1, family).windowsName(2, "Regular");
    if (!sample.isEmpty())
        builder.windowsName(19, sample);
    if (os2)
        builder.table("OS/2", *os2);
    builder.table("post", postTable(fixedPitch));
    return builder.build().Bytes;
}

// Both ends are included: codes('a', 'm') gives 13 characters.
std::vector<char32_t> codes(char32_t first, char32_t last)
{
    std::vector<char32_t> list;
    for (char32_t c = first; c <= last; ++c)
        list.push_back(c);
    return list;
}

TEST(SfntClassTables, ReadsTheFieldsAndRefusesDamage)
{
    QTemporaryDir dir;
    const Panose sans{2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
    const QString good = dir.filePath("good.ttf");
    // The Greek sample text shows that the name is decoded as Unicode; a plain ASCII sample would
    // pass even if the high bytes were dropped.
    FileTools::writeBytes(good, faceFile("Good", os2Table(0x0806, sans), true, QString::fromUtf8("Καλημέρα")));
    const auto read = readSfntClassTables(QFile::encodeName(good), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->familyClass, 0x0806);
    EXPECT_EQ(read->panose, sans);
    EXPECT_TRUE(read->fixedPitch);
    EXPECT_EQ(read->sampleText, QString::fromUtf8("Καλημέρα"));

    const QString blank = dir.filePath("blank.ttf");
    // An all-zero PANOSE must be read as absent, not as ten digits, so that classifyFace moves on
    // to the next evidence.
    FileTools::writeBytes(blank, faceFile("Blank", os2Table(0, Panose{}), false));
    const auto blankRead = readSfntClassTables(QFile::encodeName(blank), 0);
    ASSERT_TRUE(blankRead);
    EXPECT_FALSE(blankRead->panose) << "a PANOSE of zeros says nothing";
    EXPECT_FALSE(blankRead->fixedPitch);

    // The blank face goes first, so the family class 0x0806 read at index 1 can only come from the
    // second face. A reader that ignored the index would give 0 here.
    const BuiltCollection both = makeCollection({FileTools::readBytes(blank), FileTools::readBytes(good)});
    const QString collection = dir.filePath("both.ttc");
    FileTools::writeBytes(collection, both.Bytes);
    EXPECT_EQ(readSfntClassTables(QFile::encodeName(collection), 1)->familyClass, 0x0806);
    EXPECT_FALSE(readSfntClassTables(QFile::encodeName(collection), 2)) << "no third face";

    // Cut short, its tables lie past the end; a table length past the end; not a font; missing.
    QByteArray cut = FileTools::readBytes(good);
    // Forty bytes hold the 12-byte header, one whole 16-byte directory entry and 12 bytes of the
    // next. The reader may refuse this or answer with nothing found; either is accepted below.
    cut.truncate(40);
    FileTools::writeBytes(dir.filePath("cut.ttf"), cut);
    QByteArray longTable = FileTools::readBytes(good);
    // Directory entries start at byte 12 and take 16 bytes each, with the table's length in their
    // last four. The first three get a length far beyond the file's end.
    for (qint64 entry = 12; entry < 12 + 16 * 3; entry += 16)
        putU32(longTable, entry + 12, 0x7FFFFFF0);
    FileTools::writeBytes(dir.filePath("long.ttf"), longTable);
    FileTools::writeBytes(dir.filePath("text.ttf"), "not a font at all");
    const auto cutRead = readSfntClassTables(QFile::encodeName(dir.filePath("cut.ttf")), 0);
    // The refusal is tested first, because the fields can only be looked at when there is an
    // answer.
    EXPECT_TRUE(!cutRead || (!cutRead->familyClass && cutRead->sampleText.isEmpty()));
    const auto longRead = readSfntClassTables(QFile::encodeName(dir.filePath("long.ttf")), 0);
    // A bad table length costs that table, not the whole face: the file is still answered for. The
    // undamaged file says fixed pitch, so false here shows that the flag was not taken from a
    // table running past the end.
    ASSERT_TRUE(longRead);
    EXPECT_FALSE(longRead->fixedPitch);
    EXPECT_FALSE(readSfntClassTables(QFile::encodeName(dir.filePath("text.ttf")), 0));
    EXPECT_FALSE(readSfntClassTables(QFile::encodeName(dir.filePath("missing.ttf")), 0));
    EXPECT_FALSE(readSfntClassTables(QFile::encodeName(dir.path()), 0)) << "a folder";
}

// Every length the file could be cut to, and every byte of its header and directory set to
// each of a few hostile values: the reader answers or refuses, and reads nothing outside.
TEST(SfntClassTables, NoCutOrDamagedByteReadsOutsideTheFile)
{
    QTemporaryDir dir;
    const QByteArray good =
        makeCollection({faceFile("One", os2Table(0x0806, Panose{2, 11, 6, 4, 2, 2, 2, 2, 2, 4}), true, "Sample")})
            .Bytes;
    const QString path = dir.filePath("damaged.ttc");
    int answered = 0;
    // The loop includes the full size, so its last round writes the undamaged file. That round
    // proves that the other refusals come from the cuts and not from a reader that refuses
    // everything.
    for (qsizetype cut = 0; cut <= good.size(); ++cut) {
        FileTools::writeBytes(path, good.left(cut));
        const auto read = readSfntClassTables(QFile::encodeName(path), 0);
        answered += read.has_value();
        if (cut == good.size()) {
            EXPECT_EQ(read.value_or(SfntClassTables{}).familyClass, 0x0806) << "the whole file is read";
        }
    }
    // How many cuts still give an answer is left open; only the whole file has to.
    EXPECT_GE(answered, 1);
    // The range covers a one-face collection header (12 bytes and a 4-byte offset), the face's
    // 12-byte header and four directory entries: 16 + 12 + 64 = 92 bytes. With three values each,
    // that is at most 276 files.
    for (qsizetype at = 0; at < qMin<qsizetype>(good.size(), 16 + 12 + 16 * 4); ++at)
        for (const char value : {'\0', '\x7f', '\xff'}) {
            // Each round starts from the good bytes again, so exactly one position is damaged at a
            // time.
            QByteArray damaged = good;
            damaged[at] = value;
            FileTools::writeBytes(path, damaged);
            const auto read = readSfntClassTables(QFile::encodeName(path), 0);
            // What the reader answers is not fixed, as a damaged byte may or may not matter. The
            // sample's length must stay within 4096, however large a length the damaged bytes
            // claim.
            EXPECT_TRUE(!read || read->sampleText.size() <= 4096) << at;
        }
}

TEST(LanguageCoverage, SharesFromTheCharacters)
{
    // The range also holds code points that no Greek text uses. They do no harm: the share is
    // counted over the language's own characters, so extra ones in the face cannot lower it.
    const std::vector<LanguageShare> greek = languageCoverage(codes(0x0370, 0x03FF));
    ASSERT_FALSE(greek.empty());
    // The list is sorted by falling share, so the best covered language is at the front.
    EXPECT_EQ(greek.front(), (LanguageShare{"el", 100}));
    EXPECT_TRUE(std::none_of(greek.cbegin(), greek.cend(), [](const LanguageShare& s) { return s.tag == "en"; }));
    // Half of the English letters: below 50 % nothing is kept.
    const std::vector<LanguageShare> few = languageCoverage(codes('a', 'm'));
    EXPECT_TRUE(std::none_of(few.cbegin(), few.cend(), [](const LanguageShare& s) { return s.tag == "en"; }));
    const std::vector<char32_t> english = languageCharacters("en");
    ASSERT_FALSE(english.empty());
    const std::vector<LanguageShare> all = languageCoverage(english);
    // Searched for instead of taken from the front, because other languages written with the same
    // letters can reach 100 too and stand before English.
    EXPECT_TRUE(std::any_of(all.cbegin(), all.cend(), [](const LanguageShare& s) {
        return s == LanguageShare{"en", 100};
    }));
    EXPECT_EQ(languageName("el"), "Greek");
    // A tag without a known name comes back as it is, so the caller has something to show.
    EXPECT_EQ(languageName("zz-qq"), "zz-qq");
}

// The shares counted page by page are the shares fontconfig's own intersection gives, for
// every language, on the machine's faces (Latin, Greek, Cyrillic, CJK, symbols) and on a
// set that takes every other character.
TEST(LanguageCoverage, EachShareIsFontconfigsOwnCount)
{
    std::vector<const FcCharSet*> sets;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_CHARSET, static_cast<char*>(nullptr));
    // The empty pattern matches every font in the current configuration. Only the character set is
    // asked for.
    FcFontSet* faces = FcFontList(nullptr, all, objects);
    ASSERT_TRUE(faces && faces->nfont > 0);
    // The step keeps the test quick on machines with many fonts: 400 faces give a step of 10 and
    // 40 sets, while fewer than 80 are all taken.
    for (int i = 0; i < faces->nfont; i += std::max(1, faces->nfont / 40)) {
        FcCharSet* set = nullptr;
        // The set belongs to its pattern in faces and is not copied, so faces may be destroyed
        // only after the comparison below.
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch)
            sets.push_back(set);
    }
    const std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> alternate(FcCharSetCreate(), FcCharSetDestroy);
    // Even code points through the first three planes, 98304 in all. Each page touched is half
    // full, a shape that real fonts hardly give, and so a good check on counting page by page.
    for (FcChar32 code = 0; code < 0x30000; code += 2)
        FcCharSetAddChar(alternate.get(), code);
    sets.push_back(alternate.get());
    FcStrSet* langs = FcGetLangs();
    for (const FcCharSet* set : sets) {
        std::vector<LanguageShare> expected;
        // A list walker can be gone through once, so each set needs a new one; langs itself is
        // shared by all rounds.
        FcStrList* walk = FcStrListCreate(langs);
        while (FcChar8* tag = FcStrListNext(walk)) {
            const FcCharSet* language = FcLangGetCharSet(tag);
            // Languages without characters are passed over, which also keeps the division below
            // from dividing by zero.
            if (!language || FcCharSetCount(language) == 0)
                continue;
            // The whole-number division rounds down: 99 of 200 characters give 49 and fall below
            // the bound. languageCoverage has to round the same way or the lists differ at the
            // edge.
            const int percent = int(FcCharSetIntersectCount(language, set) * 100 / FcCharSetCount(language));
            if (percent >= 50)
                expected.push_back({QString::fromUtf8(reinterpret_cast<const char*>(tag)), percent});
        }
        FcStrListDone(walk);
        // The sort must be stable. Languages with equal shares keep the order of FcGetLangs, and
        // the comparison below is of whole lists, so that order counts too.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const LanguageShare& a, const LanguageShare& b) { return a.percent > b.percent; });
        EXPECT_EQ(languageCoverage(set), expected) << FcCharSetCount(set) << " characters";
    }
    FcStrSetDestroy(langs);
    FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
}

// Fixture faces written into a temporary folder, with the facts a font service gives of them.
struct IndexFixture : ::testing::Test {
    QTemporaryDir dir;
    // Goes up once for each call of a face's languages function. The cache test reads from it
    // which files were really indexed and which were served from the cache.
    std::atomic<int> coverageAsks = 0; // files are indexed on several threads

    // Writes the file and returns what a font service would say of it. The family given here is
    // independent of the name inside the bytes, so a test can change one and keep the other.
    // Calling it again with the same name rewrites the file.
    FaceFacts facts(const QString& name, const QByteArray& bytes, const QString& family, std::vector<char32_t> chars,
                    FaceFormat format = FaceFormat::TrueType)
    {
        const QString path = dir.filePath(name);
        FileTools::writeBytes(path, bytes);
        FaceFacts f;
        f.file = path;
        f.families = {family};
        f.format = format;
        // The coverage is worked out only when asked for. The function keeps its own copy of the
        // characters but points to the fixture for the counter, so the facts must not outlive the
        // fixture.
        f.languages = [this, chars] {
            ++coverageAsks;
            return languageCoverage(chars);
        };
        return f;
    }
    // Six faces, each made so that one kind of evidence decides: none for Alpha Greek, the pitch
    // flag for Plain Fixed, PANOSE for Book Face and the name for Zeta Sans. The last two test
    // failure: a file that is no font, and one that is not there.
    std::vector<FaceFacts> library()
    {
        const Panose serif{2, 2, 6, 3, 5, 4, 5, 2, 3, 4};
        const std::vector<char32_t> latin = languageCharacters("en");
        std::vector<FaceFacts> all;
        all.push_back(
            facts("greek.ttf", faceFile("Alpha Greek", std::nullopt, false), "Alpha Greek", codes(0x0370, 0x03FF)));
        all.push_back(facts("mono.ttf", faceFile("Plain Fixed", os2Table(0, Panose{}), true), "Plain Fixed", latin));
        all.push_back(facts("panose.otf", faceFile("Book Face", os2Table(0, serif), false), "Book Face", latin,
                            FaceFormat::OpenTypeCff));
        FaceFacts keyword = facts("keyword.ttf", faceFile("Zeta Sans", std::nullopt, false), "Zeta Sans", latin);
        keyword.userInstalled = true;
        keyword.variable = true;
        all.push_back(keyword);
        // The bytes cannot be parsed, so the class must come from the name given by the font
        // service. Its languages and format come from there as well, which is why it still counts
        // as English and Type 1.
        all.push_back(facts("damaged.ttf", "garbage", "Broken Script", latin, FaceFormat::Type1));
        // No file is written for this one, and it has no languages function, so the build has to
        // drop it before asking for coverage.
        FaceFacts gone;
        gone.file = dir.filePath("vanished.ttf");
        gone.families = {"Gone"};
        all.push_back(gone);
        return all;
    }
};

// Matches any of a face's family names and returns the first hit, or null. The pointer leads into
// the given vector and is good only while that is unchanged.
const IndexedFace* faceNamed(const std::vector<IndexedFace>& index, const QString& family)
{
    for (const IndexedFace& face : index)
        if (face.families.contains(family))
            return &face;
    return nullptr;
}

TEST_F(IndexFixture, IndexesEveryFaceAndSkipsWhatIsGone)
{
    FaceIndexCache cache;
    QList<int> seen;
    const std::vector<IndexedFace> index = buildFaceIndex(library(), cache, [&](int done, int total) {
        seen << done << total;
        return true;
    });
    ASSERT_EQ(index.size(), 5u) << "the vanished file is left out, the damaged one kept";
    // The callback stores done and total in turn, so the last two entries are the final report.
    // The vanished file counts as done: 6 of 6, though only five faces come out.
    EXPECT_EQ(seen.mid(seen.size() - 2), (QList<int>{6, 6}));
    EXPECT_EQ(faceNamed(index, "Alpha Greek")->languages.front(), (LanguageShare{"el", 100}));
    EXPECT_EQ(faceNamed(index, "Plain Fixed")->faceClass, FaceClass::Monospace);
    EXPECT_EQ(faceNamed(index, "Book Face")->faceClass, FaceClass::Serif);
    EXPECT_EQ(faceNamed(index, "Zeta Sans")->faceClass, FaceClass::SansSerif);
    EXPECT_EQ(faceNamed(index, "Broken Script")->faceClass, FaceClass::Script);
    EXPECT_EQ(faceNamed(index, "Alpha Greek")->faceClass, FaceClass::Unknown);
    // The vanished file must leave no entry in the cache.
    EXPECT_EQ(cache.fileCount(), 5);
}

// A source that hands its faces over in batches, as fontconfig's does.
struct BatchedSource : FaceIndexSource {
    std::vector<std::vector<FaceFacts>> batches;
    // Joins the same batches that listInstalledFaces hands over one by one, so both ways of
    // indexing start from equal input, duplicates included.
    std::vector<FaceFacts> installedFaceFacts() override
    {
        std::vector<FaceFacts> all;
        for (const std::vector<FaceFacts>& batch : batches)
            all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }
    void listInstalledFaces(const std::function<void(std::vector<FaceFacts>)>& take) override
    {
        for (const std::vector<FaceFacts>& batch : batches)
            take(batch);
    }
    QString cacheFile() override { return {}; }
    QString collectionsFile() override { return {}; }
};

// Faces handed over in batches, one file's faces split between them and one face twice,
// index as the same faces given at once: in file and index order, each file once.
TEST_F(IndexFixture, FacesListedInBatchesIndexAsListedAtOnce)
{
    std::vector<FaceFacts> faces = library();
    // A second face of the Greek file, different only in its index. It must be kept, while the
    // repeated faces[0] must not.
    FaceFacts instance = faces[0];
    instance.index = 0x10000;
    BatchedSource source;
    // Eight facts in shuffled order. Without the vanished faces[5] and the second faces[0], six
    // are left. The Greek file turns up in all three batches, so its faces have to be brought
    // together across them.
    source.batches = {{faces[3], faces[0], faces[5]}, {faces[1], instance}, {faces[4], faces[2], faces[0]}};
    FaceIndexCache atOnceCache;
    const std::vector<IndexedFace> atOnce = buildFaceIndex(source.installedFaceFacts(), atOnceCache);
    FaceIndexCache batchedCache;
    const std::vector<IndexedFace> batched = buildFaceIndex(source, batchedCache);
    EXPECT_EQ(batched, atOnce);
    ASSERT_EQ(batched.size(), 6u) << "the vanished file is left out, the face given twice indexed once";
    // The order is strict, by file and then by index, so this also proves that no face is there
    // twice.
    for (size_t i = 1; i < batched.size(); ++i)
        EXPECT_TRUE(batched[i - 1].file < batched[i].file ||
                    (batched[i - 1].file == batched[i].file && batched[i - 1].index < batched[i].index));
    EXPECT_EQ(batchedCache.fileCount(), 5);
    const SfntFile greekFile(QFile::encodeName(faces[0].file));
    // A cache entry is found by path, size and modification time together. Both Greek faces must
    // be under the one entry; if a later batch replaced an earlier one, a warm start would lose a
    // face.
    const std::vector<IndexedFace>* greek = batchedCache.find(faces[0].file, greekFile.size(), greekFile.modified());
    ASSERT_TRUE(greek);
    EXPECT_EQ(greek->size(), 2u);
}

TEST_F(IndexFixture, CacheServesUnchangedFilesAndSurvivesDamage)
{
    const QString cachePath = dir.filePath("cache/face-index");
    // Made once and reused throughout. Another call to library() would write the files again and
    // could make the cache entries out of date.
    const std::vector<FaceFacts> faces = library();
    {
        FaceIndexCache cache;
        EXPECT_FALSE(cache.load(cachePath));
        buildFaceIndex(faces, cache);
        // Nothing in the test makes the "cache" folder, so save has to create it.
        ASSERT_TRUE(cache.save(cachePath));
    }
    EXPECT_EQ(coverageAsks, 5);
    // Read back as a later start does: the unchanged files are not read again.
    FaceIndexCache cache;
    ASSERT_TRUE(cache.load(cachePath));
    const std::vector<IndexedFace> warm = buildFaceIndex(faces, cache);
    EXPECT_EQ(coverageAsks, 5);
    EXPECT_EQ(warm.size(), 5u);
    EXPECT_EQ(faceNamed(warm, "Alpha Greek")->faceClass, FaceClass::Unknown);

    // The Greek file rewritten: its size changes, so it alone is read again.
    FileTools::writeBytes(faces[0].file, faceFile("Alpha Greek Two", std::nullopt, true));
    // The facts still say "Alpha Greek"; only the bytes on disk are new. The class turns from
    // Unknown to Monospace through the new pitch flag, and the counter goes from 5 to 6 for this
    // one file.
    const std::vector<IndexedFace> changed = buildFaceIndex(faces, cache);
    EXPECT_EQ(coverageAsks, 6);
    EXPECT_EQ(faceNamed(changed, "Alpha Greek")->faceClass, FaceClass::Monospace);
    ASSERT_TRUE(cache.save(cachePath));
    FaceIndexCache reread;
    ASSERT_TRUE(reread.load(cachePath));
    EXPECT_EQ(buildFaceIndex(faces, reread), changed);
    EXPECT_EQ(coverageAsks, 6);

    // A damaged cache is left aside, and its bytes never crash the reader.
    QByteArray bytes = FileTools::readBytes(cachePath);
    // Empty, within the first bytes, half, and one byte short. Even the last must be refused as a
    // whole, and no entries read before the damage may stay in the cache.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), bytes.size() / 2, bytes.size() - 1}) {
        FileTools::writeBytes(cachePath, bytes.left(cut));
        FaceIndexCache damaged;
        EXPECT_FALSE(damaged.load(cachePath)) << cut;
        EXPECT_EQ(damaged.fileCount(), 0);
    }
}

// The fixture library indexed, for the filters.
struct FilterFixture : IndexFixture {
    FontIndex index;
    // "Printer Only" has no face in the index. It stands for a family known from elsewhere, and
    // shows which filters need a face to judge by.
    const QStringList families{"Alpha Greek", "Book Face", "Broken Script", "Plain Fixed", "Printer Only", "Zeta Sans"};
    void SetUp() override
    {
        FaceIndexCache cache;
        index.setFaces(buildFaceIndex(library(), cache));
    }
    QStringList kept(const FontFilter& filter, const ClassChoices& choices = {})
    {
        return filterFamilies(families, index, filter, choices);
    }
};

TEST_F(FilterFixture, EachKindAndHowTheyCombine)
{
    // An empty filter does not consult the index at all in effect: a family without faces there is
    // kept.
    EXPECT_EQ(kept({}), families) << "no filter keeps every family, the printer's own too";
    FontFilter greek;
    greek.languages = {"el"};
    EXPECT_EQ(kept(greek), QStringList{"Alpha Greek"});
    FontFilter english;
    english.languages = {"en"};
    EXPECT_EQ(kept(english), (QStringList{"Book Face", "Broken Script", "Plain Fixed", "Zeta Sans"}));
    FontFilter either = english;
    either.languages << "el";
    EXPECT_EQ(kept(either).size(), 5) << "values of a kind: OR";

    FontFilter mono;
    mono.classes = {FaceClass::Monospace};
    EXPECT_EQ(kept(mono), QStringList{"Plain Fixed"});
    FontFilter serifOrSans;
    serifOrSans.classes = {FaceClass::Serif, FaceClass::SansSerif};
    EXPECT_EQ(kept(serifOrSans), (QStringList{"Book Face", "Zeta Sans"}));

    FontFilter cff;
    cff.formats = {FaceFormat::OpenTypeCff};
    EXPECT_EQ(kept(cff), QStringList{"Book Face"});
    FontFilter type1 = cff;
    type1.formats = {FaceFormat::Type1};
    EXPECT_EQ(kept(type1), QStringList{"Broken Script"});
    FontFilter variable;
    variable.variable = {true};
    EXPECT_EQ(kept(variable), QStringList{"Zeta Sans"});
    // Five families are indexed and Zeta Sans is the user's own, which leaves four. Printer Only
    // drops out, having no face that could match.
    FontFilter system;
    system.userInstalled = {false};
    EXPECT_EQ(kept(system).size(), 4);

    // English leaves four families, the two classes cut them to Book Face and Plain Fixed, and
    // TrueType removes Book Face, which is CFF.
    FontFilter both = english;
    both.classes = {FaceClass::Serif, FaceClass::Monospace};
    both.formats = {FaceFormat::TrueType};
    EXPECT_EQ(kept(both), QStringList{"Plain Fixed"}) << "kinds: AND";
}

TEST_F(FilterFixture, CoverageBoundAndTheUsersClass)
{
    // Half the Greek orthography and a little more.
    const std::vector<char32_t> greekLetters = languageCharacters("el");
    // Rounded down, so of 70 letters 42 are taken. The share comes out at 60 % or slightly less,
    // between the bound of 55 set below and the filter's default.
    std::vector<char32_t> part(greekLetters.begin(), greekLetters.begin() + qsizetype(greekLetters.size() * 6 / 10));
    FaceIndexCache cache;
    std::vector<FaceFacts> facts = library();
    // The local vector hides the fixture's method of the same name, hence this->.
    facts.push_back(this->facts("part.ttf", faceFile("Part Greek", std::nullopt, false), "Part Greek", part));
    index.setFaces(buildFaceIndex(facts, cache));
    FontFilter greek;
    greek.languages = {"el"};
    const QStringList withPart{"Alpha Greek", "Part Greek"};
    EXPECT_EQ(filterFamilies(withPart, index, greek, {}), QStringList{"Alpha Greek"});
    greek.minimumCoverage = 55;
    EXPECT_EQ(filterFamilies(withPart, index, greek, {}), withPart);

    FontFilter script;
    script.classes = {FaceClass::Script};
    // The choices are keyed by the case-folded family name, so a lookup has to fold "Zeta Sans"
    // before it can match. The user's class then replaces the one from the index.
    const ClassChoices choices{{QString("zeta sans").toCaseFolded(), FaceClass::Script}};
    EXPECT_EQ(kept(script, choices), (QStringList{"Broken Script", "Zeta Sans"}));
    EXPECT_EQ(familyClass("Zeta Sans", index, choices), FaceClass::Script);
    EXPECT_EQ(familyClass("Zeta Sans", index, {}), FaceClass::SansSerif);
}

// An empty choice of states means the listed families. For the switched-off state, names are
// matched without regard to case and shown in the listed spelling: "courier NEW" gives "Courier
// New". With both states, a family in both lists appears once, and those only in the off list are
// added at the end.
TEST(FamiliesInState, SwitchedOnAreTheListedOnesSwitchedOffThoseTheRulesReach)
{
    const QStringList listed{"Arial", "Courier New", "Times"};
    // Courier New has a face off and one on; Gone Sans has none left on.
    const QStringList off{"courier NEW", "Gone Sans"};
    const struct {
        QList<bool> states;
        QStringList kept;
    } cases[] = {
        {{}, listed},
        {{false}, listed},
        {{true}, {"Courier New", "Gone Sans"}},
        {{false, true}, {"Arial", "Courier New", "Times", "Gone Sans"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(familiesInState(listed, off, c.states), c.kept) << c.states.size();
    // With nothing switched off, asking for the off state gives an empty list, not the whole one.
    EXPECT_EQ(familiesInState(listed, {}, {true}), QStringList{});
}

TEST_F(FilterFixture, TheStateKindIsNotTheIndexsToJudge)
{
    FontFilter off;
    off.switchedOff = {true};
    EXPECT_EQ(kept(off), families) << "familiesInState chose them already";
    const QStringList withGone = familiesInState(families, {"Gone Sans"}, {true});
    EXPECT_EQ(filterFamilies(withGone, index, off, {}), QStringList{"Gone Sans"});
    // A format can be judged only from a face, so adding one turns the result around: the family
    // without faces passed with the state alone and now falls out.
    off.formats = {FaceFormat::TrueType};
    EXPECT_TRUE(filterFamilies(withGone, index, off, {}).isEmpty()) << "the index has none of its faces";
}

TEST(FontFilterFile, RoundTripsAndIgnoresWhatItDoesNotKnow)
{
    FontFilter filter;
    filter.languages = {"el", "ru"};
    filter.minimumCoverage = 75;
    filter.classes = {FaceClass::Serif, FaceClass::Symbol};
    filter.formats = {FaceFormat::Bitmap};
    filter.variable = {false};
    filter.userInstalled = {true, false};
    filter.switchedOff = {true};
    EXPECT_EQ(filterFromJson(filterToJson(filter)), filter);
    QJsonObject odd = filterToJson(filter);
    // Only "serif" is known; the unknown word and the number are dropped without losing the rest
    // of the filter. The bound of 400 is brought down to 100 instead of being refused.
    odd["classes"] = QJsonArray{"serif", "blackletter", 7};
    odd["minimumCoverage"] = 400;
    const FontFilter read = filterFromJson(odd);
    EXPECT_EQ(read.classes, QList<FaceClass>{FaceClass::Serif});
    EXPECT_EQ(read.minimumCoverage, 100);
}

// The build runs on its own thread and reports to this one.
struct FakeSource : FaceIndexSource {
    std::vector<FaceFacts> faces;
    QString cache;
    std::vector<FaceFacts> installedFaceFacts() override { return faces; }
    QString cacheFile() override { return cache; }
    QString collectionsFile() override { return {}; }
};

TEST_F(IndexFixture, BuildsOffTheGuiThreadAndKeepsItsCache)
{
    // Declared before the index, so it is destroyed after it and stays alive for as long as the
    // index could use it.
    FakeSource source;
    source.faces = library();
    source.cache = dir.filePath("cache/face-index");
    FontIndex index;
    // Both spies are attached before the build starts, so no signal can be missed.
    QSignalSpy progress(&index, &FontIndex::progress);
    QSignalSpy ready(&index, &FontIndex::ready);
    index.build(source);
    // Waiting runs this thread's event loop, which is needed for signals queued from the build
    // thread to arrive. It gives up after ten seconds.
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_TRUE(index.isReady());
    EXPECT_GE(progress.size(), 1);
    EXPECT_EQ(index.faces().size(), 5u);
    EXPECT_EQ(index.facesOf("plain FIXED").size(), 1u);
    EXPECT_TRUE(index.languages().contains("el"));
    // The cache must already be on disk when ready arrives, as a second cache object loads it
    // here.
    FaceIndexCache written;
    EXPECT_TRUE(written.load(source.cache));
    EXPECT_EQ(written.fileCount(), 5);
}
}

namespace {
// The machine's fontconfig with DejaVu and Liberation, which the test set-up installs.
TEST(FaceIndexReal, ClassifiesAndCoversTheMachinesFonts)
{
    QTemporaryDir dir;
    FontconfigFaceIndexSource source;
    std::vector<FaceFacts> facts = source.installedFaceFacts();
    ASSERT_FALSE(facts.empty());
    FaceIndexCache cache;
    const std::vector<IndexedFace> index = buildFaceIndex(facts, cache);
    // Compares the first family name only; value(0) gives an empty string for a face without names
    // instead of failing. A font that is not installed yields Unknown, so it shows up as a wrong
    // class.
    const auto classOf = [&](const QString& family) {
        for (const IndexedFace& face : index)
            if (face.families.value(0) == family)
                return face.faceClass;
        return FaceClass::Unknown;
    };
    EXPECT_EQ(classOf("DejaVu Sans Mono"), FaceClass::Monospace);
    EXPECT_EQ(classOf("DejaVu Sans"), FaceClass::SansSerif) << "no family class: its PANOSE";
    EXPECT_EQ(classOf("Liberation Serif"), FaceClass::Serif) << "its family class";
    const IndexedFace* sans = faceNamed(index, "DejaVu Sans");
    ASSERT_TRUE(sans);
    EXPECT_EQ(sans->format, FaceFormat::TrueType);
    EXPECT_TRUE(std::any_of(sans->languages.cbegin(), sans->languages.cend(), [](const LanguageShare& share) {
        return share == LanguageShare{"el", 100};
    }));
}
}
