// Font files read whole, checked against the size they had when opened.
#include "platform/FaceFileBytes.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kLargestFontFile = qint64(512) << 20;

QString tr(const char* text)
{
    return QCoreApplication::translate("FaceFileBytes", text);
}
}

FaceFileBytes readFaceFileBytes(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {nullptr, tr("the file does not exist")};
    if (!info.isFile())
        return {nullptr, tr("it is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, tr("the file cannot be opened: %1").arg(file.errorString())};
    const qint64 size = file.size();
    if (size == 0)
        return {nullptr, tr("the file is empty")};
    if (size > kLargestFontFile)
        return {nullptr, tr("the file is too large for a font")};
    auto data = std::make_shared<QByteArray>(file.read(size));
    if (file.error() != QFileDevice::NoError)
        return {nullptr, tr("the file cannot be read: %1").arg(file.errorString())};
    // A file cut short or grown while it was read holds no whole font.
    if (data->size() != size || !file.atEnd())
        return {nullptr, tr("the file changed while it was read")};
    return {std::move(data), QString()};
}
