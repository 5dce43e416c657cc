#pragma once
#include <QPageLayout>
#include <QStringList>

// The print queues of the CUPS server that libcups is pointed at (CUPS_SERVER or the
// system's client settings). Queue names are only ever passed to libcups.
namespace CupsQueues {

struct QueueList {
    QStringList names;
    int defaultIndex = -1;
};
QueueList list();

// What a queue's PPD tells: the fonts resident in the printer, its resolution and paper.
struct QueueDetails {
    QStringList residentFonts;
    int dpi = 300;
    QPageLayout layout;
};
QueueDetails details(const QString& queue);

// Fails with a PlatformError naming the queue when it cannot be reached.
void checkReachable(const QString& queue);
// Hands the PDF file to the queue as one job with an empty name; fails with a PlatformError.
void submit(const QString& queue, const QString& pdfPath);

}
