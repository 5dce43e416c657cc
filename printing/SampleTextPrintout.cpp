// The Sample Text printout: one block per selected installed font.
#include "printing/SampleTextPrintout.h"
#include "platform/Platform.h"
#include "printing/FontWalk.h"
#include "printing/PrintJobHost.h"
#include "printing/ReportsJob.h"
#include "printing/SampleBlockPages.h"
#include <QCoreApplication>

void printSampleText(const ReportsJob& job, Canvas& canvas, PrintJobHost& host)
{
    const PrintJobBasics basics = job.basics(*host.services().printer);
    // The heading takes the style words without their leading " - ".
    SampleBlockPages pages(*host.services().printer, canvas, basics, float(job.sampleSize),
                           basics.styleSuffix.mid(3, 12));
    walkSelectedFonts(job, host, QCoreApplication::translate("Printout", "Samples Printed: %1"),
                      [&](const QString& face) {
                          // Bold and Italic ticked during the job apply to the fonts not yet printed.
                          pages.printBlock(face, face, job.styleFor(face));
                      });
    pages.finish();
}
