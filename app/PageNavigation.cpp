// What leaving the Preview/Install page and entering each page do: refreshing lists, fonts and samples.
#include "app/Mainform.h"
#include "catalogue/MainPage.h"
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
    lstPreview->clear();
    lstPreview2->clear();
    lstSelected->clear();
    cmdPreview->setEnabled(File1->count() > 0);
    for (QPushButton* button : {cmdInstall, cmdPreviewPrint, cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll})
        button->setEnabled(false);
    lblPreviewSample->setText(tr("Sample"));
    setPreviewSampleVisible(false);
    UpdatePreviewCounts();
    RemoveTempFont();
    UnloadPreviewFonts();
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
