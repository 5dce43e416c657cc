#include "platform/IniProfileFile.h"
#include "platform/AtomicFile.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileRules.h"
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {
// A missing file reads as empty. Something that is there but cannot be read (a folder,
// a FIFO, no permission) gives nothing, so that a write never replaces what it could
// not read.
std::optional<QByteArray> readContents(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
}

QString IniProfileFile::readString(const QString& path, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    const std::optional<QByteArray> contents = readContents(path);
    if (!contents)
        return defaultValue;
    return ProfileDocument::fromBytes(*contents).value(section, key).value_or(defaultValue);
}

bool IniProfileFile::writeString(const QString& path, const QString& section, const QString& key,
                                 const QString& value)
{
    if (!ProfileRules::canWrite(section, key, value))
        return false;
    const std::optional<QByteArray> contents = readContents(path);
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
