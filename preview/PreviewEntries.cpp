#include "preview/PreviewEntries.h"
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
    QList<const QListWidgetItem*> entries;
    entries.reserve(source->count());
    for (int i = 0; i < source->count(); ++i)
        entries << source->item(i);
    std::stable_sort(entries.begin(), entries.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return QString::compare(a->text(), b->text(), Qt::CaseInsensitive) < 0;
    });
    list->clear();
    for (const QListWidgetItem* entry : entries)
        list->addItem(entry->clone());
}

void moveAllEntriesSorted(ListBox* source, ListBox* list)
{
    QList<QListWidgetItem*> entries = takeAll(list) + takeAll(source);
    std::stable_sort(entries.begin(), entries.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
        return QString::compare(a->text(), b->text(), Qt::CaseInsensitive) < 0;
    });
    for (QListWidgetItem* entry : entries)
        list->addItem(entry);
}
