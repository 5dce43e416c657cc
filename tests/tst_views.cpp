// The Large Sample, Font Map and Show All Selected pages, and the list's layout arithmetic.
#include "catalogue/FontListLayout.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/FontPrefetch.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/ScreenSurface.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "platform/DesignFonts.h"
#include "platform/FontconfigFontServices.h"
#include "platform/LanguageCoverage.h"
#include "settings/EditSampleTextPage.h"
#include "support/PageFixture.h"
#include "support/RecordingSurface.h"
#include "support/TestPlatform.h"
#include "widgets/SpinEdit.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Zero padding to three digits makes alphabetical order the same as numeric order, so list row r
// holds numbered(r + 1): row 0 is "Font 001". Tests that turn a row into a name, or a drawn name
// back into a row, rely on this.
QString numbered(int i)
{
    return QString("Font %1").arg(i, 3, 10, QChar('0'));
}

// Runs the pages inside a whole main window over a test platform. A test first prepares p (faces,
// screen names, coverage), then calls open, and only then uses m(), showAll() and the helpers
// built on them, because w is null until open has made the window.
class ViewsTest : public ::testing::Test {
protected:
    // Declared before the window that is built on it, so it is destroyed after the window.
    TestPlatform p;
    std::unique_ptr<TestWindow> w;

    // Replaces the faces the platform starts with. Call it before open, and add a face with
    // special attributes after it, since the clear here would drop one added earlier.
    void useFonts(const QStringList& families)
    {
        p.fonts.faces.clear();
        for (const QString& family : families)
            p.fonts.addFace(family, "Regular");
    }
    void open(double ppi = 120)
    {
        // Resolution and printer fonts are put in place before the window is constructed, so the
        // pages are laid out with them from the start.
        p.screen.ppi = ppi;
        p.usePrinterFontsOfFaces();
        w = std::make_unique<TestWindow>(p);
    }
    TfrmMain& m() { return *w->window; }
    ShowAllSelectedPage& showAll() { return *m().showAllSelectedPage; }
    void enter(QWidget* page) { m().PageControl1->setCurrentWidget(page); }
    // Changes the selection item by item and leaves the current font alone; the click handler that
    // pickFont runs is not called here. Rows count in the list's sorted order, not in the order
    // the faces were added.
    void selectRows(std::initializer_list<int> rows)
    {
        m().mainPage->lstFonts->clearSelection();
        for (int r : rows)
            m().mainPage->lstFonts->item(r)->setSelected(true);
    }
    // Makes one row both current and the sole selected one, then runs the click handler directly,
    // as no mouse event is sent. A test that wants several fonts selected must select them after
    // this call.
    void pickFont(int row)
    {
        m().mainPage->lstFonts->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        m().mainPage->lstFontsClick();
    }
    // Runs the page's own paint handler with an exposed area 100000 pixels tall, so that no row of
    // these lists falls outside it. The handler also sets the list's height and scroll range, so
    // tests call this before checking either of them.
    RecordingSurface paintAll()
    {
        RecordingSurface surface;
        showAll().pbxSelectedPaint(surface, QRect(0, 0, showAll().pbxSelected->width(), 100000));
        return surface;
    }
    // A key as the window's keyboard preview sees it.
    void pressKey(Qt::Key key)
    {
        // With no focus widget the key goes to the window itself, so the test still exercises its
        // key handling.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w->window.get();
        QTest::keyClick(target, key);
    }
    // The click is sent to the viewport because visualItemRect answers in viewport coordinates;
    // sent to the table itself it would be off by the frame.
    void clickCell(int row, int column)
    {
        QTableWidget* grid = m().fontMapPage->grdFontMap;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
    }
};

// --- The list's arithmetic ---

struct StepCase {
    int ppi;
    int size;
    // Pixels from the top of a row's name to the top of its sample.
    int nameStep;
    // Pixels from the top of a row's sample to the name of the next row.
    int sampleStep;
};

class LayoutSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(LayoutSteps, NameAndSampleStepsFollowTheResolution)
{
    const StepCase c = GetParam();
    const FontListLayout layout(c.ppi, c.size);
    EXPECT_EQ(layout.nameStep(), c.nameStep);
    EXPECT_EQ(layout.sampleStep(), c.sampleStep);
}

// The expected samples fit 1.3 em, rounded. At 96 ppi, 12 points are 16 pixels, and 16 * 1.3 =
// 20.8 gives 21. At 120 ppi, 9 points give 15 * 1.3 = 19.5, rounded up to 20, while 15 points give
// 25 * 1.3 = 32.5, rounded down to 32. The name step depends on the resolution alone.
INSTANTIATE_TEST_SUITE_P(Resolutions, LayoutSteps,
                         ::testing::Values(StepCase{96, 12, 14, 21}, StepCase{96, 13, 14, 23},
                                           StepCase{120, 12, 18, 26}, StepCase{96, 60, 14, 104}, StepCase{96, 4, 14, 7},
                                           // Exact halves go to the even neighbour.
                                           StepCase{120, 9, 18, 20}, StepCase{120, 15, 18, 32}),
                         [](const ::testing::TestParamInfo<StepCase>& step) {
                             // GoogleTest needs distinct alphanumeric names, so each pair of
                             // resolution and size may appear once in the list above. The first
                             // case is named At96PpiSize12.
                             return "At" + std::to_string(step.param.ppi) + "PpiSize" + std::to_string(step.param.size);
                         });

// At 96 ppi and 12 points a row takes 14 + 21 = 35 pixels below a margin of 5, and one more name
// step closes the list. No rows give 5 + 14 = 19, a hundred give 5 + 3500 + 14 = 3519, and row 2
// starts at 5 + 70 = 75 with its sample at 89.
TEST(FontListLayout, HeightIsMarginRowsAndOneBlankNameLine)
{
    const FontListLayout layout(96, 12);
    EXPECT_EQ(layout.height(0), 19);
    EXPECT_EQ(layout.height(1), 54);
    EXPECT_EQ(layout.height(100), 3519);
    EXPECT_EQ(layout.nameTop(2), 75);
    EXPECT_EQ(layout.sampleTop(2), 89);
}

// rowsMeeting answers with a half-open range of rows, last excluded. It may hold a few rows
// outside the band, but must not miss one that touches it, or a partial repaint would leave a gap.
TEST(FontListLayout, RowsMeetingCoverEveryRowInTheBandAndFewMore)
{
    const FontListLayout layout(96, 12);
    const int rows = 100;
    for (int top : {0, 1, 34, 35, 1000, 3100, 3400}) {
        const int bottom = top + 349;
        const auto [first, last] = layout.rowsMeeting(top, bottom, rows);
        for (int r = 0; r < rows; ++r) {
            const bool inBand = layout.nameTop(r) < bottom && layout.nameTop(r + 1) > top;
            if (inBand) {
                EXPECT_TRUE(r >= first && r < last) << "row " << r << " band at " << top;
            }
        }
        // 349 / 35 is 9 whole rows, so up to 15 may be returned. The bound keeps the range from
        // growing with the length of the list.
        EXPECT_LE(last - first, 349 / 35 + 6) << "band at " << top;
        EXPECT_LE(last, rows);
    }
    // A band below the last row, here past the list's end at 3519, and a list without rows both
    // give an empty range rather than one outside the list.
    const auto [first, last] = layout.rowsMeeting(5000, 5349, rows);
    EXPECT_EQ(first, last);
    const auto [none, noneEnd] = layout.rowsMeeting(0, 349, 0);
    EXPECT_EQ(none, 0);
    EXPECT_EQ(noneEnd, 0);
}

// A face's sample line holds its ascent and descent only where they pass one and a half
// em: ordinary faces keep the ordinary line.
TEST(FontListLayout, OnlyLinesTallerThanOneAndAHalfEmGrowTheirRow)
{
    const struct {
        int size;
        int lineHeight;
        int step;
    } cases[] = {
        // 12 points at 96 ppi: a 16-pixel em, a 21-pixel sample line.
        {12, 0, 21},
        {12, 19, 21}, // DejaVu Sans, 1.16 em
        {12, 22, 21}, // Noto Sans, 1.36 em
        {12, 24, 21}, // one and a half em exactly
        {12, 25, 25},
        {12, 50, 50}, // STIX Math, 3.1 em
        // 60 points: an 80-pixel em, a 104-pixel sample line.
        {60, 120, 104},
        {60, 121, 121},
    };
    // The limit is compared with the em, not with the ordinary step: at 12 points a line of 24
    // pixels is taller than the 21-pixel step but not more than 1.5 * 16 = 24, so the step stays
    // 21. One pixel more and the step becomes the line's own 25.
    for (const auto& c : cases)
        EXPECT_EQ(FontListLayout(96, c.size).sampleStepFor(c.lineHeight), c.step) << c.size << " " << c.lineHeight;
}

// Tall rows push the rows below them down by their extra alone; the rows above them stay.
TEST(FontListLayout, TallRowsMoveOnlyTheRowsBelowThem)
{
    const FontListLayout ordinary(96, 12);
    FontListLayout layout(96, 12);
    // Each pair is a row and the pixels added to its sample step, not the step itself: row 3 gets
    // 21 + 30 = 51 and row 7 gets 21 + 4 = 25.
    layout.setTallRows({{3, 30}, {7, 4}});
    const int rows = 100;
    for (int r = 0; r <= rows; ++r) {
        // The comparisons are strict because a tall row grows downwards: row 3 keeps its own top,
        // row 4 starts 30 pixels lower, and from row 8 on the shift is 34.
        const int extra = (r > 3 ? 30 : 0) + (r > 7 ? 4 : 0);
        EXPECT_EQ(layout.nameTop(r), ordinary.nameTop(r) + extra) << r;
        EXPECT_EQ(layout.sampleTop(r), layout.nameTop(r) + 14) << r;
    }
    EXPECT_EQ(layout.sampleStepOf(3), 51);
    EXPECT_EQ(layout.sampleStepOf(7), 25);
    EXPECT_EQ(layout.sampleStepOf(4), 21);
    EXPECT_EQ(layout.height(rows), ordinary.height(rows) + 34);
    // Several of these bands start around tall row 3, whose name now begins at 5 + 3 * 35 = 110
    // and which runs to 110 + 14 + 51 = 175. A search that divided by the ordinary row height
    // would answer wrongly there.
    for (int top : {0, 100, 140, 150, 300, 2000, 3400}) {
        const int bottom = top + 349;
        const auto [first, last] = layout.rowsMeeting(top, bottom, rows);
        for (int r = 0; r < rows; ++r)
            if (layout.nameTop(r) < bottom && layout.nameTop(r + 1) > top) {
                EXPECT_TRUE(r >= first && r < last) << "row " << r << " band at " << top;
            }
        EXPECT_LE(last - first, 349 / 35 + 6) << "band at " << top;
        const int row = layout.rowAt(top, rows);
        // The top margin belongs to the first row.
        EXPECT_TRUE((row == 0 || layout.nameTop(row) <= top) && top < layout.nameTop(row + 1)) << top;
    }
    EXPECT_EQ(layout.rowAt(0, rows), 0);
    // A position below the list is held to the last row, and an empty list answers 0, so a caller
    // must check the row count before it uses the result as an index.
    EXPECT_EQ(layout.rowAt(1 << 20, rows), rows - 1);
    EXPECT_EQ(layout.rowAt(100, 0), 0);
}

// --- Large Sample page ---

TEST_F(ViewsTest, EnteringLargeSampleAppliesCurrentFontAndSize)
{
    open();
    // The font is picked while the Main page is showing; the Large Sample page takes it over when
    // it is entered.
    pickFont(1);
    enter(m().tabLargeSample);
    EXPECT_EQ(m().largeSamplePage->lblLargeSample->text(), "Courier New");
    EXPECT_EQ(m().largeSamplePage->memLargeSample->font().family(), "Courier New");
    EXPECT_EQ(m().largeSamplePage->memLargeSample->font().pointSize(), 24);
    // Without merging, Qt does not borrow missing characters from another font, so the sample
    // shows what the chosen font itself can draw.
    EXPECT_EQ(m().largeSamplePage->memLargeSample->font().styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
}

TEST_F(ViewsTest, TypedSizesOutsideTheRangeLeaveTheSampleSize)
{
    open();
    enter(m().tabLargeSample);
    // The cases run in order on one page and build on each other. 61 and 3 lie outside the range,
    // so the 36 typed before them stays. An empty or non-numeric text does not keep the old size
    // but gives the smallest one, 4.
    const struct {
        QString typed;
        int size;
    } cases[] = {{"36", 36}, {"61", 36}, {"3", 36}, {"", 4}, {"60", 60}, {"abc", 4}};
    for (const auto& c : cases) {
        m().largeSamplePage->spnLargeSample->setText(c.typed);
        EXPECT_EQ(m().largeSamplePage->memLargeSample->font().pointSize(), c.size) << c.typed.toStdString();
    }
}

// Bold and italic belong to the page rather than to the font: a visit elsewhere and a newly picked
// font change the family and leave the style as it was.
TEST_F(ViewsTest, LargeBoldSurvivesOtherPagesAndAnotherFont)
{
    open();
    enter(m().tabLargeSample);
    m().largeSamplePage->chkLargeBold->click();
    m().largeSamplePage->chkLargeItalic->click();
    // The second click turns italic off again, which shows that it can be cleared without taking
    // bold with it.
    m().largeSamplePage->chkLargeItalic->click();
    EXPECT_TRUE(m().largeSamplePage->memLargeSample->font().bold());
    EXPECT_FALSE(m().largeSamplePage->memLargeSample->font().italic());
    enter(m().tabMain);
    pickFont(2);
    enter(m().tabLargeSample);
    EXPECT_TRUE(m().largeSamplePage->chkLargeBold->isChecked());
    EXPECT_TRUE(m().largeSamplePage->memLargeSample->font().bold());
    EXPECT_EQ(m().largeSamplePage->memLargeSample->font().family(), "Times New Roman");
}

// Entering the page applies the font but must not fill the text in again, or whatever the user
// typed would be lost on each visit.
TEST_F(ViewsTest, LargeSampleEditsAreKeptAcrossVisits)
{
    open();
    enter(m().tabLargeSample);
    m().largeSamplePage->memLargeSample->setPlainText("edited");
    enter(m().tabMain);
    enter(m().tabLargeSample);
    EXPECT_EQ(m().largeSamplePage->memLargeSample->toPlainText(), "edited");
}

// Drives the page without a main window: the test writes the shared session and calls
// settingsLoaded and entered itself, in the order a window would need.
TEST(LargeSamplePageAlone, ShowsTheCurrentFontAtItsOwnSizeAndStyle)
{
    PageFixture f;
    f.session.texts.sample = "Pack my box";
    LargeSamplePage page(f.tab.get(), f.session, f.layout);
    // This is where the page composes its text, the character set first and the user's sample as
    // the last line, so the sample must be in the session beforehand.
    page.settingsLoaded();
    EXPECT_TRUE(page.memLargeSample->toPlainText().startsWith("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"));
    EXPECT_TRUE(page.memLargeSample->toPlainText().endsWith("?\nPack my box"));
    f.session.selection.CurrentFontName = "Courier New";
    page.entered();
    EXPECT_EQ(page.lblLargeSample->text(), "Courier New");
    EXPECT_EQ(page.memLargeSample->font().family(), "Courier New");
    EXPECT_EQ(page.memLargeSample->font().pointSize(), 24);
    page.spnLargeSample->setText("40");
    page.chkLargeItalic->click();
    EXPECT_EQ(page.memLargeSample->font().pointSize(), 40);
    EXPECT_TRUE(page.memLargeSample->font().italic());
    EXPECT_FALSE(page.memLargeSample->font().bold());
    // Another font keeps the page's size and style.
    f.session.selection.CurrentFontName = "Arial";
    page.entered();
    EXPECT_EQ(page.memLargeSample->font().family(), "Arial");
    EXPECT_EQ(page.memLargeSample->font().pointSize(), 40);
    EXPECT_TRUE(page.memLargeSample->font().italic());
}

// A page made in a window already grown takes the room once, as one grown after it is made.
TEST(LargeSamplePageAlone, TheSampleStretchesAndTheBoxesAtTheRightMoveWithTheEdge)
{
    // Both orders must end in the same geometry. If the page applied the window's growth both when
    // it was made and again on a resize, the grown-first run would come out too wide.
    for (const bool grownFirst : {false, true}) {
        SCOPED_TRACE(grownFirst ? "grown before the page is made" : "grown after");
        PageFixture f;
        if (grownFirst)
            f.grow(507, 399);
        LargeSamplePage page(f.tab.get(), f.session, f.layout);
        if (!grownFirst)
            f.grow(507, 399);
        EXPECT_EQ(page.samplePanel->geometry(), QRect(0, 44, 771 + 507, 444 + 399));
        // The edit is compared with the panel's contents rectangle rather than with fixed numbers,
        // so the check holds whatever frame the panel draws.
        EXPECT_EQ(page.memLargeSample->geometry(), page.samplePanel->contentsRect());
        EXPECT_EQ(page.lblLargeSample->pos(), QPoint(8, 10));
        EXPECT_EQ(page.sizeCaption->geometry(), QRect(470 + 507, 10, 88, 26));
        EXPECT_EQ(page.spnLargeSample->geometry(), QRect(564 + 507, 10, 49, 26));
        EXPECT_EQ(page.chkLargeBold->geometry(), QRect(630 + 507, 12, 64, 22));
        EXPECT_EQ(page.chkLargeItalic->geometry(), QRect(698 + 507, 12, 70, 22));
        // Growth is measured from the design size, so going back to zero must restore the design's
        // numbers exactly, with nothing left over from the earlier resize.
        f.grow(0, 0);
        EXPECT_EQ(page.samplePanel->geometry(), QRect(0, 44, 771, 444));
        EXPECT_EQ(page.memLargeSample->geometry(), page.samplePanel->contentsRect());
        EXPECT_EQ(page.chkLargeItalic->geometry(), QRect(698, 12, 70, 22));
    }
}

// --- Font Map page ---

TEST_F(ViewsTest, FontMapShowsDesignCaptionsUntilFirstVisit)
{
    open();
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character");
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), "A");
    enter(m().tabFontMap);
    // The first visit puts the current cell on row 1, column 1, which is code 32 + 1 * 32 + 1 =
    // 65, and rewrites the caption that held only the design's text until then.
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  65  A");
    EXPECT_EQ(m().fontMapPage->lblGridHeading->text(), "Arial");
    EXPECT_EQ(m().fontMapPage->grdFontMap->currentRow(), 1);
    EXPECT_EQ(m().fontMapPage->grdFontMap->currentColumn(), 1);
}

// A cell's code is 32 + 32 * row + column, so seven rows of 32 end at 32 + 6 * 32 + 31 = 255.
// Codes are read as Windows-1252, not as Unicode values: row 3, column 0 is code 128, which is the
// euro sign U+20AC.
TEST_F(ViewsTest, GridCellsHoldCodes32To255)
{
    open();
    QTableWidget* grid = m().fontMapPage->grdFontMap;
    ASSERT_EQ(grid->rowCount(), 7);
    ASSERT_EQ(grid->columnCount(), 32);
    EXPECT_EQ(grid->item(0, 0)->text(), " ");
    EXPECT_EQ(grid->item(1, 1)->text(), "A");
    EXPECT_EQ(grid->item(3, 0)->text(), QString(QChar(0x20AC)));
    EXPECT_EQ(grid->item(6, 31)->text(), QString(QChar(0xFF)));
}

struct CellCase {
    int row;
    int column;
    QString label;
    QString panel;
};

TEST_F(ViewsTest, ClickingACellShowsItsCodeAndCharacter)
{
    open();
    enter(m().tabFontMap);
    // The cases take both ends of the range, a code whose Unicode value differs from it, and the
    // two characters a label could mistake for a shortcut or for markup. Code 32 leaves three
    // spaces at the end of its caption: two that separate, and the character itself.
    const CellCase cases[] = {
        {0, 6, "Current Character:  38  &", "&"},
        {0, 0, "Current Character:  32   ", " "},
        {6, 31, "Current Character:  255  " + QString(QChar(0xFF)), QString(QChar(0xFF))},
        {3, 0, "Current Character:  128  " + QString(QChar(0x20AC)), QString(QChar(0x20AC))},
        {0, 28, "Current Character:  60  <", "<"},
    };
    for (const CellCase& c : cases) {
        clickCell(c.row, c.column);
        EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), c.label);
        EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), c.panel);
    }
    // Shown as written: one ampersand on screen, no accelerator.
    EXPECT_EQ(m().fontMapPage->lblCurrChar->textFormat(), Qt::PlainText);
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->textFormat(), Qt::PlainText);
    // QLabel treats an ampersand as a shortcut mark when the label has a buddy, so having none
    // keeps it visible.
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->buddy(), nullptr);
}

// A step to the side changes the code by 1 and a step down by 32: from 65, Right gives 66, Down
// gives 98 and Left gives 97. The caption must follow the keyboard as it follows the mouse.
TEST_F(ViewsTest, ArrowKeysMoveTheCurrentCharacter)
{
    open();
    enter(m().tabFontMap);
    m().fontMapPage->grdFontMap->setFocus();
    QTest::keyClick(m().fontMapPage->grdFontMap, Qt::Key_Right);
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  66  B");
    QTest::keyClick(m().fontMapPage->grdFontMap, Qt::Key_Down);
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  98  b");
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), "b");
    QTest::keyClick(m().fontMapPage->grdFontMap, Qt::Key_Left);
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  97  a");
}

// The press is on code 98 and the release two columns further on, at 32 + 64 + 4 = 100. The
// caption must show the latter, so the current cell has to follow the drag.
TEST_F(ViewsTest, DraggingEndsOnTheCellUnderTheRelease)
{
    open();
    enter(m().tabFontMap);
    QTableWidget* grid = m().fontMapPage->grdFontMap;
    QWidget* view = grid->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 2)).center());
    QTest::mouseMove(view, grid->visualItemRect(grid->item(2, 4)).center());
    QTest::mouseRelease(view, Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 4)).center());
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  100  d");
}

// Italic is switched on first and must outlast bold going on and off again. Grid and panel are
// both checked because each carries a font of its own.
TEST_F(ViewsTest, GridBoldActsOnGridAndPanelAndKeepsItalic)
{
    open();
    enter(m().tabFontMap);
    m().fontMapPage->chkGridItalic->click();
    m().fontMapPage->chkGridBold->click();
    for (QWidget* shown :
         {static_cast<QWidget*>(m().fontMapPage->grdFontMap), static_cast<QWidget*>(m().fontMapPage->pnlCurrChar)}) {
        EXPECT_TRUE(shown->font().bold()) << shown->objectName().toStdString();
        EXPECT_TRUE(shown->font().italic()) << shown->objectName().toStdString();
    }
    m().fontMapPage->chkGridBold->click();
    for (QWidget* shown :
         {static_cast<QWidget*>(m().fontMapPage->grdFontMap), static_cast<QWidget*>(m().fontMapPage->pnlCurrChar)}) {
        EXPECT_FALSE(shown->font().bold()) << shown->objectName().toStdString();
        EXPECT_TRUE(shown->font().italic()) << shown->objectName().toStdString();
    }
}

// Unlike the Large Sample page, this one keeps nothing between visits: cell, bold and italic are
// all changed here, and entering again puts back A and the plain style in the newly picked font.
TEST_F(ViewsTest, EveryVisitResetsTheMap)
{
    open();
    enter(m().tabFontMap);
    clickCell(4, 7);
    m().fontMapPage->chkGridBold->click();
    m().fontMapPage->chkGridItalic->click();
    enter(m().tabMain);
    pickFont(1);
    enter(m().tabFontMap);
    EXPECT_EQ(m().fontMapPage->lblGridHeading->text(), "Courier New");
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), "A");
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  65  A");
    EXPECT_FALSE(m().fontMapPage->chkGridBold->isChecked());
    EXPECT_FALSE(m().fontMapPage->chkGridItalic->isChecked());
    for (QWidget* shown :
         {static_cast<QWidget*>(m().fontMapPage->grdFontMap), static_cast<QWidget*>(m().fontMapPage->pnlCurrChar)}) {
        EXPECT_FALSE(shown->font().bold());
        EXPECT_FALSE(shown->font().italic());
        EXPECT_EQ(shown->font().family(), "Courier New");
        EXPECT_EQ(shown->font().styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
    }
    EXPECT_EQ(m().fontMapPage->grdFontMap->currentRow(), 1);
    EXPECT_EQ(m().fontMapPage->grdFontMap->currentColumn(), 1);
}

TEST_F(ViewsTest, SymbolFaceShowsItsOwnGlyphs)
{
    p.fonts.addFace("Symbolic", "Regular", TMPF_TRUETYPE, SYMBOL_CHARSET);
    open();
    // Reads a cell as it is drawn, through the delegate. The item's own text stays the same for a
    // symbol face, and only the delegate turns it into the symbol character, so the item's text
    // alone would not show the difference.
    auto shownAs = [this](int row, int column) {
        auto* delegate = static_cast<QStyledItemDelegate*>(m().fontMapPage->grdFontMap->itemDelegate());
        return delegate->displayText(m().fontMapPage->grdFontMap->item(row, column)->text(), QLocale());
    };
    enter(m().tabFontMap);
    // The current font is still an ordinary one here, so the delegate passes the euro sign through
    // unchanged.
    EXPECT_EQ(shownAs(3, 0), QString(QChar(0x20AC)));
    enter(m().tabMain);
    pickFont(m().mainPage->lstFonts->row(m().mainPage->lstFonts->findItems("Symbolic", Qt::MatchExactly).first()));
    enter(m().tabFontMap);
    // Symbol faces keep their glyphs in the private use area at 0xF000 plus the byte code, so 65,
    // which is 0x41, becomes U+F041. The caption still names the plain character, as the private
    // code would mean nothing in the caption's font.
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), QString(QChar(0xF041)));
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  65  A");
    EXPECT_EQ(shownAs(1, 1), QString(QChar(0xF041)));
    // The mapping starts from the cell's byte code 0x80 and gives U+F080. Starting from the
    // Unicode value of the euro sign, 0x20AC, would miss the glyph.
    EXPECT_EQ(shownAs(3, 0), QString(QChar(0xF080)));
    clickCell(0, 6);
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), QString(QChar(0xF026)));
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  38  &");
}

TEST(FontMapPageAlone, ShowsTheCurrentFontOnAAndSizesTheCharacterByItsCharacterSet)
{
    PageFixture f;
    f.p.fonts.addFace("Symbolic", "Regular", TMPF_TRUETYPE, SYMBOL_CHARSET);
    FontMapPage page(f.tab.get(), f.session, f.layout);
    // Kept so that the later check compares with the design's own size, whatever that is, instead
    // of a number written into the test.
    const int designSize = page.pnlCurrChar->font().pointSize();
    f.session.selection.CurrentFontName = "Symbolic";
    page.entered();
    EXPECT_EQ(page.lblGridHeading->text(), "Symbolic");
    // The private use character already appears on entry, before the test sets
    // currentFaceIsSymbol: the character shown follows the named font, while the panel's point
    // size follows that flag.
    EXPECT_EQ(page.pnlCurrChar->text(), QString(QChar(0xF041)));
    EXPECT_EQ(page.lblCurrChar->text(), "Current Character:  65  A");
    page.chkGridBold->click();
    EXPECT_TRUE(page.grdFontMap->font().bold());
    EXPECT_TRUE(page.pnlCurrChar->font().bold());

    // The size follows each pick; with none made yet the design's size stays.
    EXPECT_EQ(page.pnlCurrChar->font().pointSize(), designSize);
    // Setting the flag alone changes nothing on the page; the signal makes it read the flag again,
    // so the two go together and in this order. A symbol face gets 20 points, any other 30.
    f.session.selection.currentFaceIsSymbol = true;
    emit f.session.selection.currentFontChanged();
    EXPECT_EQ(page.pnlCurrChar->font().pointSize(), 20);
    f.session.selection.currentFaceIsSymbol = false;
    emit f.session.selection.currentFontChanged();
    EXPECT_EQ(page.pnlCurrChar->font().pointSize(), 30);
}

// No signal is sent here. A page built after the font was picked has missed the change, so its
// constructor must read the flag itself.
TEST(FontMapPageAlone, APageMadeAfterThePickTakesItsSize)
{
    for (const auto& [symbol, points] : {std::pair{true, 20}, std::pair{false, 30}}) {
        PageFixture f;
        f.session.selection.currentFaceIsSymbol = symbol;
        FontMapPage page(f.tab.get(), f.session, f.layout);
        EXPECT_EQ(page.pnlCurrChar->font().pointSize(), points) << symbol;
    }
}

// The cells share the grid's room, the rows as the design divides its height and the
// columns filling its width; what stands below keeps its distance to the bottom.
TEST(FontMapPageAlone, TheGridStretchesWithItsCellsAndWhatStandsBelowMovesDown)
{
    struct Room {
        int width;
        int height;
        // Fits a seventh of the grid's height, rounded down, less one: (217 + 399) / 7 - 1 = 87.
        // With 3 pixels more than the design, 220 / 7 - 1 still gives 30, so small growth leaves
        // the rows as they are.
        int rowHeight;
    };
    for (const bool grownFirst : {false, true}) {
        for (const Room room : {Room{507, 399, 87}, Room{31, 3, 30}, Room{0, 0, 30}}) {
            SCOPED_TRACE(QString("%1 x %2, %3").arg(room.width).arg(room.height).arg(grownFirst).toStdString());
            PageFixture f;
            if (grownFirst)
                f.grow(room.width, room.height);
            FontMapPage page(f.tab.get(), f.session, f.layout);
            if (!grownFirst)
                f.grow(room.width, room.height);
            QTableWidget* grid = page.grdFontMap;
            // Asked of the widget because the frame's width depends on the style in use; the
            // expected widths add it on both sides.
            const int frame = grid->frameWidth();
            // The design has 32 columns of 22 pixels, 704 in all, and the added width goes
            // entirely to the cells.
            const int cellsWidth = 32 * 22 + room.width;
            EXPECT_EQ(grid->geometry(), QRect(2, 2, cellsWidth + 2 * frame, 217 + room.height));
            EXPECT_EQ(page.gridPanel->geometry(), QRect(30, 44, cellsWidth + 2 * frame + 4, 221 + room.height));
            int columnsWidth = 0;
            for (int c = 0; c < 32; ++c) {
                const int width = grid->columnWidth(c);
                // Whole pixels rarely divide evenly by 32, so columns may differ by one. For 704 +
                // 507 = 1211 that is 27 columns of 38 and 5 of 37. The sum is checked as well, so
                // no strip stays empty at the right edge.
                EXPECT_TRUE(width == cellsWidth / 32 || width == cellsWidth / 32 + 1) << c << ": " << width;
                columnsWidth += width;
            }
            EXPECT_EQ(columnsWidth, cellsWidth);
            for (int r = 0; r < 7; ++r)
                EXPECT_EQ(grid->rowHeight(r), room.rowHeight) << r;
            // The heading widens with the window, while the widgets below the grid keep their left
            // edge and size and move down only.
            EXPECT_EQ(page.lblGridHeading->geometry(), QRect(0, 10, 771 + room.width, 28));
            EXPECT_EQ(page.lblCurrChar->pos(), QPoint(300, 284 + room.height));
            EXPECT_EQ(page.pnlCurrChar->geometry(), QRect(300, 306 + room.height, 93, 83));
            EXPECT_EQ(page.styleBevel->geometry(), QRect(430, 306 + room.height, 110, 83));
            EXPECT_EQ(page.chkGridBold->geometry(), QRect(446, 320 + room.height, 84, 22));
            EXPECT_EQ(page.chkGridItalic->geometry(), QRect(446, 352 + room.height, 84, 22));
        }
    }
}

// --- Show All Selected page ---

TEST_F(ViewsTest, SelectedFontWithoutScreenFaceTakesNoRoom)
{
    useFonts({"Alpha", "Beta", "Gamma", "Delta"});
    // Beta is installed but missing from the names the screen offers, so it can be selected in the
    // list yet not drawn.
    p.fonts.screenNames = {"Default", "Alpha", "Delta", "Gamma"};
    open(96);
    selectRows({0, 1, 2, 3}); // Alpha, Beta, Delta, Gamma
    const RecordingSurface drawn = paintAll();
    EXPECT_EQ(drawn.names(), (QStringList{"Alpha", "Delta", "Gamma"}));
    // Names and samples alternate, each drawn font taking 14 + 21 pixels from 5 on. Beta leaves no
    // gap: Delta's name follows at 40, straight after Alpha's row.
    EXPECT_EQ(drawn.tops(), (QList<int>{5, 19, 40, 54, 75, 89}));
    EXPECT_EQ(showAll().pbxSelected->height(), 5 + 3 * 35 + 14);
    // After a paint the scroll range is one pixel more than the list's height.
    EXPECT_EQ(showAll().listScrollRange, 5 + 3 * 35 + 14 + 1);
}

TEST_F(ViewsTest, AFontThatCannotWriteTheSampleShowsOneItCanWrite)
{
    useFonts({"Alpha Greek", "Beta"});
    // The face covers the Greek characters plus a comma and a full stop, so it can write a Greek
    // sentence but not the Latin sample. The list is sorted again after the two marks are
    // appended, to keep the coverage in code point order.
    std::vector<char32_t> greek = languageCharacters("el");
    greek.insert(greek.end(), {U',', U'.'});
    std::sort(greek.begin(), greek.end());
    // Coverage is stored under the family name in lower case.
    p.fonts.coverage["alpha greek"] = greek;
    open(96);
    IndexedFace greekFace;
    greekFace.families = {"Alpha Greek"};
    greekFace.languages = {{"el", 100}};
    m().session.index.setFaces({greekFace});
    m().session.texts.sample = "Sphinx of black quartz, judge my vow.";
    // The sample is assigned directly to the field, which announces nothing, so the signal is sent
    // by hand.
    emit m().session.texts.changed();
    selectRows({0, 1});
    const RecordingSurface drawn = paintAll();
    ASSERT_EQ(drawn.lines.size(), 4);
    EXPECT_EQ(drawn.lines[0].text,
              "Alpha Greek (This font cannot write the sample text: shown is a sentence in Greek.)");
    EXPECT_EQ(drawn.lines[1].text, QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία."));
    EXPECT_EQ(drawn.lines[2].text, "Beta") << "coverage not known: the user's text";
    EXPECT_EQ(drawn.lines[3].text, "Sphinx of black quartz, judge my vow.");
}

// Rows count in sorted order, Alpha, Beta, Delta, Gamma, so 1 and 3 are Beta and Gamma. The second
// selection checks that fonts from an earlier paint do not linger.
TEST_F(ViewsTest, UnselectedFontsNeverAppear)
{
    useFonts({"Alpha", "Beta", "Gamma", "Delta"});
    open(96);
    selectRows({1, 3}); // Beta, Gamma
    EXPECT_EQ(paintAll().names(), (QStringList{"Beta", "Gamma"}));
    selectRows({0});
    EXPECT_EQ(paintAll().names(), (QStringList{"Alpha"}));
}

// The selected font has no screen face, so the list is laid out like one without rows: 5 + 14 = 19
// pixels, and a range of 20.
TEST_F(ViewsTest, NothingDrawableGivesOneNameStepBelowTheMargin)
{
    useFonts({"Alpha", "Beta"});
    p.fonts.screenNames = {"Default", "Beta"};
    open(96);
    selectRows({0});
    EXPECT_TRUE(paintAll().lines.isEmpty());
    EXPECT_EQ(showAll().pbxSelected->height(), 19);
    EXPECT_EQ(showAll().listScrollRange, 20);
}

// Arial is not among this platform's fonts. The substitute is used for drawing only; the chosen
// name stays in the settings and is not overwritten.
TEST_F(ViewsTest, AHeadingFontTheScreenLacksShowsInTheDesignFace)
{
    useFonts({"Alpha"});
    open(96);
    m().session.texts.HeadingFontName = "Arial";
    selectRows({0});
    const RecordingSurface drawn = paintAll();
    ASSERT_EQ(drawn.lines.size(), 2);
    EXPECT_EQ(drawn.lines[0].face, designFace("MS Sans Serif"));
    EXPECT_EQ(drawn.lines[0].text, "Alpha");
    EXPECT_EQ(m().session.texts.HeadingFontName, "Arial");
}

// Lines come in pairs, so even indices are names and odd ones are samples. Names use the heading
// face at 9 points in bold, whatever the sample's size; samples use their own font with the size
// and style set on the Main page.
TEST_F(ViewsTest, NamesInHeadingFaceSamplesInTheirOwnFontAndMainStyle)
{
    useFonts({"Alpha", "Beta", "Heading Face"});
    open(96);
    m().session.texts.HeadingFontName = "Heading Face";
    m().editPage->txtSample->setText("Pack my box");
    m().mainPage->chkSampleBold->click();
    selectRows({0, 1});
    const RecordingSurface drawn = paintAll();
    ASSERT_EQ(drawn.lines.size(), 4);
    for (int i : {0, 2}) {
        EXPECT_EQ(drawn.lines[i].face, "Heading Face");
        EXPECT_EQ(drawn.lines[i].size, 9);
        EXPECT_EQ(drawn.lines[i].style, (FontStyle{true, false}));
    }
    EXPECT_EQ(drawn.lines[1].face, "Alpha");
    EXPECT_EQ(drawn.lines[3].face, "Beta");
    for (int i : {1, 3}) {
        EXPECT_EQ(drawn.lines[i].size, 12);
        EXPECT_EQ(drawn.lines[i].style, (FontStyle{true, false}));
        EXPECT_EQ(drawn.lines[i].text, "Pack my box");
    }
    for (const auto& line : drawn.lines)
        EXPECT_EQ(line.x, 5);
}

// Lists a hundred fonts without opening the window, so that each test can choose its own
// resolution through openAllSelected.
class HundredFonts : public ViewsTest {
protected:
    void SetUp() override
    {
        QStringList names;
        for (int i = 1; i <= 100; ++i)
            names << numbered(i);
        useFonts(names);
    }
    void openAllSelected(double ppi)
    {
        open(ppi);
        m().mainPage->lstFonts->selectAll();
        enter(m().tabShowAll);
    }
};

TEST_F(HundredFonts, SizeChangeGivesOnePercentMoreRangeAndAPaintOnePixel)
{
    openAllSelected(96);
    showAll().spnSelectedChange();
    EXPECT_EQ(showAll().pbxSelected->height(), 3519);
    // A size change reserves one per cent more than the list needs, in whole numbers: 3519 * 101 /
    // 100 = 3554. The next paint knows the true height and brings the range down to 3519 + 1.
    EXPECT_EQ(showAll().listScrollRange, 3554);
    showAll().pbxSelected->repaint();
    EXPECT_EQ(showAll().pbxSelected->height(), 3519);
    EXPECT_EQ(showAll().listScrollRange, 3520);
    // The bar's maximum is the range less the visible height, so its last position shows the end
    // of the list.
    QScrollBar* bar = showAll().listScrollBox->verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 3520 - showAll().listScrollBox->height());
}

TEST_F(HundredFonts, UpArrowFrom12To13RelaysTheList)
{
    openAllSelected(96);
    showAll().spnSelected->setFocus();
    // The key goes to the inner editor, the widget that holds the focus when a user types in the
    // spin box.
    QTest::keyClick(showAll().spnSelected->editor(), Qt::Key_Up);
    EXPECT_EQ(showAll().spnSelected->value(), 13);
    EXPECT_EQ(showAll().pbxSelected->height(), 5 + 100 * (14 + 23) + 14);
    // At 13 points a row takes 14 + 23 = 37 pixels, so the height is 3719 and the range 3719 * 101
    // / 100 = 3756. This must be read before paintAll, since painting sets the range again.
    EXPECT_EQ(showAll().listScrollRange, (5 + 100 * 37 + 14) * 101 / 100);
    const RecordingSurface drawn = paintAll();
    EXPECT_EQ(drawn.lines[1].y, 19);
    EXPECT_EQ(drawn.lines[3].y, 19 + 23 + 14);
}

// 61 is over the limit of 60. The paint draws nothing, but height and range stay, so the scroll
// position is not lost while the user is still typing. An empty box counts as the smallest size,
// 4.
TEST_F(HundredFonts, OutOfRangeSizeDrawsNothingAndKeepsHeight)
{
    openAllSelected(96);
    showAll().pbxSelected->repaint();
    const int height = showAll().pbxSelected->height();
    const int range = showAll().listScrollRange;
    showAll().spnSelected->setText("61");
    EXPECT_TRUE(paintAll().lines.isEmpty());
    EXPECT_EQ(showAll().pbxSelected->height(), height);
    EXPECT_EQ(showAll().listScrollRange, range);
    showAll().spnSelected->setText("");
    EXPECT_EQ(paintAll().lines[1].size, 4);
}

TEST_F(HundredFonts, OnlyRowsMeetingTheExposedPartAreDrawn)
{
    openAllSelected(96);
    RecordingSurface drawn;
    const QRect exposed(0, 1750, 741, 349);
    // The return value is the height of the whole list, although only the rows in the exposed part
    // are drawn. A caller can therefore size the list from a partial paint.
    EXPECT_EQ(showAll().DrawSelectedFonts(12, drawn, exposed), 3519);
    const QStringList names = drawn.names();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_LE(names.size(), 349 / 35 + 6);
    const FontListLayout layout(96, 12);
    for (int row = 0; row < 100; ++row) {
        // QRect::bottom() is the last row of pixels inside the rectangle, here 2098, which is why
        // the comparison includes it.
        const bool meets = layout.nameTop(row) <= exposed.bottom() && layout.nameTop(row + 1) > exposed.top();
        if (meets) {
            EXPECT_TRUE(names.contains(numbered(row + 1))) << row;
        }
    }
    // Each drawn row sits where the full list puts it.
    for (qsizetype i = 0; i < drawn.lines.size(); i += 2) {
        // Skips the five characters of "Font " and turns the number into a row counted from 0:
        // "Font 051" is row 50.
        const int row = drawn.lines[i].text.mid(5).toInt() - 1;
        EXPECT_EQ(drawn.lines[i].y, layout.nameTop(row));
        EXPECT_EQ(drawn.lines[i + 1].y, layout.sampleTop(row));
    }
}

TEST_F(HundredFonts, PageKeysScrollWithinTheRange)
{
    openAllSelected(120);
    showAll().pbxSelected->repaint();
    // At 120 ppi a row takes 18 + 26 = 44 pixels, so the height is 4423 and the range 4424.
    const int range = 5 + 100 * (18 + 26) + 18 + 1;
    ASSERT_EQ(showAll().listScrollRange, range);
    QScrollBar* bar = showAll().listScrollBox->verticalScrollBar();
    const int end = range - showAll().listScrollBox->height();
    ASSERT_EQ(showAll().PageScrollStep, 414);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 414);
    EXPECT_EQ(showAll().pbxSelected->y(), -414);
    // Less than a page from the end, so the next Page Down must stop at the end instead of running
    // past it. Page Up then moves a full step back from there.
    bar->setValue(end - 100);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), end);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), end - 414);
    pressKey(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    pressKey(Qt::Key_End);
    EXPECT_EQ(bar->value(), end);
    enter(m().tabMain);
    enter(m().tabShowAll);
    // Coming back to the page starts the list at the top again, although it was left at the end.
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HundredFonts, IdleTimeLoadsThePagesNextToTheVisibleOne)
{
    openAllSelected(96);
    const FontListLayout layout(96, 12);
    showAll().listScrollBox->verticalScrollBar()->setValue(layout.nameTop(40));
    // Painting queues the neighbouring fonts. The queue is read right after it, before the event
    // loop runs and starts to empty it.
    showAll().pbxSelected->repaint();
    const int top = layout.nameTop(40);
    const int bottom = top + showAll().listScrollBox->height();
    // visibleLast is already the first row beyond the visible ones. Names count from 1, so that
    // row is numbered(visibleLast + 1), and the row just before the visible ones is
    // numbered(visibleFirst).
    const auto [visibleFirst, visibleLast] = layout.rowsMeeting(top, bottom, 100);
    const QStringList pending = showAll().selectedFontsPrefetch->pendingFaces();
    ASSERT_FALSE(pending.isEmpty());
    // Nearest first: the rows after the visible ones, then those before them.
    EXPECT_EQ(pending.first(), numbered(visibleLast + 1));
    EXPECT_TRUE(pending.contains(numbered(visibleFirst)));
    // The end of the range is exclusive and names count from 1, so this is the last font of the
    // next page: the prefetch reaches a whole scroll step ahead.
    EXPECT_TRUE(pending.contains(numbered(layout.rowsMeeting(bottom, bottom + showAll().PageScrollStep, 100).second)));
    // The visible fonts were loaded by the paint itself, so queueing them would be wasted work.
    for (int row = visibleFirst; row < visibleLast; ++row)
        EXPECT_FALSE(pending.contains(numbered(row + 1))) << row;
    EXPECT_LT(pending.indexOf(numbered(visibleLast + 1)), pending.indexOf(numbered(visibleFirst)));
    // Waiting runs the event loop, which gives the prefetch the idle time it needs to finish its
    // queue.
    EXPECT_TRUE(QTest::qWaitFor([this] { return showAll().selectedFontsPrefetch->pendingFaces().isEmpty(); }));
}

TEST_F(ViewsTest, EditingTheSampleTextChangesTheNextPaint)
{
    useFonts({"DejaVu Sans", "DejaVu Serif"});
    open(96);
    m().mainPage->lstFonts->selectAll();
    enter(m().tabShowAll);
    // Real pixels are grabbed here rather than recorded calls, so a page that kept showing a
    // stored picture of the old text would be caught.
    const QImage before = showAll().pbxSelected->grab(QRect(0, 0, 741, 120)).toImage();
    m().editPage->txtSample->setText("Sphinx of black quartz, judge my vow");
    const QImage after = showAll().pbxSelected->grab(QRect(0, 0, 741, 120)).toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(paintAll().lines[1].text, "Sphinx of black quartz, judge my vow");
}

// --- Show All Selected page made alone ---

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others. Returning false lets the
        // widget handle the event as usual, so counting does not disturb the drawing.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The page over a font list of its own, handed to it through the session as the Main
// page hands its list.
class ShowAllAlone : public ::testing::Test {
protected:
    PageFixture f;
    QListWidget fontList;
    // Null until make has run, so a test calls make before paintAll or any use of the page.
    ShowAllSelectedPage* page = nullptr;

    // "Font 001" up to the count, every one selected and on the screen.
    void make(int fonts)
    {
        QStringList names;
        for (int i = 1; i <= fonts; ++i)
            names << numbered(i);
        // List and sample are in the session before the page is constructed, so the page finds
        // them there from the start.
        f.listAllSelected(fontList, names);
        f.session.texts.sample = "Pack my box";
        page = new ShowAllSelectedPage(f.tab.get(), f.session, f.layout);
    }
    // The optional table gives a line height in pixels for a font name, which lets a test present
    // a tall face without having such a font installed.
    RecordingSurface paintAll(const QHash<QString, int>& lineHeights = {})
    {
        RecordingSurface surface;
        surface.lineHeights = lineHeights;
        page->pbxSelectedPaint(surface, QRect(0, 0, page->pbxSelected->width(), 100000));
        return surface;
    }
};

// A face whose line is taller than the ordinary row holds gets a sample line as tall as
// its ascent and descent once it has been drawn; the other rows keep their steps, and
// the row at the top of the view stays there.
TEST_F(ShowAllAlone, ATallFacesRowHoldsItsLineAndTheViewStaysOnItsRow)
{
    make(100);
    // At 120 ppi and 12 points: a 20-pixel em, 18-pixel name and 26-pixel sample lines.
    const FontListLayout ordinary(120, 12);
    QScrollBar* bar = page->listScrollBox->verticalScrollBar();
    // A scroll bar holds its value within its range, so the list is painted once before the bar is
    // moved.
    paintAll();
    bar->setValue(ordinary.nameTop(50) + 7);
    // Row 9 is three em tall; row 59 is 1.45 em, which the ordinary row holds.
    paintAll({{numbered(10), 62}, {numbered(60), 29}});
    QCoreApplication::processEvents();
    // This surface is given no line heights, so the extra 36 pixels can only come from what the
    // page remembered of the earlier paint.
    const RecordingSurface after = paintAll();
    ASSERT_EQ(after.lines.size(), 200);
    for (const int row : {0, 9, 10, 59, 60, 99}) {
        const int extra = row > 9 ? 62 - 26 : 0;
        EXPECT_EQ(after.lines[2 * row].y, ordinary.nameTop(row) + extra) << row;
        EXPECT_EQ(after.lines[2 * row + 1].y, ordinary.sampleTop(row) + extra) << row;
    }
    EXPECT_EQ(page->listScrollRange, ordinary.height(100) + 36 + 1);
    // The growth lies above the view, so the scroll position moves by the same 36 pixels: from 5 +
    // 50 * 44 + 7 = 2212 to 2248. Row 50 stays at the top with the same 7 pixels cut off.
    EXPECT_EQ(bar->value(), ordinary.nameTop(50) + 36 + 7);
    EXPECT_EQ(page->selectedFontsHeight(12), ordinary.height(100) + 36);
    // Another size is laid out anew, its tall rows learnt when drawn at it.
    EXPECT_EQ(page->selectedFontsHeight(14), FontListLayout(120, 14).height(100));
}

TEST_F(ShowAllAlone, DrawsTheSelectedFontsInTheSharedStyleAndHearsTheListChange)
{
    make(3);
    f.session.texts.HeadingFontName = numbered(3);
    // The samples are italic and not bold, which differs from the names' bold, so the checks below
    // can tell which style each line was given.
    f.session.style.set(12, false, true);
    EXPECT_EQ(paintAll().names(), (QStringList{numbered(1), numbered(2), numbered(3)}));
    // Only the list's selection changes: the counts stay, the page still sees it.
    fontList.item(1)->setSelected(false);
    const RecordingSurface drawn = paintAll();
    EXPECT_EQ(drawn.names(), (QStringList{numbered(1), numbered(3)}));
    ASSERT_EQ(drawn.lines.size(), 4);
    EXPECT_EQ(drawn.lines[0].face, numbered(3));
    EXPECT_EQ(drawn.lines[0].style, (FontStyle{true, false}));
    EXPECT_EQ(drawn.lines[1].face, numbered(1));
    EXPECT_EQ(drawn.lines[1].style, (FontStyle{false, true}));
    EXPECT_EQ(drawn.lines[1].text, "Pack my box");
    // Two rows are left after the change: 5 + 2 * 44 + 18 = 111, plus one for the range.
    EXPECT_EQ(page->listScrollRange, FontListLayout(120, 12).height(2) + 1);
    EXPECT_EQ(page->selectedFontsText(), numbered(1) + "\nPack my box\n" + numbered(3) + "\nPack my box");
}

TEST_F(ShowAllAlone, RepaintsWhenTheSelectionTextsOrStyleChange)
{
    make(3);
    // Qt sends no paint events to a hidden widget, so the tab must really be on screen before
    // paints are counted.
    f.tab->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.tab.get()));
    PaintCounter counter;
    page->pbxSelected->installEventFilter(&counter);
    // Lets paints still due from showing the tab arrive now, so that they are not credited to the
    // first change.
    QCoreApplication::processEvents();
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"selection", [this] { emit f.session.selection.selectionChanged(); }},
        {"sample text", [this] { f.session.texts.notifyChanged(); }},
        {"heading font", [this] { f.session.texts.chooseHeadingFont(numbered(2)); }},
        {"style", [this] { f.session.style.set(14, true, false); }},
    };
    for (const auto& c : changes) {
        // Reset for each change, so a repaint caused by one cannot satisfy the wait for the next.
        counter.paints = 0;
        c.make();
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 1000)) << c.change;
    }
}

TEST_F(ShowAllAlone, GrowingStretchesTheListAndItsStepsAndMovesThePointSizeRight)
{
    make(100);
    // Every sample of the first font draws as a band 900 pixels wide.
    QImage band(900, 8, QImage::Format_Alpha8);
    band.fill(255);
    f.p.fonts.fileTexts.insert(numbered(1).toLower(), TextRaster{band, QPoint(0, 0)});
    const int range = FontListLayout(120, 12).height(100) + 1;
    QScrollBar* bar = page->listScrollBox->verticalScrollBar();
    // Looks for dark ink at x, four pixels below the first sample's top and so in the middle of
    // the 8-pixel band. An x outside the list counts as no ink.
    const auto inkAt = [this](int x) {
        const QImage row = page->pbxSelected->grab(QRect(0, 0, page->pbxSelected->width(), 60)).toImage();
        return x < row.width() && qGray(row.pixel(x, FontListLayout(120, 12).sampleTop(0) + 4)) < 128;
    };
    // The page step keeps its share of the visible height: 414 of 436 in the design, and 414 * 586
    // / 436 = 556 once 150 pixels are added. The second case goes back to the design size, so
    // shrinking is checked as well.
    const struct {
        QSize room;
        int step;
    } cases[] = {{{200, 150}, 556}, {{0, 0}, 414}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room.width());
        const int w = c.room.width();
        const int h = c.room.height();
        f.grow(w, h);
        EXPECT_EQ(page->title->pos(), QPoint(8, 10));
        EXPECT_EQ(page->sizeCaption->geometry(), QRect(600 + w, 10, 88, 26));
        EXPECT_EQ(page->spnSelected->geometry(), QRect(694 + w, 10, 49, 26));
        EXPECT_EQ(page->listPanel->geometry(), QRect(0, 44, 771 + w, 444 + h));
        EXPECT_EQ(page->listScrollBox->geometry(), QRect(4, 4, 763 + w, 436 + h));
        EXPECT_EQ(page->pbxSelected->width(), 741 + w);
        EXPECT_EQ(page->PageScrollStep, c.step);
        // The range already set takes the new height at once, before any paint.
        EXPECT_EQ(bar->pageStep(), 436 + h);
        EXPECT_EQ(bar->maximum(), page->listScrollRange - (436 + h));
        paintAll();
        ASSERT_EQ(page->listScrollRange, range);
        EXPECT_EQ(bar->maximum(), range - (436 + h));
        page->scrollByPageKey(Qt::Key_Home);
        page->scrollByPageKey(Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), c.step);
        // The rows are drawn as wide as the list now is.
        EXPECT_TRUE(inkAt(700));
        // The design's list is 741 pixels wide and cannot reach 850; with 200 more it is 941 wide,
        // and the band must run on through there.
        EXPECT_EQ(inkAt(850), w > 0);
    }
}

// --- How the pages look ---

int inkedPixels(const QImage& image)
{
    // Counts pixels darker than middle grey. Tests compare the count with a low threshold, which
    // tells drawn text from an empty page without depending on exact glyph shapes.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128;
    return count;
}

TEST_F(ViewsTest, PagesRenderTheirFonts)
{
    useFonts({"DejaVu Sans", "DejaVu Serif", "Liberation Mono", "Liberation Serif", "Nimbus Roman"});
    // Reported with an ordinary character set, as fontconfig reports this Type 1 face:
    // its symbols sit at the byte codes themselves.
    p.fonts.addFace("Standard Symbols PS", "Regular", TMPF_VECTOR, ANSI_CHARSET);
    open(120);
    const QString folder = QCoreApplication::applicationDirPath() + "/views-screenshots";
    QDir().mkpath(folder);
    pickFont(1); // DejaVu Serif
    // Selecting follows the pick, because pickFont narrows the selection to a single row and the
    // Show All page needs several.
    m().mainPage->lstFonts->selectAll();

    enter(m().tabLargeSample);
    const QImage large = m().largeSamplePage->samplePanel->grab().toImage();
    large.save(folder + "/large-sample.png");
    EXPECT_GT(inkedPixels(large), 2000);

    enter(m().tabShowAll);
    const QImage all = showAll().listScrollBox->grab().toImage();
    all.save(folder + "/show-all.png");
    EXPECT_GT(inkedPixels(all), 2000);

    enter(m().tabMain);
    // Looked up by name, since its row depends on how the list sorts.
    pickFont(m().mainPage->lstFonts->row(
        m().mainPage->lstFonts->findItems("Standard Symbols PS", Qt::MatchExactly).first()));
    enter(m().tabFontMap);
    const QImage symbolMap = m().tabFontMap->grab().toImage();
    symbolMap.save(folder + "/font-map-symbol.png");
    EXPECT_GT(inkedPixels(symbolMap), 2000);
    enter(m().tabMain);
    pickFont(1);
    enter(m().tabFontMap);
    const QImage map = m().tabFontMap->grab().toImage();
    map.save(folder + "/font-map.png");
    EXPECT_GT(inkedPixels(map), 2000);
    // Both maps could pass the ink check with the same glyphs on them. The comparison shows that
    // the symbol face really drew differently.
    EXPECT_NE(map, symbolMap);
}

}

// On the machine's fonts, a math face (STIX Math: an ascent of 2.6 em, drawn through Qt)
// gets a row as tall as its line and its ink stays inside it; the faces around it, drawn
// from their files, keep the ordinary rows.
TEST(ShowAllReal, AMathFacesRowIsAsTallAsItsLine)
{
    // Declared before the fixture, which keeps a pointer to it, so it outlives the fixture and the
    // page.
    FontconfigFontServices fonts;
    PageFixture f;
    f.services.fonts = &fonts;
    const QStringList names = {"DejaVu Sans", "STIX Math", "Noto Sans"};
    QListWidget list;
    f.listAllSelected(list, names);
    f.session.texts.sample = "The quick brown fox jumps over the lazy dog";
    auto* page = new ShowAllSelectedPage(f.tab.get(), f.session, f.layout);
    const QFontMetrics stix(screenFont("STIX Math", 12, {}, 120));
    // At 120 ppi 12 points are 20 pixels, and the doubled comparison tests for more than one and a
    // half em without fractions. It also stops the test early where the system answers with an
    // ordinary face in place of STIX Math.
    ASSERT_GT(2 * (stix.ascent() + stix.descent()), 3 * 20) << "not a tall face";
    // The first grab draws the faces and so finds the tall line; the events processed next give
    // the page the chance to lay its rows out again before they are checked.
    page->pbxSelected->grab();
    QCoreApplication::processEvents();
    const FontListLayout rows = page->rowLayout(12);
    EXPECT_EQ(rows.sampleStepOf(0), 26);
    EXPECT_EQ(rows.sampleStepOf(1), stix.ascent() + stix.descent());
    EXPECT_EQ(rows.sampleStepOf(2), 26);
    EXPECT_EQ(page->listScrollRange, rows.height(3) + 1);
    // The sample's ink lies between its row's sample top and the next row's name.
    const QImage shown = page->pbxSelected->grab(QRect(0, 0, 741, rows.height(3))).toImage();
    // Counts the pixel rows from `from` up to but not including `to` that hold at least one dark
    // pixel. The inner loop stops at the first one, so a row counts once however much ink it has.
    const auto inkedRows = [&](int from, int to) {
        int count = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128) {
                    ++count;
                    break;
                }
        return count;
    };
    // The baseline lies one ascent below the sample's top, and letters should mark at least 7 of
    // the 8 pixel rows just above it. This shows that the text is drawn at the expected height.
    EXPECT_GT(inkedRows(rows.sampleTop(1) + stix.ascent() - 8, rows.sampleTop(1) + stix.ascent()), 6);
    // Between the row's sample top and one em above the baseline nothing may be drawn, neither the
    // sample nor a part of the name line above it.
    EXPECT_EQ(inkedRows(rows.sampleTop(1), rows.sampleTop(1) + stix.ascent() - 20), 0);
}
