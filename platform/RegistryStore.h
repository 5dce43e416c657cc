#pragma once
#include "platform/Registry.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The keys and string values of the registry store, and their text form: UTF-8 lines,
// a "[ROOT\key]" line opening each key, then one "name=value" line per value. Any
// character a line could not hold as itself ("%", "=", "[", "]", control characters,
// unpaired surrogates) is written as "%" and four hex digits, so every name and value
// round-trips. Key and value names are compared ignoring letter case and keep the
// spelling of their first write.
class RegistryStore {
public:
    static RegistryStore fromText(const QByteArray& text);
    QByteArray toText() const;

    bool hasKey(RegistryRoot root, const QString& key) const;
    void addKey(RegistryRoot root, const QString& key);
    std::optional<QString> value(RegistryRoot root, const QString& key, const QString& name) const;
    // False when the key does not exist.
    bool setValue(RegistryRoot root, const QString& key, const QString& name, const QString& value);

private:
    struct Value {
        QString name;
        QString data;
    };
    struct Key {
        RegistryRoot root;
        QString path;
        QList<Value> values;
    };

    Key* findKey(RegistryRoot root, const QString& key);
    const Key* findKey(RegistryRoot root, const QString& key) const;

    QList<Key> keys;
};
