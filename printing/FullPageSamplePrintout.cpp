// The Full Page Sample printout: twelve sizes at fixed heights, four styles, and the codes 127 to 255.
#include "printing/FullPageSamplePrintout.h"
#include "platform/Charset.h"
#include "platform/Platform.h"
#include "platform/SymbolFaces.h"
#include "printing/FontWalk.h"
#include "printing/PrintFontSize.h"
#include "printing/PrintJobHost.h"
#include "printing/ReportHeading.h"
#include "printing/ReportsJob.h"
#include "printing/Rounding.h"
#include <QCoreApplication>
#include <algorithm>

namespace {

// One line of the size list. The twelve heights are set by hand and not spaced evenly, because the
// gap has to grow with the point size.
struct SizeRow {
    int points;
    double inches; // from the top of the printable area, each on its own
};
// Kept in step with FullPageSamplePage::sizeLines: the row's index picks its text, so reordering
// one without the other prints a line at the wrong size.
constexpr std::array<SizeRow, 12> kSizeRows = {{{8, 0.70},
                                                {9, 0.87},
                                                {10, 1.05},
                                                {11, 1.25},
                                                {12, 1.47},
                                                {14, 1.70},
                                                {16, 1.95},
                                                {18, 2.25},
                                                {24, 2.57},
                                                {36, 3.00},
                                                {48, 3.60},
                                                {60, 4.40}}};

struct StyleBlock {
    const char* label;
    FontStyle style;
};
// The labels are only marked for translation here and looked up when drawn, so they follow the
// translation in force at printing.
const std::array<StyleBlock, 4> kStyleBlocks = {{{QT_TRANSLATE_NOOP("Printout", "Normal"), {false, false}},
                                                 {QT_TRANSLATE_NOOP("Printout", "Bold"), {true, false}},
                                                 {QT_TRANSLATE_NOOP("Printout", "Italic"), {false, true}},
                                                 {QT_TRANSLATE_NOOP("Printout", "Bold Italic"), {true, true}}}};

struct CodeRange {
    int first;
    int last;
};
// Both ends are inclusive. The first three lines hold 32 codes and the last 33, 129 in all.
constexpr std::array<CodeRange, 4> kExtendedLines = {{{127, 158}, {159, 190}, {191, 222}, {223, 255}}};

// The heading's rule, which everything below keeps clear of.
constexpr double kRuleInches = 0.6;
// Below the last extended-character line's top: its cell at 12 points.
constexpr double kDesignDepth = 10.1;

// The design's heights drawn closer to the rule by the scale.
double scaledHeight(double inches, double scale)
{
    // Only the distance below the rule shrinks, so a height of 0.6 stays put at any scale. At
    // scale 0.7, 5.5 inches becomes 5.5 - 0.3 * 4.9 = 4.03.
    return inches - (1 - scale) * (inches - kRuleInches);
}

}

QString extendedCharacterLine(int first, int last, bool symbolFace)
{
    QString line;
    // The counter is an int because last may be 255: an unsigned char would wrap to 0 there and
    // the loop would not end.
    for (int code = first; code <= last; ++code) {
        line += Charset::byteToChar(static_cast<unsigned char>(code), symbolFace);
        line += Charset::byteToChar(' ', symbolFace);
    }
    return line;
}

void drawFullPageSample(Canvas& canvas, const FullPageSamplePage& page)
{
    // The design needs 9.5 inches below the rule. A printable height of 8.0 gives 7.4 / 9.5, about
    // 0.78; 10.5 gives more than 1 and is capped, so the design is never enlarged.
    const double scale = std::min(1.0, (page.pageHeight - kRuleInches) / (kDesignDepth - kRuleInches));
    // Used only for the steps from line to line. Font sizes and fixed heights take page.dpiY with
    // an already scaled value; using this one there would shrink them twice.
    const double dpiY = page.dpiY * scale;
    const int left = R(page.dpiX * 0.6);
    const int labelSize = printFontSize(page.dpiY, canvas, 11 * scale);
    const int sampleSize = printFontSize(page.dpiY, canvas, 12 * scale);
    for (size_t row = 0; row < kSizeRows.size(); ++row) {
        canvas.setFont(page.face, printFontSize(page.dpiY, canvas, kSizeRows[row].points * scale), page.plain);
        canvas.textOut(left, R(page.dpiY * scaledHeight(kSizeRows[row].inches, scale)), page.sizeLines[row]);
    }
    // From here on y runs down the page. Each style block takes 0.17 + 3 * 0.2 + 0.1 = 0.87
    // inches, so four of them end at 8.98 on a full-size page.
    int y = R(page.dpiY * scaledHeight(5.5, scale));
    for (const StyleBlock& block : kStyleBlocks) {
        // The block before left the sample font set, so each label has to choose its own again.
        canvas.setFont(page.labelFace, labelSize, FontStyle{});
        canvas.textOut(left, y, QCoreApplication::translate("Printout", block.label));
        y += R(dpiY * 0.17);
        canvas.setFont(page.face, sampleSize, block.style);
        for (const QString& line : page.sampleLines) {
            canvas.textOut(left, y, line);
            y += R(dpiY * 0.2);
        }
        y += R(dpiY * 0.1);
    }
    canvas.setFont(page.labelFace, labelSize, FontStyle{});
    canvas.textOut(left, y, QCoreApplication::translate("Printout", "Extended Characters"));
    canvas.setFont(page.face, sampleSize, page.plain);
    y += R(dpiY * 0.2);
    for (size_t i = 0; i < kExtendedLines.size(); ++i) {
        // The first line is already placed by the step below the label; only the later ones move
        // down.
        if (i > 0)
            y += R(dpiY * 0.23);
        canvas.textOut(left, y,
                       extendedCharacterLine(kExtendedLines[i].first, kExtendedLines[i].last, page.symbolFace));
    }
}

void printFullPageSample(const ReportsJob& job, Canvas& canvas, PrintJobHost& host)
{
    const PrintJobBasics basics = job.basics(*host.services().printer);
    FontServices& fonts = *host.services().fonts;
    printPagePerSelectedFont(
        job, host, QCoreApplication::translate("Printout", "Full Pages Printed: %1"), [&](const QString& face) {
            printReportHeading(canvas, basics, face + basics.styleSuffix);
            // The page is filled by position, so the order must match the fields of
            // FullPageSamplePage. Swapping the two resolutions or the two faces would still
            // compile.
            drawFullPageSample(canvas, {basics.dpiX, basics.dpiY, basics.headingFace, face, job.plainStyleFor(face),
                                        isSymbolFace(fonts, face), job.texts.fullPageLines, basics.sampleLines,
                                        basics.pageHeight});
        });
}
