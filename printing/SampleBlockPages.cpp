// Lays sample blocks down a page and starts a new page when the next block would not fit.
#include "printing/SampleBlockPages.h"
#include "platform/Printer.h"
#include "printing/PrintFontSize.h"
#include "printing/Rounding.h"
#include <QCoreApplication>

// The initialisers read job, not basics, which has been moved from; job is declared before the
// sizes that depend on it. limit is the lowest start that leaves room for a name line and three
// sample lines: at 300 dpi, size 11 and a page height of 10 inches, lineStep is R(60.4) = 60 and
// limit is R(3000 - 181.25 - 51) = 2768.
SampleBlockPages::SampleBlockPages(Printer& jobPrinter, Canvas& target, PrintJobBasics basics, float sampleSize,
                                   QString headingStyleWords)
    : printer(jobPrinter), canvas(target), job(std::move(basics)), size(sampleSize),
      styleWords(std::move(headingStyleWords)), sampleFontSize(printFontSize(job.dpiY, target, sampleSize)),
      nameFontSize(printFontSize(job.dpiY, target, 10)), lineStep(R((sampleSize + 3.5) / 72 * job.dpiY)),
      limit(R(job.pageHeight * job.dpiY - 3 * (sampleSize + 3.5) / 72 * job.dpiY - 0.17 * job.dpiY))
{
    startPage();
}

void SampleBlockPages::startPage()
{
    x = R(0.6 * job.dpiX);
    y = R(0.45 * job.dpiY);
    canvas.setFont(job.headingFace, nameFontSize, FontStyle{});
    canvas.textOut(x, y, job.title);
    const QString styleAndSize =
        styleWords +
        QCoreApplication::translate("Printout", "   Size: %1 points").arg(QString::asprintf("%.0f", double(size)));

    // The width is measured in the heading font set above, so the text ends at the right edge.
    canvas.textOut(R(rightEdgeInches(job) * job.dpiX) - canvas.textWidth(styleAndSize), y, styleAndSize);
    canvas.setPenWidth(job.dpiY / 100);
    canvas.moveTo(R(0.6 * job.dpiX), R(0.7 * job.dpiY));
    canvas.lineTo(R(rightEdgeInches(job) * job.dpiX), R(0.7 * job.dpiY));
    x = R(0.6 * job.dpiX);
    y = R(0.8 * job.dpiY);
    // Zero marks a page that carries its heading alone; finish() decides by it.
    blocksOnPage = 0;
}

void SampleBlockPages::printBlock(const QString& name, const QString& face, const FontStyle& style)
{
    // The block before left the canvas in its sample font.
    canvas.setFont(job.headingFace, nameFontSize, FontStyle{});
    canvas.textOut(x, y, name);
    y += R(0.17 * job.dpiY);
    canvas.setFont(face, sampleFontSize, style);
    for (const QString& line : job.sampleLines) {
        canvas.textOut(x, y, line);
        y += lineStep;
    }
    y += R(0.1 * job.dpiY);
    ++blocksOnPage;
    // y is now where the next block would start. Each page is a document of its own, so the break
    // ends one and begins another, even after the last block.
    if (y > limit) {
        printer.endDoc();
        printer.beginDoc();
        startPage();
    }
}

void SampleBlockPages::finish()
{
    // With no document open there is nothing to end or discard.
    if (!printer.printing())
        return;
    if (blocksOnPage > 0)
        printer.endDoc();
    else
        printer.abort();
}
