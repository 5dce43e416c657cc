#include "platform/IniProfileFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileRules.h"
#include <QFileInfo>

QString IniProfileFile::readString(const QString& path, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    const std::optional<QByteArray> contents = FileContents::readRegularFile(path);
    if (!contents)
        return defaultValue;
    return ProfileDocument::fromBytes(*contents).value(section, key).value_or(defaultValue);
}

bool IniProfileFile::writeString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (!ProfileRules::canWrite(section, key, value))
        return false;
    const std::optional<QByteArray> contents = FileContents::readRegularFile(path);
    if (!contents)
        return false;
    ProfileDocument document = ProfileDocument::fromBytes(*contents);
    document.setValue(section, key, value);
    return AtomicFile::replaceContents(path, document.toBytes());
}

bool IniProfileFile::fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}
