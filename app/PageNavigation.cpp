// What leaving the Preview/Install page and entering each page do: refreshing lists, fonts and samples.
#include "app/Mainform.h"
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

void TfrmMain::PageControl1Changing(QWidget* leaving)
{
    if (Page* page = pageOn(leaving))
        page->leaving();
    if (leaving != tabInstall)
        return;
    platform.pump->beginBusyCursor();
    // Setting the index to itself makes the printer enumerate its fonts afresh.
    platform.printer->setPrinterIndex(platform.printer->printerIndex());
    LoadFontList();
    for (int i = 0; i < lstFonts->count(); ++i)
        session.selection.ScreenFonts.add(lstFonts->item(i)->text());
    // The Main page describes the refilled list at once rather than the one it replaced.
    lstFontsClick();
    platform.pump->endBusyCursor();
}

void TfrmMain::PageControl1Change()
{
    QWidget* page = PageControl1->currentWidget();
    if ((page == tabLargeSample || page == tabFontMap || page == tabUnicode) && session.selection.NoScreenFont) {
        setActivePageQuietly(tabMain);
        platform.dialogs->messageDlg(tr("The currently selected font does not have an equivalent screen font,\r\n"
                                        "so the large sample and font map are not available."),

                                     MsgType::Information, MsgButtons::Ok);
        return;
    }
    if (Page* entered = pageOn(page))
        entered->entered();
    if (page == tabMain) {
        lstFonts->setFocus();
    }
}
