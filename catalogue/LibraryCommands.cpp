// Opens the Duplicates window, filled afresh each time.
#include "catalogue/LibraryCommands.h"
#include "catalogue/DuplicatesDialog.h"
#include "fontfiles/FontFileChecks.h"
#include "session/Session.h"
#include "widgets/CheckResultsDialog.h"
#include <QAction>
#include <QFileInfo>
#include <QMenu>

// Adds two commands to the Font menu, each with a window built at its first use and kept for later
// clicks. Duplicates fills its window before showing it; Check Fonts first gathers the font files,
// then hands them to its window, which runs the check and takes its progress and problems.
LibraryCommands::LibraryCommands(QMenu* fontMenu, Session& session_, FontSwitchCommands& switching_, QWidget* window_)
    : QObject(window_), session(session_), switching(switching_), window(window_)
{
    Duplicates1 = fontMenu->addAction(tr("Du&plicates..."), this, &LibraryCommands::Duplicates1Click);
    Duplicates1->setObjectName("Duplicates1");
    CheckFonts1 = fontMenu->addAction(tr("&Check Fonts..."), this, &LibraryCommands::CheckFonts1Click);
    CheckFonts1->setObjectName("CheckFonts1");
}

void LibraryCommands::Duplicates1Click()
{
    if (!dlgDuplicates)
        dlgDuplicates = new DuplicatesDialog(window, session, switching);
    session.platform.pump->beginBusyCursor();
    dlgDuplicates->fill();
    session.platform.pump->endBusyCursor();
    dlgDuplicates->show();
    dlgDuplicates->raise();
    dlgDuplicates->activateWindow();
}

// Joins the files the inventory lists with those found in the font folders but neither listed nor
// switched off; the latter also go into skipped, which must not be null. A collection listed with
// three faces counts as one file.
QStringList LibraryCommands::installedFontFiles(QSet<QString>* skipped) const
{
    Platform& platform = session.platform;
    QSet<QString> listed;
    for (const InstalledFace& face : platform.inventory->installedFaces())
        listed.insert(face.file);
    // Files switched off here are left out of the list on purpose, not skipped.
    QSet<QString> switchedOff;
    for (const SwitchedOffFont& font : platform.switches->switchedOff())
        switchedOff.insert(font.file);
    QSet<QString> files = listed;
    for (const QString& file : fontFilesIn(platform.inventory->fontFolders())) {
        // A link /b/x.ttf to a listed /a/x.ttf is known by its resolved path, so it is not checked
        // twice or reported as skipped.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        const bool known = listed.contains(file) || listed.contains(canonical) || switchedOff.contains(file);
        if (!known) {
            files.insert(file);
            skipped->insert(file);
        }
    }
    // A set has no fixed order; sorting keeps the order of the check the same between runs.
    QStringList sorted(files.cbegin(), files.cend());
    sorted.sort();
    return sorted;
}

void LibraryCommands::CheckFonts1Click()
{
    if (!dlgCheckFonts)
        dlgCheckFonts = new CheckResultsDialog(window, tr("Check Fonts"));
    // A second click during a check only brings its window forward, before the folders are
    // searched again.
    if (dlgCheckFonts->running()) {
        dlgCheckFonts->raise();
        return;
    }
    QSet<QString> skipped;
    const QStringList files = installedFontFiles(&skipped);
    dlgCheckFonts->show();
    dlgCheckFonts->run(int(files.size()),
                       [files, skipped](const std::atomic<bool>& stop, const auto& progress, const auto& problem) {
                           checkFontFiles(files, skipped, stop, progress, problem);
                       });
}
