// Runs one print job at a time with its commands off, and on an error keeps the finished pages.
#include "printing/PrintJobRun.h"
#include "app/Mainform.h"
#include "printing/PrintedFileMessage.h"
#include "printing/Printmsg.h"
#include <QAction>
#include <QLabel>
#include <QPushButton>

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

void runPrintJob(TfrmMain& form, int fontsSelected, const QString& title, bool preview,
                 const std::function<void()>& steps)
{
    if (form.session.printJob.running())
        return;
    const PrintCommandsOff off(form.session.printJob);
    Printer& printer = *form.platform.printer;
    form.frmPrinting->lblSelected->setText(TfrmPrinting::tr("Fonts Selected: %1").arg(fontsSelected));

    if (form.frmPrinting->isHidden())
        form.frmPrinting->show();
    form.PrintCancelled = false;
    try {
        printer.beginJob(title, preview);
        steps();
    } catch (const PlatformError& error) {
        // No page of a failed job stays open, so the next job starts clean; a preview
        // shows nothing of it.
        printer.abort();
        form.frmPrinting->hide();
        if (preview) {
            printer.abortJob();
            form.showError(error.text);
            return;
        }
        QString text = error.text;
        try {
            text += keptPagesNote(printer.endJob());
        } catch (const PlatformError& deliveryError) {
            text += "\r" + deliveryError.text;
        }
        form.showError(text);
        return;
    }
    form.frmPrinting->hide();
    if (preview && (form.PrintCancelled || !printer.previewJob(&form, title))) {
        printer.abortJob();
        return;
    }
    PrintJobResult result;
    try {
        result = printer.endJob();
    } catch (const PlatformError& error) {
        form.showError(error.text);
        return;
    }
    tellWherePagesWent(form, result, form.PrintCancelled);
}
