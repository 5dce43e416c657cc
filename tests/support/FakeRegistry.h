#pragma once
#include "platform/Registry.h"
#include <QMap>
#include <QSet>

// Registry keys and values in memory; can refuse writes as a read-only store does.
class FakeRegistry : public Registry {
public:
    QSet<QString> keys;                   // "root|key" lower-cased
    QMap<QString, QString> values;        // "root|key|name" lower-cased -> value
    bool refuseWrites = false;

    static QString keyId(RegistryRoot root, const QString& key)
    {
        return (QString::number(int(root)) + "|" + key).toLower();
    }
    void addKey(RegistryRoot root, const QString& key) { keys.insert(keyId(root, key)); }
    bool keyExists(RegistryRoot root, const QString& key) override { return keys.contains(keyId(root, key)); }
    QString readString(RegistryRoot root, const QString& key, const QString& name) override
    {
        return values.value(keyId(root, key) + "|" + name.toLower());
    }
    bool valueExists(RegistryRoot root, const QString& key, const QString& name) override
    {
        return values.contains(keyId(root, key) + "|" + name.toLower());
    }
    bool writeString(RegistryRoot root, const QString& key, const QString& name, const QString& value) override
    {
        if (refuseWrites)
            return false;
        addKey(root, key);
        values.insert(keyId(root, key) + "|" + name.toLower(), value);
        return true;
    }
};
