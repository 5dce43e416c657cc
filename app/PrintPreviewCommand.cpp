// The Print Preview command: the current page's print shown on screen before it prints.
#include "app/Mainform.h"
#include "catalogue/MainPage.h"
#include "preview/PreviewInstallPage.h"
#include "widgets/ListBox.h"
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

void TfrmMain::CreatePrintPreviewCommand()
{
    PrintPreview1 = File2->addAction(tr("Print Pre&view..."), this, &TfrmMain::PrintPreview1Click);
    PrintPreview1->setObjectName("PrintPreview1");
    PrintPreview1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    File2->addSeparator();
    connect(&session.printJob, &PrintJobState::runningChanged, this, &TfrmMain::UpdatePrintPreviewCommand);
}

void TfrmMain::UpdatePrintPreviewCommand()
{
    const QWidget* page = PageControl1 ? PageControl1->currentWidget() : nullptr;
    PrintPreview1->setEnabled((page == tabMain || page == tabInstall) && !session.printJob.running());
}

void TfrmMain::PrintPreview1Click()
{
    if (session.printJob.running())
        return;
    // Chosen before the later pages were made (a shortcut no page saw), they are made now.
    buildLaterPages();
    const QWidget* page = PageControl1->currentWidget();
    if (page == tabMain)
        mainPage->PrintReports(true);
    else if (page == tabInstall && previewInstallPage->lstSelected->count() > 0) // as its Print button is off then
        previewInstallPage->PrintPreviewPrintout(true);
}
