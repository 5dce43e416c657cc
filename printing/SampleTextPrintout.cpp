#include "app/Mainform.h"
#include "printing/PrintFontSize.h"
#include "printing/Printmsg.h"
#include "printing/Rounding.h"
#include "printing/SampleBlockPages.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

void TfrmMain::PrintSampleHeading(Canvas& canvas, int& x, int& y, float size, const QString& styleWords)
{
    x = R(0.6 * PrinterDpiX);
    y = R(0.45 * PrinterDpiY);
    canvas.setFont(HeadingFontName, printFontSize(PrinterDpiY, canvas, 10), FontStyle{});
    canvas.textOut(x, y, txtTitle->text());
    const QString styleAndSize = styleWords + QString::asprintf("   Size: %.0f points", double(size));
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
    const float size = float(spnSampleSize->clampedValue());
    SampleLines[2] = txtSample->text();
    SampleBlockPages pages(*this, canvas, size, StyleSuffix.mid(3, 12));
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
            pages.printBlock(face, face, FontStyle{chkBold->isChecked(), chkItalic->isChecked()});
        }
        if (count == SelectedCount)
            break;
        if (PrintCancelled) {
            if (printer.printing())
                printer.abort();
            break;
        }
    }
    pages.finish();
}
