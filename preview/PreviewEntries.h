// Keeps the preview lists' entries in case-blind order as they are added, copied and moved.
#pragma once
#include "fontfiles/FontData.h"
#include "widgets/ListBox.h"

// Adds an entry at its place in the list's order, ignoring letter case; an entry of the
// same text goes after those already there.
void addSortedEntry(ListBox* list, const QString& text, const TFontData& data);
// Replaces the list's entries by copies of the source's, in sorted order.
void copyEntriesSorted(const QListWidget* source, ListBox* list);
// Moves every entry of the source into the list, each at its place in the order.
void moveAllEntriesSorted(ListBox* source, ListBox* list);
