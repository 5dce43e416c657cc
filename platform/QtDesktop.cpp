#include "platform/QtDesktop.h"
#include <QDesktopServices>
#include <QUrl>

bool QtDesktop::openLocalFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
