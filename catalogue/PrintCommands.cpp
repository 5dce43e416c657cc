// The Main page's print commands: Print (the ticked reports as one job), Print Setup and Heading Font.
#include "app/Mainform.h"
#include "catalogue/PrintOptionsPanel.h"
#include "printing/ReportsJob.h"

// Print hands the panel's options and the session's texts over as one job, Print Setup reloads the
// font list when the printer changes, and Heading Font offers the list's focused entry as the new
// heading font.
void TfrmMain::cmdPrintClick()
{
    PrintReports(false);
}

void TfrmMain::PrintReports(bool preview)
{
    // Must come before reportsJob(), which takes its texts from session.texts.
    session.texts.SampleLines[2] = session.texts.sample;
    printReports(printOptions->reportsJob(), preview, printHost());
}

void TfrmMain::cmdPrintSetupClick()
{
    const int before = platform.printer->printerIndex();
    try {
        platform.printer->executeSetupDialog(this);
    } catch (const PlatformError& error) {
        showError(error.text);
        return;
    }
    // The same printer keeps the same list, so the reload and the selection it would disturb are
    // avoided.
    if (platform.printer->printerIndex() == before)
        return;
    // The list is filled first, because lstFontsClick then works on the new entries.
    LoadFontList();
    lstFontsClick();
}

void TfrmMain::cmdHeadingFontClick()
{
    const int focused = lstFonts->focusedIndex();
    if (focused < 0)
        return;
    const QString candidate = lstFonts->item(focused)->text();
    const QString question =
        tr("The current heading font is %1.\rChange it to %2?").arg(session.texts.HeadingFontName, candidate);

    if (platform.dialogs->messageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    session.texts.chooseHeadingFont(candidate);
}
