// The Show All Selected page's rows: a variable family at its chosen instance, and the characters a font lacks.
#include "catalogue/FontListLayout.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MissingCharactersLine.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/VariationPanel.h"
#include "platform/FontVariations.h"
#include "platform/VariedText.h"
#include "support/PageFixture.h"
#include "support/RecordingSurface.h"
#include "support/VariableFixture.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QString kVaria = "Glyphara Varia";
const QString kSample = "0123 Aa";

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The page over a font list of its own, every font selected and on the screen, at 120
// pixels per inch and 12 points: a 20-pixel em.
struct ShowAllOver {
    PageFixture f;
    QListWidget fontList;
    ShowAllSelectedPage* page = nullptr;

    explicit ShowAllOver(const QStringList& names, const QString& sample = kSample)
    {
        f.listAllSelected(fontList, names);
        f.session.texts.sample = sample;
        page = new ShowAllSelectedPage(f.tab.get(), f.session, f.layout);
    }
    RecordingSurface paintAll(int characterWidth = 0)
    {
        RecordingSurface surface;
        surface.characterWidth = characterWidth;
        page->pbxSelectedPaint(surface, QRect(0, 0, page->pbxSelected->width(), 100000));
        return surface;
    }
};

class ShowAllVariable : public VariableFontTest {
protected:
    static VariationChoice choice(int faceIndex, const QList<double>& coordinates,
                                  const QList<FeatureSetting>& features = {})
    {
        VariationChoice chosen;
        chosen.family = kVaria;
        chosen.file = path;
        chosen.faceIndex = faceIndex;
        chosen.axisTags = {"wght", "slnt"};
        chosen.coordinates = coordinates;
        chosen.features = features;
        return chosen;
    }
    // The sample drawn alone at the setting, as large as the rows draw it.
    static BaselineRaster drawnAlone(const VariationChoice& chosen)
    {
        VariedText alone;
        EXPECT_TRUE(alone.open(chosen.file, chosen.faceIndex));
        alone.setCoordinates(chosen.coordinates);
        alone.setFeatures(chosen.features);
        alone.setPixelSize(20);
        return alone.line(kSample);
    }
};

bool sameInk(const BaselineRaster& a, const BaselineRaster& b)
{
    return a.coverage == b.coverage && a.offset == b.offset && a.advance == b.advance;
}

// How many pixels of the band are darker than half.
int inkedPixels(const QImage& image, int top, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}
}

// The chosen family's row is drawn at the chosen instance, axes and features, exactly as
// the face drawn alone at that setting; the other family's row stays Qt's.
TEST_F(ShowAllVariable, TheChosenFamilysRowIsDrawnAtItsSettingAndTheOthersStay)
{
    const BaselineRaster thin = drawnAlone(choice(0, {100, 0}));
    const struct {
        const char* what;
        VariationChoice chosen;
    } cases[] = {
        {"the Black instance", choice(instanceFaceIndex(0, 1), {900, 0})},
        {"the Black Italic instance", choice(instanceFaceIndex(0, 2), {900, -10})},
        {"an axis off the instances", choice(0, {500, 0})},
        {"a feature switched at the default", choice(instanceFaceIndex(0, 0), {100, 0}, {{"zero", true}})},
    };
    ShowAllOver all({kVaria, "Plain"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        all.f.session.variation.set(c.chosen);
        const RecordingSurface drawn = all.paintAll();
        ASSERT_EQ(drawn.lines.size(), 4);
        const RecordingSurface::Line& varied = drawn.lines[1];
        EXPECT_TRUE(varied.varied);
        EXPECT_EQ(varied.text, kSample);
        EXPECT_EQ(varied.y, FontListLayout(120, 12).sampleTop(0));
        EXPECT_TRUE(sameInk(varied.ink, drawnAlone(c.chosen)));
        EXPECT_FALSE(sameInk(varied.ink, thin));
        EXPECT_FALSE(drawn.lines[3].varied);
        EXPECT_EQ(drawn.lines[3].face, "Plain");
        EXPECT_EQ(drawn.lines[3].text, kSample);
    }
    // A choice for another family, or none, leaves the family as Qt draws it.
    for (const QString& family : {QString("Plain Other"), QString()}) {
        VariationChoice other = choice(instanceFaceIndex(0, 1), {900, 0});
        other.family = family;
        all.f.session.variation.set(other);
        const RecordingSurface drawn = all.paintAll();
        ASSERT_EQ(drawn.lines.size(), 4);
        EXPECT_FALSE(drawn.lines[1].varied) << family.toStdString();
    }
    // A file that cannot be read is drawn as Qt draws the family.
    VariationChoice gone = choice(0, {900, 0});
    gone.file = folder->filePath("gone.ttf");
    all.f.session.variation.set(gone);
    EXPECT_FALSE(all.paintAll().lines[1].varied);
}

// Moving the Large Sample's weight axis repaints the list: the family's row takes the new
// weight on screen, the other row keeps its pixels.
TEST_F(ShowAllVariable, TheLargeSamplesChoiceRepaintsTheRowOnScreen)
{
    ShowAllOver all({kVaria, "Plain"});
    all.f.p.fonts.faceDetails.insert(kVaria.toLower(), {{"Thin", path, 0, "TrueType", 7}});
    QWidget largeTab;
    largeTab.resize(all.f.tab->size());
    LargeSamplePage large(&largeTab, all.f.session, all.f.layout);
    all.f.session.selection.CurrentFontName = kVaria;
    large.entered();
    ASSERT_TRUE(all.f.session.variation.appliesTo(kVaria));
    all.f.tab->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(all.f.tab.get()));
    PaintCounter counter;
    all.page->pbxSelected->installEventFilter(&counter);
    const FontListLayout rows(120, 12);
    const auto shot = [&] { return all.page->pbxSelected->grab(QRect(0, 0, 741, rows.height(2))).toImage(); };
    const QImage thin = shot();
    QCoreApplication::processEvents();
    counter.paints = 0;
    large.variationPanel->axisSliders[0]->setValue(900);
    ASSERT_EQ(all.f.session.variation.chosen.coordinates, (QList<double>{900, 0}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 1000));
    const QImage black = shot();
    const int sampleTop = rows.sampleTop(0);
    const int nextName = rows.nameTop(1);
    EXPECT_GT(inkedPixels(black, sampleTop, nextName), 2 * inkedPixels(thin, sampleTop, nextName));
    EXPECT_EQ(black.copy(0, nextName, 741, rows.height(2) - nextName),
              thin.copy(0, nextName, 741, rows.height(2) - nextName));
}

// --- The characters a font lacks ---

namespace {
std::vector<char32_t> codesOf(const QString& text)
{
    std::vector<char32_t> codes;
    for (const uint code : text.toUcs4())
        codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The Greek capitals from Alpha on, as many as asked.
std::vector<char32_t> greekCapitals(int count)
{
    std::vector<char32_t> codes;
    for (int i = 0; i < count; ++i)
        codes.push_back(char32_t(0x0391 + i));
    return codes;
}
}

// Of the first eight, as many as the line has room for, the first one always.
TEST(MissingCharactersLine, NamesWhatFitsOfTheFirstEightByCodeAndNameThenCountsTheRest)
{
    const QString eight = "Missing: U+0391 GREEK CAPITAL LETTER ALPHA, U+0392 GREEK CAPITAL LETTER BETA, "
                          "U+0393 GREEK CAPITAL LETTER GAMMA, U+0394 GREEK CAPITAL LETTER DELTA, "
                          "U+0395 GREEK CAPITAL LETTER EPSILON, U+0396 GREEK CAPITAL LETTER ZETA, "
                          "U+0397 GREEK CAPITAL LETTER ETA, U+0398 GREEK CAPITAL LETTER THETA";
    const QString two = "Missing: U+0391 GREEK CAPITAL LETTER ALPHA, U+0392 GREEK CAPITAL LETTER BETA";
    const struct {
        std::vector<char32_t> missing;
        qsizetype room; // characters
        QString line;
    } cases[] = {
        {{0x0391}, 1000, "Missing: U+0391 GREEK CAPITAL LETTER ALPHA"},
        {{0x20AC, 0x1F600}, 1000, "Missing: U+20AC EURO SIGN, U+1F600 GRINNING FACE"},
        {greekCapitals(8), 1000, eight},
        {greekCapitals(9), 1000, eight + " and 1 more"},
        {greekCapitals(15), 1000, eight + " and 7 more"},
        {greekCapitals(2), two.size(), two},
        {greekCapitals(15), 100, two + " and 13 more"},
        {greekCapitals(15), 10, "Missing: U+0391 GREEK CAPITAL LETTER ALPHA and 14 more"},
        {greekCapitals(1), 10, "Missing: U+0391 GREEK CAPITAL LETTER ALPHA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(missingCharactersLine(c.missing, [&c](const QString& line) { return line.size() <= c.room; }), c.line)
            << c.missing.size() << " in " << c.room;
}

// Note lines push the rows below them down by a name line each, after any tall row's
// extra; a note sits below its row's sample line, however tall.
TEST(FontListLayout, NoteRowsAddANameLineBelowTheirSample)
{
    const FontListLayout ordinary(96, 12);
    FontListLayout layout(96, 12);
    layout.setTallRows({{3, 30}});
    layout.setNoteRows({1, 3, 8});
    const int name = ordinary.nameStep();
    for (int r = 0; r <= 20; ++r) {
        const int extra = (r > 3 ? 30 : 0) + name * ((r > 1) + (r > 3) + (r > 8));
        EXPECT_EQ(layout.nameTop(r), ordinary.nameTop(r) + extra) << r;
        EXPECT_EQ(layout.hasNote(r), r == 1 || r == 3 || r == 8) << r;
    }
    EXPECT_EQ(layout.noteTop(1), layout.sampleTop(1) + ordinary.sampleStep());
    EXPECT_EQ(layout.noteTop(3), layout.sampleTop(3) + ordinary.sampleStep() + 30);
    EXPECT_EQ(layout.nameTop(4), layout.noteTop(3) + name);
    EXPECT_EQ(layout.height(20), ordinary.height(20) + 30 + 3 * name);
    EXPECT_EQ(layout.rowAt(layout.noteTop(8), 20), 8);
}

// With the box ticked a font that lacks characters of the sample text names them on a
// line of its row, which grows by it; a font that lacks nothing, or whose characters are
// not known, gets none; untick it and the rows are as before.
TEST(ShowAllMissing, TheBoxListsWhatEachFontLacksInALineOfItsRow)
{
    const QString sample = QString::fromUtf8("Ab ΑΒ Ab");
    ShowAllOver all({"Latin Only", "Full", "Not Known"}, sample);
    all.f.p.fonts.coverage["latin only"] = codesOf("ABab");
    all.f.p.fonts.coverage["full"] = codesOf(QString::fromUtf8("AbΑΒ"));
    QCheckBox* box = all.page->chkMissingCharacters;
    EXPECT_EQ(box->objectName(), "chkMissingCharacters");
    EXPECT_EQ(box->text(), "List missing &characters");
    EXPECT_FALSE(box->isChecked());
    const FontListLayout ordinary(120, 12);
    const QList<int> ordinaryTops = {ordinary.nameTop(0),   ordinary.sampleTop(0), ordinary.nameTop(1),
                                     ordinary.sampleTop(1), ordinary.nameTop(2),   ordinary.sampleTop(2)};
    EXPECT_EQ(all.paintAll().tops(), ordinaryTops);
    EXPECT_EQ(all.page->listScrollRange, ordinary.height(3) + 1);

    box->click();
    const RecordingSurface drawn = all.paintAll();
    ASSERT_EQ(drawn.lines.size(), 7);
    const RecordingSurface::Line& note = drawn.lines[2];
    EXPECT_EQ(note.text, "Missing: U+0391 GREEK CAPITAL LETTER ALPHA, U+0392 GREEK CAPITAL LETTER BETA");
    EXPECT_EQ(note.face, drawn.lines[0].face) << "in the heading face";
    EXPECT_EQ(note.size, 9);
    EXPECT_EQ(note.style, FontStyle{});
    const int name = ordinary.nameStep();
    EXPECT_EQ(drawn.tops(),
              (QList<int>{ordinary.nameTop(0), ordinary.sampleTop(0), ordinary.nameTop(1), ordinary.nameTop(1) + name,
                          ordinary.sampleTop(1) + name, ordinary.nameTop(2) + name, ordinary.sampleTop(2) + name}));
    EXPECT_EQ(drawn.lines[3].text, "Full");
    EXPECT_EQ(drawn.lines[5].text, "Not Known");
    EXPECT_EQ(all.page->listScrollRange, ordinary.height(3) + name + 1);
    EXPECT_EQ(all.page->selectedFontsHeight(12), ordinary.height(3) + name);
    EXPECT_TRUE(all.page->selectedFontsText().contains("Latin Only\n" + sample + "\n" + note.text + "\nFull\n"));
    // A list too narrow for both names (731 pixels, 10 a character) names the first.
    ASSERT_EQ(all.page->pbxSelected->width(), 741);
    EXPECT_EQ(all.paintAll(10).lines[2].text, "Missing: U+0391 GREEK CAPITAL LETTER ALPHA and 1 more");

    // A new sample text is asked of every font again.
    all.f.session.texts.sample = "Abc";
    all.f.session.texts.notifyChanged();
    const RecordingSurface abc = all.paintAll();
    ASSERT_EQ(abc.lines.size(), 8);
    EXPECT_EQ(abc.lines[2].text, "Missing: U+0063 LATIN SMALL LETTER C");
    EXPECT_EQ(abc.lines[5].text, "Missing: U+0063 LATIN SMALL LETTER C");

    box->click();
    EXPECT_EQ(all.paintAll().tops(), ordinaryTops);
    EXPECT_EQ(all.page->listScrollRange, ordinary.height(3) + 1);
    EXPECT_FALSE(all.page->selectedFontsText().contains("Missing"));
}

// A name the heading face cannot write is drawn with other fonts' glyphs for what it
// lacks; the names it can write stay in its own glyphs, drawn from its file.
TEST(ShowAllNames, ANameInAScriptTheHeadingFaceLacksBorrowsItsGlyphs)
{
    const QString chinese = QString::fromUtf8("\u6587\u6cc9\u9a7f");
    ShowAllOver all({"Plain", chinese, QString::fromUtf8("Caf\u00e9")});
    all.f.session.texts.HeadingFontName = "Heading";
    all.f.session.selection.ScreenFonts.add("Heading");
    all.f.p.fonts.coverage["heading"] = codesOf(QString::fromUtf8("CPaefinl\u00e9"));
    const RecordingSurface drawn = all.paintAll();
    ASSERT_EQ(drawn.names(), (QStringList{"Plain", chinese, QString::fromUtf8("Caf\u00e9")}));
    QList<bool> borrowing;
    for (qsizetype i = 0; i < drawn.lines.size(); i += 2)
        borrowing << drawn.lines[i].borrowing;
    EXPECT_EQ(borrowing, (QList<bool>{false, true, false}));
    EXPECT_EQ(drawn.lines[2].face, "Heading");
    EXPECT_FALSE(drawn.lines[3].borrowing) << "a sample keeps its face's own glyphs";
}

// Ticking the box keeps the row at the top of the view there, though the rows above it grow.
TEST(ShowAllMissing, TickingKeepsTheTopRowInView)
{
    QStringList names;
    for (int i = 1; i <= 100; ++i)
        names << QString("Font %1").arg(i, 3, 10, QChar('0'));
    ShowAllOver all(names, "Abc");
    std::vector<int> lacking;
    for (int row = 0; row < 100; row += 3) {
        all.f.p.fonts.coverage[names[row].toLower()] = codesOf("Ab");
        lacking.push_back(row);
    }
    all.paintAll();
    QScrollBar* bar = all.page->listScrollBox->verticalScrollBar();
    const FontListLayout ordinary(120, 12);
    bar->setValue(ordinary.nameTop(50) + 7);
    all.page->chkMissingCharacters->click();
    FontListLayout noted(120, 12);
    noted.setNoteRows(lacking);
    EXPECT_EQ(all.page->listScrollRange, noted.height(100) + 1);
    EXPECT_EQ(bar->value(), noted.nameTop(50) + 7);
    const RecordingSurface drawn = all.paintAll();
    EXPECT_EQ(drawn.lines.size(), 200 + qsizetype(lacking.size()));
}
