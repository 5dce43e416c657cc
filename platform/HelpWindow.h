#pragma once
#include "platform/Help.h"
#include <QPointer>

class QTextBrowser;

// Shows the HTML help file in a window of its own, at its contents topic.
class HelpWindow : public Help {
public:
    void showContents(const QString& helpFile) override;

private:
    QPointer<QTextBrowser> browser;
};
