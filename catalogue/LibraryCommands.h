// Font > Duplicates and Check Fonts: the commands over the whole font library.
#pragma once
#include <QObject>
#include <QSet>
#include <QStringList>

class CheckResultsDialog;
class DuplicatesDialog;
class FontSwitchCommands;
class QAction;
class QMenu;
class QWidget;
struct Session;

class LibraryCommands : public QObject {
    Q_OBJECT
public:
    LibraryCommands(QMenu* fontMenu, Session& session, FontSwitchCommands& switching, QWidget* window);

    QAction* Duplicates1 = nullptr;
    DuplicatesDialog* dlgDuplicates = nullptr;
    QAction* CheckFonts1 = nullptr;
    CheckResultsDialog* dlgCheckFonts = nullptr;

    void Duplicates1Click();
    // Checks every installed font file, and every font file in the font folders that the
    // font list skipped, off the GUI thread.
    void CheckFonts1Click();
    // The files CheckFonts1 checks, and those of them the font list skipped.
    QStringList installedFontFiles(QSet<QString>* skipped) const;

private:
    Session& session;
    FontSwitchCommands& switching;
    QWidget* window;
};
