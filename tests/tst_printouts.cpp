// The Character Chart, Full Page Sample and Text Paragraphs printouts, recorded and read back from PDF.
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "platform/Charset.h"
#include "platform/Locale.h"
#include "platform/PdfEngine.h"
#include "platform/RectText.h"
#include "printing/CharacterChartPrintout.h"
#include "printing/FullPageSamplePrintout.h"
#include "printing/Printmsg.h"
#include "printing/TextParagraphsPrintout.h"
#include "settings/EditSampleTextPage.h"
#include "support/PdfPrinterAlone.h"
#include "support/PdfReadBack.h"
#include "support/QtPrinters.h"
#include "support/ResolutionName.h"
#include "support/TestPlatform.h"
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Drives the main window's font list, option boxes and Print button, then checks what reached the
// printer. One group of tests uses a recording printer and compares the stored drawing operations
// with exact device pixels. The other prints real PDF files, extracts their words and looks for
// them where a recorded run of the same request put them. In both, faces are selected first,
// options ticked next and printing started last. Labels use a face apart from the printed ones, so
// operations can be sorted by font name alone.
const QString kHeading = "Heading Face";

// The Edit page's size boxes, 8 to 60 points, named here rather than taken from the
// window so that a box printed in the wrong row shows.
std::array<QLineEdit*, 12> sizeBoxes(TfrmMain& w)
{
    // The order must stay ascending by point size, because the tests pair index i here with the
    // i-th size and with the i-th row drawn after the heading.
    const EditSampleTextPage& e = *w.editPage;
    return {e.txt8Pt,  e.txt9Pt,  e.txt10Pt, e.txt11Pt, e.txt12Pt, e.txt14Pt,
            e.txt16Pt, e.txt18pt, e.txt24Pt, e.txt36pt, e.txt48Pt, e.txt60pt};
}

// A main window over the recording printer at the given resolution, the printer
// offering the given faces, the heading face set apart from them.
struct PrintRun {
    // Declared ahead of the window, so it is constructed first and destroyed last; the window is
    // built on it.
    TestPlatform p;
    std::unique_ptr<TestWindow> window;

    // The resolution and the font list are put in place before the window is built. The heading
    // face is set afterwards, since it lives in the window's own session.
    explicit PrintRun(int dpiX = 300, int dpiY = 300, QStringList faces = {"Arial", "Courier New", "Times New Roman"})
    {
        p.printer.canvasImpl.dpiX = dpiX;
        p.printer.canvasImpl.dpiY = dpiY;
        // One list inside the outer list. Rows in the font list are then addressed by index, so
        // with the default faces row 0 is Arial, 1 is Courier New and 2 is Times New Roman.
        p.printer.fontLists = {faces};
        window = std::make_unique<TestWindow>(p);
        w()->session.texts.HeadingFontName = kHeading;
    }
    TfrmMain* w() const { return window->window.get(); }

    // Replaces the whole selection rather than adding to it. An empty list is allowed and leaves
    // nothing selected, which one chart test relies on.
    void select(const QList<int>& rows)
    {
        w()->mainPage->lstFonts->clearSelection();
        for (int row : rows)
            w()->mainPage->lstFonts->item(row)->setSelected(true);
        // The click handler is called directly, once, after the last row has been set, so it sees
        // the finished selection and not the steps towards it.
        w()->mainPage->lstFontsClick();
    }
    // Ticks one report and starts the job. Boxes ticked beforehand stay ticked, which is how tests
    // run several reports in one job.
    void print(QCheckBox* report)
    {
        report->setChecked(true);
        w()->mainPage->cmdPrintClick();
    }
    // Holds finished documents, whereas printer.documents also keeps aborted ones. Tests compare
    // the two sizes to show that no document was left over.
    QList<RecordedDocument> ended() const { return p.printer.ended(); }
};

// Keeps drawing order, so an index into the result maps straight to a character code or a row.
// With the heading face, entry 0 is the page heading on chart pages and the labels follow.
QList<CanvasOp> textsInFont(const RecordedDocument& document, const QString& font)
{
    QList<CanvasOp> list;
    for (const CanvasOp& op : document.texts())
        if (op.fontName == font)
            list << op;
    return list;
}

// Paragraph pages draw label and paragraph as a pair of rectangles, so in this list even indexes
// are labels and odd indexes are paragraphs.
QList<CanvasOp> rectsOf(const RecordedDocument& document)
{
    QList<CanvasOp> list;
    for (const CanvasOp& op : document.ops)
        if (op.kind == CanvasOp::Rect)
            list << op;
    return list;
}

// ---- Character Chart ----

struct ChartGeometry {
    int dpiX, dpiY;
    int labelX0, charX0, columnStep; // x of column c = x0 + c * columnStep
    int labelY0, charY0, rowStep;    // y of row r = y0 + r * rowStep
};

class CharacterChartPositions : public ::testing::TestWithParam<ChartGeometry> {};

// Checks all 223 codes, 33 to 255, against the cell formula. Code 47 is (47 - 33) / 14 = 1 and (47
// - 33) % 14 + 1 = 1, so it opens the second row.
TEST_P(CharacterChartPositions, LabelsAndCharactersStandInTheirCells)
{
    const ChartGeometry g = GetParam();
    PrintRun run(g.dpiX, g.dpiY);
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    ASSERT_EQ(run.ended().size(), 1);
    // The heading is drawn in the same face as the labels and comes first. Dropping it makes index
    // code - 33 valid for labels and characters alike.
    const QList<CanvasOp> labels = textsInFont(run.ended()[0], kHeading).mid(1); // after the heading
    const QList<CanvasOp> characters = textsInFont(run.ended()[0], "Arial");
    // The sizes are asserted, not merely expected, because the loop below indexes both lists up to
    // 222.
    ASSERT_EQ(labels.size(), 223);
    ASSERT_EQ(characters.size(), 223);
    for (int code = 33; code <= 255; ++code) {
        const int row = (code - 33) / 14;
        const int column = (code - 33) % 14 + 1;
        const CanvasOp& label = labels[code - 33];
        const CanvasOp& character = characters[code - 33];
        EXPECT_EQ(label.x, g.labelX0 + column * g.columnStep) << code;
        EXPECT_EQ(label.y, g.labelY0 + row * g.rowStep) << code;
        EXPECT_EQ(character.x, g.charX0 + column * g.columnStep) << code;
        EXPECT_EQ(character.y, g.charY0 + row * g.rowStep) << code;
        EXPECT_EQ(label.fontSize, 7);
        EXPECT_EQ(label.style, FontStyle{});
        EXPECT_EQ(character.fontSize, 16);
        EXPECT_EQ(character.text, QString(Charset::byteToChar(code))) << code;
    }
}

// The uneven 600 by 300 case takes its x values from the 600 dpi row and its y values from the 300
// dpi row, so mixing up the two resolutions would fail here even though the square cases passed.
INSTANTIATE_TEST_SUITE_P(Resolutions, CharacterChartPositions,
                         ::testing::Values(ChartGeometry{300, 300, 75, 84, 150, 300, 345, 165},
                                           ChartGeometry{600, 600, 150, 168, 300, 600, 690, 330},
                                           ChartGeometry{600, 300, 150, 168, 300, 300, 345, 165}),
                         resolutionName<CharacterChartPositions::ParamType>);

// A label carries its character up to code 126; the codes sampled from 127 on show the number
// alone. Subtracting 33 turns a code into its index.
TEST(CharacterChart, LabelTextsAndTheLastCells)
{
    PrintRun run;
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    const QList<CanvasOp> labels = textsInFont(run.ended()[0], kHeading).mid(1);
    const QList<CanvasOp> characters = textsInFont(run.ended()[0], "Arial");
    EXPECT_EQ(labels[38 - 33].text, "38 &");
    EXPECT_EQ(labels[65 - 33].text, "65 A");
    EXPECT_EQ(labels[126 - 33].text, "126 ~");
    EXPECT_EQ(labels[127 - 33].text, "127");
    EXPECT_EQ(labels[200 - 33].text, "200");
    EXPECT_EQ(labels.first().text, "33 !");
    EXPECT_EQ(labels.last().text, "255");
    // 223 cells fill 15 rows of 14 and leave 13 for row index 15, which gives y = 345 + 15 * 165 =
    // 2820.
    EXPECT_EQ(characters.last().y, 2820);
    EXPECT_EQ(characters.last().x, 84 + 13 * 150); // the last row has 13 cells
    // Code 128 goes through the Windows character set, where it is the euro sign, and not through
    // Latin-1, where it would be a control code.
    EXPECT_EQ(characters[128 - 33].text, QString(QChar(0x20AC)));
}

// The style option has to reach the heading's wording and the charted characters, while the labels
// and the heading itself stay in the plain style.
TEST(CharacterChart, BoldOptionMakesEveryCharacterBoldAndNoLabel)
{
    PrintRun run;
    run.w()->mainPage->printOptions->chkBold->setChecked(true);
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    const RecordedDocument page = run.ended()[0];
    EXPECT_EQ(page.texts()[0].text, "Arial - Bold");
    for (const CanvasOp& op : textsInFont(page, "Arial"))
        EXPECT_EQ(op.style, (FontStyle{true, false}));
    for (const CanvasOp& op : textsInFont(page, kHeading))
        EXPECT_EQ(op.style, FontStyle{});
}

// Passes every call on, and runs an action once the chart's face has been set a given
// number of times, as a user's click between rows would.
class FontSetHook : public Canvas {
public:
    FontSetHook(Canvas& inner, QString chartFace, int setsBefore, std::function<void()> run)
        : target(inner), face(std::move(chartFace)), after(setsBefore), action(std::move(run))
    {}
    void setFont(const QString& name, int size, FontStyle style) override
    {
        // Forwarding comes before the action, so the call that triggers it still takes effect with
        // the old style; a change made by the action shows from the next font call on.
        target.setFont(name, size, style);
        // The name is compared first, so label font calls are not counted. Since the counter only
        // grows and is tested for equality, the action runs once at most.
        if (name == face && ++sets == after)
            action();
    }
    QString fontName() const override { return target.fontName(); }
    int fontSize() const override { return target.fontSize(); }
    FontStyle fontStyle() const override { return target.fontStyle(); }
    int fontPixelsPerInch() const override { return target.fontPixelsPerInch(); }
    void setPenWidth(int width) override { target.setPenWidth(width); }
    void textOut(int x, int y, const QString& text) override { target.textOut(x, y, text); }
    int textWidth(const QString& text) override { return target.textWidth(text); }
    void moveTo(int x, int y) override { target.moveTo(x, y); }
    void lineTo(int x, int y) override { target.lineTo(x, y); }
    int drawText(const QRect& rect, const QString& text) override { return target.drawText(rect, text); }
    int deviceDpiX() const override { return target.deviceDpiX(); }
    int deviceDpiY() const override { return target.deviceDpiY(); }

private:
    Canvas& target;
    QString face;
    int after;
    std::function<void()> action;
    int sets = 0;
};

// Ticks Italic while the chart is being drawn. The eighth setting of Arial belongs to row index 7,
// which stays upright; row index 8, starting at code 33 + 8 * 14 = 145, is the first italic one.
TEST(CharacterChart, BoldAndItalicAreReadForEveryRow)
{
    PrintRun run;
    run.select({0});
    FontSetHook canvas(run.p.printer.canvasImpl, "Arial", 8,
                       [&] { run.w()->mainPage->printOptions->chkItalic->setChecked(true); });
    // The printout function is called directly instead of through the Print button, because the
    // test has to hand in its own canvas.
    printCharacterChart(run.w()->mainPage->printOptions->reportsJob(), canvas, run.w()->printHost());
    ASSERT_EQ(run.ended().size(), 1);
    const QList<CanvasOp> characters = textsInFont(run.ended()[0], "Arial");
    ASSERT_EQ(characters.size(), 223);
    for (int i = 0; i < 223; ++i)
        EXPECT_EQ(characters[i].style.italic, i / 14 >= 8) << "code " << 33 + i;
}

// A face with the symbol character set is charted in the private range from 0xF000: code 65 is
// 0x41 and becomes 0xF041. Its labels still show the ordinary letter, because they are drawn in
// the heading face.
TEST(CharacterChart, SymbolFaceChartsItsSymbolCodes)
{
    PrintRun run(300, 300, {"Arial", "Wingbats"});
    run.p.fonts.addFace("Wingbats", "Regular", TMPF_TRUETYPE, SYMBOL_CHARSET);
    run.select({1});
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    const QList<CanvasOp> characters = textsInFont(run.ended()[0], "Wingbats");
    ASSERT_EQ(characters.size(), 223);
    EXPECT_EQ(characters[65 - 33].text, QString(QChar(0xF041)));
    EXPECT_EQ(characters[128 - 33].text, QString(QChar(0xF080)));
    // The leading 1 skips the page heading, which this list still contains.
    EXPECT_EQ(textsInFont(run.ended()[0], kHeading)[1 + 65 - 33].text, "65 A");
}

// Two selected fonts give two finished documents in list order. An empty selection still opens one
// document and ends it without drawing; it is not aborted, unlike a job cancelled before its first
// font.
TEST(CharacterChart, EachFontIsADocumentAndNoSelectionDrawsNothing)
{
    PrintRun run;
    run.select({0, 2});
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    ASSERT_EQ(run.p.printer.documents.size(), 2);
    ASSERT_EQ(run.ended().size(), 2);
    EXPECT_EQ(run.ended()[0].texts()[0].text, "Arial");
    EXPECT_EQ(run.ended()[1].texts()[0].text, "Times New Roman");
    EXPECT_EQ(run.w()->frmPrinting->lblPrinted->text(), "Character Charts Printed: 2");

    PrintRun none;
    none.select({});
    none.print(none.w()->mainPage->printOptions->chkCharChart);
    ASSERT_EQ(none.p.printer.documents.size(), 1);
    EXPECT_TRUE(none.p.printer.documents[0].ops.isEmpty());
    EXPECT_EQ(none.p.printer.documents[0].state, RecordedDocument::Ended);
}

// A cancel is noticed between fonts, not inside a page. The full page report is ticked as well, so
// an uncancelled job would give six documents; finding two shows that the third chart and the
// whole next report were dropped.
TEST(CharacterChart, CancelDuringTheSecondOfThreeLetsItPrintWholeAndStopsTheJob)
{
    PrintRun run;
    run.select({0, 1, 2});
    run.w()->mainPage->printOptions->chkFullPage->setChecked(true);
    // The action is keyed to the second pass of the message pump, which falls while the second
    // chart is being printed.
    run.p.pump.actions[2] = [&] { run.w()->frmPrinting->cmdCancel->click(); };
    run.print(run.w()->mainPage->printOptions->chkCharChart);
    ASSERT_EQ(run.p.printer.documents.size(), 2);
    ASSERT_EQ(run.ended().size(), 2);
    EXPECT_EQ(run.ended()[1].texts()[0].text, "Courier New");
    // One heading plus a label and a character for each of the 223 codes, 447 texts, so the page
    // being drawn when Cancel was clicked is complete.
    EXPECT_EQ(run.ended()[1].texts().size(), 1 + 2 * 223);
    EXPECT_TRUE(run.w()->frmPrinting->PrintCancelled);
}

// ---- Full Page Sample ----

// Where the texts stand down the page, which the vertical resolution alone decides.
struct FullPageHeights {
    std::array<int, 12> rows;
    std::array<int, 4> blockLabels;
    std::array<int, 12> blockLines;
    int extendedLabel;
    std::array<int, 4> extendedLines;
};

const FullPageHeights kHeightsAt300 = {{210, 261, 315, 375, 441, 510, 585, 675, 771, 900, 1080, 1320},
                                       {1650, 1911, 2172, 2433},
                                       {1701, 1761, 1821, 1962, 2022, 2082, 2223, 2283, 2343, 2484, 2544, 2604},
                                       2694,
                                       {2754, 2823, 2892, 2961}};
// Each value is twice its 300 dpi counterpart, so positions scale with the resolution without any
// rounding difference.
const FullPageHeights kHeightsAt600 = {{420, 522, 630, 750, 882, 1020, 1170, 1350, 1542, 1800, 2160, 2640},
                                       {3300, 3822, 4344, 4866},
                                       {3402, 3522, 3642, 3924, 4044, 4164, 4446, 4566, 4686, 4968, 5088, 5208},
                                       5388,
                                       {5508, 5646, 5784, 5922}};

struct FullPageGeometry {
    int dpiX, dpiY;
    int left;
    FullPageHeights down;
};

class FullPagePositions : public ::testing::TestWithParam<FullPageGeometry> {};

// Walks the page in drawing order. The heading is text 0, the size rows are 1 to 12, the four
// blocks start at 13, 17, 21 and 25, the extended label is 29 and its lines are 30 to 33.
TEST_P(FullPagePositions, EveryTextStandsAtItsFixedPlace)
{
    const FullPageGeometry g = GetParam();
    PrintRun run(g.dpiX, g.dpiY);
    const std::array<QLineEdit*, 12> boxes = sizeBoxes(*run.w());
    const std::array<int, 12> points = {8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 60};
    // The boxes get text that is never saved, each row different. The printout must therefore read
    // the boxes themselves, and two swapped rows would be noticed.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QString("row %1 unsaved").arg(i));
    run.w()->editPage->txtSample->setText("current sample");
    // Bold and Italic are both ticked to show that they change the heading's wording alone: the
    // size rows stay plain and each block keeps its own fixed style.
    run.w()->mainPage->printOptions->chkBold->setChecked(true);
    run.w()->mainPage->printOptions->chkItalic->setChecked(true);
    run.select({1});
    run.print(run.w()->mainPage->printOptions->chkFullPage);
    ASSERT_EQ(run.ended().size(), 1);
    const QList<CanvasOp> texts = run.ended()[0].texts();
    ASSERT_EQ(texts.size(), 1 + 12 + 4 * 4 + 1 + 4);
    EXPECT_EQ(texts[0].text, "Courier New - Bold Italic");
    for (int i = 0; i < 12; ++i) {
        const CanvasOp& row = texts[1 + i];
        EXPECT_EQ(row.text, boxes[i]->text());
        EXPECT_EQ(row.x, g.left);
        EXPECT_EQ(row.y, g.down.rows[i]) << i;
        EXPECT_EQ(row.fontName, "Courier New");
        EXPECT_EQ(row.fontSize, points[i]);
        EXPECT_EQ(row.style, FontStyle{});
    }
    const QStringList blockLabels = {"Normal", "Bold", "Italic", "Bold Italic"};
    const std::array<FontStyle, 4> styles = {FontStyle{false, false}, FontStyle{true, false}, FontStyle{false, true},
                                             FontStyle{true, true}};
    // The first two lines of a block come from the session's stored texts and the third from the
    // sample box as it stands at printing time.
    const QStringList sampleLines = {run.w()->session.texts.SampleLines[0], run.w()->session.texts.SampleLines[1],
                                     "current sample"};
    for (int b = 0; b < 4; ++b) {
        const CanvasOp& label = texts[13 + 4 * b];
        EXPECT_EQ(label.text, blockLabels[b]);
        EXPECT_EQ(label.y, g.down.blockLabels[b]);
        EXPECT_EQ(label.x, g.left);
        EXPECT_EQ(label.fontName, kHeading);
        EXPECT_EQ(label.fontSize, 11);
        EXPECT_EQ(label.style, FontStyle{});
        for (int l = 0; l < 3; ++l) {
            const CanvasOp& line = texts[13 + 4 * b + 1 + l];
            EXPECT_EQ(line.text, sampleLines[l]);
            EXPECT_EQ(line.y, g.down.blockLines[3 * b + l]) << b << " " << l;
            EXPECT_EQ(line.fontName, "Courier New");
            EXPECT_EQ(line.fontSize, 12);
            EXPECT_EQ(line.style, styles[b]);
        }
    }
    EXPECT_EQ(texts[29].text, "Extended Characters");
    EXPECT_EQ(texts[29].y, g.down.extendedLabel);
    for (int l = 0; l < 4; ++l) {
        const CanvasOp& line = texts[30 + l];
        EXPECT_EQ(line.y, g.down.extendedLines[l]);
        EXPECT_EQ(line.x, g.left);
        EXPECT_EQ(line.fontSize, 12);
        EXPECT_EQ(line.style, FontStyle{});
    }
}

// The 600 by 300 case shares its heights with the 300 dpi case and its left edge with the 600 dpi
// case. The left edge is 0.6 inch in all three.
INSTANTIATE_TEST_SUITE_P(Resolutions, FullPagePositions,
                         ::testing::Values(FullPageGeometry{300, 300, 180, kHeightsAt300},
                                           FullPageGeometry{600, 300, 360, kHeightsAt300},
                                           FullPageGeometry{600, 600, 360, kHeightsAt600}),
                         resolutionName<FullPagePositions::ParamType>);

TEST(FullPageSample, ExtendedCharacterLinesHoldCodes127To255EachFollowedByABlank)
{
    PrintRun run;
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkFullPage);
    const QList<CanvasOp> texts = run.ended()[0].texts();
    QString all;
    for (int l = 0; l < 4; ++l) {
        EXPECT_TRUE(texts[30 + l].text.endsWith(' '));
        all += texts[30 + l].text;
    }
    EXPECT_EQ(texts[30].text.size(), 64);
    EXPECT_EQ(texts[33].text.size(), 66);
    ASSERT_EQ(all.size(), 2 * 129);
    for (int code = 127; code <= 255; ++code) {
        // Characters stand at even positions and blanks at odd ones, so code 130 is found at index
        // 2 * (130 - 127) = 6 of the joined lines.
        EXPECT_EQ(all[2 * (code - 127)], Charset::byteToChar(code)) << code;
        EXPECT_EQ(all[2 * (code - 127) + 1], ' ');
    }
    // For a symbol face the blank moves to the symbol range too and becomes 0xF020, next to 0xF0DF
    // for code 223.
    EXPECT_EQ(extendedCharacterLine(223, 224, true), QStringLiteral(u"\uF0DF\uF020\uF0E0\uF020"));
}

TEST(FullPageSample, TwoFontsGiveTwoOnePageDocuments)
{
    PrintRun run;
    run.select({0, 2});
    run.print(run.w()->mainPage->printOptions->chkFullPage);
    ASSERT_EQ(run.p.printer.documents.size(), 2);
    ASSERT_EQ(run.ended().size(), 2);
    EXPECT_EQ(run.ended()[0].texts()[0].text, "Arial");
    EXPECT_EQ(run.ended()[1].texts()[0].text, "Times New Roman");
    EXPECT_EQ(run.w()->frmPrinting->lblPrinted->text(), "Full Pages Printed: 2");
}

// The cancel arrives at the first pass of the message pump, before anything has been drawn. The
// document that was already opened must then be aborted, so that no blank sheet comes out.
TEST(FullPageSample, CancelBeforeTheFirstSelectedFontDiscardsTheEmptyDocument)
{
    PrintRun run;
    run.select({2});
    run.p.pump.actions[1] = [&] { run.w()->frmPrinting->cmdCancel->click(); };
    run.print(run.w()->mainPage->printOptions->chkFullPage);
    ASSERT_EQ(run.p.printer.documents.size(), 1);
    EXPECT_EQ(run.p.printer.documents[0].state, RecordedDocument::Aborted);
    EXPECT_TRUE(run.p.printer.documents[0].ops.isEmpty());
}

// ---- Text Paragraphs ----

// Labels answer 40 and paragraphs 300, so every top follows from the rectangle rules.
void fixedHeights(PrintRun& run, int labelHeight = 40, int paragraphHeight = 300)
{
    run.p.printer.canvasImpl.heightOf = [=](const QRect&, const QString&, const RecordingCanvas& canvas) {
        return canvas.name == kHeading ? labelHeight : paragraphHeight;
    };
}

// Clears the whole row of size boxes first, because some are ticked in a new window. Entries are
// table indexes and not point sizes: index 0 is 7.0 point and index 12 is 14.0 point.
void tickOnly(PrintRun& run, const QList<int>& entries)
{
    for (QCheckBox* box : run.w()->mainPage->printOptions->chkParaSizes)
        box->setChecked(false);
    for (int e : entries)
        run.w()->mainPage->printOptions->chkParaSizes[e]->setChecked(true);
}

// The gap follows the vertical resolution and equals a sixth of it, cut to a whole number: 400 / 6
// gives 66.
struct ParagraphGeometry {
    int dpiX, dpiY;
    int left, top, right, bottom, gap;
};

class ParagraphRectangles : public ::testing::TestWithParam<ParagraphGeometry> {};

// At 300 dpi the four tops are 240, 280, 280 + 300 + 50 = 630 and 670. A paragraph follows its
// label directly, and the gap comes after the paragraph. Every rectangle reaches down to the same
// bottom, whatever its top.
TEST_P(ParagraphRectangles, LabelAndParagraphFollowEachOtherWithTheGap)
{
    const ParagraphGeometry g = GetParam();
    PrintRun run(g.dpiX, g.dpiY);
    fixedHeights(run);
    tickOnly(run, {0, 12});
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkPara);
    ASSERT_EQ(run.ended().size(), 1);
    const QList<CanvasOp> rects = rectsOf(run.ended()[0]);
    ASSERT_EQ(rects.size(), 4);
    const int tops[4] = {g.top, g.top + 40, g.top + 40 + 300 + g.gap, g.top + 40 + 300 + g.gap + 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rects[i].x, g.left);
        EXPECT_EQ(rects[i].x2, g.right);
        EXPECT_EQ(rects[i].y, tops[i]) << i;
        EXPECT_EQ(rects[i].y2, g.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ParagraphRectangles,
                         ::testing::Values(ParagraphGeometry{300, 300, 180, 240, 2250, 3150, 50},
                                           ParagraphGeometry{600, 600, 360, 480, 4500, 6300, 100},
                                           ParagraphGeometry{600, 300, 360, 240, 4500, 3150, 50},
                                           ParagraphGeometry{400, 400, 240, 320, 3000, 4200, 66}),
                         resolutionName<ParagraphRectangles::ParamType>);

// The sizes are ticked out of order on purpose, yet they print in table order. Bold is ticked as
// well and shows in the heading, not in the paragraphs.
TEST(TextParagraphs, TickedSizesPrintInTableOrderUnderTheirLabels)
{
    PrintRun run;
    fixedHeights(run);
    tickOnly(run, {12, 7, 3, 0, 1});
    run.w()->editPage->txtPara->setPlainText("First line\nsecond line");
    run.w()->mainPage->printOptions->chkBold->setChecked(true);
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkPara);
    const QList<CanvasOp> rects = rectsOf(run.ended()[0]);
    const QString dot = Locale::decimalSeparator();
    struct Expected {
        QString label;
        int size;
    };
    // Font sizes are whole numbers, so halves go to the even neighbour: 7.5 becomes 8, while 8.5
    // becomes 8 and 10.5 becomes 10. The label keeps the exact size.
    const Expected expected[] = {{"7" + dot + "0 point", 7},
                                 {"7" + dot + "5 point", 8},
                                 {"8" + dot + "5 point", 8},
                                 {"10" + dot + "5 point", 10},
                                 {"14" + dot + "0 point", 14}};
    ASSERT_EQ(rects.size(), 10);
    for (int i = 0; i < 5; ++i) {
        const CanvasOp& label = rects[2 * i];
        const CanvasOp& paragraph = rects[2 * i + 1];
        EXPECT_EQ(label.text, expected[i].label);
        EXPECT_EQ(label.fontName, kHeading);
        EXPECT_EQ(label.fontSize, 11);
        // The editor holds bare line feeds; the text handed to the canvas has a carriage return
        // before each of them.
        EXPECT_EQ(paragraph.text, "First line\r\nsecond line");
        EXPECT_EQ(paragraph.fontName, "Arial");
        EXPECT_EQ(paragraph.fontSize, expected[i].size) << i;
        EXPECT_EQ(paragraph.style, FontStyle{});
    }
    EXPECT_EQ(run.ended()[0].texts()[0].text, "Arial - Bold");
}

TEST(TextParagraphs, LabelsCarryOneDecimalWithTheLocaleSeparator)
{
    EXPECT_EQ(paragraphSizeLabel(7.0f, "."), "7.0 point");
    EXPECT_EQ(paragraphSizeLabel(8.5f, ","), "8,5 point");
    EXPECT_EQ(paragraphSizeLabel(12.0f, ","), "12,0 point");
    EXPECT_EQ(paragraphSizeLabel(10.5f, "."), "10.5 point");
}

// Ampersands have a meaning when rectangle text is drawn, so the printout must pass them on as
// typed and neither double nor strip them. The PDF test further down shows what becomes of them on
// paper.
TEST(TextParagraphs, AmpersandsReachTheRectangleTextUntouched)
{
    PrintRun run;
    tickOnly(run, {4});
    run.w()->editPage->txtPara->setPlainText("Fish && Chips &now");
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkPara);
    EXPECT_EQ(rectsOf(run.ended()[0])[1].text, "Fish && Chips &now");
}

// With 46 + 2000 + 50 = 2096 pixels to a size, the third label already starts at 240 + 2 * 2096 =
// 4432, below the bottom at 3150. The job opens no second page and skips no size: all 26
// rectangles are still issued, the later ones with their top below their bottom.
TEST(TextParagraphs, OverflowKeepsGrowingTheTopOnOnePage)
{
    PrintRun run;
    fixedHeights(run, 46, 2000);
    tickOnly(run, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    run.select({0});
    run.print(run.w()->mainPage->printOptions->chkPara);
    ASSERT_EQ(run.p.printer.documents.size(), 1);
    const QList<CanvasOp> rects = rectsOf(run.ended()[0]);
    ASSERT_EQ(rects.size(), 26);
    EXPECT_EQ(rects[2].y, 240 + 46 + 2000 + 50);
    EXPECT_EQ(rects[4].y, 240 + 2 * (46 + 2000 + 50));
    EXPECT_GT(rects[4].y, 3150);
    EXPECT_EQ(rects.last().y, 240 + 12 * (46 + 2000 + 50) + 46);
    for (const CanvasOp& r : rects)
        EXPECT_EQ(r.y2, 3150);
}

// The rectangle at index 1 is the paragraph, so its font shows that the second document was drawn
// in the second selected face.
TEST(TextParagraphs, TwoFontsGiveTwoOnePageDocuments)
{
    PrintRun run;
    tickOnly(run, {6});
    run.select({1, 2});
    run.print(run.w()->mainPage->printOptions->chkPara);
    ASSERT_EQ(run.p.printer.documents.size(), 2);
    ASSERT_EQ(run.ended().size(), 2);
    EXPECT_EQ(run.ended()[0].texts()[0].text, "Courier New");
    EXPECT_EQ(rectsOf(run.ended()[1])[1].fontName, "Times New Roman");
    EXPECT_EQ(run.w()->frmPrinting->lblPrinted->text(), "Text Paragraphs Printed: 2");
}

}

// The chart's page laid out on the printer's page: the heading centred, the rule half an
// inch short of the right edge, as many cells to a row as the width takes, all rows above
// the bottom.
TEST(CharacterChart, FollowsThePagesWidthAndHeight)
{
    // Sizes are the printable area in inches, and columns is the number of cells expected in a
    // full row. Turned Letter takes 19 cells, so its 223 codes need 12 rows instead of the 16 an
    // upright sheet needs.
    const struct {
        const char* name;
        QSizeF inches;
        int columns;
    } pages[] = {
        {"Letter upright", {8.0, 10.5}, 14},
        {"A4 upright", {7.77, 11.19}, 14},
        {"Letter turned", {10.5, 8.0}, 19},
        {"A4 turned", {11.19, 7.77}, 20},
        {"A5 turned, drawn smaller to fit its height", {7.77, 5.33}, 14},
    };
    for (const auto& page : pages) {
        PrintRun run;
        run.p.printer.page = page.inches;
        // A fixed text width of 400 makes the centring checkable: on upright Letter the heading
        // starts at 8 / 2 * 300 - 200 = 1000.
        run.p.printer.canvasImpl.widthOf = [](const QString&, const RecordingCanvas&) { return 400; };
        run.select({0});
        run.print(run.w()->mainPage->printOptions->chkCharChart);
        ASSERT_EQ(run.ended().size(), 1) << page.name;
        const QList<CanvasOp> ops = run.ended()[0].ops;
        EXPECT_EQ(ops[0].x, std::nearbyint(page.inches.width() / 2 * 300) - 200) << page.name;
        EXPECT_EQ(ops[1].kind, CanvasOp::Line) << page.name;
        EXPECT_EQ(ops[1].x2, std::nearbyint((page.inches.width() - 0.5) * 300)) << page.name;
        const QList<CanvasOp> labels = textsInFont(run.ended()[0], kHeading).mid(1);
        ASSERT_EQ(labels.size(), 223) << page.name;
        // Counts the labels that share the first label's height, which gives the row length
        // without assuming a column width. The size test ends the loop even if all labels stood on
        // one line.
        int firstRow = 0;
        while (firstRow < labels.size() && labels[firstRow].y == labels[0].y)
            ++firstRow;
        EXPECT_EQ(firstRow, page.columns) << page.name;
        const QList<CanvasOp> characters = textsInFont(run.ended()[0], "Arial");
        ASSERT_EQ(characters.size(), 223) << page.name;
        // The character height in pixels, taken from the recorded size because a page drawn
        // smaller may use a smaller font; 16 points give 16 * 300 / 72 = 66. It serves as a bound
        // for both the right and the bottom edge.
        const int cellDepth = characters.last().fontSize * 300 / 72;
        EXPECT_LE(characters.last().y + cellDepth, page.inches.height() * 300) << page.name;
        EXPECT_LE(characters.last().x + cellDepth, page.inches.width() * 300) << page.name;
    }
}

// Narrower than the lines need, the page is drawn smaller and laid out on what that gives.
TEST(PrinterPage, ANarrowSheetIsDrawnSmallerAndItsHeightFollows)
{
    const QMarginsF quarterInch(18, 18, 18, 18);
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, quarterInch, QPageLayout::Point);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, quarterInch, QPageLayout::Point);
    const QPageLayout turned(QPageSize(QPageSize::Letter), QPageLayout::Landscape, quarterInch, QPageLayout::Point);
    EXPECT_DOUBLE_EQ(fitScale(letter), 1.0);
    EXPECT_DOUBLE_EQ(fitScale(turned), 1.0);
    EXPECT_EQ(layoutInches(letter), QSizeF(8.0, 10.5));
    EXPECT_EQ(layoutInches(turned), QSizeF(10.5, 8.0));
    const QSizeF printable = QSizeF(a5.paintRect(QPageLayout::Point).size()) / 72;
    EXPECT_NEAR(fitScale(a5), printable.width() / 7.5, 1e-9);
    EXPECT_NEAR(layoutInches(a5).width(), 7.5, 1e-9);
    EXPECT_NEAR(layoutInches(a5).height(), printable.height() * 7.5 / printable.width(), 1e-9);
}

// ---- Printed to PDF and read back ----

namespace pdf {

// The PDF printer's page keeps an 18-point margin; its device pixels are 1/600 inch.
constexpr double kMargin = 18;
// One device pixel is 0.12 point. A text at x = 360 is therefore looked for at 18 + 360 * 0.12 =
// 61.2 points from the sheet's left edge.
constexpr double kPointsPerPixel = 72.0 / 600;

// Whether a word with this text starts at the device position, its box top within a
// couple of points of the text cell's top.
bool wordAt(const QList<PdfWord>& words, const QString& text, int x, int y)
{
    const double px = kMargin + x * kPointsPerPixel;
    const double py = kMargin + y * kPointsPerPixel;
    for (const PdfWord& w : words)
        if (w.text == text && std::abs(w.xMin - px) < 1.5 && std::abs(w.yMin - py) < 2.5)
            return true;
    return false;
}

// A window over the PDF printer; the fake font service names real faces.
struct PdfRun {
    TestPlatform p;
    PdfPrinterAlone pdf{p.fonts};
    std::optional<TestWindow> window;
    TfrmMain* w = nullptr;

    explicit PdfRun(const QStringList& faces)
    {
        // The built-in faces are removed, so the face under test is row 0 of the font list.
        p.fonts.faces.clear();
        for (const QString& face : faces)
            p.fonts.addFace(face, "Regular");
        // The recording printer's page, so that the two lay out alike.
        pdf.printer->setPaper(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
        window.emplace(p, *pdf.printer, p.fonts);
        w = window->window.get();
        w->session.texts.HeadingFontName = "DejaVu Sans";
    }
    QStringList files() const { return pdf.pdfFiles(); }
};

// What the recording printer draws for the same request, heights as the PDF canvas
// answers them.
QList<CanvasOp> recordedOps(const QString& face, const std::function<void(TfrmMain&)>& prepare,
                            QCheckBox* PrintOptionsPanel::*report)
{
    PrintRun run(600, 600, {face});
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    device.setResolution(600);
    // Paragraph tops depend on measured text heights, so the measuring uses the same layout
    // routine on a PDF device. A fixed or estimated height would shift everything below the first
    // paragraph.
    run.p.printer.canvasImpl.heightOf = [&device](const QRect& rect, const QString& text,
                                                  const RecordingCanvas& canvas) {
        QFont font(canvas.name);
        font.setFamilies({canvas.name});
        // Keeps glyphs from other fonts out of the measurement, as they could change the line
        // height.
        font.setStyleStrategy(QFont::NoFontMerging);
        // The size is given in pixels, rounded to the nearest: 12 points give 100, and 11 points
        // give 91.67 and so 92.
        font.setPixelSize(int(std::lround(canvas.size * 600 / 72.0)));
        return layoutRectText(font, &device, rect.width(), text).height();
    };
    run.w()->session.texts.HeadingFontName = "DejaVu Sans";
    prepare(*run.w());
    run.select({0});
    run.print(run.w()->mainPage->printOptions->*report);
    // An unfinished job yields an empty list here instead of an access out of range, and the
    // caller's size assertion then reports it.
    return run.ended().value(0).ops;
}

}

// Samples a few codes from the first row to the last cell instead of all of them, looking up each
// at its recorded position.
TEST(PrintedPdfReal, ChartTextLiesWhereTheRecordingPrinterPutsIt)
{
    pdf::PdfRun run({"Liberation Serif"});
    run.w->mainPage->lstFonts->item(0)->setSelected(true);
    run.w->mainPage->lstFontsClick();
    run.w->mainPage->printOptions->chkCharChart->setChecked(true);
    run.w->mainPage->cmdPrintClick();
    ASSERT_EQ(run.files().size(), 1);
    const QList<PdfWord> words = pdfWords(run.files()[0]);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext read nothing";
    const QList<CanvasOp> ops = pdf::recordedOps(
        "Liberation Serif", [](TfrmMain&) {}, &PrintOptionsPanel::chkCharChart);
    QList<CanvasOp> labels, characters;
    // The first two operations are the heading and the rule. What remains is sorted by font into
    // labels and characters, each list in code order.
    for (const CanvasOp& op : ops.mid(2))
        (op.fontName == "DejaVu Sans" ? labels : characters) << op;
    ASSERT_EQ(labels.size(), 223);
    ASSERT_EQ(characters.size(), 223);
    const QList<int> codes = {33, 38, 65, 126, 127, 200, 255};
    for (int code : codes) {
        const CanvasOp& label = labels[code - 33];
        // A label such as 38 & is read back as two words, so the number is looked for on its own.
        EXPECT_TRUE(pdf::wordAt(words, QString::number(code), label.x, label.y)) << "label " << code;
    }
    for (int code : {65, 90, 122, 200}) {
        const CanvasOp& character = characters[code - 33];
        EXPECT_TRUE(pdf::wordAt(words, character.text, character.x, character.y)) << "character " << code;
    }
}

// Three sizes are ticked with a text long enough that the 12-point paragraph uses up the page. The
// 14-point pair is still recorded, but nothing of it may appear in the PDF.
TEST(PrintedPdfReal, ParagraphTextLiesWhereTheRecordingPrinterPutsItAndStopsAtTheBottom)
{
    pdf::PdfRun run({"Liberation Serif"});
    auto prepare = [](TfrmMain& w) {
        for (QCheckBox* box : w.mainPage->printOptions->chkParaSizes)
            box->setChecked(false);
        w.mainPage->printOptions->chkPara9->setChecked(true);
        w.mainPage->printOptions->chkPara12->setChecked(true);
        w.mainPage->printOptions->chkPara14->setChecked(true);
        // The opening lines are 31 characters long and each filler row adds 11, so the loop stops
        // at 592 characters after 51 rows.
        QString text = "Fish && Chips &now\nsecond line\n";
        while (text.size() < 590)
            text += "filler row\n";
        w.editPage->txtPara->setPlainText(text);
    };
    prepare(*run.w);
    run.w->mainPage->lstFonts->item(0)->setSelected(true);
    run.w->mainPage->lstFontsClick();
    run.w->mainPage->printOptions->chkPara->setChecked(true);
    run.w->mainPage->cmdPrintClick();
    ASSERT_EQ(run.files().size(), 1);
    const QList<PdfWord> words = pdfWords(run.files()[0]);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext read nothing";
    QList<CanvasOp> rects;
    for (const CanvasOp& op : pdf::recordedOps("Liberation Serif", prepare, &PrintOptionsPanel::chkPara))
        if (op.kind == CanvasOp::Rect)
            rects << op;
    ASSERT_EQ(rects.size(), 6);
    EXPECT_TRUE(pdf::wordAt(words, "9" + Locale::decimalSeparator() + "0", rects[0].x, rects[0].y));
    EXPECT_TRUE(pdf::wordAt(words, "Fish", rects[1].x, rects[1].y));
    EXPECT_TRUE(pdf::wordAt(words, "12" + Locale::decimalSeparator() + "0", rects[2].x, rects[2].y));
    EXPECT_TRUE(pdf::wordAt(words, "Fish", rects[3].x, rects[3].y));
    // Checks the premise of the rest: without a label starting below the bottom, the clipping
    // tests further down would prove nothing.
    EXPECT_GT(rects[4].y, rects[4].y2) << "the 14-point label starts below the rectangle";
    int ampersands = 0, nows = 0, below = 0;
    const double bottom = pdf::kMargin + rects[1].y2 * pdf::kPointsPerPixel;
    for (const PdfWord& w : words) {
        // On paper a doubled ampersand becomes one and a single one disappears, so each visible
        // paragraph contributes one & and one now. Counts of two mean the 9 and 12 point
        // paragraphs printed and the 14 point one did not.
        ampersands += w.text == "&";
        nows += w.text == "now";
        below += w.yMin > bottom;
        EXPECT_FALSE(w.text.contains("&&") || w.text == "&now") << w.text.toStdString();
    }
    EXPECT_EQ(ampersands, 2);
    EXPECT_EQ(nows, 2);
    EXPECT_EQ(below, 0) << "text below the rectangle";
    EXPECT_FALSE(std::any_of(words.begin(), words.end(), [](const PdfWord& w) { return w.text.startsWith("14"); }));
}

// Gives each size box a distinct first word, Row0 to Row11, so a row can be found by a single word
// even though its second word repeats.
TEST(PrintedPdfReal, FullPageTextLiesWhereTheRecordingPrinterPutsIt)
{
    pdf::PdfRun run({"DejaVu Serif"});
    auto prepare = [](TfrmMain& w) {
        const std::array<QLineEdit*, 12> boxes = sizeBoxes(w);
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(QString("Row%1 sample").arg(i));
    };
    prepare(*run.w);
    run.w->mainPage->lstFonts->item(0)->setSelected(true);
    run.w->mainPage->lstFontsClick();
    run.w->mainPage->printOptions->chkFullPage->setChecked(true);
    run.w->mainPage->cmdPrintClick();
    ASSERT_EQ(run.files().size(), 1);
    const QList<PdfWord> words = pdfWords(run.files()[0]);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext read nothing";
    QList<CanvasOp> texts;
    for (const CanvasOp& op : pdf::recordedOps("DejaVu Serif", prepare, &PrintOptionsPanel::chkFullPage))
        if (op.kind == CanvasOp::Text)
            texts << op;
    ASSERT_EQ(texts.size(), 34);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(pdf::wordAt(words, texts[i].text.section(' ', 0, 0), texts[i].x, texts[i].y)) << "row " << i;
    // These are the four block labels and the extended label. Bold begins two of them, so it is
    // the position that tells them apart.
    for (int i : {13, 17, 21, 25, 29})
        EXPECT_TRUE(pdf::wordAt(words, texts[i].text.section(' ', 0, 0), texts[i].x, texts[i].y))
            << texts[i].text.toStdString();
    EXPECT_TRUE(pdf::wordAt(words, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", texts[14].x, texts[14].y));
    // The third extended line starts after two runs of 32 codes, at 127 + 64 = 191, which is 0xBF.
    EXPECT_TRUE(pdf::wordAt(words, QString(QChar(0xBF)), texts[32].x, texts[32].y)) << "the line from code 191";
}

// Letter turned: 10.5 by 8 inches between the quarter-inch margins, 792 by 612 points.
TEST(PrintedPdfReal, LandscapeReportsSpanTheWidthBetweenTheMarginsAndStayOnTheSheet)
{
    pdf::PdfRun run({"DejaVu Serif"});
    // The paper is changed after the window has been built, so the job has to take the page size
    // at printing time and not keep an earlier one.
    run.pdf.printer->setPaper(QPageSize(QPageSize::Letter), QPageLayout::Landscape);
    run.w->mainPage->lstFonts->item(0)->setSelected(true);
    run.w->mainPage->lstFontsClick();
    PrintOptionsPanel& options = *run.w->mainPage->printOptions;
    for (QCheckBox* report : {options.chkSample, options.chkCharChart, options.chkFullPage, options.chkPara})
        report->setChecked(true);
    run.w->mainPage->cmdPrintClick();
    ASSERT_EQ(run.files().size(), 1);
    const QString file = run.files()[0];
    ASSERT_EQ(pdfPageCount(file), 4);
    constexpr double right = 792 - pdf::kMargin;
    constexpr double bottom = 612 - pdf::kMargin;
    QList<QList<PdfWord>> pages;
    for (int page = 1; page <= 4; ++page) {
        pages << pdfWords(file, page);
        ASSERT_FALSE(pages.last().isEmpty()) << "page " << page;
        for (const PdfWord& w : pages.last()) {
            EXPECT_LE(w.xMax, right + 1) << "page " << page << ": " << w.text.toStdString();
            // The paragraphs are clipped at the bottom: a cut line may reach below it.
            EXPECT_LE(page == 4 ? w.yMin : w.yMax, bottom + 1) << "page " << page << ": " << w.text.toStdString();
        }
    }
    // The size text ends half an inch inside the right margin, as the rule does.
    const std::optional<PdfWord> points = findWord(pages[0], "points");
    ASSERT_TRUE(points);
    EXPECT_NEAR(points->xMax, right - 36, 2);
    // Each heading is centred on the sheet.
    for (int page = 1; page < 4; ++page) {
        const std::optional<PdfWord> first = findWord(pages[page], "DejaVu");
        const std::optional<PdfWord> last = findWord(pages[page], "Serif");
        ASSERT_TRUE(first && last) << "page " << page + 1;
        EXPECT_NEAR((first->xMin + last->xMax) / 2, 396, 2) << "page " << page + 1;
    }
    // Nineteen chart cells to a row: 51 closes the first row, 52 opens the second.
    const std::optional<PdfWord> first = findWord(pages[1], "33");
    const std::optional<PdfWord> last = findWord(pages[1], "51");
    const std::optional<PdfWord> next = findWord(pages[1], "52");
    ASSERT_TRUE(first && last && next);
    EXPECT_NEAR(last->yMin, first->yMin, 0.5);
    // Labels start a quarter inch plus half an inch per column from the margin, so column 19 is at
    // 18 + 9.75 * 72 = 720 points.
    EXPECT_NEAR(last->xMin, pdf::kMargin + (0.25 + 19 * 0.5) * 72, 1.5);
    EXPECT_NEAR(next->xMin, first->xMin, 0.5);
    // Rows are 165 / 300 inch apart, about 39.6 points, so a distance of over 30 means a new row
    // and not a small shift.
    EXPECT_GT(next->yMin, first->yMin + 30);
    // The paragraphs wrap at the rule's end, well past the middle of the sheet.
    double widest = 0;
    for (const PdfWord& w : pages[3])
        widest = std::max(widest, w.xMax);
    // The longest line must end within an inch of the wrap limit at 738 points. A layout still
    // using the upright width would stop well short of that.
    EXPECT_GT(widest, right - 36 - 72);
    EXPECT_LE(widest, right - 36 + 1);
}

// With two fonts the job gives 1 + 3 * 2 = 7 pages: 0 is the sample, 1 and 2 are charts, 3 and 4
// full pages, 5 and 6 paragraphs. Within a report the fonts keep their list order.
TEST(PrintJobReports, AllFourReportsFollowEachOtherOnTheirOwnPages)
{
    PrintRun run;
    run.select({0, 2});
    run.w()->mainPage->printOptions->chkSample->setChecked(true);
    run.w()->mainPage->printOptions->chkCharChart->setChecked(true);
    run.w()->mainPage->printOptions->chkFullPage->setChecked(true);
    run.print(run.w()->mainPage->printOptions->chkPara);
    // One Sample Text page, then a page per font for each of the three other reports.
    const QList<RecordedDocument> pages = run.ended();
    ASSERT_EQ(pages.size(), 7);
    // Goes through all documents and not just the finished ones, so one that was opened and
    // forgotten would show.
    for (const RecordedDocument& page : run.p.printer.documents)
        EXPECT_NE(page.state, RecordedDocument::Open);
    EXPECT_EQ(textsInFont(pages[0], "Arial").size(), 3);
    EXPECT_EQ(textsInFont(pages[0], "Times New Roman").size(), 3);
    EXPECT_EQ(textsInFont(pages[1], "Arial").size(), 223);
    EXPECT_EQ(textsInFont(pages[2], "Times New Roman").size(), 223);
    EXPECT_TRUE(textsInFont(pages[4], "Arial").isEmpty());
    EXPECT_FALSE(textsInFont(pages[4], "Times New Roman").isEmpty());
    // No size box is touched here, so this also fixes the number of sizes ticked in a new window
    // at six, each with a label and a paragraph.
    EXPECT_EQ(rectsOf(pages[5]).size(), 2 * 6);
    EXPECT_FALSE(run.p.printer.printing());
}
