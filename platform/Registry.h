// The registry as a service: keys of named string values, compared ignoring letter case.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

enum class RegistryRoot { CurrentUser, LocalMachine };

struct RegistryValue {
    QString name;
    QString data;
    bool operator==(const RegistryValue&) const = default;
};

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
    // The key's values in their order; none when the key is missing.
    virtual QList<RegistryValue> readValues(RegistryRoot root, const QString& key) = 0;
    // Removes the named values in one write: all of them or, when the key does not exist
    // or the store could not be written (false), none. Names not there are passed over.
    virtual bool deleteValues(RegistryRoot root, const QString& key, const QStringList& names) = 0;
};
