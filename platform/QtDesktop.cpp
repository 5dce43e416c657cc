// Opens a local file or folder with QDesktopServices and moves files to the trash.
#include "platform/QtDesktop.h"
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

bool QtDesktop::openLocalFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::moveToTrash(const QString& path)
{
    // Qt follows the freedesktop trash: the file and a .trashinfo that lets it be restored.
    return QFile::moveToTrash(path);
}
