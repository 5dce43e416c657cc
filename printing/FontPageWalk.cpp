/*
 * Walks the main window's font list and hands the selected names to the caller's page printer.
 * Handlers run between entries can change the list, the selection and the cancel flag, so these
 * are read afresh, while the entry count is taken once.
 */
#include "printing/FontPageWalk.h"
#include "app/Mainform.h"
#include "printing/Printmsg.h"
#include <QLabel>

void printPagePerSelectedFont(TfrmMain& main, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage)
{
    Printer& printer = *main.platform.printer;
    main.frmPrinting->lblPrinted->setText(progressCaption + "0");
    int printed = 0;
    const int entries = main.FontCount;
    for (int i = 0; i < entries; ++i) {
        main.platform.pump->processMessages();
        // The list may have been refilled meanwhile; the walk ends with it.
        if (i >= main.lstFonts->count())
            break;
        if (main.lstFonts->item(i)->isSelected()) {
            if (!printer.printing())
                printer.beginDoc();
            ++printed;
            main.frmPrinting->lblPrinted->setText(progressCaption + QString::number(printed));
            printPage(main.lstFonts->item(i)->text());
            printer.endDoc();
        }
        // With 2 selected, the walk ends at the second, before Cancel is looked at.
        if (printed == main.SelectedCount)
            break;
        if (main.PrintCancelled) {
            if (printer.printing())
                printer.abort();
            break;
        }
    }
}
