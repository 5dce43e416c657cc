// The folder's font files checked for damage off the GUI thread, each damaged one listed with the reasons.
#include "fontfiles/FontFileChecks.h"
#include "preview/DirectoryList.h"
#include "preview/PreviewInstallPage.h"
#include "widgets/CheckResultsDialog.h"
#include "widgets/DesignLayout.h"
#include <QDir>
#include <QListWidget>
#include <QPushButton>

// Creates the button disabled, and on a click hands the paths of the folder's font files to a
// results dialog, which runs the check. The dialog is made on the first click and kept for later
// ones, so one check runs at a time.
void PreviewInstallPage::createCheckButton()
{
    cmdCheckFiles = new QPushButton(tr("Chec&k Files"), tab());
    cmdCheckFiles->setObjectName("cmdCheckFiles");
    cmdCheckFiles->setToolTip(tr("Check the font files of this folder for damage"));
    cmdCheckFiles->setEnabled(false);
    layout.place(cmdCheckFiles, 135, 416, 106, 33, Grow::Down);
    connect(cmdCheckFiles, &QPushButton::clicked, this, &PreviewInstallPage::cmdCheckFilesClick);
}

void PreviewInstallPage::cmdCheckFilesClick()
{
    if (!dlgCheckFiles)
        dlgCheckFiles = new CheckResultsDialog(tab()->window(), tr("Check Font Files"));
    // A click during a check only brings its dialog forward; the running check goes on
    // undisturbed.
    if (dlgCheckFiles->running()) {
        dlgCheckFiles->raise();
        return;
    }
    const QDir folder(folderTree->directory());
    QStringList files;
    // The list holds bare names. The full paths are copied into the task, so changing folder
    // meanwhile cannot alter what it reads.
    for (const QString& name : fontFileList)
        files << folder.filePath(name);
    dlgCheckFiles->show();
    dlgCheckFiles->run(int(files.size()),
                       [files](const std::atomic<bool>& stop, const auto& progress, const auto& problem) {
                           checkFontFiles(files, {}, stop, progress, problem);
                       });
}
