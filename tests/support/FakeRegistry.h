// An in-memory registry with the real store's rules, able to refuse every write.
#pragma once
#include "platform/Registry.h"
#include <QList>
#include <functional>

// An in-memory registry. Keys exist only when added; like the real store, names ignore
// letter case and a write into a missing key fails. `refuseWrites` makes every write fail.
class FakeRegistry : public Registry {
public:
    struct Value {
        RegistryRoot root;
        QString key;
        QString name;
        QString data;
    };

    bool refuseWrites = false;
    // Run at the start of every write, as a wait for another process's lock lets events through.
    std::function<void()> onWrite;
    QList<Value> values;
    int writeCount = 0;

    void addKey(RegistryRoot root, const QString& key) { keys.append({root, key}); }

    bool keyExists(RegistryRoot root, const QString& key) override
    {
        for (const Key& k : keys)
            if (k.root == root && same(k.path, key))
                return true;
        return false;
    }
    QString readString(RegistryRoot root, const QString& key, const QString& name) override
    {
        const Value* value = find(root, key, name);
        return value ? value->data : QString();
    }
    bool valueExists(RegistryRoot root, const QString& key, const QString& name) override
    {
        return find(root, key, name) != nullptr;
    }
    bool writeString(RegistryRoot root, const QString& key, const QString& name, const QString& data) override
    {
        ++writeCount;
        if (onWrite)
            onWrite();
        if (refuseWrites || !keyExists(root, key))
            return false;
        if (Value* value = find(root, key, name))
            value->data = data;
        else
            values.append({root, key, name, data});
        return true;
    }

    QList<RegistryValue> readValues(RegistryRoot root, const QString& key) override
    {
        QList<RegistryValue> result;
        for (const Value& value : values)
            if (value.root == root && same(value.key, key))
                result.append({value.name, value.data});
        return result;
    }
    bool deleteValues(RegistryRoot root, const QString& key, const QStringList& names) override
    {
        ++writeCount;
        if (onWrite)
            onWrite();
        if (refuseWrites || !keyExists(root, key))
            return false;
        values.removeIf([&](const Value& value) {
            return value.root == root && same(value.key, key) && names.contains(value.name, Qt::CaseInsensitive);
        });
        return true;
    }

private:
    static bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
    Value* find(RegistryRoot root, const QString& key, const QString& name)
    {
        for (Value& value : values)
            if (value.root == root && same(value.key, key) && same(value.name, name))
                return &value;
        return nullptr;
    }

    struct Key {
        RegistryRoot root;
        QString path;
    };
    QList<Key> keys;
};
