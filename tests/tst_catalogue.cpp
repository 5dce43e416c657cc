// The Main page: sorting, screen and printer-resident fonts, styles, font type, selection and sample options.
#include "PageFixture.h"
#include "PageFixtureHost.h"
#include "TestPlatform.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/ScreenSurface.h"
#include "platform/CaseBlindOrder.h"
#include "platform/DesignFonts.h"
#include "platform/FontconfigFontServices.h"
#include "platform/FreeTypeText.h"
#include "printing/PrintJobHost.h"
#include "printing/Printmsg.h"
#include "widgets/ListBox.h"
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace {
// Drives the list as a user's mouse would: the press and release go to the viewport, because
// visualItemRect answers in viewport coordinates. Nothing scrolls here, so the row must already be
// in view. The events are run at the end so that whatever the click queued is done before the
// caller checks labels.
void clickRow(ListBox* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
    QCoreApplication::processEvents();
}
}

// Covers the state the window starts in, with no click made: list, counts, current font, sample
// and labels all have to be filled from the first row after sorting.
TEST(Catalogue, StartShowsFirstFontSortedIgnoringCase)
{
    TestPlatform p;
    // A case-sensitive sort would put "Times" before "courier".
    p.printer.fontLists = {{"Times New Roman", "Arial", "courier New", "Arial"}};
    TestWindow w(p);
    // Both "Arial" entries stay, so a repeated printer name is counted twice. The check is an
    // ASSERT because item() gives null for a row that does not exist, and the next lines use its
    // result.
    ASSERT_EQ(w->mainPage->lstFonts->count(), 4);
    EXPECT_EQ(w->mainPage->lstFonts->item(0)->text(), "Arial");
    EXPECT_EQ(w->mainPage->lstFonts->item(1)->text(), "Arial");
    EXPECT_EQ(w->mainPage->lstFonts->item(2)->text(), "courier New");
    EXPECT_EQ(w->mainPage->lstFonts->item(3)->text(), "Times New Roman");
    EXPECT_EQ(w->session.selection.FontCount, 4);
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: 4");
    EXPECT_EQ(w->session.selection.CurrentFontName, "Arial");
    // One entry is selected although nobody clicked: showing the first font at the start also
    // selects it.
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 1");
    EXPECT_EQ(w->mainPage->lblSample->text(), "Sample: Arial");
    EXPECT_EQ(w->mainPage->memDispFont->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\n"
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->mainPage->lblStyles->text(), "Styles: Regular, Bold, Italic, Bold Italic ");
    EXPECT_EQ(w->mainPage->lblFontType->text(), "Font Type: TrueType");
    EXPECT_EQ(w->mainPage->memDispFont->font().pointSize(), 12);
    EXPECT_FALSE(w->mainPage->memDispFont->font().bold());
}

TEST(Catalogue, NameDifferingOnlyInCaseHasAScreenFont)
{
    TestPlatform p;
    p.printer.fontLists = {{"ARIAL"}};
    TestWindow w(p);
    EXPECT_FALSE(w->session.selection.NoScreenFont);
    // The printer's own spelling reaches the sample's font. Letter case is ignored only when
    // looking for a matching screen font.
    EXPECT_EQ(w->mainPage->memDispFont->font().family(), "ARIAL");
}

TEST(Catalogue, PrinterResidentFontIsExplained)
{
    TestPlatform p;
    p.printer.fontLists = {{"Helvetica"}};
    TestWindow w(p);
    // "Helvetica" has no match among the screen fonts of the test platform, and this flag decides
    // the explanation, the empty style label and the font type checked below.
    EXPECT_TRUE(w->session.selection.NoScreenFont);
    EXPECT_EQ(w->mainPage->memDispFont->toPlainText(),
              "This font does not have an equivalent screen font\nand cannot be displayed.");
    // The design face "System" stands in as the face chosen for the run.
    EXPECT_EQ(w->mainPage->memDispFont->font().family(), designFace("System"));
    EXPECT_EQ(w->mainPage->lblStyles->text(), "");
    EXPECT_EQ(w->mainPage->lblFontType->text(), "Font Type: Printer Resident");
}

TEST(Catalogue, StyleNamesAreFilteredAndTrimmed)
{
    // A name is shown only if its characters lie from 'A' to 'z', so the hyphen, space, digit,
    // full stop and the byte E4 drop a name, while the brackets and signs between 'Z' and 'a'
    // pass. Names end at a NUL and after 32 characters, and repeats stay. The literal after \xE4
    // is split because the following 'f' would otherwise be read as a further hex digit.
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
        // The faces the test platform starts with are removed, so the label can only come from the
        // styles of this case.
        p.fonts.faces.clear();
        for (const QByteArray& style : c.styles)
            p.fonts.addFace("Face", style);
        p.printer.fontLists = {{"Face"}};
        TestWindow w(p);
        EXPECT_EQ(w->mainPage->lblStyles->text(), c.label) << c.styles.first().constData();
    }
    TestPlatform p;
    p.fonts.faces.clear();
    p.fonts.addFace("Face", "Regular");
    p.printer.fontLists = {{"Face"}};
    TestWindow w(p);
    // The space after the last style counts: "Styles: " is 8 characters, "Regular" 7 and the
    // closing space 1, which makes 16.
    EXPECT_EQ(w->mainPage->lblStyles->text().size(), 16);
}

TEST(Catalogue, TypeFollowsTheLastFaceAndSymbolSizesThePanel)
{
    // TMPF_TRUETYPE is asked first, so a face with both flags is TrueType; TMPF_VECTOR alone gives
    // Type 1. With neither, the character set decides: OEM_CHARSET reads as raster, while
    // SYMBOL_CHARSET leaves the type empty. Whatever the type, a symbol face brings the panel of
    // the font map page from 30 points down to 20.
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
        // "Arial" sorts before "Face", so the window starts on "Arial" and the click on row 1 is a
        // real change of font. The labels checked are then the ones the click wrote, not those of
        // the start.
        p.printer.fontLists = {{"Arial", "Face"}};
        p.fonts.addFace("Arial", "Regular");
        TestWindow w(p);
        clickRow(w->mainPage->lstFonts, 1);
        EXPECT_EQ(w->mainPage->lblFontType->text(), "Font Type: " + c.type) << c.type.toStdString();
        EXPECT_EQ(w->fontMapPage->pnlCurrChar->font().pointSize(), c.panelPoints);
    }
}

// The sample follows the list's current entry, not its selection. The first Ctrl+click adds row 1
// to the row selected at the start, giving 2. The second takes row 1 out again, giving 1, but
// leaves it current, so its name and sample remain.
TEST(Catalogue, CtrlClickThatDeselectsTheFocusedEntryStillShowsIt)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    clickRow(w->mainPage->lstFonts, 1, Qt::ControlModifier);
    EXPECT_EQ(w->session.selection.SelectedCount, 2);
    EXPECT_EQ(w->session.selection.CurrentFontName, "Courier New");
    clickRow(w->mainPage->lstFonts, 1, Qt::ControlModifier);
    EXPECT_EQ(w->session.selection.SelectedCount, 1);
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 1");
    EXPECT_EQ(w->session.selection.CurrentFontName, "Courier New");
    EXPECT_EQ(w->mainPage->lblSample->text(), "Sample: Courier New");
}

TEST(Catalogue, PointSizeBoxTyping)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    QLineEdit* edit = w->mainPage->spnPointSize->editor();
    // The size runs from 4 to 20. While the box has the focus, a number outside that range leaves
    // the sample alone: "21" passes through 2 and 21, neither of them allowed, so 12 stays until
    // the focus leaves and 21 becomes 20. "15" passes through 1, which is ignored, and then takes
    // effect at once. An emptied box reads as 4 straight away and stays empty.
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
        // Each case starts from 12, so a sample that keeps its size can be told from one that has
        // moved to a limit.
        w->mainPage->spnPointSize->setValue(12);
        edit->setFocus();
        // With the whole text selected, the first key replaces the old number. Otherwise "3" would
        // be added to "12".
        edit->selectAll();
        // Typing an empty string sends no key at all, so the empty case needs a Backspace to clear
        // the selected text.
        if (c.typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(w->mainPage->memDispFont->font().pointSize(), c.whileFocused) << c.typed.toStdString();
        // Moving the focus away is what brings an out-of-range entry to the nearest limit. The
        // events are run so that this has happened before the text is read.
        w->mainPage->lstFonts->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(edit->text(), c.shownAfter) << c.typed.toStdString();
        EXPECT_EQ(w->mainPage->memDispFont->font().pointSize(), c.sizeAfter) << c.typed.toStdString();
    }
    edit->setFocus();
    edit->selectAll();
    // A letter is refused as it is typed and does not end the entry: the digits on either side of
    // it join to "12".
    QTest::keyClicks(edit, "1a2");
    EXPECT_EQ(edit->text(), "12");
}

TEST(Catalogue, SelectAllCountsEveryEntryAndKeepsTheSample)
{
    TestPlatform p;
    QStringList names;
    // The numbers are padded to three digits so that sorting by text gives the counting order, and
    // row 2 is surely "Font 002".
    for (int i = 0; i < 250; ++i)
        names << QString("Font %1").arg(i, 3, 10, QChar('0'));
    p.printer.fontLists = {names};
    TestWindow w(p);
    // A row other than the first is made current, so a Select All that jumped to the first or the
    // last entry would show in the name and sample checks.
    clickRow(w->mainPage->lstFonts, 2);
    const QString sample = w->mainPage->memDispFont->toPlainText();
    QTest::mouseClick(w->mainPage->cmdSelectAll, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 250");
    EXPECT_EQ(w->session.selection.SelectedCount, 250);
    // Three counts have to agree: the label, the session's number and what the list itself reports
    // as selected.
    EXPECT_EQ(w->mainPage->lstFonts->selectedCount(), 250);
    EXPECT_EQ(w->session.selection.CurrentFontName, "Font 002");
    EXPECT_EQ(w->mainPage->memDispFont->toPlainText(), sample);
}

TEST(Catalogue, BoldAndItalicCombine)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    // The click goes close to the top left corner because a check box reacts only on its mark and
    // caption. The middle of a wide box may lie beside both.
    QTest::mouseClick(w->mainPage->chkSampleBold, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->mainPage->chkSampleItalic, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->mainPage->memDispFont->font().bold());
    EXPECT_TRUE(w->mainPage->memDispFont->font().italic());
    QTest::mouseClick(w->mainPage->chkSampleBold, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->mainPage->memDispFont->font().bold());
    EXPECT_TRUE(w->mainPage->memDispFont->font().italic());
    // Picking another font must not reset the style, which belongs to the sample and not to the
    // font.
    clickRow(w->mainPage->lstFonts, 2);
    EXPECT_TRUE(w->mainPage->memDispFont->font().italic());
}

TEST(Catalogue, EmptyFontListShowsNothing)
{
    TestPlatform p;
    p.printer.fontLists = {{}};
    TestWindow w(p);
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: 0");
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 0");
    EXPECT_EQ(w->session.selection.CurrentFontName, "");
    EXPECT_EQ(w->mainPage->memDispFont->toPlainText(), "");
    EXPECT_EQ(w->mainPage->lblStyles->text(), "");
    // Select All on an empty list must do nothing: there is no row to make current and the count
    // stays at 0.
    QTest::mouseClick(w->mainPage->cmdSelectAll, Qt::LeftButton);
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 0");
}

// Made alone, the page fills the session's selection and style, answers its signals and
// prints the selection.
TEST(MainPageAlone, SharesThePickAndTheSampleStyleReloadsWhenFontsChangeAndPrints)
{
    PageFixture f;
    PageFixtureHost host(f);
    // The list is set before loadAtStart, which reads it. In case-blind order it becomes "arial",
    // "Helvetica", "Times New Roman".
    f.p.printer.fontLists = {{"Times New Roman", "Helvetica", "arial"}};
    auto* page = new MainPage(f.tab.get(), f.session, f.layout, host);
    FontSelection& selection = f.session.selection;
    // The spy is in place before the page loads, so it also hears what the start announces.
    // Loading the list and showing the first font together must announce the current font exactly
    // once.
    QSignalSpy described(&selection, &FontSelection::currentFontChanged);
    page->loadAtStart();
    page->showFirstFont();
    // The session points at the page's own list, so other users of the selection work on the same
    // entries and no copy can fall behind.
    EXPECT_EQ(selection.fontList, page->lstFonts);
    EXPECT_EQ(selection.FontCount, 3);
    EXPECT_EQ(selection.CurrentFontName, "arial");
    EXPECT_FALSE(selection.NoScreenFont);
    EXPECT_EQ(selection.currentFaceIsSymbol, false);
    EXPECT_EQ(described.count(), 1);

    // Setting the row from code is not a user's click, so the click handler is called by hand to
    // carry row 1, "Helvetica", into the selection.
    page->lstFonts->setCurrentRow(1);
    page->lstFontsClick();
    EXPECT_EQ(selection.CurrentFontName, "Helvetica");
    EXPECT_TRUE(selection.NoScreenFont);
    EXPECT_EQ(page->lblFontType->text(), "Font Type: Printer Resident");

    QSignalSpy styled(&f.session.style, &SampleStyle::changed);
    page->chkSampleBold->click();
    page->spnPointSize->setValue(16);
    // The box and the size must each announce a change, so at least two signals are due. More are
    // allowed, as the check does not fix how often one change is announced.
    EXPECT_GE(styled.count(), 2);
    EXPECT_EQ(f.session.style.pointSize, 16);
    EXPECT_TRUE(f.session.style.bold);
    EXPECT_FALSE(f.session.style.italic);
    EXPECT_EQ(page->memDispFont->font().pointSize(), 16);
    EXPECT_TRUE(page->memDispFont->font().bold());

    f.p.printer.fontLists = {{"Courier New", "Arial"}};
    // The signal alone makes the page fetch the printer's list again. The earlier pick is gone
    // from the new list, so the first sorted name, "Arial", becomes current.
    emit selection.fontsChanged();
    EXPECT_EQ(selection.FontCount, 2);
    EXPECT_EQ(selection.CurrentFontName, "Arial");
    EXPECT_EQ(page->lblFonts->text(), "Fonts: 2");
    EXPECT_EQ(page->lblSample->text(), "Sample: Arial");

    page->printOptions->chkSample->setChecked(true);
    page->cmdPrint->click();
    // The job count is an ASSERT because the next line reads jobs[0].
    ASSERT_EQ(f.p.printer.jobs.size(), 1);
    EXPECT_EQ(f.p.printer.jobs[0].title, "Sample Text");
    QStringList printed;
    // Only documents that were ended are searched, and their text operations are gathered into one
    // list. "Arial" is the selected entry and must be there; "Courier New" is listed but not
    // selected and must not be.
    for (const RecordedDocument& document : f.p.printer.ended())
        for (const CanvasOp& op : document.texts())
            printed << op.text;
    EXPECT_TRUE(printed.contains("Arial")) << printed.join(" | ").toStdString();
    EXPECT_FALSE(printed.contains("Courier New"));
    EXPECT_TRUE(host.errors.isEmpty());
}

// The list takes a third of the added width and all the height; the sample the rest of
// the width and a quarter of the height, with what stands under and right of it; the
// print options keep their distance to both.
TEST(MainPageAlone, TheListStretchesDownTheSampleRightAndTheCommandsFollowTheCorner)
{
    PageFixture f;
    PageFixtureHost host(f);
    auto* page = new MainPage(f.tab.get(), f.session, f.layout, host);
    // Worked for 300 x 200 added: the list panel gains 300 / 3 = 100 in width (261 to 361) and 200
    // in height (456 to 656). The sample panel moves right by 100, gains 200 in width (477 to 677)
    // and 200 / 4 = 50 in height. The command box moves by the full 300 and 200. A control inside
    // a box has its place relative to that box, so the size box and the print button do not
    // change.
    const struct {
        QWidget* control;
        QRect design;
        QRect grown; // by 300 x 200
    } cases[] = {
        {page->fontListPanel, {4, 31, 261, 456}, {4, 31, 361, 656}},
        {page->lstFonts, {2, 2, 257, 452}, {2, 2, 357, 652}},
        {page->samplePanel, {284, 31, 477, 100}, {384, 31, 677, 150}},
        {page->memDispFont, {2, 2, 473, 96}, {2, 2, 673, 146}},
        {page->lblFontType, {285, 140, 324, 16}, {385, 190, 524, 16}},
        {page->lblStyles, {285, 159, 329, 34}, {385, 209, 529, 34}},
        {page->sampleStyleBox, {624, 136, 137, 73}, {924, 186, 137, 73}},
        {page->spnPointSize, {48, 15, 49, 26}, {48, 15, 49, 26}},
        {page->commandBox, {622, 308, 139, 177}, {922, 508, 139, 177}},
        {page->cmdPrint, {12, 136, 117, 33}, {12, 136, 117, 33}},
        {page->printOptions->optionsFrame, {288, 202, 237, 285}, {388, 252, 237, 285}},
    };
    // The captions are checked by position only, taken from the page as built. The sample's
    // caption has to move by the same 100 as the panel it belongs to.
    const QPoint fontsCaption = page->lblFonts->pos();
    const QPoint sampleCaption = page->lblSample->pos();
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.design) << c.control->objectName().toStdString();
    f.grow(300, 200);
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.grown) << c.control->objectName().toStdString();
    EXPECT_EQ(page->lblFonts->pos(), fontsCaption);
    EXPECT_EQ(page->lblSample->pos(), sampleCaption + QPoint(100, 0));
    // The growth is counted from the design size and not from the last size, so zero must bring
    // back every rectangle exactly. Rounding that piled up from one resize to the next would show
    // here.
    f.grow(0, 0);
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.design) << c.control->objectName().toStdString();
}

TEST(Catalogue, ScreenFontsStartWithDefaultAndIgnoreCase)
{
    TestPlatform p;
    p.fonts.screenNames = {"Default", "Arial", "arial", "Zapf"};
    TestWindow w(p);
    // "Default" stands in its alphabetical place although it was handed over first, and of "Arial"
    // and "arial" the spelling that came first is kept.
    EXPECT_EQ(w->session.selection.ScreenFonts.items(), QStringList({"Arial", "Default", "Zapf"}));
    EXPECT_TRUE(w->session.selection.ScreenFonts.contains("ZAPF"));
}

TEST(CatalogueReal, FontconfigReportsDejaVuAsTrueTypeWithItsStyles)
{
    // Here the machine's own fontconfig answers instead of the fake, so the test needs the DejaVu
    // fonts installed.
    FontconfigFontServices fonts;
    EXPECT_TRUE(fonts.installedFamilies().contains("DejaVu Sans"));
    const QStringList screen = fonts.screenFontNames();
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.first(), "Default");
    QList<QByteArray> styles;
    // This flag would stay true if no face came at all. The two style checks below make sure that
    // faces were really listed.
    bool allTrueType = true;
    // The family is asked for in lower case on purpose. A callback that returns 1 asks for the
    // next face.
    fonts.enumFontFamilies("dejavu sans", [&](const FaceMetrics& face) {
        styles << face.styleName;
        allTrueType = allTrueType && (face.pitchAndFamily & TMPF_TRUETYPE);
        return 1;
    });
    EXPECT_TRUE(styles.contains("Book"));
    EXPECT_TRUE(styles.contains("Bold"));
    EXPECT_TRUE(allTrueType);
    int calls = 0;
    // The comma expression counts the call and then returns 0, which ends the listing. One call is
    // therefore right even though the family has more faces.
    fonts.enumFontFamilies("DejaVu Sans", [&](const FaceMetrics&) { return ++calls, 0; });
    EXPECT_EQ(calls, 1);
}

// Every name of every face, each once whatever its case, in case-blind order: built
// here the plain way from fontconfig's own listing.
TEST(CatalogueReal, FamiliesAreEveryFacesNamesOnceInCaseBlindOrder)
{
    QStringList expected;
    FcPattern* all = FcPatternCreate();
    // The argument list ends at a null pointer. It is cast to char* because the function takes
    // variable arguments and the compiler cannot convert the last one by itself.
    FcObjectSet* familyOnly = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    // A null configuration means fontconfig's current one, and an empty pattern matches every
    // font.
    FcFontSet* set = FcFontList(nullptr, all, familyOnly);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        // A face can carry several family names, for example one per language, so the index runs
        // on until fontconfig has no further name.
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            // The name belongs to the pattern. It is copied into a QString here because the set is
            // destroyed before the names are compared.
            const QString family = QString::fromUtf8(reinterpret_cast<const char*>(name));
            if (!expected.contains(family, Qt::CaseInsensitive))
                expected << family;
        }
    }
    FcFontSetDestroy(set);
    FcObjectSetDestroy(familyOnly);
    FcPatternDestroy(all);
    std::sort(expected.begin(), expected.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });

    FontconfigFontServices fonts;
    const QStringList families = fonts.installedFamilies();
    ASSERT_EQ(families.size(), expected.size());
    // Case is ignored because a name found in two spellings may be kept in either one. Only the
    // order and the number of names are fixed.
    for (qsizetype i = 0; i < families.size(); ++i)
        EXPECT_EQ(families[i].compare(expected[i], Qt::CaseInsensitive), 0) << families[i].toStdString();
}

TEST(CatalogueReal, AddedFontsAreCountedPerPath)
{
    // Additions are counted for each path: two additions need two removals, and a third removal
    // returns 0. A file that cannot be added returns 0 and leaves no count behind, so nothing has
    // to be withdrawn for it.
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
    // A copy under a new path is a file fontconfig has not listed yet. It holds the same family,
    // so the addition must show as one more face and not as a new family.
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", copy));
    auto faceCount = [&] {
        int count = 0;
        // Returning 1 after counting keeps the listing going to the end, so the result is the
        // number of faces in the family.
        fonts.enumFontFamilies("DejaVu Sans", [&](const FaceMetrics&) { return ++count, 1; });
        return count;
    };
    const int installed = faceCount();
    // Taken before the addition. The family is already installed, so the list of names must stay
    // the same while the count of faces goes up by one.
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
    // A slope may be met by an oblique face, and a regular request by the only weight a family
    // has: "Noto Looped Lao Bold" gives its Bold face and "DejaVu Sans Light" its ExtraLight. The
    // reverse does not hold: asking "DejaVu Math TeX Gyre" for bold gives no face, since its
    // strokes would have to be thickened.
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
        const FontconfigFontServices::Face* face = fonts.fileFace(c.family, c.bold, c.italic);
        EXPECT_EQ(face != nullptr, *c.style != '\0') << c.family << " " << c.bold << c.italic;
        // Having a face and being able to draw text from it must go together: a text comes back
        // exactly when a face was found.
        EXPECT_EQ(fonts.fileFaceText(c.family, c.bold, c.italic, 20, "Hamburgefonts").has_value(), face != nullptr)
            << c.family;
        if (face) {
            EXPECT_TRUE(face->styles.contains(c.style)) << c.family << " " << face->styles.join(",").toStdString();
        }
    }
}

namespace {
QImage drawnSample(FontServices& fonts, const QString& family, FontStyle style)
{
    // The ground is white because ink() counts whatever is not white. At 96 dots per inch the 16
    // points used here are 16 * 96 / 72 = 21.3, so 21 pixels.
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
    // The box starts empty, and uniting an empty QRect with a pixel gives that pixel. A picture
    // that is all white therefore returns an empty box and a count of 0.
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
        // Makes sure the first picture really comes from the file, at the 21 pixels that 16 points
        // give. Without a file text both pictures would go through a QFont and agree for no
        // reason.
        ASSERT_TRUE(real.fileFaceText(c.family, c.style.bold, c.style.italic, 21, "x")) << c.family;
        const auto [fileBox, fileInk] = ink(drawnSample(real, c.family, c.style));
        const auto [fontBox, fontInk] = ink(drawnSample(none, c.family, c.style));
        // Two blank pictures would also agree, so there must be a fair amount of ink before the
        // boxes are compared.
        ASSERT_GT(fontInk, 500) << c.family;
        EXPECT_LE(std::abs(fileBox.left() - fontBox.left()), 1) << c.family;
        EXPECT_LE(std::abs(fileBox.top() - fontBox.top()), 1) << c.family;
        // The right edge gets more room than the others because small differences in the width of
        // single letters add up along the line.
        EXPECT_LE(std::abs(fileBox.right() - fontBox.right()), 3) << c.family;
        EXPECT_LE(std::abs(fileBox.bottom() - fontBox.bottom()), 1) << c.family;
        EXPECT_LE(std::abs(fileInk - fontInk), fontInk / 10) << c.family;
    }
}

namespace {
// A line painted by QPainter::drawText on a widget, as the page paints a face it cannot
// draw from the file: the cell's top-left corner at (5, 10).
class DrawnTextLine : public QWidget {
public:
    DrawnTextLine(const QFont& font_, const QString& text_) : font(font_), text(text_) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The widget paints its own white ground first, so the picture it is rendered into needs
        // no filling. drawText takes the baseline, so the ascent is added to the cell's top. The
        // font has to be set before the metrics are asked for, or the ascent would be that of the
        // painter's former font.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(5, 10 + painter.fontMetrics().ascent(), text);
    }

private:
    // This member hides QWidget::font(), so within the class the name means the face under test
    // and not the widget's own font.
    QFont font;
    QString text;
};

QImage qtDrawnLine(const QFont& font, const QString& text, QSize size)
{
    // render() calls the paint handler without the widget ever being shown. The size is set first
    // because it decides how much is painted.
    DrawnTextLine line(font, text);
    line.resize(size);
    QImage image(size, QImage::Format_RGB32);
    line.render(&image);
    return image;
}

QByteArray headTableOf(const QString& file)
{
    // The head table holds a checksum over the whole font file, so two files or two versions of a
    // family differ in it. It serves as a fingerprint, and the size passed here has no bearing on
    // it.
    return QRawFont(file, 12).fontTable("head");
}

QImage surfaceDrawnLine(FontServices& fonts, const QString& family, FontStyle style, int points, const QString& text,
                        QSize size)
{
    // The ground, the cell corner at (5, 10) and the 96 dots per inch match qtDrawnLine, so the
    // two pictures can be compared pixel by pixel.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ScreenSurface surface(painter, 96, fonts);
    surface.setFont(family, points, style);
    surface.textOut(5, 10, text);
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    // Looks at blue, green and red (shifts 0, 8 and 16) and returns the largest gap in any one
    // channel. The values are made int before subtracting, since an unsigned difference below zero
    // would wrap to a huge number. Both pictures must have the same size, as only the first one's
    // is used.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : {0, 8, 16})
                largest = std::max(
                    largest, std::abs(int((a.pixel(x, y) >> shift) & 0xff) - int((b.pixel(x, y) >> shift) & 0xff)));
    return largest;
}
}

// Text drawn from a face's file shows the pixels QPainter::drawText gives the same face:
// the same shaping (GPOS kerning, ligatures, joined Arabic, Devanagari's reordered and
// stacked marks, words of the other direction), hinting and quarter-pixel positions. Qt
// draws text above 64 pixels as filled outlines, with its own edge coverage.
TEST(CatalogueReal, TextFromAFaceFileShowsAsQtDrawsIt)
{
    FontconfigFontServices fonts;
    const QString pangram = "The quick brown fox jumps over the lazy dog.";
    const QString kerned = "AVATAR Wa To Ty P. 'Yes', V. LT";
    const QString ligatures = "office fluff afflict";
    // A no-break space, a character outside the plane, a combining accent, letters the
    // face lacks (its own missing-glyph box, as the page's font borrows none).
    const QString odd = QString::fromUtf8("a\u00a0c \U0001F600 e\u0301 \u4e2d AV To Wa r.");
    const QString arabic = QString::fromUtf8(
        "\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645 \u0628\u0650\u0633\u0652\u0645\u0650");
    const QString mixed = QString::fromUtf8("ab \u0633\u0644\u0627\u0645 cd 12 \u05E9\u05DC\u05D5\u05DD!");
    const QString devanagari = QString::fromUtf8("\u0928\u092E\u0938\u094D\u0924\u0947 \u0915\u094D\u0937\u093F "
                                                 "\u0936\u094D\u0930\u0940 \u0939\u093F\u0928\u094D\u0926\u0940");
    const struct {
        const char* family;
        FontStyle style;
        QStringList texts;
    } faces[] = {{"DejaVu Sans", {}, {pangram, ligatures, odd, mixed}},
                 {"DejaVu Serif", {true, false}, {pangram, kerned}},
                 {"DejaVu Sans Mono", {false, true}, {pangram, odd}},
                 {"Noto Serif", {false, true}, {pangram, kerned}},
                 {"DejaVu Sans", {true, true}, {pangram, kerned}},
                 {"Noto Sans", {}, {pangram, kerned, ligatures, odd}},
                 {"Noto Sans Arabic", {}, {arabic}},
                 {"Noto Naskh Arabic", {}, {arabic}},
                 {"Noto Sans Devanagari", {}, {devanagari}}};
    // 48 points are 48 * 96 / 72 = 64 pixels, the last size at which glyphs are compared closely.
    // 60 points are 80 pixels, where outlines are filled and edges may differ by up to 64 of 255.
    const struct {
        int points;
        int largestDifference; // per colour channel, of 255
    } sizes[] = {{4, 2}, {9, 2}, {12, 2}, {17, 2}, {36, 2}, {48, 2}, {60, 64}};
    for (const auto& f : faces) {
        const FontconfigFontServices::Face* face = fonts.fileFace(f.family, f.style.bold, f.style.italic);
        ASSERT_NE(face, nullptr) << f.family;
        for (const auto& size : sizes)
            for (const QString& text : f.texts) {
                // Points become whole pixels by rounding: 17 points are 22.67 and give 23, 4
                // points are 5.33 and give 5. This has to be the size the surface asks the font
                // services for, or the check on the file text below would look at another size.
                const int pixels = int(std::lround(size.points * 96 / 72.0));
                const QSize picture(30 * pixels, 3 * pixels);
                const QFont font = screenFont(f.family, size.points, f.style, 96);
                // Qt may pick another installed file for the same family. Comparing the head
                // tables first stops the test there, instead of reporting differences between two
                // different fonts as drawing faults.
                ASSERT_EQ(QRawFont::fromFont(font).fontTable("head"), headTableOf(face->file))
                    << f.family << ": Qt draws another face";
                const QImage expected = qtDrawnLine(font, text, picture);
                const QImage drawn = surfaceDrawnLine(fonts, f.family, f.style, size.points, text, picture);
                // Proves that the surface had a text from the file to draw. Otherwise it would use
                // a QFont, and the comparison would be Qt against itself.
                ASSERT_TRUE(fonts.fileFaceText(f.family, f.style.bold, f.style.italic, pixels, text)) << f.family;
                EXPECT_LE(largestDifference(expected, drawn), size.largestDifference)
                    << f.family << " at " << pixels << " px: " << text.toStdString();
                // Outline edges may reach a pixel further either way.
                const int slack = size.largestDifference > 2 ? 1 : 0;
                // The ink box is compared as well, because it counts even the faintest pixel. A
                // shade of 1 outside the expected box passes the colour limit of 2 but fails here
                // when no slack is given.
                const QRect want = ink(expected).first;
                const QRect got = ink(drawn).first;
                EXPECT_TRUE(std::abs(want.left() - got.left()) <= slack && std::abs(want.top() - got.top()) <= slack &&
                            std::abs(want.right() - got.right()) <= slack &&
                            std::abs(want.bottom() - got.bottom()) <= slack)
                    << f.family << " at " << pixels << " px: " << text.toStdString();
            }
    }
}

// The check compares only a face Qt draws for the face's own names: the older of two
// installed Liberation Sans versions is not compared (Qt draws the newer one), and the
// next face decides for the run, after which the older one is drawn from its file too.
TEST(CatalogueReal, TheCheckComparesOnlyAFaceQtDrawsForItsNames)
{
    const QByteArray older = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    const QByteArray dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    QFont liberation("Liberation Sans");
    // The style name is set so that Qt looks for the face by the same names the file carries. If
    // Qt then draws the older file after all, the test cannot show anything and stops.
    liberation.setStyleName("Regular");
    ASSERT_NE(QRawFont::fromFont(liberation).fontTable("head"), headTableOf(QString::fromUtf8(older)))
        << "Qt draws the older Liberation Sans: nothing to tell apart";
    FreeTypeText text;
    // The order of these three calls is the test. The first finds no face it may compare, so
    // nothing is decided and nothing is drawn. The second is compared and settles the matter. The
    // third repeats the first and now succeeds, because the decision is kept in the object.
    EXPECT_FALSE(text.line(older, 0, 16, "Quick"));
    EXPECT_TRUE(text.line(dejavu, 0, 16, "Quick"));
    EXPECT_TRUE(text.line(older, 0, 16, "Quick"));
}

// What the screen lays out beyond glyphs (tab stops, line breaks, control characters)
// is left to Qt; the same line without them is drawn from the file.
TEST(CatalogueReal, LinesWithTabsOrControlCharactersAreLeftToQt)
{
    FontconfigFontServices fonts;
    // The same face and size with a plain space must work, so the refusals below can only come
    // from the characters. The literal with \x01 is split because 'b' is a hex digit and would
    // become part of the escape.
    ASSERT_TRUE(fonts.fileFaceText("DejaVu Sans", false, false, 16, "a b"));
    for (const char* text : {"a\tb", "a\nb", "a\rb",
                             "a\x01"
                             "b",
                             "a\u2028b", "a\u0085b"})
        EXPECT_FALSE(fonts.fileFaceText("DejaVu Sans", false, false, 16, QString::fromUtf8(text))) << text;
}

// Files that are damaged, cut short or not fonts at all draw nothing here, and never
// bring the program down; a face that does not exist in a file is no face.
TEST(CatalogueReal, DamagedFontFilesAreNeverDrawnFromTheirFile)
{
    FreeTypeText text;
    const QByteArray good = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    QFile original(QString::fromUtf8(good));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    // Compared with Qt once, so the damaged files below are drawn if they can be.
    ASSERT_TRUE(text.line(good, 0, 16, "Quick"));
    // The second argument picks a face within the file, and this file has no face 7.
    EXPECT_FALSE(text.line(good, 7, 16, "Quick"));

    QTemporaryDir dir;
    // Eleven files in all: three that were never fonts (empty, plain text, nothing but FF bytes),
    // four cut short and four scrambled. A cut after 12 bytes leaves only the header that comes
    // before the table directory.
    QList<QByteArray> damaged = {QByteArray(), QByteArray("not a font at all"), QByteArray(4096, '\xff')};
    for (const qsizetype length : {qsizetype(12), qsizetype(200), qsizetype(5000), bytes.size() / 2})
        damaged << bytes.left(length);
    // Bytes overwritten through the tables: their offsets, lengths and glyph outlines.
    for (const int seed : {1, 2, 3, 4}) {
        QByteArray scrambled = bytes;
        // A fixed seed gives the same damage on every run, so a failure can be repeated. The state
        // is unsigned because its overflow is meant to wrap.
        quint32 state = quint32(seed);
        for (int i = 0; i < 2000; ++i) {
            state = state * 1103515245u + 12345u;
            // The place comes from the whole state and the new value from its top eight bits. The
            // remainder keeps the index inside the file.
            scrambled[qsizetype(state % quint32(scrambled.size()))] = char(state >> 24);
        }
        damaged << scrambled;
    }
    for (qsizetype i = 0; i < damaged.size(); ++i) {
        const QString path = dir.filePath(QString("damaged%1.ttf").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged[i]);
        // Closing writes out what is still buffered, so the file is complete on disk before it is
        // opened as a font.
        file.close();
        // One size lies below and one above the 64 pixels where drawing changes to outlines.
        // Refusing a file is as good as drawing it, but whatever is drawn must stay within 16384
        // pixels in width, so that broken measures cannot ask for a giant picture.
        for (const int pixels : {12, 80})
            if (const std::optional<TextRaster> raster = text.line(QFile::encodeName(path), 0, pixels, "Quick fox")) {
                EXPECT_LE(raster->coverage.width(), 1 << 14) << i;
            }
    }
    // Paths and sizes that cannot give text are refused like damaged files: a directory, a missing
    // file and a height of 0 pixels.
    EXPECT_FALSE(text.line(QFile::encodeName(dir.path()), 0, 12, "Quick"));
    EXPECT_FALSE(text.line(QFile::encodeName(dir.filePath("missing.ttf")), 0, 12, "Quick"));
    EXPECT_FALSE(text.line(good, 0, 0, "Quick"));
}

// Text the font services drew from a file lands at its offset from the cell, in the
// painter's pen colour; a painter that scales its pixels draws through a QFont.
TEST(Catalogue, TextFromAFaceFileShowsInThePenColourAtItsPlace)
{
    FakeFontServices fonts;
    QImage coverage(3, 2, QImage::Format_Alpha8);
    coverage.fill(255);
    coverage.setPixel(0, 0, 0); // an Alpha8 pixel is its coverage
    // The byte is written straight into the second row, third column. At 128 of 255 it is about
    // half covered.
    reinterpret_cast<uchar*>(coverage.scanLine(1))[2] = 128;
    // The raster is stored under a lower-case name while the surface asks for "File Face", so the
    // lookup must ignore case. Its offset of (2, 7) is counted from the corner passed to textOut.
    fonts.fileTexts.insert("file face", TextRaster{coverage, QPoint(2, 7)});
    const QColor pen(200, 40, 0);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter painter(&image);
        painter.setPen(pen);
        ScreenSurface surface(painter, 96, fonts);
        surface.setFont("File Face", 12, {});
        surface.textOut(10, 5, "anything");
    }
    // The cell at (10, 5) plus the offset (2, 7) puts the raster's first pixel at (12, 12). That
    // one has no coverage and stays white, while its neighbours to the right and below take the
    // pen colour in full.
    EXPECT_EQ(image.pixel(13, 12), pen.rgb());
    EXPECT_EQ(image.pixel(12, 13), pen.rgb());
    EXPECT_EQ(image.pixel(12, 12), qRgb(255, 255, 255));
    // This is the half covered pixel, at (12 + 2, 12 + 1). Mixed evenly with white, red gives (200
    // + 255) / 2 = 227 and green (40 + 255) / 2 = 147, with 2 allowed for rounding.
    const QRgb half = image.pixel(14, 13);
    EXPECT_NEAR(qRed(half), (200 + 255) / 2, 2);
    EXPECT_NEAR(qGreen(half), (40 + 255) / 2, 2);
    // Of the 3 x 2 pixels one has no coverage, so five are left and nothing else on the picture
    // may be touched.
    EXPECT_EQ(ink(image).second, 5);

    QImage doubled(80, 60, QImage::Format_RGB32);
    // With a ratio of 2 each drawing unit covers two pixels, so a raster made for one pixel per
    // unit would come out at the wrong size.
    doubled.setDevicePixelRatio(2);
    doubled.fill(Qt::white);
    const int asksBefore = fonts.fileTextAsks;
    {
        QPainter painter(&doubled);
        ScreenSurface surface(painter, 96, fonts);
        surface.setFont("File Face", 12, {});
        surface.textOut(10, 5, "anything");
    }
    // The surface must not even ask for a file text here. Counting the requests shows this without
    // looking at the picture.
    EXPECT_EQ(fonts.fileTextAsks, asksBefore);
}

// A list handed over whole holds what adding its names one by one would: in order,
// each name once whatever its letter case.
TEST(Catalogue, ScreenFontNamesAddedWholeAsOneByOne)
{
    // The added lists come sorted, reversed, led by "Default" and with repeats that differ in
    // case. Some go into a list that already holds names, where new ones may belong before, after
    // or on top of an old one.
    const struct {
        QStringList before;
        QStringList added;
    } cases[] = {
        {{}, {"Arial", "courier", "Times"}},
        {{}, {"Default", "Arial", "courier", "Times"}},
        {{}, {"Default", "Arial", "default", "Times"}},
        {{}, {"Times", "Arial"}},
        {{}, {"Times", "Courier", "Arial"}},
        {{}, {"Arial"}},
        {{}, {"Arial", "arial", "Courier"}},
        {{"Courier"}, {"Arial", "Times"}},
        {{"Arial"}, {"arial", "Times"}},
        {{"Arial"}, {"Bodoni", "Courier"}},
        {{"Arial"}, {}},
    };
    for (const auto& c : cases) {
        NameList whole;
        NameList single;
        for (const QString& name : c.before) {
            whole.add(name);
            single.add(name);
        }
        // None of the starting lists holds "Bodoni". Asking before addAll matters: anything kept
        // from this answer for later lookups must not hide the "Bodoni" that one case adds
        // afterwards.
        EXPECT_FALSE(whole.contains("Bodoni"));
        whole.addAll(c.added);
        for (const QString& name : c.added)
            single.add(name);
        EXPECT_EQ(whole.items(), single.items()) << c.added.join(",").toStdString();
        for (const QString& name : c.added) {
            EXPECT_TRUE(whole.contains(name)) << name.toStdString();
            EXPECT_TRUE(whole.contains(name.toUpper())) << name.toStdString();
        }
    }
}

// The lists' quick order must be the order of Qt's case-blind comparison, whichever letters the names hold.
TEST(CaseBlindOrder, OrdersAsTheCaseBlindComparisonDoes)
{
    // Chosen for the places where a shortcut goes wrong: '[' and '_' lie between 'Z' and 'a', so
    // folding up or down orders them differently. There are also names that are the start of
    // others, an empty name, letters beyond ASCII and a no-break space. Every name meets every
    // other and itself, 26 * 26 = 676 pairs, so equal names must be less in neither direction.
    const QStringList names = {"",
                               "a",
                               "A",
                               "ab",
                               "aB",
                               "Abc",
                               "_x",
                               "Zapf",
                               "zapf",
                               "Z059",
                               "[bar]",
                               "~tilde",
                               "Éclair",
                               "eclair",
                               "Ecl",
                               "ß",
                               "ss",
                               "Straße",
                               "STRASSE",
                               "Ωmega",
                               "ωmega",
                               "Noto Sans",
                               "Noto Sans CJK",
                               "Noto\u00a0Sans",
                               "1942 report",
                               "9"};
    for (const QString& a : names)
        for (const QString& b : names)
            EXPECT_EQ(caseBlindLess(a, b), QString::compare(a, b, Qt::CaseInsensitive) < 0)
                << a.toStdString() << " / " << b.toStdString();
}

// A refill writes entries over: none keeps what was set on it before, the current entry
// and the selection follow their names, and what watches the model hears of the change.
TEST(ListBoxRefill, EntriesKeepNothingButTheirNameAndTheModelTellsOfIt)
{
    // The three cases make the list shorter, longer and the same length, so entries are removed,
    // added or only written over.
    struct Case {
        QStringList before, after;
    } cases[] = {
        {{"Alpha", "Beta", "Gamma", "Delta"}, {"Beta", "Delta"}},
        {{"Beta", "Delta"}, {"Alpha", "Beta", "Delta", "Gamma", "Omega"}},
        {{"Alpha", "Beta"}, {"Beta", "Zeta"}},
    };
    for (const Case& c : cases) {
        ListBox list;
        list.setSortedItems(c.before);
        // The insert index lies just after an equal name, so one less is the row of "Beta" itself:
        // 2 - 1 = 1 in the first case and 1 - 1 = 0 in the second.
        list.setCurrentRow(list.sortedInsertIndex("Beta") - 1, QItemSelectionModel::ClearAndSelect);
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem* entry = list.item(row);
            // "Beta" keeps its selectable flag because it is the selected entry that the refill
            // has to carry over.
            if (entry->text() != "Beta")
                entry->setFlags(entry->flags() & ~Qt::ItemIsSelectable);
            entry->setToolTip("dressed");
            entry->setData(Qt::UserRole, true);
        }
        // The spies are set up after the entries were dressed, as setting a tip or a flag changes
        // the model too and would be counted.
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list.model(), &QAbstractItemModel::rowsRemoved);
        ASSERT_TRUE(list.refillKeepingChoice(c.after));
        QStringList names;
        for (int row = 0; row < list.count(); ++row) {
            const QListWidgetItem* entry = list.item(row);
            names << entry->text();
            // A freshly made item gives the flags to expect, so an entry that was made
            // unselectable must be selectable again after the refill.
            EXPECT_EQ(entry->flags(), QListWidgetItem().flags()) << entry->text().toStdString();
            EXPECT_TRUE(entry->toolTip().isEmpty());
            EXPECT_FALSE(entry->data(Qt::UserRole).isValid());
            EXPECT_EQ(entry->isSelected(), entry->text() == "Beta");
        }
        EXPECT_EQ(names, c.after);
        EXPECT_EQ(list.currentItem()->text(), "Beta");
        // Which signal comes depends on how the length changes, so any of the three will do. With
        // none, a view or other listener would go on showing the old names.
        EXPECT_GT(changed.size() + inserted.size() + removed.size(), 0);
    }
}

// After the user's pick, idle time loads the fonts an arrow key shows next (below first,
// then above, then the second below); a printer-resident neighbour has nothing to load.
TEST(Catalogue, IdleTimeLoadsTheFontsNextToTheCurrentOne)
{
    TestPlatform p;
    p.printer.fontLists = {{"Arial", "Bodoni", "Courier", "Helvetica", "Zapf"}};
    // "Helvetica" is left out of the screen names, which makes it the printer-resident neighbour.
    p.fonts.screenNames = {"Default", "Arial", "Bodoni", "Courier", "Zapf"};
    TestWindow w(p);
    ListBox* list = w->mainPage->lstFonts;
    EXPECT_TRUE(w->mainPage->neighbourPrefetch->pendingFaces().isEmpty()) << "the start loads no neighbours";
    list->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    // Only the user's pick queues neighbours, and setting the row does not count as one, so the
    // signal is sent by hand. From "Courier" in row 2 the one below is "Helvetica" and is passed
    // over, the one above is "Bodoni" and the second below is "Zapf".
    emit list->clickedByUser();
    EXPECT_EQ(w->mainPage->neighbourPrefetch->pendingFaces(), QStringList({"Bodoni", "Zapf"}));
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    emit list->clickedByUser();
    // In row 0 there is nothing above, which leaves "Bodoni" and "Courier". "Zapf" from the last
    // pick is gone: a new pick replaces what was waiting and does not add to it.
    EXPECT_EQ(w->mainPage->neighbourPrefetch->pendingFaces(), QStringList({"Bodoni", "Courier"}));
    // Waiting runs the event loop, which gives the page its idle time. The queue must empty itself
    // before the wait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->mainPage->neighbourPrefetch->pendingFaces().isEmpty(); }));
}
