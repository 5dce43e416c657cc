#include "printing/PrintJobRun.h"
#include "app/Mainform.h"
#include "printing/Printmsg.h"
#include <QLabel>
#include <QPushButton>

namespace {
// The loops of a job let events through: no second job may start inside it, nor its
// printer change.
class PrintCommandsOff {
public:
    explicit PrintCommandsOff(TfrmMain& owner) : form(owner)
    {
        form.PrintJobRunning = true;
        for (QPushButton* b : {form.cmdPrint, form.cmdPrintSetup, form.cmdPreviewPrint})
            b->setEnabled(false);
    }
    ~PrintCommandsOff()
    {
        form.PrintJobRunning = false;
        form.cmdPrint->setEnabled(true);
        form.cmdPrintSetup->setEnabled(true);
        // The preview Print button goes with the selected list, which may have changed.
        form.cmdPreviewPrint->setEnabled(form.lstSelected->count() > 0);
    }

private:
    TfrmMain& form;
};
}

void runPrintJob(TfrmMain& form, int fontsSelected, const std::function<void()>& steps)
{
    if (form.PrintJobRunning)
        return;
    const PrintCommandsOff off(form);
    form.frmPrinting->lblSelected->setText("Fonts Selected: " + QString::number(fontsSelected));
    if (form.frmPrinting->isHidden())
        form.frmPrinting->show();
    form.PrintCancelled = false;
    try {
        steps();
    } catch (const PlatformError& error) {
        // No page of a failed job stays open, so the next job starts clean.
        form.platform.printer->abort();
        form.frmPrinting->hide();
        form.showError(error.text);
        return;
    }
    form.frmPrinting->hide();
}
