// Shows the help file as HTML in one reused browser window, which does not keep the program running.
#include "platform/HelpWindow.h"
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>

void HelpWindow::showContents(const QString& helpFile)
{
    if (!QFileInfo(helpFile).isFile()) {
        QMessageBox::critical(nullptr, tr("Error"), tr("Unable to open the help file %1").arg(helpFile));
        return;
    }
    if (!browser) {
        browser = new QTextBrowser;
        browser->setObjectName("helpWindow");
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setAttribute(Qt::WA_QuitOnClose, false);
        browser->setWindowTitle(tr("Glyphara Help"));
        browser->resize(640, 520);
    }
    // The file's name has no .html ending, so say what it holds.
    browser->document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(helpFile).toString());
    browser->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    browser->show();
    browser->raise();
}

void HelpWindow::closeWindow()
{
    if (browser)
        browser->close();
}
