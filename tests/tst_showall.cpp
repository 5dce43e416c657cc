// The Show All Selected page's rows: a variable family at its chosen instance, and the characters a font lacks.
#include "catalogue/FontListLayout.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/VariationPanel.h"
#include "platform/FontVariations.h"
#include "platform/VariedText.h"
#include "support/PageFixture.h"
#include "support/RecordingSurface.h"
#include "support/VariableFixture.h"
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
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
        fontList.setSelectionMode(QAbstractItemView::ExtendedSelection);
        fontList.addItems(names);
        fontList.selectAll();
        FontSelection& selection = f.session.selection;
        selection.fontList = &fontList;
        selection.FontCount = selection.SelectedCount = int(fontList.count());
        selection.ScreenFonts.addAll(names);
        f.session.texts.sample = sample;
        page = new ShowAllSelectedPage(f.tab.get(), f.session, f.layout);
    }
    RecordingSurface paintAll()
    {
        RecordingSurface surface;
        page->pbxSelectedPaint(surface, QRect(0, 0, page->pbxSelected->width(), 100000));
        return surface;
    }
};

// The fixture font, built once for the whole program: fontTools takes a second or two.
class ShowAllVariable : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        path = folder->filePath("varia.ttf");
        built = VariableFixture::build(path);
    }
    static void TearDownTestSuite() { folder.reset(); }
    void SetUp() override
    {
        if (!built)
            GTEST_SKIP() << "fontTools could not build the variable fixture";
    }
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
    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline QString path;
    static inline bool built = false;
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
