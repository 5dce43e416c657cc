// Copying, renaming and deleting one font file through the shell's file operation, in the words of files.
#pragma once
#include "platform/CopyCheck.h"
#include "platform/Shell.h"
#include <QString>

// Each works on one whole name, silently and without asking; false when it failed or was
// aborted. A copy must meet `check` before it replaces anything.
bool copyFontFile(Shell& shell, const QString& from, const QString& to, const CopyCheck& check);
bool renameFontFile(Shell& shell, const QString& from, const QString& to);
bool deleteFontFile(Shell& shell, const QString& path);
