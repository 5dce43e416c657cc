// The settings file beside a writable program, else the user's copy seeded from the site file.
#include "platform/LinuxSpecialFolders.h"
#include "platform/FileCopy.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace {
const QString kSettingsName = QStringLiteral("GLYPHARA.INI");
}

QString LinuxSpecialFolders::userFontsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
}

QString LinuxSpecialFolders::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString LinuxSpecialFolders::settingsFile(const QString& appDir)
{
    const QString beside = appDir + kSettingsName;
    // A build folder or a copy unpacked in a home folder keeps its file beside the program.
    if (access(QFile::encodeName(appDir).constData(), W_OK) == 0)
        return beside;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return userSettingsFile(config + "/glyphara", beside);
}

QString userSettingsFile(const QString& configFolder, const QString& siteFile)
{
    const QString own = configFolder + "/" + kSettingsName;
    QDir().mkpath(configFolder);
    // A failed copy leaves no file: the start then writes the defaults, or says it cannot.
    if (!QFileInfo::exists(own) && QFileInfo(siteFile).isFile() && QFileInfo(siteFile).isReadable())
        FileCopy::copyRegularFile(siteFile, own);
    return own;
}
