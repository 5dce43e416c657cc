#pragma once
#include "FileTools.h"
#include "TrueTypeBuilder.h"
#include "app/Mainform.h"
#include "preview/DirectoryList.h"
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
    window->Dir1->setDirectory(folder);
    window->cmdPreview->click();
}
}
