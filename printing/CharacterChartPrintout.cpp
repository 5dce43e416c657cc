// The Character Chart printout: a page per selected font of codes 33 to 255 under their labels, across the page.
#include "printing/CharacterChartPrintout.h"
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
constexpr int kFirstCode = 33;
constexpr int kLastCode = 255;
constexpr int kCodes = kLastCode - kFirstCode + 1;
constexpr int kLeastColumns = 14;
constexpr double kColumnStep = 0.5;
// Inches from a row's first cell to the printable area's right edge beyond its columns:
// the quarter inch before the first cell and room for the last cell's character.
constexpr double kRowMargins = 0.75;
constexpr double kTop = 0.6;
constexpr double kRowStep = 0.55;
// Below the last row's top: its character cell at 16 points.
constexpr double kLastRowDepth = 0.26;

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

}

int characterChartColumns(double pageWidth)
{
    return std::max(kLeastColumns, int((pageWidth - kRowMargins) / kColumnStep));
}

QString characterChartLabel(int code)
{
    if (code <= 126)
        return QString::number(code) + ' ' + QChar(char16_t(code));
    return QString::number(code);
}

void drawCharacterChart(Canvas& canvas, const CharacterChartPage& page)
{
    const int columns = characterChartColumns(page.pageWidth);
    const int rows = ceilDiv(kCodes, columns);
    // The rows shrink towards the heading's rule, which stays where it is.
    const double scale = std::min(1.0, (page.pageHeight - kTop) / (rows * kRowStep + kLastRowDepth));
    const double dpiX = page.dpiX * scale;
    const double dpiY = page.dpiY * scale;
    const int columnStep = R(kColumnStep * dpiX);
    int y = R(kTop * page.dpiY);
    for (int row = 0; row < rows; ++row) {
        const int firstCode = kFirstCode + columns * row;
        const int lastCode = std::min(firstCode + columns - 1, kLastCode);
        y += R(0.4 * dpiY);
        canvas.setFont(page.labelFace, printFontSize(page.dpiY, canvas, 7 * scale), FontStyle{});
        int x = R(0.25 * page.dpiX);
        for (int code = firstCode; code <= lastCode; ++code) {
            x += columnStep;
            canvas.textOut(x, y, characterChartLabel(code));
        }
        canvas.setFont(page.face, printFontSize(page.dpiY, canvas, 16 * scale), page.characterStyle());
        y += R(0.15 * dpiY);
        x = R(0.28 * page.dpiX);
        for (int code = firstCode; code <= lastCode; ++code) {
            x += columnStep;
            canvas.textOut(x, y, QString(Charset::byteToChar(static_cast<unsigned char>(code), page.symbolFace)));
        }
    }
}

void printCharacterChart(const ReportsJob& job, Canvas& canvas, PrintJobHost& host)
{
    const PrintJobBasics basics = job.basics(*host.services().printer);
    FontServices& fonts = *host.services().fonts;
    printPagePerSelectedFont(
        job, host, QCoreApplication::translate("Printout", "Character Charts Printed: %1"), [&](const QString& face) {
            printReportHeading(canvas, basics, face + basics.styleSuffix);
            drawCharacterChart(canvas,
                               {basics.dpiX, basics.dpiY, basics.headingFace, face, isSymbolFace(fonts, face),
                                [&job, &face] { return job.styleFor(face); }, basics.pageWidth, basics.pageHeight});
        });
}
