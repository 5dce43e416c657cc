// Font files and folders handed to the program from outside (its command line, a drop
// on its window) open on the Preview/Install page.
#include "preview/DirectoryList.h"
#include "preview/PreviewInstallPage.h"
#include "preview/PreviewItem.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
// The volume that holds the folder: the longest root that is the folder or above it.
QString volumeOf(const QStringList& roots, const QString& folder)
{
    QString best = "/";
    for (const QString& root : roots) {
        const QString prefix = root.endsWith('/') ? root : root + "/";
        if ((folder + "/").startsWith(prefix) && root.size() > best.size())
            best = root;
    }
    return best;
}
}

void PreviewInstallPage::OpenFontPaths(const QStringList& paths)
{
    QStringList missing;
    QList<QFileInfo> found;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            missing << path;
        else
            found << info;
    }
    if (!missing.isEmpty())
        platform.dialogs->messageDlg(missing.size() == 1
                                         ? tr("The file or folder \"%1\" does not exist.").arg(missing[0])
                                         : tr("These files or folders do not exist:\n%1").arg(missing.join('\n')),

                                     MsgType::Warning, MsgButtons::Ok);
    if (found.isEmpty())
        return;
    const QFileInfo first = found.first();
    const QString folder = first.isDir() ? first.absoluteFilePath() : first.absolutePath();
    // The page shows one folder: the files in the first one's folder are chosen there,
    // everything else is named as not opened.
    QStringList chosenFiles;
    QStringList notOpened;
    for (const QFileInfo& info : found) {
        if (!first.isDir() && !info.isDir() && info.absolutePath() == folder)
            chosenFiles << info.fileName();
        else if (info != first)
            notOpened << info.filePath();
    }
    // Nothing runs on leaving another page or on entering this one: no events needed.
    if (!isCurrentPage())
        emit wantsToBeShown();
    const QString drive = volumeOf(platform.volumes->drives(), folder);
    {
        const QSignalBlocker quiet(driveBox);
        driveBox->setCurrentIndex(driveBox->findText(drive));
    }
    if (folderTree->drive() != drive)
        folderTree->setDrive(drive);
    const bool sameFolder = folderTree->directory() == folder;
    folderTree->setDirectory(folder);
    if (sameFolder)
        Dir1Change(); // the lists start afresh as for a new folder
    if (cmdPreview->isEnabled()) {
        cmdPreviewClick();
        chooseEntriesOf(chosenFiles);
    }
    if (!notOpened.isEmpty())
        platform.dialogs->messageDlg(
            tr("Files of one folder open together; these were not opened:\n%1").arg(notOpened.join('\n')),
            MsgType::Warning, MsgButtons::Ok);
}

void PreviewInstallPage::chooseEntriesOf(const QStringList& fileNames)
{
    QListWidgetItem* current = nullptr;
    {
        const QSignalBlocker quiet(lstPreview);
        lstPreview->clearSelection();
        for (int row = 0; row < lstPreview->count(); ++row) {
            QListWidgetItem* entry = lstPreview->item(row);
            const qsizetype at = fileNames.indexOf(fontDataOf(entry).FileName);
            if (at < 0)
                continue;
            entry->setSelected(true);
            // The first file named is the one shown.
            if (!current || at < fileNames.indexOf(fontDataOf(current).FileName))
                current = entry;
        }
        if (current)
            lstPreview->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    }
    if (current)
        lstPreviewClick();
}
