// The Text Paragraphs printout: the paragraph at each ticked size, wrapped, a page per selected font.
#include "printing/TextParagraphsPrintout.h"
#include "platform/Locale.h"
#include "platform/Platform.h"
#include "printing/FontWalk.h"
#include "printing/PrintFontSize.h"
#include "printing/PrintJobHost.h"
#include "printing/ReportHeading.h"
#include "printing/ReportsJob.h"
#include "printing/Rounding.h"
#include <QCoreApplication>

namespace {

// The box separates its lines with line feeds; the rectangle text ends lines at CR LF.
QString withCrLf(QString text)
{
    // Expects line feeds alone: a CR LF already in the text would become CR CR LF.
    return text.replace('\n', "\r\n");
}

}

QString paragraphSizeLabel(float size, const QString& decimalSeparator)
{
    // asprintf writes a point whatever the locale, so the separator is swapped in afterwards: 7.5
    // with "," gives "7,5 point".
    return QCoreApplication::translate("Printout", "%1 point")
        .arg(QString::asprintf("%.1f", double(size)).replace('.', decimalSeparator));
}

// Works down the page: drawText's result is added to top after each text, so a label or paragraph
// that wraps to more lines pushes down what follows.
void drawTextParagraphs(Canvas& canvas, const PrintJobBasics& job, const TextParagraphsPage& page)
{
    const int labelSize = printFontSize(job.dpiY, canvas, 11);
    const int left = R(job.dpiX * 0.6);
    const int right = R(job.dpiX * rightEdgeInches(job));
    const int bottom = R(job.dpiY * job.pageHeight);
    // A sixth of an inch between a paragraph and the next label: 100 dots at 600 dpi.
    const int gap = job.dpiY / 6;
    int top = R(job.dpiY * 0.8);
    // Captures top by reference, so each call gives the rectangle from the current position down
    // to the page's bottom.
    auto rect = [&] { return QRect(left, top, right - left, bottom - top); };
    for (const float size : page.sizes) {
        canvas.setFont(job.headingFace, labelSize, FontStyle{});
        top += canvas.drawText(rect(), paragraphSizeLabel(size, page.decimalSeparator));
        canvas.setFont(page.face, printFontSize(job.dpiY, canvas, size), page.style);
        top += canvas.drawText(rect(), page.paragraph) + gap;
    }
}

void printTextParagraphs(const ReportsJob& job, Canvas& canvas, PrintJobHost& host)
{
    const PrintJobBasics basics = job.basics(*host.services().printer);
    QList<float> sizes;
    for (const TParaSize& entry : job.ParaSizes)
        if (entry.Checked)
            sizes << entry.Size;
    // Converted once before the walk, since the same text goes on each font's page.
    const QString paragraph = withCrLf(job.texts.paragraphs);
    const QString decimalSeparator = Locale::decimalSeparator();
    printPagePerSelectedFont(
        job, host, QCoreApplication::translate("Printout", "Text Paragraphs Printed: %1"), [&](const QString& face) {
            // The heading names the style the job began with, while the paragraphs below are drawn
            // upright and regular.
            printReportHeading(canvas, basics, face + basics.styleSuffix);
            drawTextParagraphs(canvas, basics, {face, job.plainStyleFor(face), sizes, paragraph, decimalSeparator});
        });
}
