// Lists a folder by readdir so that names keep their bytes, and types from the listing itself.
#include "preview/FolderEntries.h"
#include "platform/CaseBlindSort.h"
#include "platform/Nanoseconds.h"
#include "platform/NativeName.h"
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>

namespace {
// A folder changed less than its file system's time step before it was read may change
// again without its time showing it. Times with no fraction of a second may come from a
// file system that keeps two-second steps; the others move with the kernel's clock tick.
constexpr qint64 kCoarseStepNs = 2'000'000'000;
constexpr qint64 kFineStepNs = 20'000'000;
// Font files and collections, TrueType or CFF flavoured, matched ignoring letter case.
constexpr const char* kFontEndings[] = {"ttf", "otf", "ttc", "otc"};

bool isSettled(const timespec& change)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanosecondsOf(now) - nanosecondsOf(change) >= (change.tv_nsec != 0 ? kFineStepNs : kCoarseStepNs);
}

// The listing gives most entries' types: only a link, or a file system that keeps no types,
// needs a look at the entry itself. 0 for a link that leads nowhere.
mode_t fileTypeOf(int folder, const dirent& entry)
{
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return DTTOIF(entry.d_type);
    struct stat status {};
    return ::fstatat(folder, entry.d_name, &status, 0) == 0 ? status.st_mode & S_IFMT : 0;
}

bool isFontFileName(const char* name)
{
    const size_t length = std::strlen(name);
    if (length < 4 || name[length - 4] != '.')
        return false;
    const char* ending = name + length - 3;
    return std::any_of(std::begin(kFontEndings), std::end(kFontEndings),
                       [ending](const char* font) { return qstrnicmp(ending, font, 3) == 0; });
}

// The name's bytes as the listing holds them, not copied: decoding copies them once.
QString decodedName(const char* name)
{
    return NativeName::decode(QByteArray::fromRawData(name, qsizetype(std::strlen(name))));
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

FolderEntries readFolderEntries(const QString& folder)
{
    FolderEntries entries;
    DIR* dir = ::opendir(NativeName::encode(folder).constData());
    if (!dir)
        return entries;
    const int folderFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const mode_t type = fileTypeOf(folderFd, *entry);
        if (S_ISDIR(type))
            entries.subfolders << decodedName(entry->d_name);
        else if (S_ISREG(type) && isFontFileName(entry->d_name))
            entries.fontFiles << decodedName(entry->d_name);
    }
    ::closedir(dir);
    sortCaseBlind(entries.subfolders);
    sortCaseBlind(entries.fontFiles);
    return entries;
}
}

const FolderEntries& FolderEntriesReader::entriesOf(const QString& folder)
{
    struct stat status {};
    const bool known = ::stat(NativeName::encode(folder).constData(), &status) == 0;
    if (known && settled && folder == readFolder && sameTime(status.st_mtim, readChange))
        return entries;
    entries = readFolderEntries(folder);
    readFolder = folder;
    readChange = status.st_mtim;
    settled = known && isSettled(status.st_mtim);
    return entries;
}
