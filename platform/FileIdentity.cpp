// lstat(2) of the path in its native encoding.
#include "platform/FileIdentity.h"
#include "platform/Nanoseconds.h"
#include "platform/NativeName.h"
#include <sys/stat.h>

// Turns the path's own directory entry into a comparable value with a single lstat; any failure of
// that call, not only a missing entry, gives nothing.
std::optional<FileIdentity> fileIdentity(const QString& path)
{
    struct stat status {};
    if (::lstat(NativeName::encode(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino), quint32(status.st_mode), qint64(status.st_size),
                        nanosecondsOf(status.st_mtim)};
}
