// Lists a folder by readdir so that names keep their bytes.
#include "preview/FolderEntries.h"
#include "platform/NativeName.h"
#include <algorithm>
#include <dirent.h>

QStringList visibleEntryNames(const QString& folder,
                              const std::function<bool(const QByteArray& name, const struct stat& status)>& keep)
{
    QStringList names;
    const QByteArray nativeFolder = NativeName::encode(folder);
    DIR* dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat status {};
        if (!name.startsWith('.') && ::stat((nativeFolder + '/' + name).constData(), &status) == 0 &&
            keep(name, status))
            names << NativeName::decode(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}
