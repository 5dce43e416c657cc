#pragma once
#include <QString>

enum class RegistryRoot { CurrentUser, LocalMachine };

// A small store of keys holding named string values. Key and value names are compared
// ignoring letter case, as the system's registry does.
class Registry {
public:
    virtual ~Registry() = default;
    virtual bool keyExists(RegistryRoot root, const QString& key) = 0;
    // Empty when the key or the value is missing.
    virtual QString readString(RegistryRoot root, const QString& key, const QString& name) = 0;
    virtual bool valueExists(RegistryRoot root, const QString& key, const QString& name) = 0;
    // False when the key does not exist (it is not created) or the store could not be
    // written.
    virtual bool writeString(RegistryRoot root, const QString& key, const QString& name, const QString& value) = 0;
};
