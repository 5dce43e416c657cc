// The Main page: sorting, screen and printer-resident fonts, styles, font type, selection and sample options.
#include "TestPlatform.h"
#include "catalogue/ScreenSurface.h"
#include "platform/DesignFonts.h"
#include "platform/FontconfigFontServices.h"
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
void clickRow(ListBox* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
    QCoreApplication::processEvents();
}
}

TEST(Catalogue, StartShowsFirstFontSortedIgnoringCase)
{
    TestPlatform p;
    // A case-sensitive sort would put "Times" before "courier".
    p.printer.fontLists = {{"Times New Roman", "Arial", "courier New", "Arial"}};
    TestWindow w(p);
    ASSERT_EQ(w->lstFonts->count(), 4);
    EXPECT_EQ(w->lstFonts->item(0)->text(), "Arial");
    EXPECT_EQ(w->lstFonts->item(1)->text(), "Arial");
    EXPECT_EQ(w->lstFonts->item(2)->text(), "courier New");
    EXPECT_EQ(w->lstFonts->item(3)->text(), "Times New Roman");
    EXPECT_EQ(w->FontCount, 4);
    EXPECT_EQ(w->lblFonts->text(), "Fonts: 4");
    EXPECT_EQ(w->CurrentFontName, "Arial");
    EXPECT_EQ(w->lblSelected->text(), "Selected: 1");
    EXPECT_EQ(w->lblSample->text(), "Sample: Arial");
    EXPECT_EQ(w->memDispFont->toPlainText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\n"
                                             "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->lblStyles->text(), "Styles: Regular, Bold, Italic, Bold Italic ");
    EXPECT_EQ(w->lblFontType->text(), "Font Type: TrueType");
    EXPECT_EQ(w->memDispFont->font().pointSize(), 12);
    EXPECT_FALSE(w->memDispFont->font().bold());
}

TEST(Catalogue, NameDifferingOnlyInCaseHasAScreenFont)
{
    TestPlatform p;
    p.printer.fontLists = {{"ARIAL"}};
    TestWindow w(p);
    EXPECT_FALSE(w->NoScreenFont);
    EXPECT_EQ(w->memDispFont->font().family(), "ARIAL");
}

TEST(Catalogue, PrinterResidentFontIsExplained)
{
    TestPlatform p;
    p.printer.fontLists = {{"Helvetica"}};
    TestWindow w(p);
    EXPECT_TRUE(w->NoScreenFont);
    EXPECT_EQ(w->memDispFont->toPlainText(),
              "This font does not have an equivalent screen font\nand cannot be displayed.");
    // The design face "System" stands in as the face chosen for the run.
    EXPECT_EQ(w->memDispFont->font().family(), designFace("System"));
    EXPECT_EQ(w->lblStyles->text(), "");
    EXPECT_EQ(w->lblFontType->text(), "Font Type: Printer Resident");
}

TEST(Catalogue, StyleNamesAreFilteredAndTrimmed)
{
    struct Case {
        QList<QByteArray> styles;
        QString label;
    } cases[] = {
        {{"Regular"}, "Styles: Regular "},
        {{"Semi-Bold", "Bold"}, "Styles: Bold "},
        {{"Demi 2", "Light.",
          QByteArray("Gr\xE4"
                     "ftig")},
         ""},
        {{"[A]_^`z"}, "Styles: [A]_^`z "},
        {{"X"}, "Styles: X "},
        {{"Bold", "Bold"}, "Styles: Bold, Bold "},
        {{QByteArray("Bold\0Junk", 9)}, "Styles: Bold "},
        {{QByteArray(40, 'a')}, "Styles: " + QString(32, 'a') + " "},
    };
    for (const Case& c : cases) {
        TestPlatform p;
        p.fonts.faces.clear();
        for (const QByteArray& style : c.styles)
            p.fonts.addFace("Face", style);
        p.printer.fontLists = {{"Face"}};
        TestWindow w(p);
        EXPECT_EQ(w->lblStyles->text(), c.label) << c.styles.first().constData();
    }
    TestPlatform p;
    p.fonts.faces.clear();
    p.fonts.addFace("Face", "Regular");
    p.printer.fontLists = {{"Face"}};
    TestWindow w(p);
    EXPECT_EQ(w->lblStyles->text().size(), 16);
}

TEST(Catalogue, TypeFollowsTheLastFaceAndSymbolSizesThePanel)
{
    struct Case {
        quint8 pitch;
        quint8 charSet;
        QString type;
        int panelPoints;
    } cases[] = {
        {TMPF_TRUETYPE | TMPF_VECTOR, ANSI_CHARSET, "TrueType", 30},
        {TMPF_VECTOR, ANSI_CHARSET, "Adobe Type 1", 30},
        {0, OEM_CHARSET, "Raster", 30},
        {TMPF_TRUETYPE, SYMBOL_CHARSET, "TrueType", 20},
        {0, SYMBOL_CHARSET, "", 20},
    };
    for (const Case& c : cases) {
        TestPlatform p;
        p.fonts.faces.clear();
        p.fonts.addFace("Face", "Regular", c.pitch, c.charSet);
        p.printer.fontLists = {{"Arial", "Face"}};
        p.fonts.addFace("Arial", "Regular");
        TestWindow w(p);
        clickRow(w->lstFonts, 1);
        EXPECT_EQ(w->lblFontType->text(), "Font Type: " + c.type) << c.type.toStdString();
        EXPECT_EQ(w->pnlCurrChar->font().pointSize(), c.panelPoints);
    }
}

TEST(Catalogue, CtrlClickThatDeselectsTheFocusedEntryStillShowsIt)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    clickRow(w->lstFonts, 1, Qt::ControlModifier);
    EXPECT_EQ(w->SelectedCount, 2);
    EXPECT_EQ(w->CurrentFontName, "Courier New");
    clickRow(w->lstFonts, 1, Qt::ControlModifier);
    EXPECT_EQ(w->SelectedCount, 1);
    EXPECT_EQ(w->lblSelected->text(), "Selected: 1");
    EXPECT_EQ(w->CurrentFontName, "Courier New");
    EXPECT_EQ(w->lblSample->text(), "Sample: Courier New");
}

TEST(Catalogue, PointSizeBoxTyping)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    QLineEdit* edit = w->spnPointSize->editor();
    struct Case {
        QString typed;
        int whileFocused;
        QString shownAfter;
        int sizeAfter;
    } cases[] = {
        {"3", 12, "4", 4},
        {"21", 12, "20", 20},
        {"15", 15, "15", 15},
        {"", 4, "", 4},
        // "-" alone is not a number and reads as the minimum.
        {"-7", 4, "4", 4},
    };
    for (const Case& c : cases) {
        w->spnPointSize->setValue(12);
        edit->setFocus();
        edit->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(w->memDispFont->font().pointSize(), c.whileFocused) << c.typed.toStdString();
        w->lstFonts->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->text(), c.shownAfter) << c.typed.toStdString();
        EXPECT_EQ(w->memDispFont->font().pointSize(), c.sizeAfter) << c.typed.toStdString();
    }
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "1a2");
    EXPECT_EQ(edit->text(), "12");
}

TEST(Catalogue, SelectAllCountsEveryEntryAndKeepsTheSample)
{
    TestPlatform p;
    QStringList names;
    for (int i = 0; i < 250; ++i)
        names << QString("Font %1").arg(i, 3, 10, QChar('0'));
    p.printer.fontLists = {names};
    TestWindow w(p);
    clickRow(w->lstFonts, 2);
    const QString sample = w->memDispFont->toPlainText();
    QTest::mouseClick(w->cmdSelectAll, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->lblSelected->text(), "Selected: 250");
    EXPECT_EQ(w->SelectedCount, 250);
    EXPECT_EQ(w->lstFonts->selectedCount(), 250);
    EXPECT_EQ(w->CurrentFontName, "Font 002");
    EXPECT_EQ(w->memDispFont->toPlainText(), sample);
}

TEST(Catalogue, BoldAndItalicCombine)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    QTest::mouseClick(w->chkSampleBold, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->chkSampleItalic, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->memDispFont->font().bold());
    EXPECT_TRUE(w->memDispFont->font().italic());
    QTest::mouseClick(w->chkSampleBold, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->memDispFont->font().bold());
    EXPECT_TRUE(w->memDispFont->font().italic());
    clickRow(w->lstFonts, 2);
    EXPECT_TRUE(w->memDispFont->font().italic());
}

TEST(Catalogue, EmptyFontListShowsNothing)
{
    TestPlatform p;
    p.printer.fontLists = {{}};
    TestWindow w(p);
    EXPECT_EQ(w->lblFonts->text(), "Fonts: 0");
    EXPECT_EQ(w->lblSelected->text(), "Selected: 0");
    EXPECT_EQ(w->CurrentFontName, "");
    EXPECT_EQ(w->memDispFont->toPlainText(), "");
    EXPECT_EQ(w->lblStyles->text(), "");
    QTest::mouseClick(w->cmdSelectAll, Qt::LeftButton);
    EXPECT_EQ(w->lblSelected->text(), "Selected: 0");
}

TEST(Catalogue, ScreenFontsStartWithDefaultAndIgnoreCase)
{
    TestPlatform p;
    p.fonts.screenNames = {"Default", "Arial", "arial", "Zapf"};
    TestWindow w(p);
    EXPECT_EQ(w->ScreenFonts.items(), QStringList({"Arial", "Default", "Zapf"}));
    EXPECT_TRUE(w->ScreenFonts.contains("ZAPF"));
}

TEST(CatalogueReal, FontconfigReportsDejaVuAsTrueTypeWithItsStyles)
{
    FontconfigFontServices fonts;
    EXPECT_TRUE(fonts.installedFamilies().contains("DejaVu Sans"));
    const QStringList screen = fonts.screenFontNames();
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.first(), "Default");
    QList<QByteArray> styles;
    bool allTrueType = true;
    fonts.enumFontFamilies("dejavu sans", [&](const FaceMetrics& face) {
        styles << face.styleName;
        allTrueType = allTrueType && (face.pitchAndFamily & TMPF_TRUETYPE);
        return 1;
    });
    EXPECT_TRUE(styles.contains("Book"));
    EXPECT_TRUE(styles.contains("Bold"));
    EXPECT_TRUE(allTrueType);
    int calls = 0;
    fonts.enumFontFamilies("DejaVu Sans", [&](const FaceMetrics&) { return ++calls, 0; });
    EXPECT_EQ(calls, 1);
}

TEST(CatalogueReal, AddedFontsAreCountedPerPath)
{
    FontconfigFontServices fonts;
    const QString path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    EXPECT_EQ(fonts.additionCount(path), 0);
    EXPECT_GT(fonts.addFontResource(path), 0);
    EXPECT_GT(fonts.addFontResource(path), 0);
    EXPECT_EQ(fonts.additionCount(path), 2);
    EXPECT_EQ(fonts.removeFontResource(path), 1);
    EXPECT_EQ(fonts.additionCount(path), 1);
    EXPECT_EQ(fonts.removeFontResource(path), 1);
    EXPECT_EQ(fonts.removeFontResource(path), 0);
    EXPECT_EQ(fonts.addFontResource("/nonexistent/font.ttf"), 0);
    EXPECT_EQ(fonts.additionCount("/nonexistent/font.ttf"), 0);
}

TEST(CatalogueReal, AddedFilesJoinTheirFamilyUntilWithdrawn)
{
    FontconfigFontServices fonts;
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.ttf");
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy));
    auto faceCount = [&] {
        int count = 0;
        fonts.enumFontFamilies("DejaVu Sans", [&](const FaceMetrics&) { return ++count, 1; });
        return count;
    };
    const int installed = faceCount();
    const QStringList families = fonts.installedFamilies();
    ASSERT_GT(fonts.addFontResource(copy), 0);
    EXPECT_EQ(faceCount(), installed + 1);
    EXPECT_EQ(fonts.installedFamilies(), families);
    fonts.removeFontResource(copy);
    EXPECT_EQ(faceCount(), installed);
}

// The face read from its file is the nearest of that weight and slope, or none where
// Qt would have to make the boldness or the slope up.
TEST(CatalogueReal, FileFacesHaveTheWeightAndSlopeAskedFor)
{
    FontconfigFontServices fonts;
    const struct {
        const char* family;
        bool bold, italic;
        const char* style; // empty: no face to read
    } cases[] = {
        {"DejaVu Sans", false, false, "Book"},          {"dejavu sans", true, false, "Bold"},
        {"DejaVu Sans", false, true, "Oblique"},        {"DejaVu Serif", true, true, "Bold Italic"},
        {"Liberation Mono", true, true, "Bold Italic"}, {"DejaVu Math TeX Gyre", true, false, ""},
        {"DejaVu Sans Light", false, true, ""},         {"No Such Family", false, false, ""},
        {"DejaVu Math TeX Gyre", false, true, ""},      {"DejaVu Sans Light", false, false, "ExtraLight"},
        {"Noto Looped Lao Bold", false, false, "Bold"},
    };
    for (const auto& c : cases) {
        const QRawFont face = fonts.fileFace(c.family, c.bold, c.italic, 20);
        EXPECT_EQ(face.isValid(), *c.style != '\0') << c.family << " " << c.bold << c.italic;
        if (face.isValid()) {
            EXPECT_EQ(face.styleName(), c.style) << c.family;
            EXPECT_EQ(face.pixelSize(), 20);
        }
    }
}

namespace {
QImage drawnSample(FontServices& fonts, const QString& family, FontStyle style)
{
    QImage image(700, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ScreenSurface surface(painter, 96, fonts);
    surface.setFont(family, 16, style);
    surface.textOut(5, 10, "The quick brown fox jumps over the lazy dog");
    return image;
}

// The box around every pixel that is not white, and how many there are.
std::pair<QRect, int> ink(const QImage& image)
{
    QRect box;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    return {box, count};
}
}

// Drawn from its file or through a QFont, a sample sits in the same place at the same size.
TEST(CatalogueReal, AFaceReadFromItsFileDrawsAsItsQFontDoes)
{
    FontconfigFontServices real;
    FakeFontServices none; // no file faces: every face through a QFont
    const struct {
        const char* family;
        FontStyle style;
    } cases[] = {{"DejaVu Sans", {}}, {"DejaVu Serif", {true, false}}, {"Liberation Mono", {false, true}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(real.fileFace(c.family, c.style.bold, c.style.italic, 21).isValid()) << c.family;
        const auto [fileBox, fileInk] = ink(drawnSample(real, c.family, c.style));
        const auto [fontBox, fontInk] = ink(drawnSample(none, c.family, c.style));
        ASSERT_GT(fontInk, 500) << c.family;
        EXPECT_LE(std::abs(fileBox.left() - fontBox.left()), 1) << c.family;
        EXPECT_LE(std::abs(fileBox.top() - fontBox.top()), 1) << c.family;
        EXPECT_LE(std::abs(fileBox.right() - fontBox.right()), 3) << c.family;
        EXPECT_LE(std::abs(fileBox.bottom() - fontBox.bottom()), 1) << c.family;
        EXPECT_LE(std::abs(fileInk - fontInk), fontInk / 10) << c.family;
    }
}
