// Copy, rename and delete, each refusing links and folders where a file is meant, stopping at a failure.
#include "platform/FileShell.h"
#include "platform/FileCopy.h"
#include "platform/NativeName.h"
#include "platform/ShellPathList.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct CopyPair {
    QString source;
    QString target;
};

QString targetFor(const QString& source, const QString& target, bool targetIsFolder)
{
    if (targetIsFolder || QFileInfo(target).isDir())
        return QDir(target).filePath(QFileInfo(source).fileName());
    return target;
}

std::optional<QList<CopyPair>> copyPairs(const QStringList& sources, const QStringList& targets, bool multipleTargets)
{
    if (sources.isEmpty() || targets.size() != (multipleTargets ? sources.size() : 1))
        return std::nullopt;
    QList<CopyPair> pairs;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString& target = multipleTargets ? targets[i] : targets.front();
        const bool intoFolder = !multipleTargets && sources.size() > 1;
        pairs.append({sources[i], targetFor(sources[i], target, intoFolder)});
    }
    return pairs;
}

// The copy refuses a target that is not a regular file. The source is looked at first so
// that a missing one does not leave a new empty folder.
bool copyOne(const CopyPair& pair, bool replaceExisting, const CopyCheck& check)
{
    struct stat status {};
    const bool sourceIsFile =
        ::stat(NativeName::encode(pair.source).constData(), &status) == 0 && S_ISREG(status.st_mode);
    // lstat: a dangling link is something there too.
    const bool present = ::lstat(NativeName::encode(pair.target).constData(), &status) == 0;
    if (!sourceIsFile || (present && !replaceExisting))
        return false;
    return QDir().mkpath(QFileInfo(pair.target).absolutePath()) &&
           FileCopy::copyRegularFile(pair.source, pair.target, check);
}

// Never over something already there, so a rename cannot lose a file.
bool renameOne(const QString& from, const QString& to)
{
    return ::renameat2(AT_FDCWD, NativeName::encode(from).constData(), AT_FDCWD, NativeName::encode(to).constData(),
                       RENAME_NOREPLACE) == 0;
}

// A link goes, not what it points to; a folder never goes.
bool deleteOne(const QString& path)
{
    const QByteArray native = NativeName::encode(path);
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 && !S_ISDIR(info.st_mode) && ::unlink(native.constData()) == 0;
}

// Each source with its target, in order; the first failure stops the operation.
bool renameAll(const QStringList& sources, const QStringList& targets)
{
    if (sources.isEmpty() || sources.size() != targets.size())
        return false;
    for (qsizetype i = 0; i < sources.size(); ++i)
        if (!renameOne(sources[i], targets[i]))
            return false;
    return true;
}

bool deleteAll(const QStringList& paths, const QStringList& targets)
{
    if (paths.isEmpty() || !targets.isEmpty())
        return false;
    for (const QString& path : paths)
        if (!deleteOne(path))
            return false;
    return true;
}
}

bool FileShell::fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags, const CopyCheck& check)
{
    if (flags & (FOF_RENAMEONCOLLISION | FOF_WANTMAPPINGHANDLE))
        return false;
    if (func == FO_RENAME)
        return renameAll(ShellPathList::paths(from), ShellPathList::paths(to));
    if (func == FO_DELETE)
        return deleteAll(ShellPathList::paths(from), ShellPathList::paths(to));
    if (func != FO_COPY)
        return false;
    const auto pairs = copyPairs(ShellPathList::paths(from), ShellPathList::paths(to), flags & FOF_MULTIDESTFILES);
    if (!pairs)
        return false;
    for (const CopyPair& pair : *pairs)
        if (!copyOne(pair, flags & FOF_NOCONFIRMATION, check))
            return false;
    return true;
}
