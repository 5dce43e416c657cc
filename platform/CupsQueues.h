// The CUPS server's queues: their names, resident fonts, resolution and papers, and handing a PDF to one.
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

// A paper size the queue offers, with its unprintable margins in points.
struct Paper {
    QPageSize size;
    QMarginsF margins;
};

// What a queue's PPD tells: the fonts resident in the printer, its resolution and the
// paper sizes it takes, its default first.
struct QueueDetails {
    QStringList residentFonts;
    int dpi = 300;
    QList<Paper> papers;
};
QueueDetails details(const QString& queue);

// Fails with a PlatformError naming the queue when it cannot be reached.
void checkReachable(const QString& queue);
// Hands the PDF file to the queue as one job with an empty name; fails with a PlatformError.
void submit(const QString& queue, const QString& pdfPath);

}
