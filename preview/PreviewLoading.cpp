#include "app/Mainform.h"
#include "preview/DirectoryList.h"
#include <QTextEdit>

void TfrmMain::CreateInstallPage()
{
    QWidget* page = tabInstall;
    Dir1 = new DirectoryList(page);
    Dir1->setObjectName("Dir1");
    Dir1->setAccessibleName("Directory");
    place(Dir1, 8, 72, 233, 290);
    memDispPreview = new QTextEdit(page);
    memDispPreview->setObjectName("memDispPreview");
    memDispPreview->setAccessibleName("Sample");
    memDispPreview->setAcceptRichText(false);
    place(memDispPreview, 256, 320, 505, 100);
}

void TfrmMain::setDir1Folder(const QString& folder)
{
    Dir1->setDirectory(folder);
}
