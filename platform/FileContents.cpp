// Reads a file only after checking it is a regular one, as a FIFO would block the open.
#include "platform/FileContents.h"
#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> FileContents::readRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    // Opening a FIFO would block.
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
