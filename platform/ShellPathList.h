// Splits a shell list of zero-terminated names into paths.
#pragma once
#include <QByteArray>
#include <QStringList>

namespace ShellPathList {
// The paths of a list of zero-terminated names that ends at an empty name or at the end
// of the array.
QStringList paths(const QByteArray& list);
}
