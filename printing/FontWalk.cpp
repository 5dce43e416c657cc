// The font loop every printout shares: progress count, events, a list refilled meanwhile, and Cancel.
#include "printing/FontWalk.h"
#include "platform/Platform.h"
#include "printing/PrintJobHost.h"
#include "printing/Printmsg.h"
#include "printing/ReportsJob.h"
#include "widgets/ThrottledCaption.h"
#include <QLabel>
#include <QListWidget>

// Leaves beginning and ending documents to the callback, which gets a row number, not a name. The
// row is valid when the callback starts, as the list's count is checked after events have run.
void walkFonts(PrintJobHost& host, const FontWalkList& fonts, const QString& progressCaption,
               const std::function<void(int row)>& print)
{
    Platform& platform = host.services();
    TfrmPrinting& progress = host.progress();
    // A page can take a millisecond: a repaint of the count after each would cost more.
    ThrottledCaption caption(*progress.lblPrinted);
    caption.setText(progressCaption.arg(0));
    int printed = 0;
    for (int i = 0; i < fonts.entries; ++i) {
        platform.pump->processMessages();
        if (i >= fonts.list.count())
            break;
        if (!fonts.selectedOnly || fonts.list.item(i)->isSelected()) {
            ++printed;
            caption.setText(progressCaption.arg(printed));

            print(i);
        }
        // Skips the rows after the last wanted one: with 2 wanted at rows 3 and 7, row 8 is never
        // visited. A Cancel during that last print is not acted on here.
        if (printed == fonts.wanted)
            break;
        if (progress.PrintCancelled) {
            // A callback may keep one document open across rows; one that ends its own leaves
            // nothing to abort.
            if (platform.printer->printing())
                platform.printer->abort();
            break;
        }
    }
    // Breaks, not returns, leave the loop, so a cancelled walk gets here too.
    caption.finish();
}

void walkSelectedFonts(const ReportsJob& job, PrintJobHost& host, const QString& progressCaption,
                       const std::function<void(const QString& face)>& print)
{
    const QListWidget& list = *job.fonts;
    walkFonts(host, {list, job.FontCount, job.SelectedCount, true}, progressCaption,
              [&](int row) { print(list.item(row)->text()); });
}

// A document already open takes the first page; each later page begins its own.
void printPagePerSelectedFont(const ReportsJob& job, PrintJobHost& host, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage)
{
    Printer& printer = *host.services().printer;
    walkSelectedFonts(job, host, progressCaption, [&](const QString& face) {
        if (!printer.printing())
            printer.beginDoc();
        printPage(face);
        printer.endDoc();
    });
}
