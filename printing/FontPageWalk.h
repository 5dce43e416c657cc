#pragma once
#include <QString>
#include <functional>

class TfrmMain;

// One page for every selected entry of the installed-font list, in list order, each
// page a document of its own. Events run before every entry; a Cancel seen after an
// entry lets the page in progress print whole and discards only an open empty document.
void printPagePerSelectedFont(TfrmMain& main, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage);
