// The Character Chart printout: a page per selected font of codes 33 to 255 under their labels.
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

namespace {
constexpr int kFirstCode = 33;
constexpr int kLastCode = 255;
constexpr int kRows = 16;
constexpr int kColumns = 14;
}

QString characterChartLabel(int code)
{
    if (code <= 126)
        return QString::number(code) + ' ' + QChar(char16_t(code));
    return QString::number(code);
}

void drawCharacterChart(Canvas& canvas, const CharacterChartPage& page)
{
    const int columnStep = R(0.5 * page.dpiX);
    int y = R(0.6 * page.dpiY);
    for (int row = 0; row < kRows; ++row) {
        const int firstCode = kFirstCode + kColumns * row;
        const int lastCode = std::min(firstCode + kColumns - 1, kLastCode);
        y += R(0.4 * page.dpiY);
        canvas.setFont(page.labelFace, printFontSize(page.dpiY, canvas, 7), FontStyle{});
        int x = R(0.25 * page.dpiX);
        for (int code = firstCode; code <= lastCode; ++code) {
            x += columnStep;
            canvas.textOut(x, y, characterChartLabel(code));
        }
        canvas.setFont(page.face, printFontSize(page.dpiY, canvas, 16), page.characterStyle());
        y += R(0.15 * page.dpiY);
        x = R(0.28 * page.dpiX);
        for (int code = firstCode; code <= lastCode; ++code) {
            x += columnStep;
            canvas.textOut(x, y, QString(Charset::byteToChar(static_cast<unsigned char>(code), page.symbolFace)));
        }
    }
}

void printCharacterChart(const ReportsJob& job, Canvas& canvas, PrintJobHost& host)
{
    const PrintJobBasics basics = job.basics(canvas);
    FontServices& fonts = *host.services().fonts;
    printPagePerSelectedFont(
        job, host, QCoreApplication::translate("Printout", "Character Charts Printed: %1"), [&](const QString& face) {
            printReportHeading(canvas, basics, face + basics.styleSuffix);
            drawCharacterChart(canvas, {basics.dpiX, basics.dpiY, basics.headingFace, face, isSymbolFace(fonts, face),
                                        [&job, &face] { return job.styleFor(face); }});
        });
}
