// The print command, progress, errors, heading font, Print Setup and the Sample Text layout.
#include "catalogue/PrintOptionsPanel.h"
#include "printing/PrintFontSize.h"
#include "printing/Printmsg.h"
#include "printing/ReportHeading.h"
#include "printing/ReportsJob.h"
#include "printing/Rounding.h"
#include "settings/EditSampleTextPage.h"
#include "support/MessageChecks.h"
#include "support/PageFixture.h"
#include "support/ResolutionName.h"
#include "support/TestPlatform.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A count of 0 gives an empty list, which stands for a printer without fonts. The leading zero
// keeps "Font 02" ahead of "Font 12" when sorted as text.
QStringList fontNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QString("Font %1").arg(i, 2, 10, QChar('0'));
    return names;
}

// A main window over the recording printer, with its own font list.
struct PrintWindow {
    TestPlatform p;
    std::unique_ptr<TestWindow> w;

    // Resolution and fonts are set before the window is built over the printer. The two
    // resolutions are separate so that a test can tell sideways positions, which follow dpiX, from
    // downward ones, which follow dpiY.
    explicit PrintWindow(int dpiX = 300, int dpiY = 300, int fonts = 12)
    {
        p.printer.canvasImpl.dpiX = dpiX;
        p.printer.canvasImpl.dpiY = dpiY;
        p.printer.fontLists = {fontNames(fonts)};
        w = std::make_unique<TestWindow>(p);
    }
    TfrmMain* operator->() const { return w->window.get(); }

    // Replaces the selection with the given zero-based rows, which must exist in the list because
    // item(row) is null outside it. Signals are off meanwhile, so the window takes the finished
    // selection once, through lstFontsClick: select({1, 3}) leaves a SelectedCount of 2, and no
    // rows leave 0.
    void select(const QList<int>& rows)
    {
        {
            const QSignalBlocker quiet((*this)->lstFonts);
            (*this)->lstFonts->clearSelection();
            for (int row : rows)
                (*this)->lstFonts->item(row)->setSelected(true);
        }
        (*this)->lstFontsClick();
    }
    void selectFirst(int count)
    {
        QList<int> rows;
        for (int i = 0; i < count; ++i)
            rows << i;
        select(rows);
    }
    // Leaves Sample Text ticked and other ticks as they were, so a test can add a second report
    // first. Pages of earlier calls stay recorded; a test that prints repeatedly clears the
    // documents in between.
    void printSampleText(int size = 11)
    {
        (*this)->printOptions->chkSample->setChecked(true);
        (*this)->printOptions->spnSampleSize->setValue(size);
        (*this)->cmdPrintClick();
    }
    // The blocks of a page: name lines are the texts set in the heading font at 10 points
    // below the rule.
    static QList<CanvasOp> nameLines(const RecordedDocument& doc, const QString& headingFont)
    {
        QList<CanvasOp> lines;
        const QList<CanvasOp> texts = doc.texts();
        // Starts at 2 because the size text at index 1 is also set in the heading font at 10
        // points and would count as a block. Sample lines stay out as long as they use another
        // font or size.
        for (qsizetype i = 2; i < texts.size(); ++i)
            if (texts[i].fontName == headingFont && texts[i].fontSize == 10)
                lines << texts[i];
        return lines;
    }
};

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // The halves on both sides of an even number tell the rule apart: 101.5 and 102.5 both give
    // 102, where rounding away from zero would give 103 for the second, and -3 for -2.5.
    const struct {
        double v;
        int r;
    } cases[] = {
        {101.5, 102}, {102.5, 102}, {0.5, 0}, {1.5, 2}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {5835.5, 5836},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R(c.v), c.r) << c.v;
}

TEST(PrintFontSize, WholePointsAtTheCanvasFontsResolution)
{
    RecordingCanvas canvas(300, 300);
    const struct {
        double points;
        int size;
    } cases[] = {
        {12, 12}, {10.5, 10}, {7.5, 8}, {8.5, 8}, {9.5, 10}, {11.5, 12},
    };
    // With the canvas font at the same 300 per inch the factor is 1, so just the rounding of the
    // points shows: 10.5 gives 10 and 7.5 gives 8.
    for (const auto& c : cases)
        EXPECT_EQ(printFontSize(300, canvas, c.points), c.size) << c.points;
    // The size is now scaled by 300 / 96, so 12 points become 12 * 300 / 96 = 37.5 before
    // rounding.
    canvas.pixelsPerInch = 96;
    EXPECT_EQ(printFontSize(300, canvas, 12), 38); // 37.5 to the even neighbour
}

struct HeadingCase {
    int dpiX, dpiY;
    int textY, ruleLeft, ruleRight, ruleY, pen;
};

class ReportHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ReportHeading, CentredTextAndRule)
{
    const HeadingCase c = GetParam();
    PrintWindow w(c.dpiX, c.dpiY);
    // A fixed width makes the centring exact: the middle lies 4 inches in, so at 300 dpi the text
    // starts at 1200 - 200 = 1000.
    w.p.printer.canvasImpl.widthOf = [](const QString&, const RecordingCanvas&) { return 400; };
    w.p.printer.beginDoc();
    PrintJobBasics job;
    job.dpiX = c.dpiX;
    job.dpiY = c.dpiY;
    job.headingFace = "Times New Roman";
    printReportHeading(w.p.printer.canvas(), job, "Arial - Bold Italic");
    const QList<CanvasOp>& ops = w.p.printer.documents.last().ops;
    ASSERT_EQ(ops.size(), 2);
    EXPECT_EQ(ops[0].text, "Arial - Bold Italic");
    EXPECT_EQ(ops[0].x, 4 * c.dpiX - 200);
    EXPECT_EQ(ops[0].y, c.textY);
    EXPECT_EQ(ops[0].fontName, "Times New Roman");
    EXPECT_EQ(ops[0].fontSize, 12);
    EXPECT_EQ(ops[0].style, FontStyle{});
    EXPECT_EQ(ops[1].kind, CanvasOp::Line);
    EXPECT_EQ(QRect(QPoint(ops[1].x, ops[1].y), QPoint(ops[1].x2, ops[1].y2)),
              QRect(QPoint(c.ruleLeft, c.ruleY), QPoint(c.ruleRight, c.ruleY)));
    EXPECT_EQ(ops[1].penWidth, c.pen);
}

// The 600 by 300 case would show a swapped axis: the rule's ends follow 600, while the heights and
// the pen follow 300.
INSTANTIATE_TEST_SUITE_P(Resolutions, ReportHeading,
                         ::testing::Values(HeadingCase{600, 600, 180, 360, 4500, 360, 6},
                                           HeadingCase{300, 300, 90, 180, 2250, 180, 3},
                                           HeadingCase{600, 300, 90, 360, 4500, 180, 3},
                                           HeadingCase{96, 96, 29, 58, 720, 58, 0}),
                         resolutionName<HeadingCase>);

// Half a pixel left of the centre rounds to the even neighbour, like every position.
TEST(ReportHeadingText, AnOddWidthCentresByTheRoundingRule)
{
    // The start is 1200 - width / 2: 401 gives 999.5 and goes up to 1000, 403 gives 998.5 and goes
    // down to 998, 405 gives 997.5 and goes up to 998.
    const struct {
        int width;
        int x;
    } cases[] = {{400, 1000}, {401, 1000}, {403, 998}, {405, 998}};
    for (const auto& c : cases) {
        PrintWindow w;
        w.p.printer.canvasImpl.widthOf = [&c](const QString&, const RecordingCanvas&) { return c.width; };
        w.p.printer.beginDoc();
        PrintJobBasics job;
        job.dpiX = 300;
        job.dpiY = 300;
        job.headingFace = "Arial";
        printReportHeading(w.p.printer.canvas(), job, "Heading");
        ASSERT_FALSE(w.p.printer.documents.last().ops.isEmpty());
        EXPECT_EQ(w.p.printer.documents.last().ops[0].x, c.x) << "width " << c.width;
    }
}

// Expected places in device pixels. nameStep goes from a font's name to its first sample line,
// lineStep from one sample line to the next, and gap is the space after a block. lineStep shows
// the rounding rule: 121 at 600 dpi halves to 60.5 at 300, which becomes the even 60.
struct LayoutCase {
    int dpiX, dpiY;
    int x, titleY, ruleY, right, pen;
    int firstBlock, nameStep, lineStep, gap;
};

class SampleTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SampleTextLayout, ElevenBlocksOnTheFirstPageOneOnTheSecond)
{
    const LayoutCase c = GetParam();
    PrintWindow w(c.dpiX, c.dpiY);
    w.p.printer.canvasImpl.widthOf = [](const QString&, const RecordingCanvas&) { return 500; };
    w.selectFirst(12);
    w.printSampleText(11);

    const QList<RecordedDocument> pages = w.p.printer.ended();
    ASSERT_EQ(pages.size(), 2);
    for (const RecordedDocument& page : pages) {
        const QList<CanvasOp> texts = page.texts();
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts[0].text, "");
        EXPECT_EQ(QPoint(texts[0].x, texts[0].y), QPoint(c.x, c.titleY));
        EXPECT_EQ(texts[1].text, "   Size: 11 points");
        // Right-aligned: the text starts its own width before the end of the rule, 2250 - 500 =
        // 1750 at 300 dpi.
        EXPECT_EQ(QPoint(texts[1].x, texts[1].y), QPoint(c.right - 500, c.titleY));
        EXPECT_EQ(texts[1].fontSize, 10);
        const CanvasOp rule = page.ops[2];
        EXPECT_EQ(rule.kind, CanvasOp::Line);
        EXPECT_EQ(QLine(rule.x, rule.y, rule.x2, rule.y2), QLine(c.x, c.ruleY, c.right, c.ruleY));
        EXPECT_EQ(rule.penWidth, c.pen);
    }
    const QList<CanvasOp> first = pages[0].texts();
    ASSERT_EQ(first.size(), 2 + 11 * 4);
    // At 300 dpi this is 51 + 3 * 60 + 30 = 261, so the second block starts at 240 + 261 = 501 and
    // the eleventh at 240 + 10 * 261 = 2850.
    const int blockHeight = c.nameStep + 3 * c.lineStep + c.gap;
    // Each block is four texts after the two of the heading: block 1 has its name at index 6 and
    // its samples at 7 to 9.
    for (int block = 0; block < 11; ++block) {
        const int top = c.firstBlock + block * blockHeight;
        const CanvasOp& name = first[2 + 4 * block];
        EXPECT_EQ(name.text, fontNames(12)[block]);
        EXPECT_EQ(QPoint(name.x, name.y), QPoint(c.x, top));
        EXPECT_EQ(name.fontName, w->session.texts.HeadingFontName);
        EXPECT_EQ(name.fontSize, 10);
        for (int line = 0; line < 3; ++line) {
            const CanvasOp& sample = first[3 + 4 * block + line];
            EXPECT_EQ(sample.text, w->session.texts.SampleLines[line]);
            EXPECT_EQ(QPoint(sample.x, sample.y), QPoint(c.x, top + c.nameStep + line * c.lineStep));
            EXPECT_EQ(sample.fontName, fontNames(12)[block]);
            EXPECT_EQ(sample.fontSize, 11);
            EXPECT_EQ(sample.style, FontStyle{});
        }
    }
    const QList<CanvasOp> second = pages[1].texts();
    ASSERT_EQ(second.size(), 2 + 4);
    EXPECT_EQ(second[2].text, "Font 12");
    EXPECT_EQ(second[2].y, c.firstBlock);
    EXPECT_EQ(w->frmPrinting->lblPrinted->text(), "Samples Printed: 12");
    EXPECT_FALSE(w.p.printer.printing());
    EXPECT_TRUE(w->frmPrinting->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SampleTextLayout,
                         ::testing::Values(LayoutCase{300, 300, 180, 135, 210, 2250, 3, 240, 51, 60, 30},
                                           LayoutCase{600, 600, 360, 270, 420, 4500, 6, 480, 102, 121, 60},
                                           LayoutCase{600, 300, 360, 135, 210, 4500, 3, 240, 51, 60, 30}),
                         resolutionName<LayoutCase>);

TEST(SampleText, BlocksPerPageForEverySizeAndResolution)
{
    // The two arrays go together by index: 24 points, at index 4, gives 6 blocks. The counts are
    // the same at all four resolutions, since the positions scale with the resolution.
    const int sizes[] = {4, 8, 11, 12, 24, 36, 60};
    const int blocks[] = {16, 13, 11, 10, 6, 5, 3};
    for (int dpi : {203, 300, 360, 600}) {
        // Twenty fonts exceed the largest count, 16, so the first page is full at each size.
        PrintWindow w(dpi, dpi, 20);
        w.selectFirst(20);
        for (int i = 0; i < 7; ++i) {
            // The window is reused for the seven sizes, and pages left from the last one would be
            // counted again.
            w.p.printer.documents.clear();
            w.printSampleText(sizes[i]);
            const QList<RecordedDocument> pages = w.p.printer.ended();
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_EQ(PrintWindow::nameLines(pages[0], w->session.texts.HeadingFontName).size(), blocks[i])
                << dpi << " dpi, " << sizes[i] << " points";
            int printed = 0;
            for (const RecordedDocument& page : pages)
                printed += int(PrintWindow::nameLines(page, w->session.texts.HeadingFontName).size());
            EXPECT_EQ(printed, 20);
        }
    }
}

// At these resolutions and sizes a block ends exactly on the page's limit: the page only
// breaks once a block ends below it, so one more block still fits.
TEST(SampleText, ABlockEndingRightOnTheLimitLeavesRoomForTheNext)
{
    // A break on reaching the limit, instead of passing it, would put one block fewer on each of
    // these pages: 12, 13 and 8.
    const struct {
        int dpi;
        int size;
        int blocks;
    } cases[] = {{175, 8, 13}, {243, 7, 14}, {257, 16, 9}};
    for (const auto& c : cases) {
        PrintWindow w(c.dpi, c.dpi, 20);
        w.selectFirst(20);
        w.printSampleText(c.size);
        const QList<RecordedDocument> pages = w.p.printer.ended();
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(PrintWindow::nameLines(pages[0], w->session.texts.HeadingFontName).size(), c.blocks)
            << c.dpi << " dpi, " << c.size << " points";
    }
}

TEST(SampleText, StyleAndSizeTextAndSampleStyle)
{
    const struct {
        bool bold, italic;
        const char* text;
    } cases[] = {
        {true, true, "Bold Italic   Size: 11 points"},
        {true, false, "Bold   Size: 11 points"},
        {false, true, "Italic   Size: 11 points"},
        {false, false, "   Size: 11 points"},
    };
    PrintWindow w;
    w.selectFirst(1);
    for (const auto& c : cases) {
        w.p.printer.documents.clear();
        w->printOptions->chkBold->setChecked(c.bold);
        w->printOptions->chkItalic->setChecked(c.italic);
        w.printSampleText(11);
        ASSERT_EQ(w.p.printer.ended().size(), 1);
        const QList<CanvasOp> texts = w.p.printer.ended()[0].texts();
        EXPECT_EQ(texts[1].text, c.text);
        EXPECT_EQ(texts[3].style, (FontStyle{c.bold, c.italic}));
        EXPECT_EQ(texts[2].style, FontStyle{}); // the name line stays regular
    }
}

TEST(SampleText, BoldTickedDuringTheJobAppliesToTheFontsNotYetPrinted)
{
    PrintWindow w;
    w.selectFirst(2);
    // The second pump comes after the first font is drawn and before the second. Their first
    // sample lines are texts 3 and 2 + 4 + 1 = 7, the first still regular and the second bold.
    w.p.pump.actions[2] = [&] { w->printOptions->chkBold->setChecked(true); };
    w.printSampleText();
    const QList<CanvasOp> texts = w.p.printer.ended()[0].texts();
    EXPECT_EQ(texts[3].style, FontStyle{});
    EXPECT_EQ(texts[7].style, (FontStyle{true, false}));
    EXPECT_EQ(texts[1].text, "   Size: 11 points"); // the heading keeps the suffix of the job's start
}

TEST(SampleText, UnsavedSampleTextIsTheThirdLine)
{
    PrintWindow w;
    w.selectFirst(1);
    // Typed into the edit page without saving. The text still reaches the session, so after the
    // job the session's third sample line has changed as well as the printed one.
    w->editPage->txtSample->setText("Unsaved words");
    w.printSampleText();
    const QList<CanvasOp> texts = w.p.printer.ended()[0].texts();
    EXPECT_EQ(texts[5].text, "Unsaved words");
    EXPECT_EQ(w->session.texts.SampleLines[2], "Unsaved words");
}

TEST(SampleText, TitleBoxIsTheTitle)
{
    PrintWindow w;
    w.selectFirst(1);
    w->editPage->txtTitle->setText("Our fonts");
    w.printSampleText();
    EXPECT_EQ(w.p.printer.ended()[0].texts()[0].text, "Our fonts");
}

TEST(SampleText, CancelOnTheSecondPageDiscardsOnlyThatPage)
{
    PrintWindow w(300, 300, 14);
    w.selectFirst(14);
    // A second report is ticked to show that Cancel ends the whole command: the two documents
    // counted below are both Sample Text pages.
    w->printOptions->chkCharChart->setChecked(true);
    // Pressed while the thirteenth font is being reached, the second on page two.
    w.p.pump.actions[13] = [&] { w->frmPrinting->cmdCancel->click(); };
    w.printSampleText();

    ASSERT_EQ(w.p.printer.documents.size(), 2);
    EXPECT_EQ(w.p.printer.documents[0].state, RecordedDocument::Ended);
    EXPECT_EQ(PrintWindow::nameLines(w.p.printer.documents[0], w->session.texts.HeadingFontName).size(), 11);
    EXPECT_EQ(w.p.printer.documents[1].state, RecordedDocument::Aborted);
    const QList<CanvasOp> discarded =
        PrintWindow::nameLines(w.p.printer.documents[1], w->session.texts.HeadingFontName);
    // Page one took eleven fonts, so the discarded page holds Font 12 and Font 13. The font being
    // reached when Cancel is pressed is still drawn, and the job stops before a fourteenth pump.
    ASSERT_EQ(discarded.size(), 2);
    EXPECT_EQ(discarded[1].text, "Font 13");
    EXPECT_EQ(w.p.pump.pumps, 13);
    EXPECT_TRUE(w->frmPrinting->PrintCancelled);
    EXPECT_EQ(w->frmPrinting->lblPrinted->text(), "Samples Printed: 13");
    EXPECT_FALSE(w.p.printer.printing());
    EXPECT_TRUE(w->frmPrinting->isHidden());
}

TEST(SampleText, WalkEndsAtTheEntryThatCompletesTheSelection)
{
    PrintWindow w(300, 300, 6);
    w.select({1, 3});
    w.printSampleText();
    // There is one pump per list entry, selected or not: rows 0 to 3 make 4. Row 3 completes the
    // selection of two, so rows 4 and 5 are not visited.
    EXPECT_EQ(w.p.pump.pumps, 4);
    const QList<CanvasOp> names = PrintWindow::nameLines(w.p.printer.ended()[0], w->session.texts.HeadingFontName);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].text, "Font 02");
    EXPECT_EQ(names[1].text, "Font 04");
}

TEST(SampleText, NoPageWithoutABlock)
{
    // Eleven blocks fill the page exactly: no page with the heading alone follows.
    PrintWindow full(300, 300, 11);
    full.selectFirst(11);
    full.printSampleText();
    EXPECT_EQ(full.p.printer.ended().size(), 1);
    EXPECT_FALSE(full.p.printer.printing());

    // Nothing selected: nothing prints.
    PrintWindow none(300, 300, 5);
    none.select({});
    ASSERT_EQ(none->session.selection.SelectedCount, 0);
    none.printSampleText();
    EXPECT_TRUE(none.p.printer.ended().isEmpty());
    EXPECT_FALSE(none.p.printer.printing());
    EXPECT_TRUE(none.p.dialogs.shown.isEmpty());
}

TEST(PrintCommand, NoReportTickedShowsTheMessageAndPrintsNothing)
{
    PrintWindow w;
    w.selectFirst(2);
    // Starts as true so that the false expected later also proves the message was shown and the
    // callback ran.
    bool dialogVisible = true;
    w.p.dialogs.onShow = [&](const FakeDialogs::Shown&) { dialogVisible = w->frmPrinting->isVisible(); };
    w->cmdPrint->click();
    EXPECT_TRUE(
        showedMessages(w.p.dialogs, {{"You have not selected any print options.", MsgType::Error, MsgButtons::Ok}}));
    EXPECT_FALSE(dialogVisible);
    EXPECT_TRUE(w.p.printer.documents.isEmpty());
}

TEST(PrintCommand, ParagraphsWithoutSizesAfterSampleText)
{
    PrintWindow w;
    w.selectFirst(2);
    for (QCheckBox* box : w->printOptions->chkParaSizes)
        box->setChecked(false);
    w->printOptions->chkPara->setChecked(true);
    bool dialogVisible = true;
    // The message comes after the Sample Text page has been printed, and the progress dialog has
    // to be down by then so that it doesn't stay up beside the message.
    w.p.dialogs.onShow = [&](const FakeDialogs::Shown&) { dialogVisible = w->frmPrinting->isVisible(); };
    w.printSampleText();
    EXPECT_EQ(w.p.printer.ended().size(), 1);
    EXPECT_EQ(PrintWindow::nameLines(w.p.printer.ended()[0], w->session.texts.HeadingFontName).size(), 2);
    EXPECT_TRUE(showedMessages(w.p.dialogs, {{"You have not selected any point\rsizes for the text paragraphs.",
                                              MsgType::Error, MsgButtons::Ok}}));
    EXPECT_FALSE(dialogVisible);
    EXPECT_FALSE(w.p.printer.printing());
    for (const TParaSize& size : w->printOptions->reportsJob().ParaSizes)
        EXPECT_FALSE(size.Checked);
}

TEST(PrintCommand, OnlyParagraphsWithoutSizesDiscardsTheEmptyDocument)
{
    PrintWindow w;
    w.selectFirst(2);
    for (QCheckBox* box : w->printOptions->chkParaSizes)
        box->setChecked(false);
    w->printOptions->chkPara->setChecked(true);
    w->cmdPrintClick();
    // The document is begun before the paragraphs report finds that it has no sizes, so there is
    // one to discard instead of none.
    ASSERT_EQ(w.p.printer.documents.size(), 1);
    EXPECT_EQ(w.p.printer.documents[0].state, RecordedDocument::Aborted);
    EXPECT_TRUE(w->frmPrinting->isHidden());
}

TEST(PrintCommand, TheJobTakesTheSizeBoxesTheSuffixAndThePrintersResolution)
{
    PrintWindow w;
    w.selectFirst(1);
    w->printOptions->chkPara->setChecked(true);
    w->printOptions->chkBold->setChecked(true);
    const ReportsJob job = w->printOptions->reportsJob();
    EXPECT_EQ(job.styleSuffix(), " - Bold");
    // Indexed like ParaSizes, not by point size: six of the thirteen boxes are ticked in a new
    // window.
    const bool expected[13] = {false, false, false, false, true, false, true, false, true, false, true, true, true};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(job.ParaSizes[i].Checked, expected[i]) << i;
    w->cmdPrintClick();
    ASSERT_EQ(w.p.printer.ended().size(), 1);
    const RecordedDocument page = w.p.printer.ended()[0];
    EXPECT_EQ(page.texts()[0].text, "Font 01 - Bold");
    EXPECT_EQ(page.ops[1].x2, 2250) << "the rule ends 7.5 inches in at the printer's 300 dpi";
    EXPECT_EQ(w->frmPrinting->lblSelected->text(), "Fonts Selected: 1");
}

TEST(PrintCommand, CommandsAreOffWhileAJobRuns)
{
    PrintWindow w;
    w.selectFirst(1);
    // Both start as true, so finding them false also shows that the pump ran during the job.
    bool printEnabled = true;
    bool setupEnabled = true;
    w.p.pump.actions[1] = [&] {
        printEnabled = w->cmdPrint->isEnabled();
        setupEnabled = w->cmdPrintSetup->isEnabled();
    };
    w.printSampleText();
    EXPECT_FALSE(printEnabled);
    EXPECT_FALSE(setupEnabled);
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_TRUE(w->cmdPrintSetup->isEnabled());
}

TEST(PrintErrors, ShownClosedAndTheNextJobWorks)
{
    struct Case {
        const char* what;
        std::function<void(PrintWindow&)> arrange;
        int endedBeforeError;
    };
    // The last case arms its error at the eleventh pump, when page one is already open, so only
    // the start of page two fails and one page has ended. The first two fail on page one and leave
    // none.
    const Case cases[] = {
        {"begin fails", [](PrintWindow& w) { w.p.printer.beginError = "No printer is available."; }, 0},
        {"queue refuses the page", [](PrintWindow& w) { w.p.printer.endError = "The printer refused the page."; }, 0},
        {"second page cannot begin",
         [](PrintWindow& w) { w.p.pump.actions[11] = [&w] { w.p.printer.beginError = "The server went away."; }; }, 1},
    };
    for (const Case& c : cases) {
        PrintWindow w;
        w.selectFirst(12);
        c.arrange(w);
        w.printSampleText();
        ASSERT_EQ(w.p.dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(w.p.dialogs.shown[0].type, MsgType::Error) << c.what;
        EXPECT_FALSE(w.p.dialogs.shown[0].text.isEmpty()) << c.what;
        EXPECT_EQ(w.p.printer.ended().size(), c.endedBeforeError) << c.what;
        EXPECT_FALSE(w.p.printer.printing()) << c.what;
        EXPECT_TRUE(w->frmPrinting->isHidden()) << c.what;
        EXPECT_TRUE(w->cmdPrint->isEnabled()) << c.what;

        // The dialogs are not cleared with the rest: a total still at 1 after the second job means
        // it showed no error. Its twelve fonts give two pages, 11 + 1.
        w.p.printer.beginError.clear();
        w.p.printer.endError.clear();
        w.p.printer.documents.clear();
        w.printSampleText();
        EXPECT_EQ(w.p.printer.ended().size(), 2) << c.what;
        EXPECT_EQ(w.p.dialogs.shown.size(), 1) << c.what;
    }
}

TEST(HeadingFont, AnsweredNoChangesNothing)
{
    PrintWindow w;
    w->lstFonts->setCurrentRow(1);
    const int writes = w.p.profile.writeCount;
    w.p.dialogs.answers = {MsgResult::No};
    w->cmdHeadingFont->click();
    EXPECT_TRUE(showedMessages(w.p.dialogs, {{"The current heading font is Arial.\rChange it to Font 02?",
                                              MsgType::Confirmation, MsgButtons::YesNo}}));
    EXPECT_EQ(w->session.texts.HeadingFontName, "Arial");
    EXPECT_EQ(w.p.profile.writeCount, writes);
}

TEST(HeadingFont, AnsweredYesStoresItAndTheNextJobUsesIt)
{
    PrintWindow w;
    w->lstFonts->setCurrentRow(1);
    w.p.dialogs.answers = {MsgResult::Yes};
    w->cmdHeadingFont->click();
    EXPECT_EQ(w->session.texts.HeadingFontName, "Font 02");
    EXPECT_EQ(w.p.profile.readString(w->settingsPath(), "Glyphara", "HeadingFont", ""), "Font 02");

    // Printing Font 01 under a heading font of Font 02 keeps the two apart: the name line reads
    // "Font 01" but is set in Font 02.
    w.select({0});
    w.printSampleText();
    const QList<CanvasOp> texts = w.p.printer.ended()[0].texts();
    EXPECT_EQ(texts[1].fontName, "Font 02");
    EXPECT_EQ(texts[2].text, "Font 01");
    EXPECT_EQ(texts[2].fontName, "Font 02");
}

TEST(HeadingFont, FailedWriteIsReported)
{
    PrintWindow w;
    // The limit is the number of writes already made, so the next one, for the heading font, is
    // the first to fail.
    w.p.profile.failWritesAfter(w.p.profile.writeCount);
    w.p.dialogs.answers = {MsgResult::Yes};
    w->cmdHeadingFontClick();
    ASSERT_EQ(w.p.dialogs.shown.size(), 2);
    EXPECT_EQ(w.p.dialogs.shown[1].text, "Unable to write to " + w->settingsPath());
    EXPECT_EQ(w.p.dialogs.shown[1].type, MsgType::Error);
}

TEST(HeadingFont, EmptyListDoesNothing)
{
    PrintWindow w(300, 300, 0);
    w->cmdHeadingFontClick();
    EXPECT_TRUE(w.p.dialogs.shown.isEmpty());
}

TEST(PrintSetup, SamePrinterLeavesTheListAlone)
{
    PrintWindow w(300, 300, 5);
    w.select({1, 3});
    // Confirming the dialog with the same printer must not reload the list, which would lose the
    // selection of rows 1 and 3.
    w.p.printer.onSetupDialog = [](RecordingPrinter& printer) { printer.setPrinterIndex(0); };
    w->cmdPrintSetup->click();
    EXPECT_EQ(w->lstFonts->count(), 5);
    EXPECT_EQ(w->lstFonts->selectedCount(), 2);
    EXPECT_TRUE(w->lstFonts->item(3)->isSelected());
    EXPECT_EQ(w->session.selection.SelectedCount, 2);
}

TEST(PrintSetup, AnotherPrinterReloadsItsFonts)
{
    PrintWindow w(300, 300, 5);
    w.p.printer.names = {"First", "Second"};
    // Lists go with the printer names by index. The second is out of order and mixes case: it
    // comes back as Bodoni, courier, Zapf, whereas comparing by character code would put courier
    // last.
    w.p.printer.fontLists = {fontNames(5), {"Zapf", "courier", "Bodoni"}};
    w.select({1, 3});
    w.p.printer.onSetupDialog = [](RecordingPrinter& printer) { printer.setPrinterIndex(1); };
    w->cmdPrintSetup->click();
    ASSERT_EQ(w->lstFonts->count(), 3);
    EXPECT_EQ(w->lstFonts->item(0)->text(), "Bodoni");
    EXPECT_EQ(w->lstFonts->item(1)->text(), "courier");
    EXPECT_EQ(w->lstFonts->selectedCount(), 1);
    EXPECT_TRUE(w->lstFonts->item(0)->isSelected());
    EXPECT_EQ(w->session.selection.FontCount, 3);
    EXPECT_EQ(w->session.selection.SelectedCount, 1);
    EXPECT_EQ(w->lblFonts->text(), "Fonts: 3");
    EXPECT_EQ(w->session.selection.CurrentFontName, "Bodoni");
}

TEST(ProgressDialog, BelongsToTheMainWindowAndCancelOnlySetsTheFlag)
{
    PrintWindow w;
    ASSERT_NE(w->frmPrinting, nullptr);
    EXPECT_EQ(w->frmPrinting->windowTitle(), "Printing");
    EXPECT_FALSE(w->frmPrinting->isModal());
    // Cleared first, so the flag found set afterwards comes from this click. No job runs here; the
    // dialog was hidden before the click and stays so.
    w->frmPrinting->PrintCancelled = false;
    w->frmPrinting->cmdCancel->click();
    EXPECT_TRUE(w->frmPrinting->PrintCancelled);
    EXPECT_TRUE(w->frmPrinting->isHidden());
}

TEST(PrintOptionsPanelAlone, TheTickedOptionsAndTheSessionMakeTheJob)
{
    PageFixture f;
    QListWidget fonts;
    f.session.selection.fontList = &fonts;
    f.session.selection.FontCount = 7;
    f.session.selection.SelectedCount = 3;
    f.session.texts.HeadingFontName = "Heading Face";
    f.session.texts.title = "Our fonts";
    f.session.texts.SampleLines = {"A", "a", "Unsaved words"};
    f.session.texts.paragraphs = "First\nSecond";
    f.session.texts.fullPageLines[11] = "Sixty points";
    auto* panel = new PrintOptionsPanel(f.tab.get(), f.session, f.layout);
    panel->chkCharChart->setChecked(true);
    panel->chkPara->setChecked(true);
    panel->chkItalic->setChecked(true);
    panel->spnSampleSize->setValue(24);
    // Ticks 7 and unticks 14; the other sizes expected below, 9 to 13, are ticked to begin with.
    panel->chkPara7->setChecked(true);
    panel->chkPara14->setChecked(false);

    const ReportsJob job = panel->reportsJob();
    EXPECT_EQ(reportsJobTitle(job), "Character Chart, Text Paragraphs");
    EXPECT_EQ(job.styleSuffix(), " - Italic");
    EXPECT_EQ(job.sampleSize, 24);
    QList<float> ticked;
    for (const TParaSize& size : job.ParaSizes)
        if (size.Checked)
            ticked << size.Size;
    EXPECT_EQ(ticked, (QList<float>{7, 9, 10, 11, 12, 13}));
    // The job points at the session's list instead of copying it, so a change to the list during a
    // job reaches the job.
    EXPECT_EQ(job.fonts, &fonts);
    EXPECT_EQ(job.FontCount, 7);
    EXPECT_EQ(job.SelectedCount, 3);
    EXPECT_EQ(job.texts.headingFace, "Heading Face");
    EXPECT_EQ(job.texts.title, "Our fonts");
    EXPECT_EQ(job.texts.sampleLines[2], "Unsaved words");
    EXPECT_EQ(job.texts.paragraphs, "First\nSecond");
    EXPECT_EQ(job.texts.fullPageLines[11], "Sixty points");

    // Ticked once the job runs, Bold reaches the fonts not yet printed; the headings keep
    // the words the job began with.
    panel->chkBold->setChecked(true);
    // styleNow reads the boxes at the moment of the call, while styleSuffix keeps what was ticked
    // when the job was made. The job therefore still depends on the panel as it runs.
    EXPECT_EQ(job.styleNow(), (FontStyle{true, true}));
    EXPECT_EQ(job.styleSuffix(), " - Italic");
}

TEST(PrintOptionsPanelAlone, KeepsItsPlaceAsTheWindowGrows)
{
    PageFixture f;
    auto* panel = new PrintOptionsPanel(f.tab.get(), f.session, f.layout);
    EXPECT_EQ(panel->optionsFrame->objectName(), "Panel3");
    f.grow(300, 200);
    // The places are x, y, width and height within each control's parent, so the inner ones do not
    // count from the window's corner. For chkPara14 the size is taken from the control itself, so
    // just its position is tested.
    const struct {
        QWidget* control;
        QRect place;
    } cases[] = {
        {panel->optionsFrame, {288, 202, 237, 285}},
        {panel->spnSampleSize, {172, 50, 49, 26}},
        {panel->grpParaSizes, {8, 152, 221, 125}},
        {panel->chkPara14, {154, 82, panel->chkPara14->width(), panel->chkPara14->height()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
}

}
