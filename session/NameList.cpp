// Binary search over the face names, ignoring letter case.
#include "session/NameList.h"
#include "platform/CaseBlindOrder.h"
#include <algorithm>

qsizetype NameList::lowerBound(const QString& name) const
{
    auto it = std::lower_bound(names.cbegin(), names.cend(), name, caseBlindLess);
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
    const qsizetype i = lowerBound(name);
    if (i < names.size() && QString::compare(names[i], name, Qt::CaseInsensitive) == 0)
        return false;
    names.insert(i, name);
    answers.clear();
    return true;
}

void NameList::addAll(const QStringList& list)
{
    // The screen's list is in order from its second name on ("Default" leads it): those
    // go in whole when the list holds nothing yet, the first then finds its place.
    const auto rest = list.size() > 1 ? list.cbegin() + 1 : list.cend();
    if (names.isEmpty() && std::adjacent_find(rest, list.cend(), [&](const QString& a, const QString& b) {
                               return !caseBlindLess(a, b);
                           }) == list.cend()) {
        names = QStringList(rest, list.cend());
        answers.clear();
        if (list.isEmpty())
            return;
        // Added first, the first name's spelling is the one kept.
        const qsizetype i = lowerBound(list.first());
        if (i < names.size() && QString::compare(names[i], list.first(), Qt::CaseInsensitive) == 0)
            names[i] = list.first();
        else
            names.insert(i, list.first());
        return;
    }
    for (const QString& name : list)
        add(name);
}
