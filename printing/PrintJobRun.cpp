// Runs one print job at a time with its commands off, and on an error keeps the finished pages.
#include "printing/PrintJobRun.h"
#include "platform/Platform.h"
#include "printing/PrintJobHost.h"
#include "printing/PrintedFileMessage.h"
#include "printing/Printmsg.h"
#include "session/PrintJobState.h"
#include <QLabel>

namespace {
// The loops of a job let events through: no second job may start inside it, nor its
// printer change.
class PrintCommandsOff {
public:
    explicit PrintCommandsOff(PrintJobState& state) : job(state) { job.setRunning(true); }
    ~PrintCommandsOff() { job.setRunning(false); }

private:
    PrintJobState& job;
};
}

void runPrintJob(PrintJobHost& host, int fontsSelected, const QString& title, bool preview,
                 const std::function<void()>& steps)
{
    if (host.jobState().running())
        return;
    const PrintCommandsOff off(host.jobState());
    Printer& printer = *host.services().printer;
    TfrmPrinting& progress = host.progress();
    progress.lblSelected->setText(TfrmPrinting::tr("Fonts Selected: %1").arg(fontsSelected));

    if (progress.isHidden())
        progress.show();
    progress.PrintCancelled = false;
    try {
        printer.beginJob(title, preview);
        steps();
    } catch (const PlatformError& error) {
        // No page of a failed job stays open, so the next job starts clean; a preview
        // shows nothing of it.
        printer.abort();
        progress.hide();
        if (preview) {
            printer.abortJob();
            host.showError(error.text);
            return;
        }
        QString text = error.text;
        try {
            text += keptPagesNote(printer.endJob());
        } catch (const PlatformError& deliveryError) {
            text += "\r" + deliveryError.text;
        }
        host.showError(text);
        return;
    }
    progress.hide();
    if (preview && (progress.PrintCancelled || !printer.previewJob(host.dialogParent(), title))) {
        printer.abortJob();
        return;
    }
    PrintJobResult result;
    try {
        result = printer.endJob();
    } catch (const PlatformError& error) {
        host.showError(error.text);
        return;
    }
    tellWherePagesWent(host, result, progress.PrintCancelled);
    if (!result.faceProblems.isEmpty())
        host.showError(TfrmPrinting::tr("These faces could not be printed; their pages say so in their place:") + "\r" +
                       result.faceProblems.join("\r"));
}
