// Queues through libcups; resident fonts, resolution and papers read from the queue's PPD.
#include "platform/CupsQueues.h"
#include "platform/PlatformError.h"
#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QSizeF>
#include <cups/cups.h>
#include <cups/ppd.h>

// The PPD functions are deprecated, but a queue's resident fonts are found nowhere else.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <memory>
#include <optional>

namespace CupsQueues {
namespace {

// Asks libcups for the server's queues and turns a queue's PPD into fonts, a resolution and papers
// in points. A caller gets names from the listing and passes one back for details, a check or a
// job; nothing is kept between calls. Missing PPD data falls back to 300 dpi and an A4 page, while
// an unreachable queue or a refused job throws with libcups' own last error text.
QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

Paper defaultPaper()
{
    // A quarter inch (18 of 72 points) on each side.
    return {QPageSize(QPageSize::A4), QMarginsF(18, 18, 18, 18)};
}

// "300dpi" or "600x300dpi": Qt draws with one resolution, so the first figure counts.
int resolutionOf(const char* value)
{
    const int dpi = QString::fromLatin1(value).section('x', 0, 0).remove("dpi").toInt();
    // Text that is not a number gives 0 from toInt, so it ends as 300 too.
    return dpi > 0 ? dpi : 300;
}

std::optional<Paper> paperOf(const ppd_size_t& size)
{
    // A size without area or with an empty printable box gives no paper, and papersOf leaves it
    // out.
    if (size.width <= 0 || size.length <= 0 || size.left >= size.right || size.bottom >= size.top)
        return std::nullopt;
    const QPageSize pageSize(QSizeF(size.width, size.length), QPageSize::Point, QString::fromUtf8(size.name),
                             QPageSize::FuzzyMatch);
    // PPD edges are measured from the lower left corner, while margins are distances from each
    // side: a length of 792 with top at 774 gives a top margin of 18.
    return Paper{pageSize, QMarginsF(size.left, size.length - size.top, size.width - size.right, size.bottom)};
}

// Every size the PPD lists (custom sizes aside), the default first.
QList<Paper> papersOf(ppd_file_t* ppd)
{
    // Must come before ppdPageSize, which for a null name returns the size that is marked.
    ppdMarkDefaults(ppd);
    QList<Paper> papers;
    const ppd_size_t* chosen = ppdPageSize(ppd, nullptr);
    if (chosen)
        if (const std::optional<Paper> paper = paperOf(*chosen))
            papers << *paper;
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        // The default is already first; it points into the same array, so comparing addresses
        // finds it.
        if (&size == chosen || qstrcmp(size.name, "Custom") == 0)
            continue;
        if (const std::optional<Paper> paper = paperOf(size))
            papers << *paper;
    }
    if (papers.isEmpty())
        papers << defaultPaper();
    return papers;
}

}

QueueList list()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QueueList result;
    for (int i = 0; i < count; ++i) {
        // An instance is a second set of options for the same queue and would list its name twice.
        if (dests[i].instance)
            continue;
        // Taken before the name is appended, so the index counts only the names kept.
        if (dests[i].is_default)
            result.defaultIndex = int(result.names.size());
        result.names << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return result;
}

QueueDetails details(const QString& queue)
{
    QueueDetails result;
    result.papers = {defaultPaper()};
    const char* ppdPath = cupsGetPPD(queue.toUtf8().constData());
    if (!ppdPath)
        return result; // a queue without a PPD has no resident fonts
    const QString path = QString::fromLocal8Bit(ppdPath);
    std::unique_ptr<ppd_file_t, void (*)(ppd_file_t*)> ppd(ppdOpenFile(ppdPath), ppdClose);
    // cupsGetPPD leaves a temporary file to its caller; ppdOpenFile has read it into memory by
    // now, or failed, so it goes in both cases.
    QFile::remove(path);
    if (!ppd)
        return result;
    for (int i = 0; i < ppd->num_fonts; ++i)
        result.residentFonts << QString::fromLatin1(ppd->fonts[i]);
    if (ppd_attr_t* attr = ppdFindAttr(ppd.get(), "DefaultResolution", nullptr); attr && attr->value)
        result.dpi = resolutionOf(attr->value);
    result.papers = papersOf(ppd.get());
    return result;
}

void checkReachable(const QString& queue)
{
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest)
        throw PlatformError(
            QCoreApplication::translate("CupsQueues", "The printer %1 is not available: %2").arg(queue, lastError()));
    cupsFreeDests(1, dest);
}

void submit(const QString& queue, const QString& pdfPath)
{
    // A job number is above zero; 0 means that no job was made.
    const int job = cupsPrintFile(queue.toUtf8().constData(), QFile::encodeName(pdfPath).constData(), "", 0, nullptr);
    if (job == 0)
        throw PlatformError(QCoreApplication::translate("CupsQueues", "The printer %1 did not accept the page: %2")
                                .arg(queue, lastError()));
}

}
