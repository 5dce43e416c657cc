// Drives from QStorageInfo's mounted volumes, sorted, the current one holding the working folder.
#include "platform/StorageVolumes.h"
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

// Asks the system afresh on each call and names a drive by its volume's root path, the form
// currentDrive also returns.
QStringList StorageVolumes::drives()
{
    QStringList roots;
    // Volumes mounted at the same root appear once.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    return roots;
}

QString StorageVolumes::currentDrive()
{
    const QStorageInfo volume(QDir::currentPath());
    return volume.isValid() ? volume.rootPath() : QStringLiteral("/");
}

bool StorageVolumes::isReadable(const QString& drive)
{
    const QFileInfo root(drive);
    // A readable folder is not enough: its volume must be ready too.
    return root.isDir() && root.isReadable() && QStorageInfo(drive).isReady();
}
