#pragma once
#include "platform/Registry.h"
#include <QString>

class SpecialFolders;

// The registry kept in one file. The machine fonts key exists from the first use.
// The current user's Shell Folders key is served, not stored: its "Fonts" value is the
// user fonts folder of the moment, and it cannot be written. The file is read for
// every call and replaced atomically on every write, so two instances on one file
// see each other's values.
class FileRegistry : public Registry {
public:
    FileRegistry(SpecialFolders& folders, const QString& storePath);
    // $XDG_DATA_HOME/glyphara/registry
    static QString defaultStorePath();

    bool keyExists(RegistryRoot root, const QString& key) override;
    QString readString(RegistryRoot root, const QString& key, const QString& name) override;
    bool valueExists(RegistryRoot root, const QString& key, const QString& name) override;
    bool writeString(RegistryRoot root, const QString& key, const QString& name, const QString& value) override;

private:
    bool isShellFolders(RegistryRoot root, const QString& key) const;

    SpecialFolders& folders;
    QString storePath;
};
