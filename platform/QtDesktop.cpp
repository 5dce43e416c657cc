// Opens a local file or folder with QDesktopServices.
#include "platform/QtDesktop.h"
#include <QDesktopServices>
#include <QUrl>

bool QtDesktop::openLocalFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
