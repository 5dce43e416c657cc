#include "app/Mainform.h"
#include "printing/PrintFontSize.h"
#include "printing/Printmsg.h"
#include "printing/Rounding.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

void TfrmMain::PrintSampleHeading(Canvas& canvas, int& x, int& y, float size)
{
    x = R(0.6 * PrinterDpiX);
    y = R(0.45 * PrinterDpiY);
    canvas.setFont(HeadingFontName, printFontSize(PrinterDpiY, canvas, 10), FontStyle{});
    canvas.textOut(x, y, txtTitle->text());
    const QString styleAndSize = StyleSuffix.mid(3, 12) + QString::asprintf("   Size: %.0f points", double(size));
    canvas.textOut(R(7.5 * PrinterDpiX) - canvas.textWidth(styleAndSize), y, styleAndSize);
    canvas.setPenWidth(PrinterDpiY / 100);
    canvas.moveTo(R(0.6 * PrinterDpiX), R(0.7 * PrinterDpiY));
    canvas.lineTo(R(7.5 * PrinterDpiX), R(0.7 * PrinterDpiY));
    x = R(0.6 * PrinterDpiX);
    y = R(0.8 * PrinterDpiY);
}

void TfrmMain::PrintSampleText(Canvas& canvas)
{
    Printer& printer = *platform.printer;
    frmPrinting->lblPrinted->setText("Samples Printed: 0");
    const float size = float(std::clamp(spnSampleSize->value(), spnSampleSize->minValue(), spnSampleSize->maxValue()));
    const int sampleFontSize = printFontSize(PrinterDpiY, canvas, size);
    const int nameFontSize = printFontSize(PrinterDpiY, canvas, 10);
    const int lineStep = R((size + 3.5) / 72 * PrinterDpiY);
    const int limit = R(10.5 * PrinterDpiY - 3 * (size + 3.5) / 72 * PrinterDpiY - 0.17 * PrinterDpiY);
    SampleLines[2] = txtSample->text();
    int x = 0;
    int y = 0;
    PrintSampleHeading(canvas, x, y, size);
    int blocksOnPage = 0;
    int count = 0;
    const int entries = FontCount;
    for (int i = 0; i < entries; ++i) {
        platform.pump->processMessages();
        // The list may have been refilled meanwhile; the walk ends with it.
        if (i >= lstFonts->count())
            break;
        if (lstFonts->item(i)->isSelected()) {
            ++count;
            frmPrinting->lblPrinted->setText("Samples Printed: " + QString::number(count));
            const QString face = lstFonts->item(i)->text();
            canvas.setFont(HeadingFontName, nameFontSize, FontStyle{});
            canvas.textOut(x, y, face);
            y += R(0.17 * PrinterDpiY);
            canvas.setFont(face, sampleFontSize, FontStyle{chkBold->isChecked(), chkItalic->isChecked()});
            for (const QString& line : SampleLines) {
                canvas.textOut(x, y, line);
                y += lineStep;
            }
            y += R(0.1 * PrinterDpiY);
            ++blocksOnPage;
            if (y > limit) {
                printer.endDoc();
                printer.beginDoc();
                PrintSampleHeading(canvas, x, y, size);
                blocksOnPage = 0;
            }
        }
        if (count == SelectedCount)
            break;
        if (PrintCancelled) {
            if (printer.printing())
                printer.abort();
            break;
        }
    }
    // A page that received no block carries nothing worth paper.
    if (printer.printing()) {
        if (blocksOnPage > 0)
            printer.endDoc();
        else
            printer.abort();
    }
}
