#include "preview/FontFileNames.h"
#include <QDir>
#include <QFileInfo>

QStringList fontFileNames(const QString& folder)
{
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc"), QStringLiteral("*.otc")},
        QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        if (file.isFile())
            names << file.fileName();
    return names;
}
