#pragma once
#include <QString>

namespace FileCopy {
// Copies a regular file into a temporary file beside the target, checks that every byte
// arrived, then renames it over the target: an installed file that others have mapped
// into memory is replaced, never truncated, and a failed copy leaves nothing behind.
bool copyRegularFile(const QString& source, const QString& target);
}
