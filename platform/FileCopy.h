// The one safe copy of a regular file: into a checked temporary beside the target, then renamed over it.
#pragma once
#include "platform/CopyCheck.h"
#include <QString>

namespace FileCopy {
// Copies a regular file into a new temporary file beside the target, checks that every
// byte arrived and that `check` accepts the copy, then renames it over the target: an
// installed file that others have mapped into memory is replaced, never truncated, and a
// failed copy leaves nothing behind. Nothing but a regular file at the target is ever
// replaced, and nothing is written through a link: the temporary file is created anew
// (O_EXCL) and the rename replaces the target's directory entry itself.
bool copyRegularFile(const QString& source, const QString& target, const CopyCheck& check = CopyCheck());
}
