// What the main window gives a print job: its services, progress dialog, settings file and error box.
#include "app/Mainform.h"
#include "printing/Printmsg.h"

namespace {
class FramePrintHost final : public PrintJobHost {
public:
    explicit FramePrintHost(TfrmMain& window) : frame(window) {}
    Platform& services() override { return frame.platform; }
    PrintJobState& jobState() override { return frame.session.printJob; }
    // A job may be asked for before the program has made the dialog: it is made then.
    TfrmPrinting& progress() override
    {
        if (!frame.frmPrinting)
            frame.frmPrinting = new TfrmPrinting(&frame, frame.designLayout);
        return *frame.frmPrinting;
    }
    QWidget* dialogParent() override { return &frame; }
    QString settingsPath() const override { return frame.settingsPath(); }
    void showError(const QString& message) override { frame.showError(message); }

private:
    TfrmMain& frame;
};
}

PrintJobHost& TfrmMain::printHost()
{
    if (!framePrintHost)
        framePrintHost = std::make_unique<FramePrintHost>(*this);
    return *framePrintHost;
}
