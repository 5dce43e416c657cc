// Walks a list's fonts for a printout, and prints one document per selected installed font.
#pragma once
#include <QString>
#include <functional>

class QListWidget;
class QListWidgetItem;
class TfrmMain;

// The fonts a printout walks: the first `entries` entries of a list, all of them or
// only the selected ones, until `wanted` have printed.
struct FontWalkList {
    const QListWidget& list;
    int entries = 0;
    int wanted = 0;
    bool selectedOnly = true;
};

// Prints the fonts of a list in list order, counting them in the progress dialog
// at progressCaption's %1. Events run before every entry; the list may be refilled

// meanwhile, and the walk ends with it. A Cancel seen after an entry discards only an
// open document.
void walkFonts(TfrmMain& main, const FontWalkList& fonts, const QString& progressCaption,
               const std::function<void(const QListWidgetItem& entry)>& print);

// One page for every selected entry of the installed-font list, each page a document
// of its own.
void printPagePerSelectedFont(TfrmMain& main, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage);
