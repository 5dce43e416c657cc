// The font loop every printout shares: progress count, events, a list refilled meanwhile, and Cancel.
#include "printing/FontWalk.h"
#include "app/Mainform.h"
#include "printing/Printmsg.h"
#include <QLabel>

void walkFonts(TfrmMain& main, const FontWalkList& fonts, const QString& progressCaption,
               const std::function<void(const QListWidgetItem& entry)>& print)
{
    Printer& printer = *main.platform.printer;
    main.frmPrinting->lblPrinted->setText(progressCaption.arg(0));
    int printed = 0;
    for (int i = 0; i < fonts.entries; ++i) {
        main.platform.pump->processMessages();
        if (i >= fonts.list.count())
            break;
        const QListWidgetItem& entry = *fonts.list.item(i);
        if (!fonts.selectedOnly || entry.isSelected()) {
            ++printed;
            main.frmPrinting->lblPrinted->setText(progressCaption.arg(printed));

            print(entry);
        }
        if (printed == fonts.wanted)
            break;
        if (main.PrintCancelled) {
            if (printer.printing())
                printer.abort();
            break;
        }
    }
}

void printPagePerSelectedFont(TfrmMain& main, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage)
{
    Printer& printer = *main.platform.printer;
    walkFonts(main, {*main.lstFonts, main.session.selection.FontCount, main.session.selection.SelectedCount, true},
              progressCaption, [&](const QListWidgetItem& entry) {
                  if (!printer.printing())
                      printer.beginDoc();
                  printPage(entry.text());
                  printer.endDoc();
              });
}
