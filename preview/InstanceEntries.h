// A variable face's preview entries: one per named instance, as the family lists its styles.
#pragma once
#include "fontfiles/TrueTypeNames.h"
#include <QList>
#include <QString>

// Each entry of a variable face becomes one entry per named instance of it, named by the
// family and the instance's style name ("Inter Black"), its face index carrying the
// instance in the high half. Entries of other faces stay as they are.
QList<PreviewEntry> withNamedInstances(const QString& path, const QList<PreviewEntry>& entries);

// The style name of the entry's named instance; empty for an entry that is not one.
QString instanceStyleOf(const QString& path, int faceIndex);
