// The Preview/Install page's printout: each chosen entry's block drawn in the face of its own file and index.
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
                  // The entry's own face, whatever else carries its family's name.
                  FontStyle style = job.styleOf(entry.fullName.trimmed());
                  style.file = job.folder + entry.data.FileName;
                  style.faceIndex = entry.data.FaceIndex;
                  pages.printBlock(entry.fullName, entry.data.FamilyName, style);
              });
    pages.finish();
}
