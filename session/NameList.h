// A sorted, duplicate-free list of face names, compared ignoring letter case.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// A sorted list of face names whose order and look-up ignore letter case and which
// never holds a name twice.
class NameList {
public:
    bool contains(const QString& name) const;
    // False when the name (in any letter case) is already there.
    bool add(const QString& name);
    // Adds every name, as add() does one by one; a list of many in order and without
    // repeats (the font services give them so) costs one comparison a name.
    void addAll(const QStringList& list);
    int count() const { return names.size(); }
    const QStringList& items() const { return names; }

private:
    qsizetype lowerBound(const QString& name) const;
    QStringList names;
    // Answers already given, by the name as asked: lists of thousands of fonts ask for
    // every name on each paint, and a search ignoring case costs a dozen comparisons.
    mutable QHash<QString, bool> answers;
};
