// Sorted insertion, copying and moving of preview entries, ordered ignoring letter case.
#include "preview/PreviewEntries.h"
#include "platform/CaseBlindOrder.h"
#include "platform/CaseBlindSort.h"
#include "preview/PreviewItem.h"
#include <QSignalBlocker>
#include <algorithm>

namespace {
// Taken from the end, so no entry moves up while the others go.
QList<QListWidgetItem*> takeAll(QListWidget* list)
{
    QList<QListWidgetItem*> entries(list->count());
    for (int i = list->count() - 1; i >= 0; --i)
        entries[i] = list->takeItem(i);
    return entries;
}
}

void addSortedEntry(ListBox* list, const QString& text, const TFontData& data)
{
    list->insertItem(list->sortedInsertIndex(text), previewEntry(text, data));
}

void replaceWithSortedEntries(ListBox* list, const QList<PreviewEntry>& entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const PreviewEntry& entry : entries)
        names.append(entry.FullName);
    list->clear();
    {
        // The view lays the list out once, at the reset, rather than at every entry.
        const QSignalBlocker quiet(list->model());
        for (const qsizetype i : caseBlindOrder(names))
            list->addItem(previewEntry(entries[i].FullName, entries[i].Data));
    }
    list->reset();
}

void moveAllEntriesSorted(ListBox* source, ListBox* list)
{
    QList<QListWidgetItem*> entries = takeAll(list) + takeAll(source);
    std::stable_sort(entries.begin(), entries.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return caseBlindLess(a->text(), b->text());
    });
    for (QListWidgetItem* entry : entries)
        list->addItem(entry);
}
