// Collections, the user's named filters and held families, and the classes the user gave families.
#pragma once
#include "session/FontFilter.h"
#include <QList>
#include <QString>

// A saved filter lists whatever installed families meet it at the time; a held
// collection lists its own families (those of them installed).
struct Collection {
    QString name;
    FontFilter filter;
    bool operator==(const Collection&) const = default;
};

// Kept per user as one JSON file, written whole or not at all.
class CollectionStore {
public:
    QList<Collection> collections;
    ClassChoices classChoices;

    // A missing file is an empty store; one that cannot be read says why in `error`.
    bool load(const QString& path, QString* error);
    bool save(const QString& path, QString* error) const;
    // The collections alone, for another user or machine.
    bool exportTo(const QString& path, QString* error) const;
    // Adds the file's collections; one whose name is taken comes in under a numbered name.
    bool importFrom(const QString& path, QString* error);
    // Replaces the collection of that name or adds it.
    void put(const Collection& collection);
    void remove(const QString& name);
    const Collection* find(const QString& name) const;
};
