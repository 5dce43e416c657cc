// The installed fonts as fontconfig gives them: each style of a family once, and the characters of the face drawn.
#include "platform/FaceFileMatch.h"
#include "platform/FaceTable.h"
#include "platform/FontconfigFontServices.h"
#include "support/PdfReadBack.h"
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {
QStringList stylesOf(FontServices& fonts, const QString& family)
{
    QStringList styles;
    fonts.enumFontFamilies(family, [&](const FaceMetrics& face) {
        styles << QString::fromLatin1(face.styleName);
        return 1;
    });
    return styles;
}

// The characters fontconfig reads from a face of a file, as fc-query lists them.
int charactersOf(const QByteArray& file, int index)
{
    const QString out =
        toolOutput("fc-query", {"-i", QString::number(index), "-f", "%{charset}", QFile::decodeName(file)});
    int count = 0;
    for (const QString& range : out.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = range.split('-');
        const int first = ends.first().toInt(nullptr, 16);
        count += (ends.size() == 2 ? ends.last().toInt(nullptr, 16) : first) - first + 1;
    }
    return count;
}

using FaceKeys = QSet<QPair<QByteArray, int>>;

FaceKeys keysOf(const std::vector<FcPattern*>& faces)
{
    FaceKeys keys;
    for (FcPattern* face : faces) {
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(face, FC_FILE, 0, &file);
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        keys.insert({QByteArray(reinterpret_cast<const char*>(file)), index});
    }
    return keys;
}

// What fontconfig lists for the name, kept where a family value equals it ignoring case:
// its own listing also takes names that differ in blanks.
FaceKeys listedByFontconfig(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::vector<FcPattern*> named;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* value = nullptr;
        for (int v = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, v, &value) == FcResultMatch; ++v)
            if (QString::fromUtf8(reinterpret_cast<const char*>(value)).compare(family, Qt::CaseInsensitive) == 0) {
                named.push_back(set->fonts[i]);
                break;
            }
    }
    const FaceKeys keys = keysOf(named);
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return keys;
}
}

// The table finds a family's faces by name alone; they are the ones fontconfig lists for
// it, in any letter case, and a name that differs in blanks is another name.
TEST(FaceTableReal, AFamilysFacesAreThoseFontconfigListsForIt)
{
    FontconfigFontServices fonts;
    const QStringList families = fonts.installedFamilies();
    ASSERT_GT(families.size(), 20);
    for (const QString& family : families)
        for (const QString& asked : {family, family.toUpper(), QString(family).remove(' ')}) {
            const FaceKeys expected = listedByFontconfig(asked);
            EXPECT_EQ(keysOf(FaceTable::shared().facesNamed(asked)), expected) << asked.toStdString();
            if (asked == family) {
                EXPECT_FALSE(expected.isEmpty()) << asked.toStdString();
            }
        }
    EXPECT_TRUE(FaceTable::shared().facesNamed("No Such Family Anywhere").empty());
}

// A face is remembered for its name and style only while the fonts stay as they were:
// an added file that carries the family shows at once.
TEST(FaceTableReal, AnAddedFileJoinsTheFamilyAtOnce)
{
    FontconfigFontServices fonts;
    const FaceKeys before = keysOf(FaceTable::shared().facesNamed("DejaVu Sans"));
    const FaceFile drawn = matchFaceFile("DejaVu Sans", FontStyle{});
    ASSERT_FALSE(drawn.path.isEmpty());
    QTemporaryDir folder;
    const QString copy = folder.filePath("DejaVuSans.ttf");
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy));
    ASSERT_GT(fonts.addFontResource(copy), 0);
    FaceKeys expected = before;
    expected.insert({QFile::encodeName(copy), 0});
    EXPECT_EQ(keysOf(FaceTable::shared().facesNamed("DejaVu Sans")), expected);
    fonts.removeFontResource(copy);
    EXPECT_EQ(keysOf(FaceTable::shared().facesNamed("DejaVu Sans")), before);
    EXPECT_EQ(matchFaceFile("DejaVu Sans", FontStyle{}).path, drawn.path);
}

// The URW families come as Type 1 and as OpenType files; each style is named once.
TEST(FontServicesReal, EachStyleOfAFamilyInSeveralFilesIsListedOnce)
{
    FontconfigFontServices fonts;
    for (const char* family : {"C059", "Nimbus Sans", "DejaVu Sans"}) {
        const QStringList styles = stylesOf(fonts, family);
        ASSERT_FALSE(styles.isEmpty()) << family;
        QSet<QString> distinct;
        for (const QString& style : styles)
            distinct.insert(style.toLower());
        EXPECT_EQ(distinct.size(), styles.size()) << family << ": " << styles.join(", ").toStdString();
    }
    const QStringList c059 = stylesOf(fonts, "C059");
    EXPECT_EQ(QSet<QString>(c059.cbegin(), c059.cend()), (QSet<QString>{"Roman", "Bold", "Italic", "Bold Italic"}));
}

// Liberation Sans is installed in two versions (1.07 and 2.x): the characters offered are
// those of the face the screen and the printer draw, whichever that is.
TEST(FontServicesReal, CoverageIsThatOfTheFaceDrawn)
{
    FontconfigFontServices fonts;
    for (const auto& [bold, italic] : {std::pair{false, false}, {true, false}, {false, true}}) {
        const FaceFile drawn = matchFaceFile("Liberation Sans", FontStyle(bold, italic));
        ASSERT_FALSE(drawn.path.isEmpty());
        EXPECT_EQ(int(fonts.characterCoverage("Liberation Sans", bold, italic).size()),
                  charactersOf(drawn.path, drawn.index))
            << drawn.path.constData();
    }
}
