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
    QFileInfo first;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            missing << path;
        else if (first.filePath().isEmpty())
            first = info;
    }
    if (!missing.isEmpty())
        platform.dialogs->messageDlg(missing.size() == 1
                                         ? tr("The file or folder \"%1\" does not exist.").arg(missing[0])
                                         : tr("These files or folders do not exist:\n%1").arg(missing.join('\n')),

                                     MsgType::Warning, MsgButtons::Ok);
    if (first.filePath().isEmpty())
        return;
    const QString folder = first.isDir() ? first.absoluteFilePath() : first.absolutePath();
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
    if (!cmdPreview->isEnabled())
        return;
    cmdPreviewClick();
    if (first.isDir())
        return;
    for (int row = 0; row < lstPreview->count(); ++row) {
        if (fontDataOf(lstPreview->item(row)).FileName == first.fileName()) {
            {
                const QSignalBlocker quiet(lstPreview);
                lstPreview->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            }
            lstPreviewClick();
            break;
        }
    }
}
