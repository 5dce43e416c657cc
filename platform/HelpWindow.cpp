// Shows the help file as HTML in one reused browser window, which does not keep the program running.
#include "platform/HelpWindow.h"
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

void HelpWindow::showContents(const QString& helpFile)
{
    if (!QFileInfo(helpFile).isFile()) {
        QMessageBox::critical(nullptr, tr("Error"), tr("Unable to open the help file %1").arg(helpFile));
        return;
    }
    if (!window) {
        // A window of its own around the text, so that a screen reader meets a window.
        window = new QWidget;
        window->setObjectName("helpWindow");
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowTitle(tr("Glyphara Help"));
        browser = new QTextBrowser(window);
        browser->setObjectName("helpText");
        browser->setAccessibleName(tr("Help text"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, &QWidget::close);
        window->resize(640, 520);
    }
    // The file's name has no .html ending, so say what it holds.
    browser->document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(helpFile).toString());
    browser->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    window->show();
    window->raise();
}

void HelpWindow::closeWindow()
{
    if (window)
        window->close();
}
