#include "platform/LinuxSpecialFolders.h"
#include "support/QtPrinters.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(SpecialFoldersTest, UserFontsFolderIsInTheDataHome)
{
    QTemporaryDir dir;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    EXPECT_EQ(LinuxSpecialFolders().userFontsFolder(), dir.filePath("fonts"));
    qputenv("XDG_DATA_HOME", previous);
}

TEST(SpecialFoldersTest, DocumentsFolderIsTheUsersDocuments)
{
    const QString documents = LinuxSpecialFolders().documentsFolder();
    EXPECT_EQ(documents, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_FALSE(documents.isEmpty());
    EXPECT_FALSE(documents.endsWith('/'));
}
}
