// Keeps the preview lists' entries in case-blind order as they are added, copied and moved.
#pragma once
#include "fontfiles/FontData.h"
#include "fontfiles/TrueTypeNames.h"
#include "widgets/ListBox.h"

// Adds an entry at its place in the list's order, ignoring letter case; an entry of the
// same text goes after those already there.
void addSortedEntry(ListBox* list, const QString& text, const TFontData& data);
// Replaces the list's entries by the read entries, in sorted order; entries of the same
// name keep the order they were read in.
void replaceWithSortedEntries(ListBox* list, const QList<PreviewEntry>& entries);
// Moves every entry of the source into the list, each at its place in the order.
void moveAllEntriesSorted(ListBox* source, ListBox* list);
