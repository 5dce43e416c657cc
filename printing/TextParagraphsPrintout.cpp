#include "printing/TextParagraphsPrintout.h"
#include "app/Mainform.h"
#include "platform/Locale.h"
#include "printing/FontPageWalk.h"
#include "printing/PrintFontSize.h"
#include "printing/Rounding.h"
#include <QPlainTextEdit>

namespace {

// The box separates its lines with line feeds; the rectangle text ends lines at CR LF.
QString withCrLf(QString text)
{
    return text.replace('\n', "\r\n");
}

}

QString paragraphSizeLabel(float size, const QString& decimalSeparator)
{
    return QString::asprintf("%.1f", double(size)).replace('.', decimalSeparator) + " point";
}

void TfrmMain::PrintTextParagraphs(Canvas& canvas)
{
    const int labelSize = printFontSize(PrinterDpiY, canvas, 11);
    const QString decimalSeparator = Locale::decimalSeparator();
    printPagePerSelectedFont(*this, "Text Paragraphs Printed: ", [&](const QString& face) {
        PrintReportHeading(canvas, face + StyleSuffix);
        const int left = R(PrinterDpiX * 0.6);
        const int right = R(PrinterDpiX * 7.5);
        const int bottom = R(PrinterDpiY * 10.5);
        const int gap = PrinterDpiY / 6;
        int top = R(PrinterDpiY * 0.8);
        auto rect = [&] { return QRect(left, top, right - left, bottom - top); };
        for (const TParaSize& entry : ParaSizes) {
            if (!entry.Checked)
                continue;
            canvas.setFont(HeadingFontName, labelSize, FontStyle{});
            top += canvas.drawText(rect(), paragraphSizeLabel(entry.Size, decimalSeparator));
            canvas.setFont(face, printFontSize(PrinterDpiY, canvas, entry.Size), FontStyle{});
            top += canvas.drawText(rect(), withCrLf(txtPara->toPlainText())) + gap;
        }
    });
}
