#include "platform/FileShell.h"
#include "platform/FileCopy.h"
#include "platform/ShellPathList.h"
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <optional>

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
    const QFileInfo target(pair.target);
    // A dangling link does not "exist" for QFileInfo, but something is there.
    const bool present = target.exists() || target.isSymLink();
    if (!QFileInfo(pair.source).isFile() || (present && !replaceExisting))
        return false;
    return QDir().mkpath(target.absolutePath()) && FileCopy::copyRegularFile(pair.source, pair.target, check);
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
