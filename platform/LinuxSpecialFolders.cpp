#include "platform/LinuxSpecialFolders.h"
#include <QStandardPaths>

QString LinuxSpecialFolders::userFontsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
}

QString LinuxSpecialFolders::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
