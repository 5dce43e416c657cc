// Opens a local file or folder with QDesktopServices, after asking xdg-mime whether anything
// opens it, and moves files to the trash.
#include "platform/QtDesktop.h"
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

std::optional<QString> defaultProgramFor(const QString& path)
{
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty())
        return std::nullopt;
    const QString type =
        QFileInfo(path).isDir() ? QStringLiteral("inode/directory") : QMimeDatabase().mimeTypeForFile(path).name();
    QProcess process;
    process.start(query, {"query", "default", type});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool QtDesktop::openLocalFile(const QString& path)
{
    const std::optional<QString> program = defaultProgramFor(path);
    if (program && program->isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::moveToTrash(const QString& path)
{
    // Qt follows the freedesktop trash: the file and a .trashinfo that lets it be restored.
    return QFile::moveToTrash(path);
}
