// Font files and folders handed to the program from outside (its command line, a drop
// on its window) open on the Preview/Install page.
#include "app/Mainform.h"
#include "preview/DirectoryList.h"
#include "preview/PreviewItem.h"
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

void TfrmMain::openFontPathsLater(const QStringList& paths)
{
    // Loading lets events run; a drop or the start must be over first.
    QMetaObject::invokeMethod(
        this, [this, paths] { OpenFontPaths(paths); }, Qt::QueuedConnection);
}

void TfrmMain::OpenFontPaths(const QStringList& paths)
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
    if (PageControl1->currentWidget() != tabInstall) {
        // Nothing runs on leaving another page or on entering this one: no events needed.
        setActivePageQuietly(tabInstall);
    }
    const QString drive = volumeOf(platform.volumes->drives(), folder);
    {
        const QSignalBlocker quiet(Drive1);
        Drive1->setCurrentIndex(Drive1->findText(drive));
    }
    if (Dir1->drive() != drive)
        Dir1->setDrive(drive);
    const bool sameFolder = Dir1->directory() == folder;
    Dir1->setDirectory(folder);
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
