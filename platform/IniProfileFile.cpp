// Profile calls on disk: under the file's lock, read it, change its document, replace it whole; clear leftovers.
#include "platform/IniProfileFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "platform/ProfileDocument.h"
#include "platform/ProfileRules.h"
#include "platform/StoreLock.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>

namespace {
// The lock is a file of its own because a write replaces the profile: a lock on the profile itself
// would stay with the file that was replaced.
QString lockPathOf(const QString& path)
{
    return path + ".lock";
}
}

IniProfileFile::IniProfileFile(std::chrono::milliseconds timeout) : lockTimeout(timeout) {}

QString IniProfileFile::readString(const QString& path, const QString& section, const QString& key,
                                   const QString& defaultValue)
{
    // constFirst() needs a non-empty list, which holds because readStrings returns one value for
    // each key.
    return readStrings(path, section, {key}, defaultValue).constFirst();
}

// Reads the file once for all the keys, so the values belong to one state of it, and returns them
// in the order of the keys. No lock is taken: a write swaps the file whole, so a reader meets the
// old contents or the new. Contents that cannot be read are parsed as empty bytes.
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
    // Every value is checked before the file is touched, so one refused value means that none is
    // written. This return leaves cause as it was.
    for (const ProfileValue& v : values)
        if (!ProfileRules::canWrite(section, v.key, v.value))
            return false;
    // What cannot be read is never replaced; its lock is not even made.
    if (!FileContents::readRegularFile(path))
        return false;
    // Read under the lock, so that what another copy saved since is written back too.
    const StoreLock lock(lockPathOf(path), lockTimeout);
    // Waiting too long and failing to open the lock file are told apart for the message; a timeout
    // of 1500 ms reads as 1.5 seconds.
    if (!lock.isHeld()) {
        if (cause)
            *cause = lock.timedOut() ? tr("Another copy of the program kept the file locked for %1 seconds.")
                                           .arg(lockTimeout.count() / 1000.0)
                                     : QString::fromLocal8Bit(std::strerror(lock.openError()));
        return false;
    }
    const std::optional<QByteArray> contents = FileContents::readRegularFile(path);
    if (!contents)
        return false;
    ProfileDocument document = ProfileDocument::fromBytes(*contents);
    // All values go into one document, so a single replacement saves them together; if a key is
    // given twice, the later value is set last.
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
    // For a profile named app.ini this matches app.ini.a1B2c3 but not app.ini.lock, whose ending
    // has only four letters. Escaping keeps the dots in the name literal.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    QDir folder = file.absoluteDir();
    QStringList leftovers;
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!entry.isSymLink() && temporary.match(entry.fileName()).hasMatch())
            leftovers << entry.fileName();
    // With nothing to remove, the lock is neither waited for nor made.
    if (leftovers.isEmpty())
        return;
    // Another copy writing at this moment holds the lock: its temporary file is not a leftover.
    const StoreLock lock(lockPathOf(path), lockTimeout);
    if (!lock.isHeld())
        return;
    // The list was taken before the lock, so a name on it may be gone by now; its removal then
    // fails and is ignored.
    for (const QString& leftover : leftovers)
        folder.remove(leftover);
}
