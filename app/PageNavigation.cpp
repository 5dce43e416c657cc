// What leaving the Preview/Install page and entering each page do: refreshing lists, fonts and samples.
#include "app/Mainform.h"
#include "catalogue/MainPage.h"

void TfrmMain::PageControl1Changing(QWidget* leaving)
{
    if (Page* page = pageOn(leaving))
        page->leaving();
    if (leaving != tabInstall)
        return;
    // The Preview/Install page has let its fonts go: the installed ones are read again.
    platform.pump->beginBusyCursor();
    mainPage->reloadAfterPreview();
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
}
