#include "platform/FileShell.h"
#include "platform/FileCopy.h"
#include "platform/NativeName.h"
#include "platform/ShellPathList.h"
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <optional>
#include <sys/stat.h>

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
}

bool FileShell::fileOperation(int func, const QByteArray& from, const QByteArray& to, int flags, const CopyCheck& check)
{
    if (func != FO_COPY || (flags & (FOF_RENAMEONCOLLISION | FOF_WANTMAPPINGHANDLE)))
        return false;
    const auto pairs = copyPairs(ShellPathList::paths(from), ShellPathList::paths(to), flags & FOF_MULTIDESTFILES);
    if (!pairs)
        return false;
    for (const CopyPair& pair : *pairs)
        if (!copyOne(pair, flags & FOF_NOCONFIRMATION, check))
            return false;
    return true;
}
