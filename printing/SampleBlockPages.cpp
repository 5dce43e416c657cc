#include "printing/SampleBlockPages.h"
#include "app/Mainform.h"
#include "printing/PrintFontSize.h"
#include "printing/Rounding.h"

SampleBlockPages::SampleBlockPages(TfrmMain& form, Canvas& canvas, float size, QString styleWords)
    : form(form), canvas(canvas), size(size), styleWords(std::move(styleWords)),
      sampleFontSize(printFontSize(form.PrinterDpiY, canvas, size)),
      nameFontSize(printFontSize(form.PrinterDpiY, canvas, 10)), lineStep(R((size + 3.5) / 72 * form.PrinterDpiY)),
      limit(R(10.5 * form.PrinterDpiY - 3 * (size + 3.5) / 72 * form.PrinterDpiY - 0.17 * form.PrinterDpiY))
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
