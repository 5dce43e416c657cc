// The registry store's keys and values in memory and their escaped text form.
#pragma once
#include "platform/Registry.h"
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The keys and string values of the registry store, and their text form: UTF-8 lines,
// a "[ROOT\key]" line opening each key, then one "name=value" line per value. Any
// character a line could not hold as itself ("%", "=", "[", "]", control characters,
// unpaired surrogates) is written as "%" and four hex digits, so every name and value
// round-trips. Key and value names are compared ignoring letter case and keep the
// spelling of their first write. Lines the store does not know (comments, lines
// without "=", sections of other roots and their lines) are written back as they were
// read, in their places. Look-ups and loading take time in proportion to the values.
class RegistryStore {
public:
    static RegistryStore fromText(const QByteArray& text);
    QByteArray toText() const;
    // The text held lines that are not text this store could have written (not UTF-8,
    // control characters). They are left out of toText(), so the caller keeps a copy of
    // such a store before it replaces it.
    bool damaged() const;

    bool hasKey(RegistryRoot root, const QString& key) const;
    void addKey(RegistryRoot root, const QString& key);
    std::optional<QString> value(RegistryRoot root, const QString& key, const QString& name) const;
    // The key's values in store order; none when the key does not exist.
    QList<RegistryValue> values(RegistryRoot root, const QString& key) const;
    // False when the key does not exist; names it does not hold are passed over.
    bool removeValues(RegistryRoot root, const QString& key, const QStringList& names);
    // False when the key does not exist.
    bool setValue(RegistryRoot root, const QString& key, const QString& name, const QString& value);

private:
    // A value, or a line kept as it was read.
    struct Item {
        QString name;
        QString data;
        QByteArray foreign;
        bool isValue;
    };
    struct Key {
        std::optional<RegistryRoot> root; // none: a section of a root we do not know
        QString path;
        QByteArray header; // the header line of such a section, as read
        QList<Item> items;
        QHash<QString, qsizetype> index; // case-folded value name -> its item
        void set(const QString& name, const QString& data);
        void remove(const QStringList& names);
        std::optional<QString> get(const QString& name) const;
    };

    Key* findKey(RegistryRoot root, const QString& key);
    const Key* findKey(RegistryRoot root, const QString& key) const;

    QList<QByteArray> preamble; // lines before the first section
    QList<Key> keys;
    bool damagedText = false;
};
