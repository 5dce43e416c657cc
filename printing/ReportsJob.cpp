// Runs the ticked reports one after the other as one print job, unless Cancel stops it between them.
#include "printing/ReportsJob.h"
#include "platform/Platform.h"
#include "printing/CharacterChartPrintout.h"
#include "printing/FullPageSamplePrintout.h"
#include "printing/PrintJobHost.h"
#include "printing/PrintJobRun.h"
#include "printing/Printmsg.h"
#include "printing/SampleTextPrintout.h"
#include "printing/TextParagraphsPrintout.h"
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

QString ReportsJob::styleSuffix() const
{
    // The combined case comes first, because the bold test alone would also accept bold italic.
    if (bold && italic)
        return " - " + QCoreApplication::translate("Printout", "Bold Italic");
    if (bold)
        return " - " + QCoreApplication::translate("Printout", "Bold");
    if (italic)
        return " - " + QCoreApplication::translate("Printout", "Italic");
    return QString();
}

// Names the job after its ticked reports in printing order, untranslated: the first and third give
// "Sample Text, Full Page Sample".
QString reportsJobTitle(const ReportsJob& job)
{
    QStringList reports;
    const std::pair<bool, const char*> named[] = {{job.sampleText, "Sample Text"},
                                                  {job.characterChart, "Character Chart"},
                                                  {job.fullPageSample, "Full Page Sample"},
                                                  {job.textParagraphs, "Text Paragraphs"}};
    for (const auto& [ticked, name] : named)
        if (ticked)
            reports << name;
    return reports.join(", ");
}

// Refuses an empty choice before runPrintJob, so no progress dialog or printer job starts for it.
// The lambda may capture by reference because runPrintJob calls it before returning.
void printReports(const ReportsJob& job, bool preview, PrintJobHost& host)
{
    if (!job.anyReport()) {
        host.services().dialogs->messageDlg(
            QCoreApplication::translate("Printout", "You have not selected any print options."), MsgType::Error,
            MsgButtons::Ok);
        return;
    }
    runPrintJob(host, job.SelectedCount, reportsJobTitle(job), preview, [&] { runReportsJob(job, host); });
}

// The steps of the job, meant to run inside runPrintJob: that call begins the printer job, clears
// PrintCancelled and catches a PlatformError thrown here.
void runReportsJob(const ReportsJob& job, PrintJobHost& host)
{
    Printer& printer = *host.services().printer;
    // A reference and not a copy of the flag, because Cancel sets it while a report is running and
    // each test below has to see the change.
    const TfrmPrinting& progress = host.progress();
    printer.beginDoc();
    if (job.sampleText && !progress.PrintCancelled)
        printSampleText(job, printer.canvas(), host);
    if (job.characterChart && !progress.PrintCancelled)
        printCharacterChart(job, printer.canvas(), host);
    if (job.fullPageSample && !progress.PrintCancelled)
        printFullPageSample(job, printer.canvas(), host);
    if (job.textParagraphs && !progress.PrintCancelled) {
        // Checked only when this report's turn comes, so the reports before it are not held back
        // by missing sizes.
        const bool anySize =
            std::any_of(job.ParaSizes.cbegin(), job.ParaSizes.cend(), [](const TParaSize& s) { return s.Checked; });
        if (!anySize) {
            // Hidden so that the progress dialog does not stay up beside the message; runPrintJob
            // hides it again at the end, which does no harm.
            host.progress().hide();
            host.services().dialogs->messageDlg(
                QCoreApplication::translate("Printout",
                                            "You have not selected any point\rsizes for the text paragraphs."),
                MsgType::Error, MsgButtons::Ok);
            if (printer.printing())
                printer.abort();
        } else {
            printTextParagraphs(job, printer.canvas(), host);
        }
    }
    // Ends a document only if one is still open, as the branch above may have aborted it.
    if (printer.printing())
        printer.endDoc();
}
