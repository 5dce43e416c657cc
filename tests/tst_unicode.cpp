// The Unicode page: search, details, block chooser, keys, copying, styles, symbol
// faces, refusal of printer-resident fonts, and the coverage of real fonts.
#include "PageFixture.h"
#include "TestPlatform.h"
#include "catalogue/MainPage.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodePage.h"
#include "platform/FontconfigFontServices.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The dialog text is compared whole, so the carriage return and line feed between the two lines
// count as part of the expected message.
const QString kRefusal = "The currently selected font does not have an equivalent screen font,\r\n"
                         "so the large sample and font map are not available.";

// Both ends are included: range(0x20, 0x7E) gives 95 codes. The result ascends, and it is empty
// when first is greater than last.
std::vector<char32_t> range(char32_t first, char32_t last)
{
    std::vector<char32_t> codes;
    for (char32_t c = first; c <= last; ++c)
        codes.push_back(c);
    return codes;
}

// Basic Latin, Latin-1 Supplement, two currency signs and one emoji.
std::vector<char32_t> arialCoverage()
{
    // The codes must stay ascending, since the tests take the next or last character from this
    // order. The total is 95 + 96 + 3 = 194, in four blocks, and the expected count label depends
    // on it.
    std::vector<char32_t> codes = range(0x20, 0x7E);
    const std::vector<char32_t> latin1 = range(0xA0, 0xFF);
    codes.insert(codes.end(), latin1.begin(), latin1.end());
    codes.insert(codes.end(), {0x20A0, 0x20AC, 0x1F600});
    return codes;
}

// A QChar holds 16 bits, so a code such as 0x1F600 needs a surrogate pair. Going through fromUcs4
// gives the right string for codes on either side of 0xFFFF.
QString ucs4(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// The fake platform is prepared in SetUp, but the window is made by open(), so a test can still
// change faces, coverage or printer lists in between. The accessors m(), page() and current()
// dereference the window and must not be used before open().
class UnicodeWindow : public ::testing::Test {
protected:
    TestPlatform p;
    // Declared after the platform it is built over, so the window is destroyed first and never
    // outlives it.
    std::unique_ptr<TestWindow> w;

    void SetUp() override
    {
        // The coverage is keyed by the family name in lower case, here and in the Symbol test.
        p.fonts.coverage.insert("arial", arialCoverage());
        p.usePrinterFontsOfFaces();
    }
    TfrmMain& m() { return *w->window; }
    UnicodePage& page() const { return *w->window->unicodePage; }
    void open() { w = std::make_unique<TestWindow>(p); }
    // Switching the tab is what makes the page load the session's font. Pending events are then
    // processed, so that work queued by the switch is done before a test reads the page.
    void enter(QWidget* tab)
    {
        m().PageControl1->setCurrentWidget(tab);
        QCoreApplication::processEvents();
    }
    // Typing alone chooses nothing in these tests; the Return key starts the search. A test that
    // wants to repeat a search sends Return again without calling this.
    void search(const QString& text)
    {
        page().txtUnicodeSearch->setText(text);
        QTest::keyClick(page().txtUnicodeSearch, Qt::Key_Return);
    }
    char32_t current() const { return page().grdUnicode->currentCode(); }
    // Cell rectangles are in the coordinates of the whole scrolled content, while mouse events
    // need those of the viewport, so the scroll position is subtracted: with the bar at 100, a
    // centre at y 137 is clicked at y 37. The code must be in the coverage and its cell scrolled
    // into view, or the click lands elsewhere.
    QPoint cellCentre(char32_t code)
    {
        UnicodeGrid* grid = page().grdUnicode;
        const int index = grid->coverage().indexOf(code);
        return grid->layout().cellRect(index).center() - QPoint(0, grid->verticalScrollBar()->value());
    }
};

// One row of the search table. The name becomes the suffix of the test's name, so it has to be
// unique and made of letters and digits.
struct SearchCase {
    const char* name;
    QString typed;
    char32_t chosen; // the cell current after the search
    QString problem; // the feedback shown, empty when a cell was found
};

class UnicodeSearchTable : public UnicodeWindow, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(UnicodeSearchTable, ChoosesTheCellOrSaysWhyNot)
{
    const SearchCase c = GetParam();
    open();
    enter(m().tabUnicode);
    // The starting cell matters twice: failed searches are expected to leave 'A' current, and a
    // search for part of a name begins after the current cell.
    ASSERT_EQ(current(), U'A');
    search(c.typed);
    // The cast to uint makes a failure print the codes as plain numbers.
    EXPECT_EQ(uint(current()), uint(c.chosen));
    EXPECT_EQ(page().lblUnicodeFound->text(), c.problem);
}

// A single digit is taken as the character itself, so "7" finds U+0037, while two or more digits
// are a decimal code: 66 is 0x42, 'B', and 8364 is 0x20AC. A complete name wins over a partial
// one, so "euro sign" goes straight to U+20AC although "euro" stops first at U+20A0. Names and
// codes are also recognised when the font lacks the character, which is how the message can name
// it; codes above 0x10FFFF get a different message.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UnicodeSearchTable,
    ::testing::Values(
        SearchCase{"Name", "euro sign", 0x20AC, ""}, SearchCase{"NameInCapitals", "EURO SIGN", 0x20AC, ""},
        SearchCase{"NameWithExtraBlanks", "  latin small   letter a ", U'a', ""},
        SearchCase{"CodeWithUPlus", "U+20AC", 0x20AC, ""}, SearchCase{"CodeInLowerCase", "u+20ac", 0x20AC, ""},
        SearchCase{"Decimal", "8364", 0x20AC, ""}, SearchCase{"TheCharacter", QString(QChar(0x20AC)), 0x20AC, ""},
        SearchCase{"CharacterBeyondTheBasicPlane", ucs4(0x1F600), 0x1F600, ""},
        SearchCase{"OneDigitIsTheDigit", "7", U'7', ""}, SearchCase{"TwoDigitsAreACode", "66", U'B', ""},
        // Part of a name: the next character after the current one whose name holds it.
        SearchCase{"PartOfAName", "euro", 0x20A0, ""}, SearchCase{"PartOfANameInLowerCase", "grinning", 0x1F600, ""},
        SearchCase{"NameThatDoesNotExist", "no such character", U'A',
                   "No character of this font is named \"no such character\"."},
        SearchCase{"CharacterTheFontLacks", "U+0416", U'A', "This font has no U+0416 CYRILLIC CAPITAL LETTER ZHE."},
        SearchCase{"NamedCharacterTheFontLacks", "snowman", U'A', "This font has no U+2603 SNOWMAN."},
        SearchCase{"CodeBeyondUnicode", "U+110000", U'A', "U+110000 is not a Unicode character code."},
        SearchCase{"DecimalBeyondUnicode", "99999999", U'A', "99999999 is not a Unicode character code."},
        SearchCase{"Nothing", "", U'A', ""}),
    [](const ::testing::TestParamInfo<SearchCase>& testInfo) { return std::string(testInfo.param.name); });

// Two names in this coverage hold "euro", EURO-CURRENCY SIGN at U+20A0 and EURO SIGN at U+20AC.
// The third search therefore shows the wrap from the last match past the end of the font and back
// to the first.
TEST_F(UnicodeWindow, RepeatedSearchFindsTheNextNameThatHoldsTheText)
{
    open();
    enter(m().tabUnicode);
    search("euro");
    EXPECT_EQ(uint(current()), 0x20A0u);
    QTest::keyClick(page().txtUnicodeSearch, Qt::Key_Return);
    EXPECT_EQ(uint(current()), 0x20ACu);
    QTest::keyClick(page().txtUnicodeSearch, Qt::Key_Return);
    EXPECT_EQ(uint(current()), 0x20A0u);
}

TEST_F(UnicodeWindow, ChosenCellShowsItsCharacterCodesNameAndBlock)
{
    open();
    enter(m().tabUnicode);
    EXPECT_EQ(page().lblUnicodeHeading->text(), "Arial");
    EXPECT_EQ(page().pnlUnicodeChar->text(), "A");
    EXPECT_EQ(page().lblUnicodeCode->text(), "U+0041");
    search("euro sign");
    EXPECT_EQ(page().pnlUnicodeChar->text(), QString(QChar(0x20AC)));
    EXPECT_EQ(page().lblUnicodeCode->text(), "U+20AC");
    EXPECT_EQ(page().lblUnicodeDecimal->text(), "Decimal: 8364");
    EXPECT_EQ(page().lblUnicodeName->text(), "EURO SIGN");
    EXPECT_EQ(page().lblUnicodeBlockName->text(), "Block: Currency Symbols");
    EXPECT_EQ(page().cboUnicodeBlock->currentText(), "Currency Symbols");
    // 95 Basic Latin, 96 Latin-1 and 3 further characters make 194; the two currency signs share a
    // block and the emoji adds the fourth.
    EXPECT_EQ(page().lblUnicodeCount->text(), "Characters: 194 in 4 blocks");
}

// Blocks appear in code order, and one without characters in the font is left out. The names are
// spelled as the page shows them, so "Latin 1" has no hyphen here.
TEST_F(UnicodeWindow, BlockChooserListsTheFontsBlocksAndGoesToTheChosenOne)
{
    open();
    enter(m().tabUnicode);
    QStringList blocks;
    for (int i = 0; i < page().cboUnicodeBlock->count(); ++i)
        blocks << page().cboUnicodeBlock->itemText(i);
    EXPECT_EQ(blocks, QStringList({"Basic Latin", "Latin 1 Supplement", "Currency Symbols", "Emoticons"}));
    // Index 2 is Currency Symbols. Changing the index in code emits the same change signal as a
    // user's choice, and the grid moves to the first character the font has in that block.
    page().cboUnicodeBlock->setCurrentIndex(2);
    EXPECT_EQ(uint(current()), 0x20A0u);
    EXPECT_EQ(page().lblUnicodeName->text(), "EURO-CURRENCY SIGN");
    UnicodeGrid* grid = page().grdUnicode;
    const QRect cell = grid->layout().cellRect(grid->currentIndex());
    const int top = grid->verticalScrollBar()->value();
    // The chosen cell must be scrolled wholly into view. QRect::bottom() is the last row of pixels
    // inside the cell, hence the strict comparison with the lower edge of the viewport.
    EXPECT_TRUE(cell.top() >= top && cell.bottom() < top + grid->viewport()->height());
}

// One key press: the cell it starts from, the key with its modifiers, and the cell expected to be
// current afterwards.
struct KeyCase {
    const char* name;
    char32_t from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    char32_t to;
};

class UnicodeGridKeys : public UnicodeWindow, public ::testing::WithParamInterface<KeyCase> {};

// Sixteen columns: Basic Latin's rows start at U+0020, U+0030, ... and its last row
// holds U+0070 to U+007E; Latin-1 Supplement's start at U+00A0.
TEST_P(UnicodeGridKeys, MoveTheCurrentCell)
{
    const KeyCase c = GetParam();
    open();
    enter(m().tabUnicode);
    UnicodeGrid* grid = page().grdUnicode;
    // The start is set on the grid itself, not through the search box, so the code label checked
    // at the end also proves that the page follows the grid's own changes.
    grid->setCurrentIndex(grid->coverage().indexOf(c.from));
    grid->setFocus();
    QTest::keyClick(grid, c.key, c.modifiers);
    EXPECT_EQ(uint(current()), uint(c.to));
    // Four is a minimum width, so 'A' gives U+0041 and the emoji keeps its five digits as U+1F600.
    // The number is formatted in lower case, which is why the whole string is raised.
    EXPECT_EQ(page().lblUnicodeCode->text(), QString("U+%1").arg(uint(c.to), 4, 16, QChar('0')).toUpper());
}

// Vertical moves keep the column, not a distance of sixteen codes: 'p' is in column 0 of the last
// Basic Latin row, so Down reaches U+00A0 in column 0 of the next block. U+00AF is in column 15,
// but the row above has 15 cells, so Up settles on its last one, U+007E. Home and End stay within
// the block; with Control, End goes to the end of the font.
INSTANTIATE_TEST_SUITE_P(
    Keys, UnicodeGridKeys,
    ::testing::Values(KeyCase{"Right", U'A', Qt::Key_Right, {}, U'B'}, KeyCase{"Left", U'A', Qt::Key_Left, {}, U'@'},
                      KeyCase{"Down", U'A', Qt::Key_Down, {}, U'Q'}, KeyCase{"Up", U'Q', Qt::Key_Up, {}, U'A'},
                      KeyCase{"DownIntoTheNextBlock", U'p', Qt::Key_Down, {}, 0xA0},
                      KeyCase{"UpIntoAShorterRow", 0xAF, Qt::Key_Up, {}, 0x7E},
                      KeyCase{"HomeGoesToTheBlocksStart", U'A', Qt::Key_Home, {}, U' '},
                      KeyCase{"EndGoesToTheBlocksEnd", U'A', Qt::Key_End, {}, U'~'},
                      KeyCase{"ControlEndGoesToTheLastCharacter", U'A', Qt::Key_End, Qt::ControlModifier, 0x1F600},
                      KeyCase{"RightStaysOnTheLast", 0x1F600, Qt::Key_Right, {}, 0x1F600}),
    [](const ::testing::TestParamInfo<KeyCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UnicodeWindow, ControlCAndDoubleClickCopyTheCharacterToTheClipboard)
{
    open();
    enter(m().tabUnicode);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A known text is put in first, so that the later comparisons cannot pass on something left
    // over from another test.
    clipboard->setText("before");
    search("euro sign");
    page().grdUnicode->setFocus();
    QTest::keyClick(page().grdUnicode, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString(QChar(0x20AC)));
    EXPECT_EQ(page().lblUnicodeFound->text(), "Copied U+20AC to the clipboard.");

    // Mouse events go to the viewport, because a scroll area receives them there. The double click
    // has to choose the cell as well as copy it, since the euro sign was current until now.
    QTest::mouseDClick(page().grdUnicode->viewport(), Qt::LeftButton, {}, cellCentre(0x1F600));
    EXPECT_EQ(uint(current()), 0x1F600u);
    EXPECT_EQ(clipboard->text(), ucs4(0x1F600));

    // Ctrl+C in the search box copies the box's own text.
    page().txtUnicodeSearch->setText("typed");
    // A line edit copies its selection, so without selecting the text Ctrl+C would leave the emoji
    // on the clipboard.
    page().txtUnicodeSearch->selectAll();
    page().txtUnicodeSearch->setFocus();
    QTest::keyClick(page().txtUnicodeSearch, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "typed");
}

TEST_F(UnicodeWindow, ClickChoosesACellWithoutCopying)
{
    open();
    enter(m().tabUnicode);
    // The marker text has to survive the click; it would be replaced if choosing a cell also
    // copied it.
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(page().grdUnicode->viewport(), Qt::LeftButton, {}, cellCentre(U'Z'));
    EXPECT_EQ(uint(current()), uint(U'Z'));
    EXPECT_EQ(page().lblUnicodeName->text(), "LATIN CAPITAL LETTER Z");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(UnicodeWindow, BoldAndItalicFollowTheMainPageBoxes)
{
    open();
    m().mainPage->chkSampleBold->click();
    enter(m().tabUnicode);
    // Reading last() from an empty list is undefined, so the test stops here when no coverage was
    // requested.
    ASSERT_FALSE(p.fonts.coverageAsks.isEmpty());
    // The most recent request is the one checked, because the Main page's sample asks for coverage
    // too and its requests are in the same list.
    EXPECT_TRUE(p.fonts.coverageAsks.last().bold);
    EXPECT_FALSE(p.fonts.coverageAsks.last().italic);
    EXPECT_TRUE(page().grdUnicode->viewport()->font().bold());
    EXPECT_TRUE(page().pnlUnicodeChar->font().bold());
    EXPECT_FALSE(page().pnlUnicodeChar->font().italic());

    enter(m().tabMain);
    // click() toggles, so this second click clears bold again. Returning to the page must then
    // load the italic face without keeping the earlier weight.
    m().mainPage->chkSampleBold->click();
    m().mainPage->chkSampleItalic->click();
    enter(m().tabUnicode);
    EXPECT_FALSE(p.fonts.coverageAsks.last().bold);
    EXPECT_TRUE(p.fonts.coverageAsks.last().italic);
    EXPECT_FALSE(page().grdUnicode->viewport()->font().bold());
    EXPECT_TRUE(page().grdUnicode->viewport()->font().italic());
    EXPECT_TRUE(page().pnlUnicodeChar->font().italic());
}

TEST_F(UnicodeWindow, SymbolFaceShowsItsCodesAtF000)
{
    // The default faces are removed so that Symbol is the font selected when the window opens, and
    // the printer list is rebuilt from the new faces. Both must happen before open().
    p.fonts.faces.clear();
    p.fonts.addFace("Symbol", "Regular", TMPF_TRUETYPE, SYMBOL_CHARSET);
    p.fonts.coverage.insert("symbol", range(0x20, 0xFF));
    p.usePrinterFontsOfFaces();
    open();
    enter(m().tabUnicode);
    const UnicodeCoverage& shown = page().grdUnicode->coverage();
    // The font maps 0x20 to 0xFF, which is 0xE0 or 224 codes. The grid shows each one raised by
    // 0xF000, so the count stays the same and the range becomes U+F020 to U+F0FF.
    ASSERT_EQ(shown.size(), 0xE0);
    EXPECT_EQ(uint(shown.codes().front()), 0xF020u);
    EXPECT_EQ(uint(shown.codes().back()), 0xF0FFu);
    EXPECT_EQ(uint(current()), 0xF041u);
    EXPECT_EQ(page().pnlUnicodeChar->text(), QString(QChar(0xF041)));
    EXPECT_EQ(page().lblUnicodeBlockName->text(), "Block: Private Use Area");
    // A typed letter is looked up at its raised code too: 'B' is 0x42 and is found at U+F042, so
    // the user need not know about the shift.
    search("B");
    EXPECT_EQ(uint(current()), 0xF042u);
}

// With no characters there is no current cell, shown by index -1. A search still explains what is
// lacking.
TEST_F(UnicodeWindow, FontWithoutCharactersShowsAnEmptyGrid)
{
    p.fonts.coverage.clear();
    open();
    enter(m().tabUnicode);
    EXPECT_EQ(page().grdUnicode->currentIndex(), -1);
    EXPECT_EQ(page().cboUnicodeBlock->count(), 0);
    EXPECT_EQ(page().lblUnicodeName->text(), "This font maps no characters.");
    search("A");
    EXPECT_EQ(page().lblUnicodeFound->text(), "This font has no U+0041 LATIN CAPITAL LETTER A.");
    page().grdUnicode->setFocus();
    // Moving, copying and painting have no expectation of their own here; the test passes when
    // they get through without a cell to work on. repaint() draws at once instead of waiting for
    // the event loop.
    QTest::keyClick(page().grdUnicode, Qt::Key_Down);
    QTest::keyClick(page().grdUnicode, Qt::Key_C, Qt::ControlModifier);
    page().grdUnicode->viewport()->repaint();
}

TEST_F(UnicodeWindow, PrinterResidentFontIsRefusedAsOnTheLargeSampleAndFontMapPages)
{
    p.printer.fontLists = {{"Arial", "Helvetica"}};
    open();
    // Row 1 is Helvetica, which the printer offers but which has no screen face. The assertion on
    // NoScreenFont makes sure the refusal below is tested for that reason.
    m().mainPage->lstFonts->setCurrentRow(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m().session.selection.NoScreenFont);
    // The Main page's sample asked for the screen font's characters; the refused page asks none.
    p.fonts.coverageAsks.clear();
    enter(m().tabUnicode);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabMain);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, kRefusal);
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Information);
    EXPECT_EQ(p.dialogs.shown[0].buttons, MsgButtons::Ok);
    // The heading still has the text it was created with, which shows that the refused page was
    // not filled in before the tab went back to Main.
    EXPECT_EQ(page().lblUnicodeHeading->text(), "Font Name");
    EXPECT_TRUE(p.fonts.coverageAsks.isEmpty());

    // Straight from Preview/Install: its clean-up runs first, then the page opens for
    // the font that now counts as a screen font.
    enter(m().tabInstall);
    // Earlier dialogs are dropped so that the check at the end speaks for the move to the Unicode
    // page alone.
    p.dialogs.shown.clear();
    m().mainPage->lstFonts->setCurrentRow(1);
    // Setting a row that is already current emits no signal, so the click handler is called
    // directly to make sure the font is selected.
    m().mainPage->lstFontsClick();
    enter(m().tabUnicode);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabUnicode);
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST_F(UnicodeWindow, ScreenReadersSeeATableThatNamesTheCurrentCharacter)
{
    open();
    enter(m().tabUnicode);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(page().grdUnicode);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "Characters");
    EXPECT_EQ(grid->text(QAccessible::Description), "U+0041 LATIN CAPITAL LETTER A");
    search("euro sign");
    // The same interface is asked again after the search, so the description has to be worked out
    // from the current cell and not fixed when the interface was made.
    EXPECT_EQ(grid->text(QAccessible::Description), "U+20AC EURO SIGN");
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (QWidget* box : {static_cast<QWidget*>(page().cboUnicodeBlock), static_cast<QWidget*>(page().txtUnicodeSearch)})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page().pnlUnicodeChar)->text(QAccessible::Name),
              "Current character");
}

TEST_F(UnicodeWindow, IsTheSeventhPageAfterPreviewInstall)
{
    open();
    QTabWidget* tabs = m().PageControl1;
    // Tab indexes start at 0, so the seventh page is index 6 and Preview/Install, just before it,
    // is 5.
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->widget(5), m().tabInstall);
    EXPECT_EQ(tabs->widget(6), m().tabUnicode);
    EXPECT_EQ(tabs->tabText(6), "&Unicode");
    EXPECT_EQ(page().lblUnicodeBlock->buddy(), page().cboUnicodeBlock);
    EXPECT_EQ(page().lblUnicodeSearch->buddy(), page().txtUnicodeSearch);
    // Every tab shows its whole caption inside the window.
    QTabBar* bar = tabs->tabBar();
    EXPECT_LE(bar->tabRect(6).right(), tabs->width());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(QString(tabs->tabText(i)).remove('&')));
}

// The page made alone over the session: it shows the session's current font in its
// style, finds, and copies, with no window around it.
TEST(UnicodePageAlone, ShowsFindsAndCopiesTheSessionsCurrentFont)
{
    PageFixture fixture;
    fixture.p.fonts.coverage.insert("arial", arialCoverage());
    // The session must hold the font and the style before entered() is called, as that is when the
    // page reads them and asks for the coverage.
    fixture.session.selection.CurrentFontName = "Arial";
    fixture.session.style.italic = true;
    UnicodePage page(fixture.tab.get(), fixture.session, fixture.layout);
    page.entered();
    EXPECT_EQ(page.lblUnicodeHeading->text(), "Arial");
    // No Main page exists here to ask for a sample's characters, so entering the page accounts for
    // exactly one request.
    ASSERT_EQ(fixture.p.fonts.coverageAsks.size(), 1);
    EXPECT_FALSE(fixture.p.fonts.coverageAsks[0].bold);
    EXPECT_TRUE(fixture.p.fonts.coverageAsks[0].italic);
    EXPECT_TRUE(page.pnlUnicodeChar->font().italic());
    EXPECT_EQ(page.lblUnicodeCode->text(), "U+0041");
    EXPECT_EQ(page.lblUnicodeCount->text(), "Characters: 194 in 4 blocks");

    page.txtUnicodeSearch->setText("U+20AC");
    QTest::keyClick(page.txtUnicodeSearch, Qt::Key_Return);
    EXPECT_EQ(page.lblUnicodeName->text(), "EURO SIGN");
    EXPECT_EQ(page.cboUnicodeBlock->currentText(), "Currency Symbols");
    QGuiApplication::clipboard()->setText("before");
    page.CopyUnicodeCharacter();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(0x20AC)));

    // The chooser stood at Currency Symbols after the search, so index 0 is a real change and
    // moves to the first Basic Latin character, the space.
    page.cboUnicodeBlock->setCurrentIndex(0);
    EXPECT_EQ(page.lblUnicodeCode->text(), "U+0020");
}

// The grid takes the room the page gains both ways and fills its width with columns;
// the character's details follow the right edge, the counts and messages the bottom
// right corner; the block chooser stays.
TEST(UnicodePageAlone, GridGrowsWithMoreColumnsAndTheDetailsFollowTheEdges)
{
    PageFixture fixture;
    fixture.p.fonts.coverage.insert("arial", arialCoverage());
    fixture.session.selection.CurrentFontName = "Arial";
    UnicodePage page(fixture.tab.get(), fixture.session, fixture.layout);
    fixture.tab->show();
    page.entered();
    UnicodeGrid* grid = page.grdUnicode;
    ASSERT_EQ(grid->layout().columns(), 16);
    // A control's geometry at the design size and after growing; the differences tell whether it
    // moved, stretched or stayed.
    struct Control {
        QWidget* widget;
        QRect design;
        QRect grown;
    };
    std::vector<Control> controls;
    // The order is significant, because the checks below refer to these controls by index: 0 is
    // the grid, 4 to 6 are the character's details, and 7 and 8 are the count and the hint.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             grid, page.lblUnicodeHeading, page.cboUnicodeBlock, page.txtUnicodeSearch, page.pnlUnicodeChar,
             page.lblUnicodeCode, page.lblUnicodeBlockName, page.lblUnicodeCount, page.lblUnicodeHint})
        controls.push_back({widget, widget->geometry(), {}});

    // The amounts are measured from the design size, not from the present one, which is why
    // grow(0, 0) at the end restores the original layout.
    fixture.grow(305, 200);
    QCoreApplication::processEvents();
    for (Control& control : controls)
        control.grown = control.widget->geometry();
    const auto moved = [&](int i) { return controls[i].grown.topLeft() - controls[i].design.topLeft(); };
    const auto grown = [&](int i) { return controls[i].grown.size() - controls[i].design.size(); };
    EXPECT_EQ(moved(0), QPoint(0, 0));
    EXPECT_EQ(grown(0), QSize(305, 200));
    EXPECT_EQ(grown(1), QSize(305, 0)) << "the heading";
    EXPECT_EQ(controls[2].grown, controls[2].design) << "the block chooser";
    EXPECT_EQ(moved(3), QPoint(0, 0)) << "the search box";
    EXPECT_EQ(grown(3), QSize(305, 0)) << "the search box";
    for (int i : {4, 5, 6}) {
        EXPECT_EQ(moved(i), QPoint(305, 0)) << controls[i].widget->objectName().toStdString();
        EXPECT_EQ(grown(i), QSize(0, 0)) << controls[i].widget->objectName().toStdString();
    }
    for (int i : {7, 8}) {
        EXPECT_EQ(moved(i), QPoint(305, 200)) << controls[i].widget->objectName().toStdString();
        EXPECT_EQ(grown(i), QSize(0, 0)) << controls[i].widget->objectName().toStdString();
    }

    // 305 more pixels hold ten more whole cells of 30: rows are 26 characters long.
    EXPECT_EQ(grid->layout().columns(), 26);
    // A page step of one viewport height has to be kept up to date as the grid grows, or paging
    // would still move by the old height.
    EXPECT_EQ(grid->verticalScrollBar()->pageStep(), grid->viewport()->height());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    // One row is now 26 codes within Basic Latin, so Down from 'A' goes from 0x41 to 0x41 + 26 =
    // 0x5B. This proves that the keys use the new column count.
    EXPECT_EQ(page.lblUnicodeCode->text(), "U+005B");
    const QRect current = grid->layout().cellRect(grid->currentIndex());
    // Finding the cell from a point must be the inverse of finding its rectangle, also after the
    // columns have changed.
    EXPECT_EQ(grid->layout().indexAt(current.center()), grid->currentIndex());

    fixture.grow(0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->layout().columns(), 16);
    EXPECT_EQ(grid->geometry(), controls[0].design);
    EXPECT_EQ(page.lblUnicodeHint->geometry(), controls[8].design);
}

// The grid draws a band by these cells: exactly those whose rectangles reach into it.
TEST(UnicodeGridLayout, CellsInABandAreExactlyThoseThatMeetIt)
{
    const UnicodeCoverage coverage(arialCoverage(), false);
    const UnicodeGridLayout layout(coverage, 16, 30, 30, 22);
    // Each block has a heading of 22 pixels followed by rows of 30. With 16 columns, 95 and 96
    // characters take 6 rows each and the two small blocks 1 each, so the height is 88 + 420 =
    // 508.
    ASSERT_EQ(layout.height(), 4 * 22 + (6 + 6 + 1 + 1) * 30);
    // Bands include both ends. The pair 0 to 21 covers just the first heading, and 22 to 22 is the
    // top pixel line of the first row. 190 to 250 spans the second heading at 202 to 223, with a
    // row on either side. The last two reach past the end and above the start of the content.
    for (const auto& [top, bottom] : {std::pair{0, 29}, std::pair{0, 21}, std::pair{22, 22}, std::pair{100, 260},
                                      std::pair{190, 250}, std::pair{400, 1000}, std::pair{-50, 10}}) {
        std::vector<int> visited;
        layout.forEachCellIn(top, bottom, [&](int index, const QRect& cell) {
            visited.push_back(index);
            EXPECT_EQ(cell, layout.cellRect(index));
        });
        // The expected list comes from testing every cell's rectangle, a slow but simple method.
        // Comparing the lists also checks that the visit goes in index order without repeats.
        std::vector<int> meeting;
        for (int i = 0; i < coverage.size(); ++i)
            if (layout.cellRect(i).bottom() >= top && layout.cellRect(i).top() <= bottom)
                meeting.push_back(i);
        EXPECT_EQ(visited, meeting) << top << ".." << bottom;
    }
    // Headings hold no cell; the space after a short row holds none either.
    EXPECT_EQ(layout.indexAt(QPoint(5, 5)), -1);
    // Column 15 of the sixth row would be U+007F, which this coverage leaves out, so the row ends
    // one cell earlier.
    EXPECT_EQ(layout.indexAt(QPoint(15 * 30 + 5, 22 + 5 * 30 + 5)), -1);
    // Column 1 of the third row is index 2 * 16 + 1 = 33, and 0x20 + 33 is 0x41, 'A'.
    EXPECT_EQ(layout.indexAt(QPoint(35, 22 + 2 * 30 + 5)), coverage.indexOf(U'A'));
}

// --- Real fonts ---

// The character set fontconfig's own tool reads from a one-face font file, as codes.
std::vector<char32_t> fcQueryCharset(const QString& file)
{
    QProcess fcQuery;
    // The format ends in a newline, so the tool prints one line per face. When the tool or the
    // file is absent nothing is read, and the empty result tells the caller so.
    fcQuery.start("fc-query", {"-f", "%{charset}\n", file});
    fcQuery.waitForFinished();
    std::vector<char32_t> codes;
    const QStringList lines = QString::fromUtf8(fcQuery.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // No line means nothing could be read; several lines mean several faces, whose sets must not
    // be mixed. Both give an empty result.
    if (lines.size() != 1)
        return codes;
    for (const QString& part : lines.first().split(' ', Qt::SkipEmptyParts)) {
        // A part is a range such as "20-7e" or a lone code such as "20ac", in hexadecimal. Without
        // a hyphen the list has one element, so first and last are the same and the loop adds a
        // single code.
        const QStringList ends = part.split('-');
        const uint first = ends.first().toUInt(nullptr, 16);
        const uint last = ends.last().toUInt(nullptr, 16);
        for (uint c = first; c <= last; ++c)
            codes.push_back(c);
    }
    return codes;
}

// The family and style are what the font service is asked for, and the file is where the expected
// set is read. The two must describe the same face, or the comparison means nothing.
struct RealFace {
    const char* family;
    bool bold;
    bool italic;
    const char* file; // the face's file
};

class RealCoverage : public ::testing::TestWithParam<RealFace> {};

TEST_P(RealCoverage, IsFontconfigsCharacterSetOfTheFace)
{
    const RealFace face = GetParam();
    const std::vector<char32_t> expected = fcQueryCharset(face.file);
    // Installed fonts differ between machines, so a face whose set cannot be read is skipped
    // rather than failed.
    if (expected.empty())
        GTEST_SKIP() << face.file << " is not installed";
    FontconfigFontServices fonts;
    const std::vector<char32_t> codes = fonts.characterCoverage(face.family, face.bold, face.italic);
    // The sizes give a readable number on failure, while the comparison inside EXPECT_TRUE avoids
    // printing long lists of codes.
    EXPECT_EQ(codes.size(), expected.size());
    EXPECT_TRUE(codes == expected);
}

#define DEJAVU "/usr/share/fonts/truetype/dejavu/"
INSTANTIATE_TEST_SUITE_P(
    Faces, RealCoverage,
    ::testing::Values(
        RealFace{"DejaVu Sans", false, false, DEJAVU "DejaVuSans.ttf"},
        RealFace{"DejaVu Sans", true, false, DEJAVU "DejaVuSans-Bold.ttf"},
        RealFace{"DejaVu Serif", false, true, DEJAVU "DejaVuSerif-Italic.ttf"},
        RealFace{"Liberation Mono", true, true, "/usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf"},
        RealFace{"Nimbus Roman", false, false, "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf"},
        RealFace{"Noto Sans", false, false, "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"}),
    // Each case by its face's file name, "DejaVuSans_Bold".
    [](const ::testing::TestParamInfo<RealFace>& face) {
        std::string name = QFileInfo(face.param.file).completeBaseName().toStdString();
        // GoogleTest does not accept hyphens in parameter names.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(RealCoverage, UnknownFamilyHasNoCharacters)
{
    FontconfigFontServices fonts;
    EXPECT_TRUE(fonts.characterCoverage("No Such Family Anywhere", false, false).empty());
}

// The page on the machine's fonts: the grid holds exactly the face's characters.
TEST(UnicodePageRealFonts, ShowsTheWholeCoverageOfDejaVuSans)
{
    TestPlatform p;
    FontconfigFontServices fonts;
    p.printer.fontLists = {{"DejaVu Sans"}};
    Platform services = p.bundle();
    // The test platform supplies the other services and its font service is replaced by the real
    // one. That object is declared before the window, so it is still alive when the window is
    // destroyed.
    services.fonts = &fonts;
    TfrmMain m(services);
    m.show();
    QCoreApplication::processEvents();
    m.PageControl1->setCurrentWidget(m.tabUnicode);
    QCoreApplication::processEvents();
    const std::vector<char32_t> expected = fcQueryCharset(DEJAVU "DejaVuSans.ttf");
    // Unlike the table above, this test requires the font: without its file it fails here instead
    // of being skipped.
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(m.unicodePage->grdUnicode->coverage().codes() == expected);
    EXPECT_EQ(m.unicodePage->cboUnicodeBlock->itemText(0), "Basic Latin");
    EXPECT_GT(m.unicodePage->cboUnicodeBlock->count(), 50);
    m.unicodePage->txtUnicodeSearch->setText("greek small letter alpha");
    QTest::keyClick(m.unicodePage->txtUnicodeSearch, Qt::Key_Return);
    EXPECT_EQ(m.unicodePage->lblUnicodeCode->text(), "U+03B1");
    EXPECT_EQ(m.unicodePage->lblUnicodeBlockName->text(), "Block: Greek And Coptic");
}
}

TEST(UnicodeGridLayout, AWideGlyphShrinksToItsCellAndANarrowOneKeepsItsSize)
{
    // The widths agree with a limit of the cell less 4 pixels: 26 just fits in 30, and 52 is
    // halved to 26. A cell of 3 would leave less than nothing, so the limit stays at 1 and a glyph
    // of 8 is scaled by 1/8. A glyph of width 0 keeps scale 1, which avoids dividing by zero.
    const struct {
        int glyph, cell;
        double scale;
    } cases[] = {{10, 30, 1.0}, {26, 30, 1.0}, {52, 30, 0.5}, {0, 30, 1.0}, {8, 3, 1.0 / 8}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(glyphScaleToFit(c.glyph, c.cell), c.scale) << c.glyph << " in " << c.cell;
}

// Drawn into a cell between two others, the wide per-ten-thousand and rupee signs leave
// their neighbours blank and still show.
TEST(UnicodeGridDrawing, WideCharactersStayWithinTheirCells)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(28);
    for (const char32_t code : {U'\u2031', U'\u20A8', U'W'}) {
        // Three cells of 30 pixels side by side; the glyph is drawn into the middle one, so ink
        // spilling to the left or right stays on the image and can be counted.
        QImage image(90, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            UnicodeGrid::drawGlyphInCell(painter, QRect(30, 0, 30, 30), QString::fromUcs4(&code, 1));
        }
        // A pixel darker than grey 200 counts as ink, so the faintest smoothing at the edges is
        // ignored. Requiring some ink inside keeps a glyph that was not drawn at all from passing.
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200)
                    ++(x >= 30 && x < 60 ? inside : outside);
        EXPECT_GT(inside, 10) << uint(code);
        EXPECT_EQ(outside, 0) << uint(code);
    }
}
