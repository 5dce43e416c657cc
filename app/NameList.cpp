// Binary search over the face names, ignoring letter case.
#include "app/NameList.h"
#include <algorithm>

// Finds names by binary search, which needs the list kept in this same case-blind order. Lookups
// remember their answers, misses included, until a name is added.
qsizetype NameList::lowerBound(const QString& name) const
{
    auto it = std::lower_bound(names.cbegin(), names.cend(), name, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return it - names.cbegin();
}

bool NameList::contains(const QString& name) const
{
    const auto known = answers.constFind(name);
    if (known != answers.cend())
        return *known;
    const qsizetype i = lowerBound(name);
    const bool found = i < names.size() && QString::compare(names[i], name, Qt::CaseInsensitive) == 0;
    answers.insert(name, found);
    return found;
}

bool NameList::add(const QString& name)
{
    // With Arial and Courier held, "Batang" goes in at 1, while "arial" finds 0 and is refused.
    const qsizetype i = lowerBound(name);
    if (i < names.size() && QString::compare(names[i], name, Qt::CaseInsensitive) == 0)
        return false;
    names.insert(i, name);
    // A remembered miss may now be wrong.
    answers.clear();
    return true;
}
