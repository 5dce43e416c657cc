// Profile calls on disk: read the file, change its document, replace it whole; clear the writer's leftovers.
#include "platform/IniProfileFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileRules.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString IniProfileFile::readString(const QString& path, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    return readStrings(path, section, {key}, defaultValue).constFirst();
}

QStringList IniProfileFile::readStrings(const QString& path, const QString& section, const QStringList& keys,
                                        const QString& defaultValue)
{
    const std::optional<QByteArray> contents = FileContents::readRegularFile(path);
    const ProfileDocument document = ProfileDocument::fromBytes(contents.value_or(QByteArray()));
    QStringList values;
    for (const QString& key : keys)
        values << document.value(section, key).value_or(defaultValue);
    return values;
}

bool IniProfileFile::writeString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return writeStrings(path, section, {{key, value}}, nullptr);
}

bool IniProfileFile::writeStrings(const QString& path, const QString& section, const QList<ProfileValue>& values,
                                  QString* cause)
{
    for (const ProfileValue& v : values)
        if (!ProfileRules::canWrite(section, v.key, v.value))
            return false;
    const std::optional<QByteArray> contents = FileContents::readRegularFile(path);
    if (!contents)
        return false;
    ProfileDocument document = ProfileDocument::fromBytes(*contents);
    for (const ProfileValue& v : values)
        document.setValue(section, v.key, v.value);
    return AtomicFile::replaceContents(path, document.toBytes(), cause);
}

bool IniProfileFile::fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

void IniProfileFile::removeLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    QDir folder = file.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!entry.isSymLink() && temporary.match(entry.fileName()).hasMatch())
            folder.remove(entry.fileName());
}
