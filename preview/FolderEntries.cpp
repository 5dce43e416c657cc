// Lists a folder by readdir so that names keep their bytes, and types from the listing itself.
#include "preview/FolderEntries.h"
#include "platform/CaseBlindOrder.h"
#include "platform/NativeName.h"
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>

namespace {
// The listing gives most entries' types: only a link, or a file system that keeps no types,
// needs a look at the entry itself. 0 for a link that leads nowhere.
mode_t fileTypeOf(int folder, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return DTTOIF(entry.d_type);
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 ? status.st_mode & S_IFMT : 0;
}
}

QStringList visibleEntryNames(const QString& folder,
                              const std::function<bool(const QByteArray& name, mode_t fileType)>& keep)
{
    QStringList names;
    DIR* dir = ::opendir(NativeName::encode(folder).constData());
    if (!dir)
        return names;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray name(entry->d_name);
        if (const mode_t type = fileTypeOf(folderFd, *entry); type != 0 && keep(name, type))
            names << NativeName::decode(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), caseBlindLess);
    return names;
}
