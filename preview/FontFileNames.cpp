// Picks the regular files with a font ending out of a folder's entries.
#include "preview/FontFileNames.h"
#include "preview/FolderEntries.h"

namespace {
bool isFontFileName(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    return lower.endsWith(".ttf") || lower.endsWith(".otf") || lower.endsWith(".ttc") || lower.endsWith(".otc");
}
}

QStringList fontFileNames(const QString& folder)
{
    return visibleEntryNames(
        folder, [](const QByteArray& name, mode_t fileType) { return isFontFileName(name) && S_ISREG(fileType); });
}
