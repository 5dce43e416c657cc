// The shell file operations on single font files, with the flags every one of them takes.
#include "fontfiles/FontFileOperations.h"
#include "fontfiles/ShellFileOperation.h"

namespace {
constexpr int kQuiet = FOF_SILENT | FOF_NOCONFIRMATION;
}

bool copyFontFile(Shell& shell, const QString& from, const QString& to, const CopyCheck& check)
{
    return ShellFileOperation(shell, from, to, FO_COPY, kQuiet, kSingleNameList, check);
}

bool renameFontFile(Shell& shell, const QString& from, const QString& to)
{
    return ShellFileOperation(shell, from, to, FO_RENAME, kQuiet, kSingleNameList);
}

bool deleteFontFile(Shell& shell, const QString& path)
{
    return ShellFileOperation(shell, path, QString(), FO_DELETE, kQuiet, kSingleNameList);
}
