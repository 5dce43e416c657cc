// Walks a list's fonts for a printout, and prints one document per selected installed font.
#pragma once
#include <QString>
#include <functional>

class PrintJobHost;
class QListWidget;
struct ReportsJob;

// The fonts a printout walks: the first `entries` entries of a list, all of them or
// only the selected ones, until `wanted` have printed.
struct FontWalkList {
    const QListWidget& list;
    int entries = 0;
    int wanted = 0;
    bool selectedOnly = true;
};

// Prints the fonts of a list in list order, given by their rows, counting them in the
// progress dialog at progressCaption's %1. Events run before every entry; the list may
// be refilled meanwhile, and the walk ends with it. A Cancel seen after an entry
// discards only an open document.
void walkFonts(PrintJobHost& host, const FontWalkList& fonts, const QString& progressCaption,
               const std::function<void(int row)>& print);

// The selected entries of the job's installed-font list, in list order.
void walkSelectedFonts(const ReportsJob& job, PrintJobHost& host, const QString& progressCaption,
                       const std::function<void(const QString& face)>& print);

// One page for every selected entry of the job's installed-font list, each page a
// document of its own.
void printPagePerSelectedFont(const ReportsJob& job, PrintJobHost& host, const QString& progressCaption,
                              const std::function<void(const QString& face)>& printPage);
