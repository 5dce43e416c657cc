// The help service on a QTextBrowser window.
#pragma once
#include "platform/Help.h"
#include <QCoreApplication>
#include <QPointer>

class QTextBrowser;
class QWidget;

// Shows the HTML help file in a window of its own, at its contents topic. The window
// does not keep the program running: closing the main window ends it. Escape and
// Ctrl+W close it.
class HelpWindow : public Help {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    void showContents(const QString& helpFile) override;
    void closeWindow() override;

private:
    QPointer<QWidget> window;
    QTextBrowser* browser = nullptr;
};
