// Variable faces and layout features: axes and named instances, shaping at a point of the design space, feature lists.
#include "catalogue/FontDetails.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/VariationPanel.h"
#include "catalogue/VariedSampleOverlay.h"
#include "platform/FamilyInstances.h"
#include "platform/FontFeatures.h"
#include "platform/FontVariations.h"
#include "platform/FontconfigFontServices.h"
#include "platform/VariedText.h"
#include "preview/InstanceEntries.h"
#include "preview/PreviewItem.h"
#include "printing/ReportsJob.h"
#include "support/FileTools.h"
#include "support/PageFixture.h"
#include "support/PageFixtureHost.h"
#include "support/PreviewFixtures.h"
#include "support/RecordingPrinter.h"
#include "support/VariableFixture.h"
#include "widgets/ListBox.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Checks variable fonts from the file up to the printed page. The lower tests read axes, instances
// and features from a font file and compare VariedText's glyphs, advances and pixels with the
// expected ones or with static fonts cut at the same place. The upper ones drive the pages and
// panels over a recording fixture, where the choice of instance, coordinates and features travels
// between pages in the session's variation.chosen. A face index carries the named instance in its
// upper half throughout. The PrintTo overloads stand outside the unnamed namespace so that
// googletest finds them by argument-dependent lookup and prints readable failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Prints the name and then the coordinates in axis order, for example "Black Italic @ 900 -10".
void PrintTo(const NamedInstance& instance, std::ostream* out)
{
    *out << instance.name.toStdString() << " @";
    for (const double c : instance.coordinates)
        *out << ' ' << c;
}

// Prints one language system on a line. The language tag keeps its padding, so Turkish starts as
// "latn/TRK : locl=Localized Forms".
void PrintTo(const LanguageFeatures& system, std::ostream* out)
{
    *out << system.script.constData() << '/' << system.language.constData() << ':';
    for (const FontFeature& feature : system.features)
        *out << ' ' << feature.tag.constData() << '=' << feature.name.toStdString();
}

void PrintTo(const FontFeature& feature, std::ostream* out)
{
    *out << feature.tag.constData() << '=' << feature.name.toStdString();
}

// The numbers come out as minimum, default, maximum, the same order as in the initialisers the
// tests compare with: "wght Weight 100 100 900".
void PrintTo(const VariationAxis& axis, std::ostream* out)
{
    *out << axis.tag.constData() << ' ' << axis.name.toStdString() << ' ' << axis.minimum << ' ' << axis.defaultValue
         << ' ' << axis.maximum;
}

namespace {
// The trailing slash matters, because the tests append bare file names to it.
const QString kInterDir = "/usr/share/fonts/truetype/inter-vf/";
// Not present on every machine, so each use is guarded by QFile::exists and the test skips or
// leaves out that part.
const QString kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Adds static reference fonts to the variable font that the base fixture supplies as path.
class VariableFace : public VariableFontTest {
protected:
    // A static instance made by fontTools' instancer at the location.
    static QString instanceFile(const QString& name, const QStringList& location)
    {
        // The file is kept in the shared folder and reused by name alone, without looking at the
        // location again. Each name must therefore stand for one location only.
        const QString file = folder->filePath(name + ".ttf");
        // An empty string means that the instancer failed, so callers assert on it before they
        // read the file.
        return QFile::exists(file) || VariableFixture::instance(path, file, location) ? file : QString();
    }
};

// How many pixels two coverage images differ in (different sizes: all of them).
int differingPixels(const BaselineRaster& a, const BaselineRaster& b)
{
    // A different size or baseline offset counts as more than the larger image's whole area, so
    // 10x20 against 12x20 gives 241. The extra one keeps the result above zero even for two empty
    // images, which means that a result of 0 also vouches for equal size and offset.
    if (a.coverage.size() != b.coverage.size() || a.offset != b.offset)
        return std::max(a.coverage.width() * a.coverage.height(), b.coverage.width() * b.coverage.height()) + 1;
    int differing = 0;
    // The bytes widen to int before the subtraction, so it can't wrap. A coverage difference of up
    // to 8 is taken as rounding and 9 is the first that counts.
    for (int y = 0; y < a.coverage.height(); ++y)
        for (int x = 0; x < a.coverage.width(); ++x)
            differing += std::abs(a.coverage.constScanLine(y)[x] - b.coverage.constScanLine(y)[x]) > 8;
    return differing;
}
}

TEST_F(VariableFace, AxesComeWithTheirNamesAndRanges)
{
    // In the test font the weight's default is also its minimum, so the untouched face is the Thin
    // one, and the slant runs from -10 up to its default 0.
    const FaceVariations variations = readFaceVariations(path, 0);
    ASSERT_TRUE(variations.isVariable());
    EXPECT_EQ(variations.axes, (QList<VariationAxis>{{"wght", "Weight", 100, 100, 900}, {"slnt", "Slant", -10, 0, 0}}));
}

TEST_F(VariableFace, NamedInstancesCarryTheirSubfamilyNamesAndPlaces)
{
    const FaceVariations variations = readFaceVariations(path, 0);
    // Coordinates carry no tags. They match the axes by position, here weight first and slant
    // second.
    EXPECT_EQ(variations.instances,
              (QList<NamedInstance>{{"Thin", {100, 0}}, {"Black", {900, 0}}, {"Black Italic", {900, -10}}}));
    // The lookup ignores case and returns a zero-based position in the instance list, or -1 when
    // no instance has the name.
    EXPECT_EQ(instanceNamed(variations, "black italic"), 2);
    EXPECT_EQ(instanceNamed(variations, "Bold"), -1);
    // A named instance's face index reads the same file's variations.
    EXPECT_EQ(readFaceVariations(path, instanceFaceIndex(0, 2)).instances, variations.instances);
}

TEST(FaceIndex, NamedInstancesLiveInTheHighHalf)
{
    // The zero-based instance is stored plus one in the bits above 16, with the face's number in
    // the file below. Face 3 with instance 17 becomes 3 + 18 * 65536 = 1179651.
    EXPECT_EQ(instanceFaceIndex(0, 0), 0x10000);
    EXPECT_EQ(instanceFaceIndex(3, 17), 3 | (18 << 16));
    EXPECT_EQ(faceInFile(3 | (18 << 16)), 3);
    // The number that comes back is still one-based: 18 stands for instance 17 of the list. Zero
    // is left to mean the plain face, which is why the first instance can't be stored as 0.
    EXPECT_EQ(namedInstanceOf(3 | (18 << 16)), 18);
    EXPECT_EQ(namedInstanceOf(3), 0);
}

TEST(Coordinates, StayInsideEveryAxis)
{
    const QList<VariationAxis> axes{{"wght", "Weight", 100, 400, 900}, {"slnt", "Slant", -10, 0, 0}};
    // Each value is held to its own axis: 1000 falls to the weight's 900 and -20 rises to the
    // slant's -10.
    EXPECT_EQ(clampedCoordinates(axes, {1000, -20}), (QList<double>{900, -10}));
    // Missing trailing coordinates are filled with the axis default, so the result has one value
    // for each axis even when the caller gives fewer.
    EXPECT_EQ(clampedCoordinates(axes, {50}), (QList<double>{100, 0}));
    // NaN compares false with both ends of a range, so a plain clamp would let it through. It has
    // to become the default, here 400.
    EXPECT_EQ(clampedCoordinates(axes, {std::nan(""), 5}), (QList<double>{400, 0}));
}

TEST_F(VariableFace, FacesWithoutVariationsOrUnreadableGiveNone)
{
    QTemporaryDir dir;
    // 300 equal bytes have no valid font header, so the reader must give up at the very start.
    const QString garbage = dir.filePath("garbage.ttf");
    FileTools::writeBytes(garbage, QByteArray(300, 'x'));
    const QString cut = dir.filePath("cut.ttf");
    // 600 bytes have room for the 12-byte header and 36 directory entries of 16 bytes, so the
    // directory can point at tables that the shortened file no longer holds.
    FileTools::writeBytes(cut, FileTools::readBytes(path).left(600));
    // The list also has a directory and a path that doesn't exist. Each must come back as an
    // ordinary face without axes, since callers test only isVariable().
    for (const QString& file : {garbage, cut, dir.path(), dir.filePath("missing.ttf")})
        EXPECT_FALSE(readFaceVariations(file, 0).isVariable()) << file.toStdString();
    if (QFile::exists(kDejaVu)) {
        EXPECT_FALSE(readFaceVariations(kDejaVu, 0).isVariable());
    }
}

// The first bytes of every variation and layout table broken in turn: reading the axes,
// instances and features and drawing at a far corner of the design space answer without
// crashing, and whatever is read keeps each axis's range in order.
TEST_F(VariableFace, BrokenVariationAndLayoutTablesNeverCrash)
{
    const QByteArray bytes = FileTools::readBytes(path);
    // Font files are big-endian. The uchar casts stop a byte such as 0xff from being sign-extended
    // and filling the higher bytes with ones.
    const auto be32 = [&](qsizetype at) {
        return quint32(uchar(bytes[at])) << 24 | quint32(uchar(bytes[at + 1])) << 16 |
               quint32(uchar(bytes[at + 2])) << 8 | quint32(uchar(bytes[at + 3]));
    };
    QTemporaryDir dir;
    const QString file = dir.filePath("broken.ttf");
    for (const char* tag : {"fvar", "avar", "gvar", "HVAR", "GSUB", "name"}) {
        // The table directory follows the 12-byte header, 16 bytes an entry.
        qsizetype entry = -1;
        // The scan doesn't read the table count but tries at most 32 entries, at offsets 12 to
        // 508. A table listed further on would trip the assertion below.
        for (qsizetype e = 12; e + 16 <= bytes.size() && e < 12 + 16 * 32; e += 16)
            if (bytes.mid(e, 4) == tag)
                entry = e;
        ASSERT_GE(entry, 0) << tag;
        // An entry is tag, checksum, offset and length of four bytes each, so the table's offset
        // stands at byte 8.
        const qsizetype table = qsizetype(be32(entry + 8));
        // Up to 60 positions with three values each make 180 files for a table, and 1080 for the
        // six tables. The second bound keeps the write inside the file when a table lies near its
        // end.
        for (qsizetype at = table; at < table + 60 && at < bytes.size(); ++at)
            for (const char value : {'\0', '\x7f', '\xff'}) {
                // Starts again from the intact bytes, so no two damages add up and the tag and
                // position in a failure message name the one byte at fault.
                QByteArray broken = bytes;
                broken[at] = value;
                FileTools::writeBytes(file, broken);
                const FaceVariations read = readFaceVariations(file, 0);
                // A file refused altogether has no axes and passes here. Only axes that are
                // actually reported must have their ends in order.
                for (const VariationAxis& axis : read.axes)
                    EXPECT_LE(axis.minimum, axis.maximum) << tag << " at " << at;
                // The results of this call and the next are dropped, because any answer will do as
                // long as the call returns.
                readFontFeatures(file, 0);
                familyInstances({{"", file, 0, "TrueType", 7}});
                // A fresh object for each file, so nothing shaped from an earlier one can hide a
                // failure.
                VariedText text;
                // Opening may rightly fail for a damaged file. If it succeeds, the coordinates,
                // features and size set here must lead to a drawn line.
                if (text.open(file, 0)) {
                    text.setCoordinates({900, -10});
                    text.setFeatures({{"zero", true}, {"ss01", true}});
                    text.setPixelSize(40);
                    EXPECT_GE(text.line("0123 Aa").advance, 0) << tag << " at " << at;
                }
            }
    }
}

// A family's instances come from its variable files in file order, each name once, and
// a style that no instance has falls to the face of that style name.
TEST_F(VariableFace, AFamilysInstancesAndTheFaceForAStyle)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.ttf");
    // The copy holds the same three instance names under another path, which is what puts the rule
    // about duplicates to the test.
    QFile::copy(path, copy);
    const QList<FamilyInstance> instances = familyInstances(
        {{"", path, 0, "TrueType", 7}, {"Black", path, 2 << 16, "TrueType", 7}, {"", copy, 0, "TrueType", 7}});
    // Three faces go in and three instances come out. The file's second row adds nothing, and the
    // copy's names are already taken by the first file.
    EXPECT_EQ(instances, (QList<FamilyInstance>{
                             {"Thin", path, 1 << 16}, {"Black", path, 2 << 16}, {"Black Italic", path, 3 << 16}}));
    // A face the font service knows to have no variations is not opened: its file's
    // instances stay unread, whatever the file holds.
    EXPECT_TRUE(familyInstances({{"", path, 0, "TrueType", 7, false}}).isEmpty());
    // A row marked as not variable must not settle the matter for its file: the second row of the
    // same path still yields all three instances.
    EXPECT_EQ(familyInstances({{"", path, 0, "TrueType", 7, false}, {"", path, 0, "TrueType", 7, true}}).size(), 3);
    // None of Thin, Black and Black Italic is the regular style, so the answer is -1 and not the
    // nearest weight.
    EXPECT_EQ(instanceForStyle(instances, false, false), -1);
    EXPECT_EQ(instanceForStyle({{"Bold Italic", path, 1 << 16}}, true, true), 0);
    struct Case {
        bool bold;
        bool italic;
        const char* face;
    };
    const QList<FaceDetails> statics{{"Regular", "r.ttf", 0, "TrueType", 1},
                                     {"Bold", "b.ttf", 0, "TrueType", 1},
                                     {"Italic", "i.ttf", 0, "TrueType", 1}};
    // The last case asks for bold italic, which the list lacks. It gets the regular face, not the
    // bold or the italic one.
    for (const Case& c : {Case{false, false, "r.ttf"}, Case{true, false, "b.ttf"}, Case{false, true, "i.ttf"},
                          Case{true, true, "r.ttf"}})
        EXPECT_EQ(faceForStyle(statics, c.bold, c.italic)->file, c.face) << c.bold << c.italic;
    // With no faces at all there is nothing to fall back on, so the result is an empty optional
    // and callers must check it before use.
    EXPECT_FALSE(faceForStyle({}, false, false).has_value());
    // A variable family without a face of the style shows its first instance.
    EXPECT_EQ(faceForStyle({{"", path, 0, "TrueType", 7}}, true, false)->name, "Thin");
}

// The shaped advance of every glyph at a location matches the instancer's static font of
// it within 1%: the weight's avar mapping is applied (500 lies a quarter of the way, not
// half), and so are the named instances' places.
TEST_F(VariableFace, AdvancesMatchTheInstancer)
{
    struct Case {
        const char* name;
        QStringList location;
        QList<double> coordinates;
    };
    // Each row states one place twice, as the instancer's arguments and as VariedText's
    // coordinates, and the two must agree. Weight 500 normalises to (500 - 100) / (900 - 100) =
    // 0.5, which avar then maps to 0.25.
    const Case cases[] = {
        {"w500", {"wght=500", "slnt=0"}, {500, 0}},
        {"w900", {"wght=900", "slnt=0"}, {900, 0}},
        {"w700s5", {"wght=700", "slnt=-5"}, {700, -5}},
        {"w100s10", {"wght=100", "slnt=-10"}, {100, -10}},
    };
    VariedText text;
    ASSERT_TRUE(text.open(path, 0));
    const QString characters = "0123Aa";
    for (const Case& c : cases) {
        const QString file = instanceFile(c.name, c.location);
        ASSERT_FALSE(file.isEmpty()) << c.name;
        // Keyed by code point, with the advances in font units. That is also the unit of
        // advanceInUnits, so no pixel size has to be set.
        const QHash<char32_t, int> expected = VariableFixture::advances(file);
        text.setCoordinates(c.coordinates);
        for (const QChar character : characters) {
            const int wanted = expected.value(character.unicode());
            // A character that the static font lacks reads as 0 from the hash. It is stopped here,
            // since the tolerance of 1% would shrink to nothing with it.
            ASSERT_GT(wanted, 0) << c.name;
            // The tolerance grows with the glyph: an advance of 1200 units may be off by 12.
            EXPECT_NEAR(text.advanceInUnits(character), wanted, wanted * 0.01) << c.name << " " << character.toLatin1();
        }
    }
}

TEST_F(VariableFace, TheWeightAxisAtANamedInstancesPlaceDrawsThatInstance)
{
    VariedText byAxis;
    ASSERT_TRUE(byAxis.open(path, 0));
    byAxis.setPixelSize(60);
    VariedText byInstance;
    ASSERT_TRUE(byInstance.open(path, instanceFaceIndex(0, 1)));
    byInstance.setPixelSize(60);
    // The index names the Black instance, and its coordinates are set as well, so the drawing is
    // at that place by both routes.
    byInstance.setCoordinates(readFaceVariations(path, 0).instances[1].coordinates);
    // Must be drawn before the axis moves, because the same object is used for both places.
    const BaselineRaster atDefault = byAxis.line("0123 Aa");
    byAxis.setCoordinates({900, 0});
    // Zero means the same image size and baseline offset too, not just matching ink.
    EXPECT_EQ(differingPixels(byAxis.line("0123 Aa"), byInstance.line("0123 Aa")), 0);
    // Guards the comparison above, which would also hold if the coordinates were ignored and both
    // objects drew the default Thin.
    EXPECT_GT(differingPixels(atDefault, byInstance.line("0123 Aa")), 100);
}

TEST_F(VariableFace, FeaturesAreListedByLanguageSystemWithTheirNames)
{
    const QList<FontFeature> features{{"ss01", "Single-storey a"}, {"zero", "Slashed Zero"}};
    // Only Turkish has locl, since its letters take localized forms in this font. The other two
    // systems share the shorter list.
    const QList<FontFeature> turkish{
        {"locl", "Localized Forms"}, {"ss01", "Single-storey a"}, {"zero", "Slashed Zero"}};
    EXPECT_EQ(
        readFontFeatures(path, 0),
        (QList<LanguageFeatures>{{"DFLT", "dflt", features}, {"latn", "dflt", features}, {"latn", "TRK ", turkish}}));
    // The union over the systems names each tag once. Turkish already has all of them, so the
    // union equals its list.
    EXPECT_EQ(allFeatures(readFontFeatures(path, 0)), turkish);
}

TEST(FeatureNames, RegisteredAndNumberedTags)
{
    struct Case {
        QByteArray tag;
        QString name;
    };
    // Numbered names cover only the valid ranges: ss20 is the last stylistic set, and cv00 lies
    // below the first character variant. Those out of range and the unknown tag come back as the
    // tag itself, so a caller always has something to show.
    const Case cases[] = {{"liga", "Standard Ligatures"},
                          {"tnum", "Tabular Figures"},
                          {"zero", "Slashed Zero"},
                          {"ss03", "Stylistic Set 3"},
                          {"ss20", "Stylistic Set 20"},
                          {"ss21", "ss21"},
                          {"cv12", "Character Variant 12"},
                          {"cv00", "cv00"},
                          {"xyzw", "xyzw"}};
    for (const Case& c : cases)
        EXPECT_EQ(registeredFeatureName(c.tag), c.name) << c.tag.constData();
}

TEST_F(VariableFace, FeaturesSwitchedOnChangeTheGlyphsAndTheirPixels)
{
    VariedText text;
    ASSERT_TRUE(text.open(path, 0));
    text.setPixelSize(60);
    // Glyph numbers depend on the font's build, so the test compares with this plain run and not
    // with fixed numbers.
    const QList<quint32> plain = text.glyphs("0a");
    const BaselineRaster plainLine = text.line("0a");
    text.setFeatures({{"zero", true}});
    const QList<quint32> slashed = text.glyphs("0a");
    // Two characters must still give two glyphs. The assertion also protects the indexing below.
    ASSERT_EQ(slashed.size(), 2);
    EXPECT_NE(slashed[0], plain[0]);
    // The feature may touch the zero only, so the "a" keeps its glyph.
    EXPECT_EQ(slashed[1], plain[1]);
    EXPECT_GT(differingPixels(text.line("0a"), plainLine), 50);
    text.setFeatures({{"zero", true}, {"ss01", true}});
    EXPECT_NE(text.glyphs("0a")[1], plain[1]);
    // setFeatures replaces the whole list. ss01 is therefore off again too, and both glyphs return
    // to the plain ones.
    text.setFeatures({{"zero", false}});
    EXPECT_EQ(text.glyphs("0a"), plain);
    // A default feature switched off is passed as off: kerning and ligatures are not
    // forced on when a box says nothing.
    EXPECT_TRUE(featureOnByDefault("liga"));
    // The slashed zero has to be asked for, whereas standard ligatures are on unless switched off.
    EXPECT_FALSE(featureOnByDefault("zero"));
}

TEST(VariedTextAlone, UnreadableFacesDrawNothing)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.ttf");
    FileTools::writeBytes(garbage, QByteArray(300, 'x'));
    VariedText text;
    // After a failed open the object stays usable. It reports itself closed and gives a null image
    // and an empty glyph list, so drawing code needs no branch of its own.
    EXPECT_FALSE(text.open(garbage, 0));
    EXPECT_FALSE(text.isOpen());
    EXPECT_TRUE(text.line("abc").coverage.isNull());
    EXPECT_TRUE(text.glyphs("abc").isEmpty());
}

// The real Inter files, where installed.
class InterReal : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running. Only Inter.var.ttf is looked for, so the
    // roman and italic files are taken to be installed along with it.
    void SetUp() override
    {
        if (!QFile::exists(kInterDir + "Inter.var.ttf"))
            GTEST_SKIP() << "fonts-inter-variable is not installed";
    }
};

TEST_F(InterReal, EveryNamedInstanceIsRead)
{
    struct Case {
        const char* file;
        qsizetype instances;
        const char* first;
        const char* last;
    };
    // The combined file has the nine upright and the nine italic instances, which the other two
    // files hold separately.
    const Case cases[] = {{"Inter.var.ttf", 18, "Thin", "Black Italic"},
                          {"Inter-roman.var.ttf", 9, "Thin", "Black"},
                          {"Inter-italic.var.ttf", 9, "Thin Italic", "Black Italic"}};
    for (const Case& c : cases) {
        const FaceVariations variations = readFaceVariations(kInterDir + c.file, 0);
        // Has to be an assertion that ends the test, because first() and last() below must not be
        // called on an empty list.
        ASSERT_EQ(variations.instances.size(), c.instances) << c.file;
        EXPECT_EQ(variations.instances.first().name, c.first);
        EXPECT_EQ(variations.instances.last().name, c.last);
        // Here the default weight is 400, not the axis minimum as in the small test font, so both
        // kinds of default are covered.
        EXPECT_EQ(variations.axes.first(), (VariationAxis{"wght", "Weight", 100, 400, 900}));
    }
}

TEST_F(InterReal, WeightNineHundredIsTheBlackInstance)
{
    const QString file = kInterDir + "Inter-roman.var.ttf";
    const FaceVariations variations = readFaceVariations(file, 0);
    const qsizetype black = instanceNamed(variations, "Black");
    ASSERT_GE(black, 0);
    VariedText byInstance;
    // The list position goes through instanceFaceIndex, which adds the one that the stored number
    // needs.
    ASSERT_TRUE(byInstance.open(file, instanceFaceIndex(0, int(black))));
    byInstance.setCoordinates(variations.instances[black].coordinates);
    VariedText byAxis;
    ASSERT_TRUE(byAxis.open(file, 0));
    byAxis.setCoordinates({900});
    for (VariedText* text : {&byInstance, &byAxis})
        text->setPixelSize(80);
    const QString sample = "Hamburgefonstiv 0123";
    EXPECT_EQ(differingPixels(byAxis.line(sample), byInstance.line(sample)), 0);
    // A weight short of 900 must look different. Without this the equality above could come from a
    // weight that is never applied.
    byAxis.setCoordinates({800});
    EXPECT_GT(differingPixels(byAxis.line(sample), byInstance.line(sample)), 100);
}

TEST_F(InterReal, SlashedZeroAndTabularFiguresChangeTheSample)
{
    VariedText text;
    ASSERT_TRUE(text.open(kInterDir + "Inter-roman.var.ttf", 0));
    text.setPixelSize(60);
    // The zero stands first, so index 0 is the one glyph that may change and mid(1) is the part
    // that must not.
    const QString sample = "0123 1111";
    const QList<quint32> plain = text.glyphs(sample);
    // Measured before any feature is set and in font units, so the size of 60 pixels plays no part
    // in it.
    const double plainOnes = text.advanceInUnits("1111");
    const BaselineRaster plainLine = text.line(sample);
    text.setFeatures({{"zero", true}});
    const QList<quint32> slashed = text.glyphs(sample);
    EXPECT_NE(slashed[0], plain[0]);
    EXPECT_EQ(slashed.mid(1), plain.mid(1));
    EXPECT_GT(differingPixels(text.line(sample), plainLine), 50);
    // Replaces the slashed zero instead of adding to it. Tabular figures give the digits one
    // common width, so the run of ones changes its advance.
    text.setFeatures({{"tnum", true}});
    EXPECT_NE(text.advanceInUnits("1111"), plainOnes);
    const QList<LanguageFeatures> systems = readFontFeatures(kInterDir + "Inter-roman.var.ttf", 0);
    const QList<FontFeature> features = allFeatures(systems);
    // Returns an empty string for a tag that isn't listed, which the checks below tell apart from
    // a name.
    const auto named = [&](const QByteArray& tag) {
        for (const FontFeature& f : features)
            if (f.tag == tag)
                return f.name;
        return QString();
    };
    EXPECT_EQ(named("zero"), "Slashed Zero");
    EXPECT_EQ(named("tnum"), "Tabular Figures");
    // Inter names its stylistic sets in its naming table.
    EXPECT_FALSE(named("ss01").isEmpty());
    // The font's own name must win over the general one that registeredFeatureName would make from
    // the tag.
    EXPECT_NE(named("ss01"), "Stylistic Set 1");
}

// --- The Large Sample page ---

namespace {
const QString kVaria = "Glyphara Varia";

// The page over a font service whose family "Glyphara Varia" is the fixture's file.
struct VariaPage {
    // Declared before the page on purpose. Members are destroyed in reverse order, so the page
    // goes first, while the tab, session and layout it was built on still exist.
    PageFixture f;
    std::unique_ptr<LargeSamplePage> page;

    explicit VariaPage(const QString& file)
    {
        // The recorded font service is keyed by the lower-case family name, hence toLower() here
        // and the literal in the next entry.
        f.p.fonts.faceDetails.insert(kVaria.toLower(), {{"Thin", file, 0, "TrueType", 7}});
        if (QFile::exists(kDejaVu))
            f.p.fonts.faceDetails.insert("dejavu sans", {{"Book", kDejaVu, 0, "TrueType", 3000}});
        page = std::make_unique<LargeSamplePage>(f.tab.get(), f.session, f.layout);
        f.tab->show();
        // The text keeps to characters that the small test font has, and its second line lets the
        // overlay show more than one line.
        page->memLargeSample->setPlainText("0123 Aa\n1111");
    }
    // The family goes into the session first, because entered() takes no arguments and has to find
    // the font to show there.
    void enter(const QString& family)
    {
        f.session.selection.CurrentFontName = family;
        page->entered();
    }
    VariationPanel& panel() { return *page->variationPanel; }
    // Grabs the viewport, so the picture holds whatever is on it, whether Qt or the overlay drew
    // the text.
    QImage sample() { return page->memLargeSample->viewport()->grab().toImage(); }
};

// Exact comparison of colours, without the tolerance used for coverage images. Images of different
// size give the first one's area plus one.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

QStringList chooserItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
}

TEST_F(VariableFace, TheLargeSampleOffersTheInstancesAndAxesOfAVariableFace)
{
    VariaPage v(path);
    v.enter(kVaria);
    // isVisibleTo asks whether the panel would show if the tab did, so the answer doesn't hang on
    // the state of the window.
    ASSERT_TRUE(v.panel().isVisibleTo(v.f.tab.get()));
    EXPECT_EQ(chooserItems(v.panel().cboInstance), (QStringList{"Thin", "Black", "Black Italic"}));
    // No instance has been chosen yet. Thin is named because its place, 100 and 0, is the default
    // of both axes.
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Thin");
    ASSERT_EQ(v.panel().axisSliders.size(), 2);
    EXPECT_EQ(v.panel().axisSliders[0]->minimum(), 100);
    EXPECT_EQ(v.panel().axisSliders[0]->maximum(), 900);
    EXPECT_EQ(v.panel().axisBoxes[1]->minimum(), -10);
    EXPECT_EQ(v.panel().coordinates(), (QList<double>{100, 0}));
    // The panel takes the sample's right part; the box keeps the rest.
    EXPECT_EQ(v.page->memLargeSample->width(), v.page->samplePanel->contentsRect().width() - 250);
    EXPECT_EQ(v.panel().geometry().right(), v.page->samplePanel->geometry().right());
    // A variable face is drawn by the overlay from the start, without waiting for a change.
    EXPECT_TRUE(v.page->variedSample->isDrawing());
    // A reference into the session, not a copy, so the lines below read what other pages would
    // see.
    const VariationChoice& chosen = v.f.session.variation.chosen;
    EXPECT_EQ(chosen.family, kVaria);
    EXPECT_EQ(chosen.file, path);
    EXPECT_EQ(chosen.instanceName, "Thin");
    EXPECT_EQ(chosen.faceIndex, instanceFaceIndex(0, 0));
    EXPECT_EQ(chosen.axisTags, (QList<QByteArray>{"wght", "slnt"}));
}

// Moving an axis redraws the sample and names the instance it lands on, or none; the
// session hears every step.
TEST_F(VariableFace, MovingAnAxisRedrawsTheSampleAndFollowsTheInstances)
{
    VariaPage v(path);
    v.enter(kVaria);
    const QImage thin = v.sample();
    // Attached after the page was entered, so that the signals of the first display aren't
    // counted.
    QSignalSpy changes(&v.f.session.variation, &SampleVariation::changed);
    v.panel().axisSliders[0]->setValue(500);
    // No instance lies at weight 500. The chooser is then empty, the instance name is blank and
    // the face index is that of the plain face, with the coordinates alone giving the place.
    EXPECT_EQ(v.panel().cboInstance->currentIndex(), -1);
    EXPECT_EQ(v.f.session.variation.chosen.instanceName, "");
    EXPECT_EQ(v.f.session.variation.chosen.faceIndex, 0);
    EXPECT_EQ(v.f.session.variation.chosen.coordinates, (QList<double>{500, 0}));
    EXPECT_EQ(v.panel().axisBoxes[0]->value(), 500);
    const QImage medium = v.sample();
    EXPECT_GT(differingPixels(thin, medium), 200);
    // Now the number box leads and the slider follows. Landing on 900 and 0 finds the Black
    // instance again.
    v.panel().axisBoxes[0]->setValue(900);
    EXPECT_EQ(v.panel().axisSliders[0]->value(), 900);
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Black");
    EXPECT_EQ(v.f.session.variation.chosen.instanceName, "Black");
    EXPECT_EQ(v.f.session.variation.chosen.faceIndex, instanceFaceIndex(0, 1));
    EXPECT_GT(differingPixels(medium, v.sample()), 200);
    // Two moves give two signals. A slider and a box that answered each other's updates would
    // report more.
    EXPECT_EQ(changes.count(), 2);
    // Back at the Thin instance's place, the sample is the Thin sample again.
    v.panel().axisSliders[0]->setValue(100);
    EXPECT_EQ(differingPixels(thin, v.sample()), 0);
}

TEST_F(VariableFace, ChoosingAnInstanceSetsEveryAxisAndIsKeptAcrossVisits)
{
    VariaPage v(path);
    v.enter(kVaria);
    v.panel().cboInstance->setCurrentIndex(2);
    // Qt sends activated only when a user picks an item, not from setCurrentIndex, so the test
    // sends it by hand.
    emit v.panel().cboInstance->activated(2);
    EXPECT_EQ(v.panel().coordinates(), (QList<double>{900, -10}));
    EXPECT_EQ(v.f.session.variation.chosen.instanceName, "Black Italic");
    const QImage blackItalic = v.sample();
    // The visit to another family overwrites what the page shows. On the way back both the
    // instance and its pixels must return.
    v.enter("DejaVu Sans");
    v.enter(kVaria);
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Black Italic");
    EXPECT_EQ(v.panel().coordinates(), (QList<double>{900, -10}));
    EXPECT_EQ(differingPixels(blackItalic, v.sample()), 0);
}

TEST_F(VariableFace, FeatureBoxesSwitchTheSamplesGlyphs)
{
    VariaPage v(path);
    v.enter(kVaria);
    // Tags are padded with a space to four characters, and the chooser shows them trimmed: "TRK "
    // appears as TRK.
    EXPECT_EQ(chooserItems(v.panel().cboLanguageSystem), (QStringList{"DFLT / dflt", "latn / dflt", "latn / TRK"}));
    QStringList captions;
    for (const QCheckBox* box : v.panel().featureBoxes)
        captions << box->text();
    EXPECT_EQ(captions, (QStringList{"Single-storey a (ss01)", "Slashed Zero (zero)"}));
    const QImage plain = v.sample();
    v.panel().featureBoxes[1]->click();
    // Only what differs from a feature's default is recorded, so one click gives one entry.
    EXPECT_EQ(v.f.session.variation.chosen.features, (QList<FeatureSetting>{{"zero", true}}));
    const QImage slashed = v.sample();
    EXPECT_GT(differingPixels(plain, slashed), 50);
    // A box keeps its state in another language system's list.
    v.panel().cboLanguageSystem->setCurrentIndex(1);
    // Asserted again, as the boxes belong to the language system just chosen and the next lines
    // index into them.
    ASSERT_EQ(v.panel().featureBoxes.size(), 2);
    EXPECT_TRUE(v.panel().featureBoxes[1]->isChecked());
    v.panel().featureBoxes[1]->click();
    // Switching a feature back to its default removes the entry. It doesn't leave behind a setting
    // of zero to false.
    EXPECT_TRUE(v.f.session.variation.chosen.features.isEmpty());
    EXPECT_EQ(differingPixels(plain, v.sample()), 0);
    // Turkish is shaped as Turkish: its own forms of "a", and the choice says so.
    v.panel().cboLanguageSystem->setCurrentIndex(2);
    // Turkish adds locl at the front, so the positions of the other boxes move up by one.
    ASSERT_EQ(v.panel().featureBoxes.size(), 3);
    EXPECT_EQ(v.panel().featureBoxes[0]->text(), "Localized Forms (locl)");
    // Nobody clicked this box: localized forms are on by default, and the box has to show that.
    EXPECT_TRUE(v.panel().featureBoxes[0]->isChecked());
    // The choice keeps the full four-character tag, because the shaper needs it with its padding.
    EXPECT_EQ(v.f.session.variation.chosen.language, "TRK ");
    EXPECT_EQ(v.f.session.variation.chosen.script, "latn");
    const QImage turkish = v.sample();
    EXPECT_GT(differingPixels(plain, turkish), 0);
    v.enter("DejaVu Sans");
    v.enter(kVaria);
    EXPECT_EQ(v.panel().cboLanguageSystem->currentIndex(), 2);
    EXPECT_EQ(differingPixels(turkish, v.sample()), 0);
}

TEST_F(VariableFace, TheShaperFollowsTheLanguageSystem)
{
    VariedText text;
    ASSERT_TRUE(text.open(path, 0));
    const QList<quint32> plain = text.glyphs("a");
    // No feature is switched here. Choosing the language alone brings in locl and with it another
    // glyph for "a".
    text.setLanguage("latn", "TRK ");
    EXPECT_NE(text.glyphs("a"), plain);
    text.setLanguage("latn", "dflt");
    EXPECT_EQ(text.glyphs("a"), plain);
}

// A face that is not variable keeps the page as it was at the design size: no panel, the
// box as wide as the sample, Qt drawing its text; the room a wider window gains holds the
// panel with the face's features.
TEST(LargeSampleStaticFace, ThePanelTakesOnlyTheRoomTheWindowGains)
{
    if (!QFile::exists(kDejaVu))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    VariaPage v(kDejaVu);
    // Taken before the page is entered, because the overlay hides the box's own text by changing
    // this palette.
    const QPalette before = v.page->memLargeSample->palette();
    v.enter("DejaVu Sans");
    EXPECT_FALSE(v.panel().isVisibleTo(v.f.tab.get()));
    EXPECT_EQ(v.page->memLargeSample->geometry(), v.page->samplePanel->contentsRect());
    EXPECT_FALSE(v.page->variedSample->isDrawing());
    EXPECT_EQ(v.page->memLargeSample->palette().color(QPalette::Text), before.color(QPalette::Text));
    // An empty family tells the other pages that there is no variation to follow.
    EXPECT_TRUE(v.f.session.variation.chosen.family.isEmpty());
    // One pixel short of the panel's width of 250, so the panel must stay away.
    v.f.grow(249, 0);
    EXPECT_FALSE(v.panel().isVisibleTo(v.f.tab.get()));
    // The gain is counted from the design size and not from the last call: the width expected
    // below has 300 in it, not 549.
    v.f.grow(300, 0);
    ASSERT_TRUE(v.panel().isVisibleTo(v.f.tab.get()));
    EXPECT_FALSE(v.panel().cboInstance->isVisibleTo(v.f.tab.get()));
    EXPECT_TRUE(v.panel().axisSliders.isEmpty());
    EXPECT_FALSE(v.panel().featureBoxes.isEmpty());
    // The gained room less the panel leaves 771 + 300 - 4 - 250 = 817 pixels for the box.
    EXPECT_EQ(v.page->memLargeSample->width(), 771 + 300 - 4 - 250);
    // Qt still draws until a feature is switched.
    EXPECT_FALSE(v.page->variedSample->isDrawing());
    // Back at the design size the panel has to go and the box has to take its full width again.
    v.f.grow(0, 0);
    EXPECT_EQ(v.page->memLargeSample->geometry(), v.page->samplePanel->contentsRect());
    EXPECT_FALSE(v.panel().isVisibleTo(v.f.tab.get()));
}

TEST_F(InterReal, TheLargeSamplesBoldBoxPicksTheBoldInstance)
{
    VariaPage v(kInterDir + "Inter-roman.var.ttf");
    // The italic file comes first on purpose. The page must still open on Regular, from the second
    // file.
    v.f.p.fonts.faceDetails.insert("inter", {{"", kInterDir + "Inter-italic.var.ttf", 0, "TrueType", 2000},
                                             {"", kInterDir + "Inter-roman.var.ttf", 0, "TrueType", 2000}});
    v.enter("Inter");
    // Nine instances from each of the two files, offered as one list.
    EXPECT_EQ(v.panel().cboInstance->count(), 18);
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Regular");
    v.page->chkLargeBold->click();
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Bold");
    EXPECT_EQ(v.panel().coordinates(), (QList<double>{700}));
    // Keeps the bold already ticked and moves to the other file, so a change of style may change
    // chosen.file as well as the coordinates.
    v.page->chkLargeItalic->click();
    EXPECT_EQ(v.panel().cboInstance->currentText(), "Bold Italic");
    EXPECT_EQ(v.f.session.variation.chosen.file, kInterDir + "Inter-italic.var.ttf");
}

// --- The Preview/Install page ---

namespace {
struct PreviewAlone {
    // The host is built from the fixture and the page from both, so this order of members must
    // stay.
    PageFixture fixture;
    PageFixtureHost host{fixture};
    PreviewInstallPage* page = nullptr;
    PreviewAlone()
    {
        // Set before the page is built. The install test looks for file copies under this folder
        // and for registry values under this key.
        fixture.session.places.FontsDir = "/fonts/";
        fixture.session.places.FontsRegistryKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
        page = new PreviewInstallPage(fixture.tab.get(), fixture.session, fixture.layout, host);
        fixture.tab->show();
    }
};
}

// One entry per named instance, each previewed as that instance and installed under its
// own name from the one file.
TEST_F(VariableFace, ThePreviewListsEveryNamedInstanceAndInstallsEach)
{
    QTemporaryDir dir;
    // A folder of its own, so the preview finds just this font and the plain one written next.
    QFile::copy(path, dir.filePath("varia.ttf"));
    PreviewFixtures::writeFont(dir.path(), "plain.ttf", "Plain", "Plain Regular");
    PreviewAlone p;
    p.page->folderTree->setDirectory(dir.path());
    p.page->cmdPreview->click();
    EXPECT_EQ(
        PreviewFixtures::texts(p.page->lstPreview),
        (QStringList{"Glyphara Varia Black", "Glyphara Varia Black Italic", "Glyphara Varia Thin", "Plain Regular"}));
    // The list is sorted by name while the file's order is Thin, Black, Black Italic. The indexes
    // therefore read 1, 2, 0, and the plain font has no instance bits.
    const QList<int> indexes{instanceFaceIndex(0, 1), instanceFaceIndex(0, 2), instanceFaceIndex(0, 0), 0};
    for (int i = 0; i < 4; ++i) {
        const TFontData data = fontDataOf(p.page->lstPreview->item(i));
        EXPECT_EQ(data.FaceIndex, indexes[i]) << i;
        EXPECT_EQ(data.FileName, i < 3 ? "varia.ttf" : "plain.ttf");
    }
    p.page->lstPreview->setCurrentRow(1);
    p.page->lstPreviewClick();
    EXPECT_EQ(p.page->memDispPreview->font().family(), "Glyphara Varia");
    EXPECT_EQ(p.page->memDispPreview->font().styleName(), "Black Italic");
    EXPECT_EQ(p.page->lblPreviewSample->text(), "Sample: Glyphara Varia Black Italic");
    // Moving on to a font without instances must clear the style name, or Black Italic would cling
    // to the plain font.
    p.page->lstPreview->setCurrentRow(3);
    p.page->lstPreviewClick();
    EXPECT_TRUE(p.page->memDispPreview->font().styleName().isEmpty());

    p.page->cmdAddAll->click();
    p.page->cmdInstall->click();
    // Three of the four entries share varia.ttf. The file may be copied once only, while each name
    // still gets its own registry value.
    int copiesOfVaria = 0;
    for (const auto& call : p.fixture.p.shell.calls)
        copiesOfVaria += call.to.startsWith("/fonts/varia");
    EXPECT_EQ(copiesOfVaria, 1);
    // All three values hold the same file name, as the instance is told apart by the value's name
    // alone.
    for (const char* name : {"Glyphara Varia Thin", "Glyphara Varia Black", "Glyphara Varia Black Italic"})
        EXPECT_EQ(p.fixture.p.registry.readString(RegistryRoot::LocalMachine, p.fixture.session.places.FontsRegistryKey,
                                                  QString(name) + " (True Type)"),
                  "varia.ttf")
            << name;
}

TEST_F(VariableFace, InstanceEntriesCarryTheFamilyAndStyleNames)
{
    // Reading the file gives a single entry marked as variable. withNamedInstances then turns it
    // into one entry for each instance.
    const QList<PreviewEntry> read = ReadPreviewFontFile(path, "varia.ttf", kTrueTypeRecordSizes);
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read[0].Variable);
    const QList<PreviewEntry> entries = withNamedInstances(path, read);
    ASSERT_EQ(entries.size(), 3);
    // 3 << 16 is the third instance, the same number as instanceFaceIndex(0, 2).
    EXPECT_EQ(entries[2],
              (PreviewEntry{"Glyphara Varia Black Italic", {"Glyphara Varia", "varia.ttf", 3 << 16}, true}));
    EXPECT_EQ(instanceStyleOf(path, 3 << 16), "Black Italic");
    EXPECT_EQ(instanceStyleOf(path, 0), "");
    // Index 0 asks for no instance and 9 lies beyond the three there are. Both give an empty style
    // name.
    EXPECT_EQ(instanceStyleOf(path, 9 << 16), "");
    // A face that is not variable keeps its entry.
    if (QFile::exists(kDejaVu)) {
        // The entry must come back equal, so callers can pass every font through
        // withNamedInstances without asking first.
        const QList<PreviewEntry> dejavu = ReadPreviewFontFile(kDejaVu, "DejaVuSans.ttf", kTrueTypeRecordSizes);
        ASSERT_EQ(dejavu.size(), 1);
        EXPECT_FALSE(dejavu[0].Variable);
        EXPECT_EQ(withNamedInstances(kDejaVu, dejavu), dejavu);
    }
}

// --- Font Details ---

TEST_F(VariableFace, FontDetailsListAxesInstancesAndFeaturesPerScript)
{
    EXPECT_EQ(variationsText(path, 0), "Axis Weight (wght): 100 to 900, default 100\n"
                                       "Axis Slant (slnt): -10 to 0, default 0\n"
                                       "Instance Thin: wght 100, slnt 0\n"
                                       "Instance Black: wght 900, slnt 0\n"
                                       "Instance Black Italic: wght 900, slnt -10");
    const QString features = "Single-storey a (ss01), Slashed Zero (zero)";
    // Asked with an instance's index, the text still covers the whole face: features belong to the
    // face, not to one instance.
    EXPECT_EQ(featuresText(path, instanceFaceIndex(0, 1)), "DFLT / dflt: " + features + "\nlatn / dflt: " + features +
                                                               "\nlatn / TRK: Localized Forms (locl), " + features);
    TfrmFontDetails details;
    // The first face has no style name and no instance bits, which the grid shows as the default
    // instance. The second is named by its style.
    details.showFont(kVaria, {{"", path, 0, "TrueType", 7}, {"Black", path, instanceFaceIndex(0, 1), "TrueType", 7}},
                     "");
    EXPECT_EQ(details.grdFaces->item(0, 0)->text(), "Variable (default instance)");
    EXPECT_EQ(details.grdFaces->item(1, 0)->text(), "Black");
    details.grdFaces->setCurrentCell(1, 0);
    // The row for Black shows the same text as the plain face, with every axis and instance of the
    // file.
    EXPECT_EQ(details.memDetailsVariations->toPlainText(), variationsText(path, 0));
    EXPECT_TRUE(details.memDetailsFeatures->toPlainText().startsWith("DFLT / dflt: Single-storey a (ss01)"));
    if (QFile::exists(kDejaVu)) {
        details.showFont("DejaVu Sans", {{"Book", kDejaVu, 0, "TrueType", 3000}}, "");
        EXPECT_EQ(details.grdFaces->item(0, 0)->text(), "Book");
        // A static face leaves the variations empty but still lists its layout features.
        EXPECT_TRUE(details.memDetailsVariations->toPlainText().isEmpty());
        EXPECT_TRUE(details.memDetailsFeatures->toPlainText().contains("latn / dflt: "));
    }
}

// Installed Inter opens on its Regular instance, not on a file's own row.
TEST_F(InterReal, FontDetailsOpenOnTheRegularInstance)
{
    FontconfigFontServices fonts;
    const QList<FaceDetails> faces = fonts.installedFaceDetails("Inter");
    // The files may lie on disk while fontconfig doesn't list the family, so this needs a check
    // besides the one in SetUp.
    if (faces.isEmpty())
        GTEST_SKIP() << "Inter is not installed";
    TfrmFontDetails details;
    details.showFont("Inter", faces, "");
    // Without a current row there would be no item to read below.
    ASSERT_GE(details.grdFaces->currentRow(), 0);
    EXPECT_EQ(details.grdFaces->item(details.grdFaces->currentRow(), 0)->text(), "Regular");
    EXPECT_TRUE(details.memDetailsVariations->toPlainText().contains("Instance Black: wght 900"));
    EXPECT_TRUE(details.memDetailsFeatures->toPlainText().contains("Slashed Zero (zero)"));
}

// --- The Main page's styles and the reports ---

// A variable family's styles are its instances: listed and chosen on the Main page, the
// choice seen by the Large Sample page and printed by the reports, for that family only.
TEST_F(VariableFace, TheMainPageListsAndChoosesTheInstancesAsStyles)
{
    PageFixture f;
    PageFixtureHost host(f);
    f.p.printer.fontLists = {{kVaria, "Plain"}};
    // The font service reports just Thin for the family. The other two styles can only come from
    // the file named in faceDetails.
    f.p.fonts.addFace(kVaria, "Thin");
    f.p.fonts.addFace("Plain", "Regular");
    f.p.fonts.faceDetails.insert(kVaria.toLower(), {{"Thin", path, 0, "TrueType", 7}});
    auto* main = new MainPage(f.tab.get(), f.session, f.layout, host);
    f.tab->show();
    // The list has to be loaded before its first font can be shown.
    main->loadAtStart();
    main->showFirstFont();
    ASSERT_EQ(f.session.selection.CurrentFontName, kVaria);
    ASSERT_TRUE(main->cboStyles->isVisibleTo(f.tab.get()));
    EXPECT_EQ(chooserItems(main->cboStyles), (QStringList{"Thin", "Black", "Black Italic"}));
    EXPECT_EQ(main->lblStyles->text(), "Styles: ");
    main->cboStyles->setCurrentIndex(2);
    emit main->cboStyles->activated(2);
    EXPECT_EQ(main->memDispFont->font().styleName(), "Black Italic");
    const VariationChoice& chosen = f.session.variation.chosen;
    EXPECT_EQ(chosen.instanceName, "Black Italic");
    EXPECT_EQ(chosen.faceIndex, instanceFaceIndex(0, 2));
    EXPECT_EQ(chosen.coordinates, (QList<double>{900, -10}));

    // Built after the choice and sharing nothing with the Main page but the fixture and its
    // session, so the instance can only have come through there.
    LargeSamplePage large(f.tab.get(), f.session, f.layout);
    large.entered();
    EXPECT_EQ(large.variationPanel->cboInstance->currentText(), "Black Italic");

    const ReportsJob job = main->printOptions->reportsJob();
    EXPECT_EQ(job.styleFor(kVaria).styleName, "Black Italic");
    // The style belongs to one family. A job that carried it over to Plain would ask for a style
    // that font doesn't have.
    EXPECT_TRUE(job.styleFor("Plain").styleName.isEmpty());
    // Every report prints the family's lines at the instance; Full Page Sample keeps its
    // blocks of the four styles besides.
    main->cmdSelectAllClick();
    for (QCheckBox* report : {main->printOptions->chkSample, main->printOptions->chkCharChart,
                              main->printOptions->chkFullPage, main->printOptions->chkPara}) {
        SCOPED_TRACE(report->objectName().toStdString());
        report->setChecked(true);
        // The recorder keeps every finished document, so the count before printing marks where
        // this report's own begin.
        const qsizetype before = f.p.printer.ended().size();
        main->cmdPrint->click();
        // Unticked again straight away, so that the next round prints one report only.
        report->setChecked(false);
        QHash<QString, QSet<QString>> printedStyles;
        const QList<RecordedDocument> ended = f.p.printer.ended();
        ASSERT_GT(ended.size(), before);
        // Only text of the two families counts. Lines have no font, and other fonts on the page
        // say nothing about the style.
        for (const RecordedDocument& document : ended.mid(before))
            for (const CanvasOp& op : document.ops)
                if (op.kind != CanvasOp::Line && (op.fontName == kVaria || op.fontName == "Plain"))
                    printedStyles[op.fontName].insert(op.style.styleName);
        // Contains and not equals, since Full Page Sample prints further styles of the family.
        EXPECT_TRUE(printedStyles.value(kVaria).contains("Black Italic"));
        // An exact set: Plain must have been printed, and never with a style name. A family that
        // wasn't printed would give an empty set and fail.
        EXPECT_EQ(printedStyles.value("Plain"), QSet<QString>{""});
    }

    // Another family has no instances: the caption lists its styles and the sample drops
    // the instance's style name; coming back finds the choice.
    main->lstFonts->setCurrentRow(1);
    main->lstFontsClick();
    EXPECT_FALSE(main->cboStyles->isVisibleTo(f.tab.get()));
    EXPECT_EQ(main->lblStyles->text(), "Styles: Regular ");
    EXPECT_TRUE(main->memDispFont->font().styleName().isEmpty());
    main->lstFonts->setCurrentRow(0);
    main->lstFontsClick();
    EXPECT_EQ(main->cboStyles->currentText(), "Black Italic");
    EXPECT_EQ(main->memDispFont->font().styleName(), "Black Italic");

    // Once the index is built, it answers for a family: one it holds without variations
    // lists no instances, whatever the font service would list of its files.
    IndexedFace indexed;
    // The same file as before, so the only thing that changes between the two rounds below is the
    // variable flag.
    indexed.file = path;
    indexed.families = {kVaria};
    indexed.variable = true;
    f.session.index.setFaces({indexed});
    main->lstFontsClick();
    EXPECT_TRUE(main->cboStyles->isVisibleTo(f.tab.get()));
    indexed.variable = false;
    f.session.index.setFaces({indexed});
    // The page reads the index when a font is clicked, so each change of the index needs a new
    // click to show. faceDetails still offers the variable file, yet the index has the last word.
    main->lstFontsClick();
    EXPECT_FALSE(main->cboStyles->isVisibleTo(f.tab.get()));
}

// Every installed Inter instance is a style of the Main page, and each is shown as
// itself: Qt's face of that style and our own drawing at its place have the advances of
// fontTools' instancer's static font of it, within 1%.
TEST_F(InterReal, EveryInstanceIsAStyleAndDrawsAsTheInstancer)
{
    FontconfigFontServices fontconfig;
    const QList<FaceDetails> faces = fontconfig.installedFaceDetails("Inter");
    if (faces.isEmpty())
        GTEST_SKIP() << "Inter is not installed";
    PageFixture f;
    PageFixtureHost host(f);
    f.p.printer.fontLists = {{"Inter"}};
    f.p.fonts.addFace("Inter", "Regular");
    // Real faces from fontconfig are put into the recorded service, so the page works on installed
    // files while the rest stays under the test's control.
    f.p.fonts.faceDetails.insert("inter", faces);
    auto* main = new MainPage(f.tab.get(), f.session, f.layout, host);
    main->loadAtStart();
    main->showFirstFont();
    const QStringList styles = chooserItems(main->cboStyles);
    EXPECT_EQ(styles.size(), 18);
    for (const char* style : {"Thin", "Regular", "Black", "Thin Italic", "Black Italic", "Semi Bold Italic"})
        EXPECT_TRUE(styles.contains(style)) << style;
    EXPECT_EQ(main->cboStyles->currentText(), "Regular");

    QTemporaryDir dir;
    const QString file = kInterDir + "Inter.var.ttf";
    const FaceVariations variations = readFaceVariations(file, 0);
    const QString characters = "01AaH";
    for (const char* style : {"Thin Italic", "Regular", "Black"}) {
        const qsizetype instance = instanceNamed(variations, style);
        ASSERT_GE(instance, 0) << style;
        const QList<double>& at = variations.instances[instance].coordinates;
        QStringList location;
        // Builds the instancer's arguments by pairing tags and coordinates by position, for
        // example "wght=400" for Regular.
        for (qsizetype a = 0; a < at.size(); ++a)
            location << QStringLiteral("%1=%2").arg(QString::fromLatin1(variations.axes[a].tag)).arg(at[a]);
        const QString staticFile = dir.filePath(QString(style).remove(' ') + ".ttf");
        ASSERT_TRUE(VariableFixture::instance(file, staticFile, location)) << style;
        const QHash<char32_t, int> expected = VariableFixture::advances(staticFile);
        // The chooser's order needn't be the file's, so the row is looked up by name and not taken
        // from the instance number.
        main->cboStyles->setCurrentIndex(int(styles.indexOf(style)));
        emit main->cboStyles->activated(main->cboStyles->currentIndex());
        VariedText ours;
        // Uses the file, index and coordinates that the page left in the session, so a wrong
        // choice there shows up as wrong advances.
        ASSERT_TRUE(ours.open(f.session.variation.chosen.file, f.session.variation.chosen.faceIndex));
        ours.setCoordinates(f.session.variation.chosen.coordinates);
        QFont qtFont = main->memDispFont->font();
        // At a pixel size equal to the units per em one pixel is one font unit, so Qt's advances
        // compare directly with the instancer's.
        qtFont.setPixelSize(ours.unitsPerEm());
        const QRawFont qt = QRawFont::fromFont(qtFont);
        for (const QChar character : characters) {
            const int wanted = expected.value(character.unicode());
            ASSERT_GT(wanted, 0) << style;
            EXPECT_NEAR(ours.advanceInUnits(character), wanted, wanted * 0.01) << style << " " << character.toLatin1();
            const QList<QPointF> advances = qt.advancesForGlyphIndexes(qt.glyphIndexesForString(character));
            // One character must give one glyph. The check also guards the access to the first
            // advance.
            ASSERT_EQ(advances.size(), 1);
            EXPECT_NEAR(advances[0].x(), wanted, wanted * 0.01) << "Qt, " << style << " " << character.toLatin1();
        }
    }
}

// The varied sample is drawn in the box's own text colour (a dark desktop's light text),
// and the box's own drawing of its text is hidden meanwhile and given back after.
TEST_F(VariableFace, TheVariedSampleTakesTheBoxsTextColour)
{
    QTextEdit box;
    QPalette pal = box.palette();
    // A red that no default drawing would use, on a white ground, so that each pixel can be sorted
    // by its colour alone.
    pal.setColor(QPalette::Text, QColor(200, 0, 0));
    pal.setColor(QPalette::Base, Qt::white);
    box.setPalette(pal);
    box.resize(400, 200);
    box.setPlainText("0123 Aa");
    box.show();
    VariedSampleOverlay overlay(&box);
    ASSERT_TRUE(overlay.showFace(path, 0));
    overlay.setPixelSize(60);
    overlay.setSetting({900, 0}, {}, {});
    // The box's own text isn't removed but made fully transparent, so the same words aren't drawn
    // twice.
    EXPECT_EQ(box.palette().color(QPalette::Text).alpha(), 0);
    const QImage shot = box.viewport()->grab().toImage();
    int red = 0;
    int other = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Full ink is (200, 0, 0), and half blended with white it is about (228, 128, 128).
            // Both have equal green and blue and a red of at least 190, so they count as red,
            // while black or grey text counts as other.
            const QColor c = shot.pixelColor(x, y);
            if (c == Qt::white)
                continue;
            // Full ink is the text colour; the edges blend it with the white ground.
            (c.red() >= c.green() && c.green() == c.blue() && c.red() >= 190 ? red : other)++;
        }
    EXPECT_GT(red, 500);
    // Leaves a little room for edge pixels that rounding pushes out of the pattern, but not for
    // text in another colour.
    EXPECT_LT(other, red / 10);
    overlay.stop();
    // Compares the whole colour, so the alpha must be back as well.
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(200, 0, 0));
}

// A static family drawn with a feature switched draws its bold face once Bold is ticked,
// the feature still switched.
TEST(LargeSampleStaticFace, TheStyleBoxesPickTheFaceOfThatStyleKeepingTheFeatures)
{
    const QString bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (!QFile::exists(kDejaVu) || !QFile::exists(bold))
        GTEST_SKIP() << "DejaVu Sans is not installed";
    VariaPage v(kDejaVu);
    // Replaces the single Book face that VariaPage registered under the same key.
    v.f.p.fonts.faceDetails.insert("dejavu sans",
                                   {{"Book", kDejaVu, 0, "TrueType", 3000}, {"Bold", bold, 0, "TrueType", 3000}});
    // Widened before the page is entered, since a static face gets its panel, and so its feature
    // boxes, only in gained room.
    v.f.grow(300, 0);
    v.enter("DejaVu Sans");
    // Finds the first feature that is off by default. Switching it on is sure to differ from the
    // default and to be recorded as one setting.
    QCheckBox* off = nullptr;
    for (QCheckBox* box : v.panel().featureBoxes)
        if (!off && !box->isChecked())
            off = box;
    ASSERT_NE(off, nullptr);
    off->click();
    const QList<FeatureSetting> switched = v.f.session.variation.chosen.features;
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(v.f.session.variation.chosen.file, kDejaVu);
    EXPECT_TRUE(v.page->variedSample->isDrawing());
    v.page->chkLargeBold->click();
    // Bold moves to another file here, as a static family has no axis to move along. The feature
    // list must survive the change of face.
    EXPECT_EQ(v.f.session.variation.chosen.file, bold);
    EXPECT_EQ(v.f.session.variation.chosen.features, switched);
    EXPECT_TRUE(v.page->variedSample->isDrawing());
}

// Names out of the font show as written: an "&" is no accelerator and characters that
// would turn the text around are made visible.
TEST(VariationPanelAlone, NamesFromTheFontShowAsWritten)
{
    VariationPanel panel(nullptr);
    // U+202E is the right-to-left override. Left in a caption, it would reverse the text that
    // follows it.
    const QString odd = QStringLiteral("Fish & Chips\u202E");
    FaceVariations variations;
    variations.axes = {{"wght", odd, 100, 400, 900}};
    variations.instances = {{odd, {400}}};
    // The panel gets all it shows as arguments, so no font file is needed. The same odd name goes
    // in as instance, axis and feature name.
    panel.showFace({{odd, "f.ttf", 1 << 16}}, 0, "f.ttf", variations, {400}, {{"latn", "dflt", {{"ss02", odd}}}}, {});
    // Items of a combo box have no accelerators, so the ampersand stays single here and only the
    // control character is spelled out.
    EXPECT_EQ(panel.cboInstance->itemText(0), "Fish & Chips<U+202E>");
    ASSERT_EQ(panel.featureBoxes.size(), 1);
    // Qt takes a single "&" in a check box as the mark of an accelerator, so it is doubled to show
    // as one. The tooltip is plain text and keeps it single.
    EXPECT_EQ(panel.featureBoxes[0]->text(), "Fish && Chips<U+202E> (ss02)");
    EXPECT_EQ(panel.featureBoxes[0]->toolTip(), "Fish & Chips<U+202E> (ss02)");
    // The label is found by its object name, which is made from the axis tag and not from the
    // font's own name.
    const QLabel* caption = panel.findChild<QLabel*>("lblAxis_wght");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Fish & Chips<U+202E> (wght): 100 to 900");
    EXPECT_EQ(panel.instance(), 0);
}
