// Each write reads the store under the lock and replaces it; an unreadable store is backed up, never lost.
#include "platform/FileRegistry.h"
#include "platform/AtomicFile.h"
#include "platform/FileContents.h"
#include "platform/RegistryStore.h"
#include "platform/SpecialFolders.h"
#include "platform/StoreLock.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

namespace {
const QString kMachineFontsKey = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString kShellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString kFontsValue = QStringLiteral("Fonts");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

RegistryStore withBuiltInKeys(RegistryStore store)
{
    store.addKey(RegistryRoot::LocalMachine, kMachineFontsKey);
    return store;
}

// Nothing when the store is there but cannot be read: it must not be overwritten then.
std::optional<RegistryStore> loadStore(const QString& path)
{
    const std::optional<QByteArray> text = FileContents::readRegularFile(path);
    if (!text)
        return std::nullopt;
    return withBuiltInKeys(RegistryStore::fromText(*text));
}

// What the store could not read goes into "<store>.bak" (or ".bak.2", …: an older
// backup is never overwritten) before the store is replaced without it.
bool keepBackup(const QString& storePath, const QByteArray& text)
{
    for (int n = 1;; ++n) {
        const QString path = storePath + ".bak" + (n == 1 ? QString() : "." + QString::number(n));
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return AtomicFile::replaceContents(path, text);
    }
}

// An unreadable store still has its built-in keys, without values.
RegistryStore storeForReading(const QString& path)
{
    return loadStore(path).value_or(withBuiltInKeys(RegistryStore()));
}

}

FileRegistry::FileRegistry(SpecialFolders& specialFolders, const QString& path, std::chrono::milliseconds timeout,
                           std::function<void()> whileWaiting)
    : folders(specialFolders), storePath(path), lockTimeout(timeout), waiting(std::move(whileWaiting))
{}

QString FileRegistry::defaultStorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/glyphara/registry";
}

bool FileRegistry::isShellFolders(RegistryRoot root, const QString& key) const
{
    return root == RegistryRoot::CurrentUser && sameName(key, kShellFoldersKey);
}

bool FileRegistry::keyExists(RegistryRoot root, const QString& key)
{
    return isShellFolders(root, key) || storeForReading(storePath).hasKey(root, key);
}

QString FileRegistry::readString(RegistryRoot root, const QString& key, const QString& name)
{
    if (isShellFolders(root, key))
        return sameName(name, kFontsValue) ? folders.userFontsFolder() : QString();
    return storeForReading(storePath).value(root, key, name).value_or(QString());
}

bool FileRegistry::valueExists(RegistryRoot root, const QString& key, const QString& name)
{
    if (isShellFolders(root, key))
        return sameName(name, kFontsValue);
    return storeForReading(storePath).value(root, key, name).has_value();
}

bool FileRegistry::writeString(RegistryRoot root, const QString& key, const QString& name, const QString& value)
{
    if (isShellFolders(root, key))
        return false;
    return update([&](RegistryStore& store) { return store.setValue(root, key, name, value); });
}

QList<RegistryValue> FileRegistry::readValues(RegistryRoot root, const QString& key)
{
    if (isShellFolders(root, key))
        return {{kFontsValue, folders.userFontsFolder()}};
    return storeForReading(storePath).values(root, key);
}

bool FileRegistry::deleteValues(RegistryRoot root, const QString& key, const QStringList& names)
{
    if (isShellFolders(root, key))
        return false;
    return update([&](RegistryStore& store) { return store.removeValues(root, key, names); });
}

// The store is read under the lock, so a value another process wrote since this one last
// looked is part of what is written back.
bool FileRegistry::update(const std::function<bool(RegistryStore&)>& change)
{
    if (!QDir().mkpath(QFileInfo(storePath).absolutePath()))
        return false;
    const StoreLock lock(storePath + ".lock", lockTimeout, waiting);
    if (!lock.isHeld())
        return false;
    const std::optional<QByteArray> text = FileContents::readRegularFile(storePath);
    if (!text)
        return false;
    RegistryStore store = withBuiltInKeys(RegistryStore::fromText(*text));
    if (!change(store) || (store.damaged() && !keepBackup(storePath, *text)))
        return false;
    return AtomicFile::replaceContents(storePath, store.toText());
}
