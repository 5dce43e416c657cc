// The registry on one store file shared safely by many processes, with Shell Folders served live.
#pragma once
#include "platform/Registry.h"
#include <QString>
#include <chrono>
#include <functional>

class RegistryStore;
class SpecialFolders;

// The registry kept in one file. The machine fonts key exists from the first use.
// The current user's Shell Folders key is served, not stored: its "Fonts" value is the
// user fonts folder of the moment, and it cannot be written. The file is read for
// every call and replaced atomically on every write, so two instances on one file
// see each other's values. Every write is one read-modify-write under a lock shared by
// all processes ("registry.lock" beside the store); a write that cannot have the lock
// within the timeout fails.
class FileRegistry : public Registry {
public:
    static constexpr std::chrono::milliseconds kLockTimeout{5000};

    // `whileWaiting` is called while another process holds the lock, so that a window
    // waiting for it stays live.
    FileRegistry(SpecialFolders& specialFolders, const QString& path, std::chrono::milliseconds timeout = kLockTimeout,
                 std::function<void()> whileWaiting = {});
    // $XDG_DATA_HOME/glyphara/registry
    static QString defaultStorePath();

    bool keyExists(RegistryRoot root, const QString& key) override;
    QString readString(RegistryRoot root, const QString& key, const QString& name) override;
    bool valueExists(RegistryRoot root, const QString& key, const QString& name) override;
    bool writeString(RegistryRoot root, const QString& key, const QString& name, const QString& value) override;
    QList<RegistryValue> readValues(RegistryRoot root, const QString& key) override;
    bool deleteValues(RegistryRoot root, const QString& key, const QStringList& names) override;

private:
    bool isShellFolders(RegistryRoot root, const QString& key) const;
    // Applies `change` to the store as it is on disk and writes it back, all under the lock.
    bool update(const std::function<bool(RegistryStore&)>& change);

    SpecialFolders& folders;
    QString storePath;
    std::chrono::milliseconds lockTimeout;
    std::function<void()> waiting;
};
