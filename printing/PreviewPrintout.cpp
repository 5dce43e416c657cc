// The Preview/Install page's printout: each chosen file's font added for its block, in the style it names.
#include "platform/Platform.h"
#include "printing/FontWalk.h"
#include "printing/PreviewSamplesJob.h"
#include "printing/PrintJobHost.h"
#include "printing/SampleBlockPages.h"
#include <QCoreApplication>

void printPreviewSamples(const PreviewSamplesJob& job, PrintJobHost& host)
{
    Platform& platform = host.services();
    Printer& printer = *platform.printer;
    printer.beginDoc();
    Canvas& canvas = printer.canvas();
    // The heading names no style: each font prints in its own.
    SampleBlockPages pages(printer, canvas, jobBasics(printer, job.texts), float(job.size), QString());
    const int count = int(job.entries.size());
    walkFonts(host, {*job.addedFonts, count, count, false},
              QCoreApplication::translate("Printout", "Samples Printed: %1"), [&](int row) {
                  const PreviewSample& entry = job.entries[row];
                  platform.fonts->addFontResource(job.folder + entry.data.FileName);
                  platform.fonts->broadcastFontChange();
                  pages.printBlock(entry.fullName, entry.data.FamilyName, job.styleOf(entry.fullName.trimmed()));
              });
    pages.finish();
}
