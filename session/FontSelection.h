// FontSelection, what every page reads of the installed-font list: the current font, the selection and its counts.
#pragma once
#include "session/NameList.h"
#include <QObject>
#include <QString>
#include <optional>

class QListWidget;

// The state of the Main page's font list that the other pages and the print jobs read.
// The Main page writes it and raises the signals; the others only read it, and ask for
// a refill through fontsChanged().
class FontSelection : public QObject {
    Q_OBJECT
public:
    QString CurrentFontName;
    // The current font has no screen face: the Large Sample, Font Map and Unicode pages
    // are closed to it.
    bool NoScreenFont = false;
    QString FontTypeName;
    int FontCount = 0;
    int SelectedCount = 0;
    // The families the screen can draw.
    NameList ScreenFonts;
    // Whether the last listed face of the current font has a symbol character set; none
    // before the first pick.
    std::optional<bool> currentFaceIsSymbol;
    // The list itself, in its order: print jobs walk it and Show All Selected draws its
    // selected entries. Set once by the Main page.
    const QListWidget* fontList = nullptr;

signals:
    // The Main page described a new current font (its sample, styles and type).
    void currentFontChanged();
    // The list's selection or its entries changed.
    void selectionChanged();
    // Fonts were installed or uninstalled, or left with the Preview/Install page: the
    // Main page reads the installed fonts again.
    void fontsChanged();
    // An installation ended: the Main page marks its first entry and shows the count, as
    // the install command does.
    void installEnded();
    // Installed font files are about to be deleted: whoever has added one withdraws it first.
    void aboutToRemoveFontFiles();
};
