// The fonts and documents folders and where the settings file is kept.
#include "platform/LinuxSpecialFolders.h"
#include "support/QtPrinters.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(SpecialFoldersTest, UserFontsFolderIsInTheDataHome)
{
    QTemporaryDir dir;
    // The environment belongs to the whole process, so the old value is kept for later tests. The
    // check below is an EXPECT, which lets a failing run still reach the line that puts it back.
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

namespace {
// Points $XDG_CONFIG_HOME at a folder for the life of the object.
struct ConfigHome {
    QTemporaryDir dir;
    // Initialised before the constructor's body replaces the variable, so it holds the outer
    // value. The destructor's body restores that before dir deletes its folder.
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    ConfigHome() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path())); }
    ~ConfigHome() { qputenv("XDG_CONFIG_HOME", previous); }
};

// The marker tells an absent file from an empty one, which would read as no bytes.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The folder must exist already, since QFile makes none. A failed ASSERT leaves only this helper,
// and the calling test runs on. The file is closed on return, so the bytes can be read back at
// once.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}

TEST(SettingsFileTest, WritableProgramFolderKeepsTheFileBesideTheProgram)
{
    ConfigHome config;
    QTemporaryDir program;
    EXPECT_EQ(LinuxSpecialFolders().settingsFile(program.path() + "/"), program.path() + "/GLYPHARA.INI");
    // Choosing the program's folder must not leave an empty settings folder in the config home.
    EXPECT_FALSE(QFileInfo::exists(config.dir.filePath("glyphara")));
}

TEST(SettingsFileTest, ProgramFolderThatCannotBeWrittenSendsTheFileToTheConfigHome)
{
    ConfigHome config;
    // Root may write anywhere; a folder that is not there cannot be written by anyone.
    const QString path = LinuxSpecialFolders().settingsFile("/nonexistent-glyphara-program/");
    EXPECT_EQ(path, config.dir.filePath("glyphara/GLYPHARA.INI"));
    EXPECT_TRUE(QFileInfo(config.dir.filePath("glyphara")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path)); // the start writes the defaults into it
}

TEST(SettingsFileTest, UsersFileIsSeededFromTheSiteFileOnlyWhenMissing)
{
    struct Case {
        const char* what;
        QByteArray site; // empty: no file beside the program
        QByteArray own;  // empty: the user has none yet
        QByteArray expected;
    } cases[] = {
        {"first start with site defaults", "[Glyphara]\r\nDefSample=Site\r\n", "", "[Glyphara]\r\nDefSample=Site\r\n"},
        {"first start without them", "", "", "(missing)"},
        {"the user's own file is kept", "[Glyphara]\r\nDefSample=Site\r\n", "[Glyphara]\r\nDefSample=Mine\r\n",
         "[Glyphara]\r\nDefSample=Mine\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New folders for each case keep a file seeded in one from counting as the user's own in
        // the next.
        QTemporaryDir program, config;
        const QString site = program.filePath("GLYPHARA.INI");
        const QString folder = config.filePath("glyphara");
        if (!c.site.isEmpty())
            write(site, c.site);
        if (!c.own.isEmpty()) {
            // Only a case with an own file makes the folder here. In the first case it is absent,
            // so the call has to create it before the site's bytes can be found there.
            QDir().mkpath(folder);
            write(folder + "/GLYPHARA.INI", c.own);
        }
        const QString own = userSettingsFile(folder, site);
        EXPECT_EQ(own, folder + "/GLYPHARA.INI");
        EXPECT_EQ(contents(own), c.expected);
        // Seeding copies: the site file keeps its bytes, and none appears where there was none.
        EXPECT_EQ(contents(site), c.site.isEmpty() ? QByteArray("(missing)") : c.site);
    }
}
