// Draws the heading of a page per font: text centred on the page, then a rule across it.
#include "printing/ReportHeading.h"
#include "printing/PrintFontSize.h"
#include "printing/Rounding.h"

void printReportHeading(Canvas& canvas, const PrintJobBasics& job, const QString& text)
{
    canvas.setFont(job.headingFace, printFontSize(job.dpiY, canvas, 12), FontStyle{});
    const int width = canvas.textWidth(text);
    canvas.textOut(R(job.pageWidth / 2 * job.dpiX - width / 2.0), R(0.3 * job.dpiY), text);
    canvas.setPenWidth(job.dpiY / 100);
    canvas.moveTo(R(0.6 * job.dpiX), R(0.6 * job.dpiY));
    canvas.lineTo(R(rightEdgeInches(job) * job.dpiX), R(0.6 * job.dpiY));
}
