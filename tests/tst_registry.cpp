// The registry store on disk: names ignoring case, awkward values, Shell Folders, many writers.
#include "platform/FileRegistry.h"
#include "platform/LinuxSpecialFolders.h"
#include "support/FakeSpecialFolders.h"
#include "support/FileSizeLimit.h"
#include "support/FileTools.h"
#include "support/QtPrinters.h"
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using FileTools::entries;
using FileTools::readBytes;
using FileTools::writeBytes;

namespace {
// The two fonts keys differ only in "Windows NT" against "Windows". The first exists under
// LocalMachine without being stored; the second stays missing, so the tests use it as the absent
// key. The Shell Folders key is answered from the special folders and not from the store.
const QString kFontsKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
const QString kOldFontsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts";
const QString kShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr auto Machine = RegistryRoot::LocalMachine;
constexpr auto User = RegistryRoot::CurrentUser;

// Points XDG_DATA_HOME at another folder for one scope. The destructor puts the saved value back
// even when a failed ASSERT leaves the test early, so later tests in the process don't inherit the
// folder.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const QString& path) : previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~ScopedDataHome() { qputenv("XDG_DATA_HOME", previous); }

private:
    QByteArray previous;
};

// Members are built in the order declared, and the order matters: storePath needs dir, and
// registry needs both folders and storePath. The glyphara folder doesn't exist at the start, so a
// first write has to create it, and a test that puts a file there by hand must make it first.
class RegistryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString storePath = dir.filePath("glyphara/registry");
    FakeSpecialFolders folders;
    FileRegistry registry{folders, storePath};
};

TEST_F(RegistryTest, MachineFontsKeyExistsFromTheFirstUse)
{
    EXPECT_TRUE(registry.keyExists(Machine, kFontsKey));
    EXPECT_TRUE(registry.keyExists(Machine, kFontsKey.toUpper()));
    EXPECT_FALSE(registry.keyExists(Machine, kOldFontsKey));
    // The root is part of a key's identity: the same path under CurrentUser is another key.
    EXPECT_FALSE(registry.keyExists(User, kFontsKey));
    EXPECT_FALSE(registry.valueExists(Machine, kFontsKey, "Arial (True Type)"));
    // A missing value reads as an empty string, the same as a stored empty one. Only valueExists
    // tells them apart.
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "Arial (True Type)"), "");
    // Asking questions leaves the disk untouched; the store appears with the first successful
    // write.
    EXPECT_FALSE(QFile::exists(storePath));
}

TEST_F(RegistryTest, WrittenValueIsReadBackIgnoringLetterCase)
{
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "Some Font (True Type)", "some.ttf"));
    EXPECT_TRUE(registry.valueExists(Machine, kFontsKey.toLower(), "SOME FONT (TRUE TYPE)"));
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "some font (true type)"), "some.ttf");
    // Letter case is ignored, but the name must match as a whole: a leading part is not enough.
    EXPECT_FALSE(registry.valueExists(Machine, kFontsKey, "Some Font"));
}

TEST_F(RegistryTest, RewritingAValueReplacesItAndKeepsTheFirstSpelling)
{
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "Name", "one"));
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "NAME", "two"));
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "name"), "two");
    // Looks at the raw file, since a leftover second line for the same name would not show through
    // readString.
    const QByteArray text = readBytes(storePath);
    EXPECT_EQ(text.count("Name=two\n"), 1) << text.constData();
    EXPECT_FALSE(text.contains("one"));
}

TEST_F(RegistryTest, WriteIntoAMissingKeyFailsWithoutCreatingIt)
{
    // writeString adds values to existing keys and does not create a key. The refusal comes
    // without making a file.
    EXPECT_FALSE(registry.writeString(Machine, kOldFontsKey, "A (True Type)", "a.ttf"));
    EXPECT_FALSE(registry.keyExists(Machine, kOldFontsKey));
    EXPECT_FALSE(QFile::exists(storePath));
}

TEST_F(RegistryTest, AwkwardNamesAndValuesRoundTripThroughTheFile)
{
    // Each text holds something the line format could trip over: line breaks, the equals sign,
    // brackets, escape-like sequences, outer blanks, a NUL, surrogates without a partner that
    // UTF-8 cannot encode, a comment sign, and nothing at all.
    const QList<QString> texts = {
        "Font, with commas (True Type)",
        "line\nbreak\r\nand CR\r",
        "a=b==c",
        "[Section] and ]brackets[",
        "back\\slash\\\\ and \\n",
        "100% and %0041 and %zz and %",
        "  blanks around  ",
        QString("nul") + QChar(0) + "inside\ttab\x7f",
        QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"),
        QString(QChar(0xD800)) + "lone" + QChar(0xDC00),
        ";starts like a comment",
        "",
    };
    // Pairs the list with itself reversed, so each text serves once as a name and once as a value.
    // With twelve texts, index 0 is paired with 11: the empty string is the value of the first
    // name, and then a name itself.
    for (qsizetype i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(registry.writeString(Machine, kFontsKey, texts[i], texts[texts.size() - 1 - i]));

    // A new instance has to take everything from the file, so nothing the writing instance
    // remembers can hide a bad escape.
    FileRegistry reloaded(folders, storePath);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(reloaded.valueExists(Machine, kFontsKey, texts[i])) << i;
        EXPECT_EQ(reloaded.readString(Machine, kFontsKey, texts[i]), texts[texts.size() - 1 - i]) << i;
    }
    // One header line and one line per value: nothing broke a line.
    EXPECT_EQ(readBytes(storePath).count('\n'), texts.size() + 1);
}

TEST_F(RegistryTest, TwoInstancesOnOneStoreSeeEachOthersValues)
{
    FileRegistry other(folders, storePath);
    // Each write must start from what is on disk now. If either instance wrote from an older
    // reading, the other's value would be lost.
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    ASSERT_TRUE(other.writeString(Machine, kFontsKey, "B", "b.ttf"));
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "B"), "b.ttf");
    EXPECT_EQ(other.readString(Machine, kFontsKey, "A"), "a.ttf");
}

TEST_F(RegistryTest, KeysOfAHandEditedStoreAreRead)
{
    QDir().mkpath(dir.filePath("glyphara"));
    // Covers what an editor may leave behind: text before any key, \r\n line ends and a root that
    // isn't known. %003D is the escape for an equals sign, while %zz is no valid escape and is
    // read as it stands.
    writeBytes(storePath, "junk before any key\r\n"
                          "[HKEY_CURRENT_USER\\Software\\Glyphara]\r\n"
                          "Name=value %003D%zz\r\n"
                          "[NOT_A_ROOT\\Software\\Other]\r\n"
                          "Lost=1\r\n");
    EXPECT_TRUE(registry.keyExists(User, "software\\glyphara"));
    EXPECT_EQ(registry.readString(User, "Software\\Glyphara", "Name"), "value =%zz");
    // The fonts key exists even when the store has other keys and doesn't mention it.
    EXPECT_TRUE(registry.keyExists(Machine, kFontsKey));
    // Values under an unknown root belong to no key; they must not slip into the key above or into
    // CurrentUser.
    EXPECT_FALSE(registry.valueExists(User, "Software\\Other", "Lost"));
    ASSERT_TRUE(registry.writeString(User, "Software\\Glyphara", "New", "n"));
    // Reads through a new instance after a write, to show that rewriting the file did not change
    // the meaning of the half-valid escapes.
    EXPECT_EQ(FileRegistry(folders, storePath).readString(User, "Software\\Glyphara", "Name"), "value =%zz");
}

TEST_F(RegistryTest, ShellFoldersFontsIsServedFromTheFontsFolder)
{
    folders.fontsFolder = "/home/someone/.local/share/fonts";
    EXPECT_TRUE(registry.keyExists(User, kShellFolders));
    EXPECT_TRUE(registry.valueExists(User, kShellFolders.toUpper(), "fonts"));
    EXPECT_EQ(registry.readString(User, kShellFolders, "Fonts"), folders.fontsFolder);
    // The folder is asked for at each reading, so a change shows at once in the same registry
    // object.
    folders.fontsFolder = "/elsewhere/fonts";
    EXPECT_EQ(registry.readString(User, kShellFolders, "Fonts"), "/elsewhere/fonts");
    // "Personal" is not served: it is reported missing and reads as empty.
    EXPECT_FALSE(registry.valueExists(User, kShellFolders, "Personal"));
    EXPECT_EQ(registry.readString(User, kShellFolders, "Personal"), "");
    EXPECT_FALSE(registry.keyExists(Machine, kShellFolders));
}

TEST_F(RegistryTest, ShellFoldersCannotBeWritten)
{
    folders.fontsFolder = "/served";
    // A stored value could contradict the served one, so the write is refused and leaves no file
    // behind.
    EXPECT_FALSE(registry.writeString(User, kShellFolders, "Fonts", "/stored"));
    EXPECT_EQ(registry.readString(User, kShellFolders, "Fonts"), "/served");
    EXPECT_FALSE(QFile::exists(storePath));
}

TEST_F(RegistryTest, ShellFoldersFollowsTheDataHome)
{
    // Must come before the folders and the store path are asked for, since both follow the
    // variable. Being declared first, it is also destroyed last.
    const ScopedDataHome home(dir.path());
    LinuxSpecialFolders linuxFolders;
    FileRegistry real(linuxFolders, FileRegistry::defaultStorePath());
    EXPECT_EQ(FileRegistry::defaultStorePath(), dir.filePath("glyphara/registry"));
    // The fonts folder and the store sit side by side under the one data home.
    EXPECT_EQ(real.readString(User, kShellFolders, "Fonts"), dir.filePath("fonts"));
    ASSERT_TRUE(real.writeString(Machine, kFontsKey, "A (True Type)", "a.ttf"));
    EXPECT_TRUE(QFileInfo(dir.filePath("glyphara/registry")).isFile());
}

TEST_F(RegistryTest, ValuesAreListedInOrderAndDeletedInOneWrite)
{
    // The values come back in the order they were written, and the list comparison below depends
    // on it.
    for (const char* name : {"A (True Type)", "B (True Type)", "C (True Type)"})
        ASSERT_TRUE(registry.writeString(Machine, kFontsKey, name, QString(name).left(1).toLower() + ".ttf"));
    EXPECT_EQ(
        registry.readValues(Machine, kFontsKey),
        (QList<RegistryValue>{{"A (True Type)", "a.ttf"}, {"B (True Type)", "b.ttf"}, {"C (True Type)", "c.ttf"}}));
    // Names to delete are matched without regard to case, and one that doesn't exist does not make
    // the deletion fail.
    ASSERT_TRUE(registry.deleteValues(Machine, kFontsKey, {"a (TRUE TYPE)", "C (True Type)", "Missing"}));
    EXPECT_EQ(registry.readValues(Machine, kFontsKey), (QList<RegistryValue>{{"B (True Type)", "b.ttf"}}));
    // A value written again after a deletion is found by its name.
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "A (True Type)", "a2.ttf"));
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "a (true type)"), "a2.ttf");
    // Deleting fails for a key that doesn't exist and for the served Shell Folders key, while
    // listing a missing key just gives an empty list.
    EXPECT_FALSE(registry.deleteValues(Machine, kOldFontsKey, {"B (True Type)"}));
    EXPECT_FALSE(registry.deleteValues(User, kShellFolders, {"Fonts"}));
    EXPECT_TRUE(registry.readValues(Machine, kOldFontsKey).isEmpty());
}

TEST_F(RegistryTest, FailedDeletionKeepsEveryValue)
{
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "B", "b.ttf"));
    const QByteArray before = readBytes(storePath);
    {
        // The limit is confined to these braces, so the checks after them run without it. Ten
        // bytes are fewer than the key's header line alone, so no rewritten store can fit.
        FileSizeLimit limit(10);
        EXPECT_FALSE(registry.deleteValues(Machine, kFontsKey, {"A"}));
    }
    EXPECT_EQ(readBytes(storePath), before);
    // The file's bytes are unchanged, and the registry object that failed must not have dropped
    // the value from its own view either.
    EXPECT_EQ(registry.readValues(Machine, kFontsKey).size(), 2);
}

TEST_F(RegistryTest, StoreUnderARegularFileCannotBeWritten)
{
    // A regular file stands where the store's folder should be, so the folder cannot be made and
    // the write has to report failure.
    writeBytes(dir.filePath("glyphara"), "a file, not a folder");
    EXPECT_FALSE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    // A store that cannot be reached reads like an empty one, in which the fonts key is still
    // present.
    EXPECT_TRUE(registry.keyExists(Machine, kFontsKey));
    EXPECT_EQ(readBytes(dir.filePath("glyphara")), "a file, not a folder");
}

TEST_F(RegistryTest, StoreThatIsAFolderIsNeitherReadNorReplaced)
{
    // Makes a folder at the very path of the store file. The write must fail and leave that folder
    // in place.
    QDir().mkpath(storePath);
    EXPECT_FALSE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    EXPECT_TRUE(registry.keyExists(Machine, kFontsKey));
    EXPECT_TRUE(QFileInfo(storePath).isDir());
}

TEST_F(RegistryTest, FailedWriteLeavesTheOldStoreAndNoTemporaryFile)
{
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    const QByteArray before = readBytes(storePath);
    {
        // The store with one short value stays under 200 bytes, but a value of 1000 characters
        // cannot, so the failure comes while the new content is being written.
        FileSizeLimit limit(200);
        EXPECT_FALSE(registry.writeString(Machine, kFontsKey, "B", QString(1000, u'b')));
    }
    EXPECT_EQ(readBytes(storePath), before);
    // The lock file stays after a write, successful or not, so it is expected here. Any further
    // entry would be a leftover of the failed write.
    EXPECT_EQ(entries(dir.filePath("glyphara")), (QStringList{"registry", "registry.lock"}));
    EXPECT_FALSE(registry.valueExists(Machine, kFontsKey, "B"));
}

// Writers in processes of their own, all started at once on one store.
TEST_F(RegistryTest, WritersInSeveralProcessesLoseNoValue)
{
    // Four writers with 40 values each give 160 distinct names, so a missing one means that a
    // writer replaced the store without another's addition.
    constexpr int kProcesses = 4;
    constexpr int kWrites = 40;
    QList<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child opens a registry of its own and leaves through _exit. Returning would run the
        // rest of the tests a second time, and the fixture's destructor would delete the temporary
        // folder the parent and the other children still use.
        if (pid == 0) {
            FileRegistry writer(folders, storePath);
            bool ok = true;
            // The write stands before "&& ok", so it runs on every turn even after an earlier
            // failure; the other order would skip it.
            for (int i = 0; i < kWrites; ++i)
                ok = writer.writeString(Machine, kFontsKey, QString("P%1 V%2 (True Type)").arg(p).arg(i),
                                        QString("p%1v%2.ttf").arg(p).arg(i)) &&
                     ok;
            _exit(ok ? 0 : 1);
        }
        children.append(pid);
    }
    // Every child must have ended before the values are counted, or a write still to come would
    // look lost. The exit status separates a write that reported failure from one that claimed
    // success and vanished.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported failure";
    }
    int lost = 0;
    for (int p = 0; p < kProcesses; ++p)
        for (int i = 0; i < kWrites; ++i)
            if (registry.readString(Machine, kFontsKey, QString("P%1 V%2 (True Type)").arg(p).arg(i)) !=
                QString("p%1v%2.ttf").arg(p).arg(i))
                ++lost;
    EXPECT_EQ(lost, 0);
}

TEST_F(RegistryTest, WriteFailsWhenTheLockCannotBeHad)
{
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "A", "a.ttf"));
    const QByteArray before = readBytes(storePath);
    // A flock lock belongs to the open file description. This separate open therefore conflicts
    // with the registry's own even within one process, and stands in for another program.
    const int holder = ::open(QFile::encodeName(storePath + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // A short wait of 200 milliseconds keeps the test quick; when it runs out, the write gives up
    // and the store must be unchanged.
    FileRegistry waiting(folders, storePath, std::chrono::milliseconds(200));
    EXPECT_FALSE(waiting.writeString(Machine, kFontsKey, "B", "b.ttf"));
    EXPECT_EQ(readBytes(storePath), before);
    ::close(holder);
    // Closing the descriptor released the lock, and the instance that had failed can write again.
    EXPECT_TRUE(waiting.writeString(Machine, kFontsKey, "B", "b.ttf"));
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "B"), "b.ttf");
}

// A write waiting for another process's lock lets the window's events through, and
// goes on as soon as the lock is free.
TEST_F(RegistryTest, WriteWaitingForTheLockCallsItsWaitingHandler)
{
    // Nothing has been written yet, so the folder must be made before the lock file can be created
    // in it.
    QDir().mkpath(QFileInfo(storePath).absolutePath());
    std::optional<int> holder =
        ::open(QFile::encodeName(storePath + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(*holder, 0);
    ASSERT_EQ(::flock(*holder, LOCK_EX), 0);
    int calls = 0;
    // The handler runs while the write waits, and on its fifth call it frees the lock the write is
    // waiting for. Resetting the optional keeps the descriptor from being closed twice. The limit
    // of 5000 milliseconds is only an upper bound and should not be reached.
    FileRegistry waiting(folders, storePath, std::chrono::milliseconds(5000), [&] {
        // The other process lets go after a few of our turns.
        if (++calls == 5 && holder) {
            ::close(*holder);
            holder.reset();
        }
    });
    EXPECT_TRUE(waiting.writeString(Machine, kFontsKey, "B", "b.ttf"));
    // Exactly five: once the lock is free, the next try gets it without another call of the
    // handler.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "B"), "b.ttf");
}

TEST_F(RegistryTest, LinesTheStoreDoesNotKnowSurviveAWrite)
{
    QDir().mkpath(dir.filePath("glyphara"));
    // Mixes comments, an empty line, a line without an equals sign, another program's section, a
    // root in lower case and both kinds of line end. All of it has to come through a write byte
    // for byte.
    const QByteArray foreign = "; written by hand\r\n"
                               "\n"
                               "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n"
                               "# a comment among the values\n"
                               "Old (True Type)=old.ttf\n"
                               "a line without an equals sign\n"
                               "[Some Other Program]\n"
                               "Setting=kept as it is\n"
                               "[hkey_local_machine\\Software\\Lowercase Root]\n"
                               "Also=kept\n";
    writeBytes(storePath, foreign);
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "New (True Type)", "new.ttf"));
    const QByteArray after = readBytes(storePath);
    // The expected file is the old one with a single line inserted. The new value goes to the end
    // of its own key, just before the next section header, so any other change to the bytes fails
    // the comparison.
    EXPECT_EQ(after, QByteArray(foreign).insert(foreign.indexOf("[Some Other"), "New (True Type)=new.ttf\n"))
        << after.constData();
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "Old (True Type)"), "old.ttf");
    EXPECT_EQ(entries(dir.filePath("glyphara")), (QStringList{"registry", "registry.lock"}));
}

TEST_F(RegistryTest, DamagedStoreIsKeptAsABackupBeforeItIsReplaced)
{
    QDir().mkpath(dir.filePath("glyphara"));
    // 0xC3 followed by a blank, and the bytes 0xFF and 0xFE, are not valid UTF-8. The last piece
    // is given its length, 10, because it holds a NUL at which the plain constructor would stop.
    const QByteArray damaged =
        QByteArray("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n"
                   "Kept (True Type)=kept.ttf\n"
                   "Broken \xC3 (True Type)=\xFF\xFE\n") +
        QByteArray("binary\0\x01\x02\n", 10);
    writeBytes(storePath, damaged);
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "New (True Type)", "new.ttf"));
    // The backup holds the damaged bytes exactly, while the values that could still be read carry
    // over into the new store.
    EXPECT_EQ(readBytes(storePath + ".bak"), damaged);
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "Kept (True Type)"), "kept.ttf");
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "New (True Type)"), "new.ttf");
    // The store written is whole again: the next write needs no second backup.
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "Third (True Type)", "third.ttf"));
    EXPECT_EQ(entries(dir.filePath("glyphara")), (QStringList{"registry", "registry.bak", "registry.lock"}));
    EXPECT_EQ(readBytes(storePath + ".bak"), damaged);

    // A backup already there is never overwritten.
    writeBytes(storePath, damaged);
    // The store is damaged again while .bak is taken, so this backup goes to .bak.2.
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "Fourth (True Type)", "fourth.ttf"));
    EXPECT_EQ(readBytes(storePath + ".bak.2"), damaged);
}

TEST_F(RegistryTest, LargeStoreKeepsEveryValueAndItsFirstSpelling)
{
    // Built by hand rather than through 20000 calls of writeString, each of which would rewrite
    // the file.
    QByteArray text = "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n";
    for (int i = 0; i < 20000; ++i)
        text += "Font " + QByteArray::number(i) + " (True Type)=f" + QByteArray::number(i) + ".ttf\n";
    // A name written twice by hand: the first spelling stays, the later value counts.
    text += "FONT 7 (TRUE TYPE)=seven.ttf\n";
    QDir().mkpath(dir.filePath("glyphara"));
    writeBytes(storePath, text);
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "font 19999 (true type)"), "f19999.ttf");
    EXPECT_EQ(registry.readString(Machine, kFontsKey, "Font 7 (True Type)"), "seven.ttf");
    // Written in another letter case on purpose: the line must keep its old spelling and take the
    // new value.
    ASSERT_TRUE(registry.writeString(Machine, kFontsKey, "font 0 (true type)", "zero.ttf"));
    const QByteArray after = readBytes(storePath);
    // The line ends on both sides make this match a whole line, not the tail of a longer one.
    EXPECT_TRUE(after.contains("\nFont 0 (True Type)=zero.ttf\n"));
    EXPECT_TRUE(after.contains("\nFont 7 (True Type)=seven.ttf\n"));
    // The input had 20002 lines: the header, 20000 values and the repeated name. The write folds
    // the repeat into the first line, which leaves 20001.
    EXPECT_EQ(after.count('\n'), 20001);
}
}
