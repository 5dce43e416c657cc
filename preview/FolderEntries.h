// The visible entries of a folder, read by their bytes in one pass and sorted ignoring letter case.
#pragma once
#include <QString>
#include <QStringList>
#include <ctime>

// Entry names (platform/NativeName, whether or not they are UTF-8), each list sorted
// ignoring letter case; names beginning with "." are hidden, as on the desktop, and links
// that lead nowhere are left out.
struct FolderEntries {
    QStringList subfolders; // folders and links to folders
    // The font files ("*.ttf", "*.otf" and the collections "*.ttc", "*.otc", matched
    // ignoring letter case). Only regular files (or links to them) count: a FIFO, socket
    // or device named like a font would block or never end.
    QStringList fontFiles;
};

// A folder's entries read once for both of the page's lists, its tree and its font files,
// and read again only when the folder has changed since: with tens of thousands of files
// a second pass is a good part of a load. A folder whose time of change is too recent for
// a later change to show in it is read again each time.
class FolderEntriesReader {
public:
    const FolderEntries& entriesOf(const QString& folder);

private:
    QString readFolder;
    timespec readChange{};
    bool settled = false;
    FolderEntries entries;
};
