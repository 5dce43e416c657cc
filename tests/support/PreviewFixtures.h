// Built font files and a loaded Preview/Install page for the preview, install and print tests.
#pragma once
#include "FileTools.h"
#include "TrueTypeBuilder.h"
#include "app/Mainform.h"
#include "preview/DirectoryList.h"
#include "preview/PreviewInstallPage.h"
#include <QDir>
#include <QPushButton>

// Font files with given names for the Preview/Install page, and its folder set to them.
namespace PreviewFixtures {
inline QByteArray fontBytes(const QString& family, const QString& fullName)
{
    return TrueTypeBuilder().windowsName(1, family).windowsName(4, fullName).build().Bytes;
}

inline void writeFont(const QString& folder, const QString& fileName, const QString& family, const QString& fullName)
{
    FileTools::writeBytes(QDir(folder).filePath(fileName), fontBytes(family, fullName));
}

// A copy of a machine font whose names say `to` where they said `from`, same length,
// so that it is a font no one has installed.
inline QByteArray renamedFont(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QByteArray bytes = FileTools::readBytes(path);
    const auto be16 = [&](qint64 at) { return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]); };
    const auto be32 = [&](qint64 at) { return (quint32(be16(at)) << 16) | be16(at + 2); };
    for (int i = 0; i < be16(4); ++i) {
        const qint64 entry = 12 + 16 * i;
        if (bytes.mid(entry, 4) != "name")
            continue;
        QByteArray table = bytes.mid(be32(entry + 8), be32(entry + 12));
        table.replace(from, to);
        table.replace(utf16BigEndian(QString::fromLatin1(from)), utf16BigEndian(QString::fromLatin1(to)));
        bytes.replace(be32(entry + 8), table.size(), table);
    }
    return bytes;
}

inline QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Shows the folder, then loads its fonts as "Preview Fonts" does.
inline void loadFolder(TfrmMain* window, const QString& folder)
{
    window->setActivePageQuietly(window->tabInstall);
    window->previewInstallPage->folderTree->setDirectory(folder);
    window->previewInstallPage->cmdPreview->click();
}
}
