#include "printing/SampleBlockPages.h"
#include "app/Mainform.h"
#include "printing/PrintFontSize.h"
#include "printing/Rounding.h"

SampleBlockPages::SampleBlockPages(TfrmMain& owner, Canvas& target, float sampleSize, QString headingStyleWords)
    : form(owner), canvas(target), size(sampleSize), styleWords(std::move(headingStyleWords)),
      sampleFontSize(printFontSize(owner.PrinterDpiY, target, sampleSize)),
      nameFontSize(printFontSize(owner.PrinterDpiY, target, 10)),
      lineStep(R((sampleSize + 3.5) / 72 * owner.PrinterDpiY)),
      limit(R(10.5 * owner.PrinterDpiY - 3 * (sampleSize + 3.5) / 72 * owner.PrinterDpiY - 0.17 * owner.PrinterDpiY))
{
    startPage();
}

void SampleBlockPages::startPage()
{
    form.PrintSampleHeading(canvas, x, y, size, styleWords);
    blocksOnPage = 0;
}

void SampleBlockPages::printBlock(const QString& name, const QString& face, FontStyle style)
{
    canvas.setFont(form.HeadingFontName, nameFontSize, FontStyle{});
    canvas.textOut(x, y, name);
    y += R(0.17 * form.PrinterDpiY);
    canvas.setFont(face, sampleFontSize, style);
    for (const QString& line : form.SampleLines) {
        canvas.textOut(x, y, line);
        y += lineStep;
    }
    y += R(0.1 * form.PrinterDpiY);
    ++blocksOnPage;
    if (y > limit) {
        Printer& printer = *form.platform.printer;
        printer.endDoc();
        printer.beginDoc();
        startPage();
    }
}

void SampleBlockPages::finish()
{
    Printer& printer = *form.platform.printer;
    if (!printer.printing())
        return;
    if (blocksOnPage > 0)
        printer.endDoc();
    else
        printer.abort();
}
