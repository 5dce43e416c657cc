// Sorted insertion, copying and moving of preview entries, ordered ignoring letter case.
#include "preview/PreviewEntries.h"
#include "platform/CaseBlindOrder.h"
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

void copyEntriesSorted(const QListWidget* source, ListBox* list)
{
    // Folded once per entry: comparing folded texts orders as comparing ignoring case.
    struct Keyed {
        QString key;
        const QListWidgetItem* entry;
    };
    QList<Keyed> entries;
    entries.reserve(source->count());
    for (int i = 0; i < source->count(); ++i)
        entries.append({source->item(i)->text().toCaseFolded(), source->item(i)});
    std::stable_sort(entries.begin(), entries.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    list->clear();
    {
        // The view lays the list out once, at the reset, rather than at every entry.
        const QSignalBlocker quiet(list->model());
        for (const Keyed& keyed : entries)
            list->addItem(keyed.entry->clone());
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
