// The settings file's rules on disk: reading, cutting, keeping other lines, encodings, refused writes.
#include "platform/IniProfileFile.h"
#include "support/FileSizeLimit.h"
#include "support/FileTools.h"
#include "support/QtPrinters.h"
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using FileTools::entries;
using FileTools::readBytes;
using FileTools::writeBytes;

namespace {
// Each test gets a fresh temporary folder and a settings path inside it. The file itself doesn't
// exist until a test writes it, and the folder goes away with the fixture.
class ProfileFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir has to stay above path.
    QString path = dir.filePath("GLYPHARA.INI");
    IniProfileFile profile;

    // The marker fallback lets a test tell a key that was not found from one whose value is empty.
    QString read(const QString& section, const QString& key, const QString& fallback = "<default>")
    {
        return profile.readString(path, section, key, fallback);
    }
};

// One row of the reading table. The file is given as raw bytes, so a row can hold a byte order
// mark or bytes that are not valid UTF-8, while the expected value is decoded text. The name
// becomes part of the test's name, so it must be unique and hold no blanks or punctuation.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

class ProfileReadTest : public ProfileFileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsValueByTheRules)
{
    writeBytes(path, GetParam().file);
    EXPECT_EQ(read(GetParam().section, GetParam().key), GetParam().expected);
    // Several keys from one reading follow the same rules, each key on its own.
    EXPECT_EQ(profile.readStrings(path, GetParam().section, {"absent", GetParam().key}, "<default>"),
              QStringList({"<default>", GetParam().expected}));
}

// Rows are built from C strings, so a file with a zero byte can't be given this way. The last two
// rows expect the same text from different bytes: \xC3\xA9 is valid UTF-8 for é, whereas a lone
// \xE9 before a blank is not, and the file is then read as Windows-1252, where \x80 is the euro
// sign.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileReadTest,
    ::testing::Values(ReadCase{"Plain", "[Glyphara]\r\nDefSample=Hello there\r\n", "Glyphara", "DefSample",
                               "Hello there"},
                      ReadCase{"NamesIgnoreCase", "[GLYPHARA]\r\nDEFSAMPLE=x\r\n", "glyphara", "DefSample", "x"},
                      ReadCase{"BlanksAroundNamesAndValue", "  [ S ]  \r\n  k \t=  \t value  \r\n", "S", "k", "value"},
                      ReadCase{"DoubleQuotesRemoved", "[S]\r\nk= \"  quoted  \" \r\n", "S", "k", "  quoted  "},
                      ReadCase{"SingleQuotesRemoved", "[S]\r\nk='x'\r\n", "S", "k", "x"},
                      ReadCase{"MismatchedQuotesKept", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
                      ReadCase{"LoneQuoteKept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
                      ReadCase{"TextAfterFirstEquals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
                      ReadCase{"EmptyValueIsNotTheDefault", "[S]\r\nk=\r\n", "S", "k", ""},
                      ReadCase{"MissingKey", "[S]\r\nother=1\r\n", "S", "k", "<default>"},
                      ReadCase{"MissingSection", "[T]\r\nk=1\r\n", "S", "k", "<default>"},
                      ReadCase{"KeyInAnotherSection", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", "<default>"},
                      ReadCase{"KeyBeforeAnySection", "k=1\r\n[S]\r\n", "S", "k", "<default>"},
                      ReadCase{"FirstSectionWins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "1"},
                      ReadCase{"OnlyFirstSectionSearched", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S", "k", "<default>"},
                      ReadCase{"FirstKeyWins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
                      ReadCase{"LinesWithoutEqualsIgnored", "[S]\r\njunk\r\n; k\r\nk=v\r\n", "S", "k", "v"},
                      ReadCase{"CommentIsNotTheKey", "[S]\r\n;k=c\r\n", "S", "k", "<default>"},
                      ReadCase{"LfLineEnds", "[S]\na=1\nk=v\n", "S", "k", "v"},
                      ReadCase{"CrLineEnds", "[S]\ra=1\rk=v\r", "S", "k", "v"},
                      ReadCase{"NoFinalLineEnd", "[S]\r\nk=v", "S", "k", "v"},
                      ReadCase{"Utf8Bom", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v"},
                      ReadCase{"Utf8", "[S]\r\nk=caf\xC3\xA9 \xE2\x82\xAC\r\n", "S", "k", QString::fromUtf8("café €")},
                      ReadCase{"Windows1252", "[S]\r\nk=caf\xE9 \x80\r\n", "S", "k", QString::fromUtf8("café €")}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ProfileFileTest, MissingFileReadsAsTheDefault)
{
    EXPECT_EQ(read("S", "k", "fallback"), "fallback");
    EXPECT_EQ(profile.readStrings(path, "S", {"k", "n"}, "fallback"), QStringList({"fallback", "fallback"}));
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ProfileFileTest, ValuesAreCutTo1023Characters)
{
    const QString longValue(1100, u'x');
    // The quoted value shows the order of the steps: the quotes come off before the cut. Cutting
    // first would leave the opening quote and 1022 letters, with no closing quote to match it.
    writeBytes(path, "[S]\r\nk=" + longValue.toUtf8() + "\r\nq=\"" + longValue.toUtf8() + "\"\r\n");
    EXPECT_EQ(read("S", "k"), QString(1023, u'x'));
    EXPECT_EQ(read("S", "q"), QString(1023, u'x'));
}

TEST_F(ProfileFileTest, CutNeverSplitsASurrogatePair)
{
    // The emoji takes two UTF-16 units, so the value is 1024 units long. A plain cut at 1023 would
    // keep only the first half of the pair; the whole character is dropped instead, which leaves
    // 1022.
    const QString value = QString(1022, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    writeBytes(path, "[S]\r\nk=" + value.toUtf8() + "\r\n");
    EXPECT_EQ(read("S", "k"), QString(1022, u'a'));
}

TEST_F(ProfileFileTest, HugeLinesAndBinaryContentAreSafe)
{
    QByteArray binary(200000, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& byte : binary)
        byte = char(random.bounded(256));
    const QByteArray hugeLine = "[S]\r\nhuge=" + QByteArray(100000, 'y') + "\r\n" + QByteArray(100000, 'z');
    // The huge line has to come last, because the check after the loop reads the file that this
    // round leaves behind.
    for (const QByteArray& contents : {binary, hugeLine}) {
        writeBytes(path, contents);
        EXPECT_EQ(read("S", "missing"), "<default>");
        ASSERT_TRUE(profile.writeString(path, "S", "k", "v"));
        EXPECT_EQ(read("S", "k"), "v");
    }
    // The write of k kept the 100000 character value's line, and the limit of 1023 applies when it
    // is read.
    EXPECT_EQ(read("S", "huge"), QString(1023, u'y'));
}

TEST_F(ProfileFileTest, WritingIntoAMissingFileCreatesSectionAndKeys)
{
    ASSERT_TRUE(profile.writeString(path, "Glyphara", "Def8", "eight"));
    // The second write finds the section made by the first and extends it instead of adding
    // another header.
    ASSERT_TRUE(profile.writeString(path, "Glyphara", "Def9", "nine"));
    EXPECT_EQ(readBytes(path), "[Glyphara]\r\nDef8=eight\r\nDef9=nine\r\n");
}

TEST_F(ProfileFileTest, ReplacingAValueKeepsEveryOtherLineByteForByte)
{
    // The lines mix all three line ends and hold a byte order mark, a line without an equals sign,
    // a duplicate key and a repeated section, so any tidying of untouched lines would show up in
    // the comparison.
    const QByteArray before = "\xEF\xBB\xBF; settings\n"
                              "[Other]\r\nk=other\r\n"
                              "[Glyphara]\n"
                              "not a setting\r"
                              "DEFSAMPLE = old value\n"
                              "DefSample=duplicate\n"
                              "\n"
                              "[glyphara]\r\nDefSample=second section\r\n";
    writeBytes(path, before);
    ASSERT_TRUE(profile.writeString(path, "Glyphara", "DefSample", "new"));
    QByteArray expected = before;
    // Only the first matching key in the first matching section changes. Its name keeps the
    // spelling found in the file, the blanks around the equals sign go, and the new line ends in
    // CR LF even though the old one ended in LF.
    expected.replace("DEFSAMPLE = old value\n", "DEFSAMPLE=new\r\n");
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(read("Glyphara", "defsample"), "new");
}

TEST_F(ProfileFileTest, NewKeyGoesAfterTheLastKeyOfItsSection)
{
    writeBytes(path, "[A]\r\na=1\r\n\r\n; about B\r\n[B]\r\nb=2\r\n");
    // The section is asked for as "a" but stands in the file as [A], so writing ignores case just
    // as reading does. The key goes in before the blank line and the comment, which therefore stay
    // next to [B].
    ASSERT_TRUE(profile.writeString(path, "a", "new", "3"));
    EXPECT_EQ(readBytes(path), "[A]\r\na=1\r\nnew=3\r\n\r\n; about B\r\n[B]\r\nb=2\r\n");
}

TEST_F(ProfileFileTest, NewKeyInAnEmptySectionFollowsItsHeader)
{
    writeBytes(path, "[A]\n[B]\nb=2\n");
    ASSERT_TRUE(profile.writeString(path, "A", "a", "1"));
    // The added line ends in CR LF while the lines around it keep their LF.
    EXPECT_EQ(readBytes(path), "[A]\na=1\r\n[B]\nb=2\n");
}

TEST_F(ProfileFileTest, NewSectionIsAppendedAfterALastLineWithoutLineEnd)
{
    writeBytes(path, "[A]\r\na=1");
    ASSERT_TRUE(profile.writeString(path, "B", "b", "2"));
    // The last line is ended first; otherwise the header would be joined to it as "a=1[B]" and
    // never be read as a section.
    EXPECT_EQ(readBytes(path), "[A]\r\na=1\r\n[B]\r\nb=2\r\n");
}

TEST_F(ProfileFileTest, Windows1252FileIsRewrittenAsUtf8KeepingItsText)
{
    // The e is written as \x65 because a plain e is a hex digit and would be taken as part of the
    // \xDF escape.
    writeBytes(path, "; Gr\xFC\xDF\x65\r\n[S]\r\nk=\x80\r\n");
    ASSERT_TRUE(profile.writeString(path, "S", "n", QString::fromUtf8("\xC3\xA9")));
    // The old lines are converted too, since a UTF-8 é next to the Windows-1252 bytes would leave
    // a file that is valid in neither reading. No byte order mark is added.
    EXPECT_EQ(readBytes(path), "; Gr\xC3\xBC\xC3\x9F\x65\r\n[S]\r\nk=\xE2\x82\xAC\r\nn=\xC3\xA9\r\n");
    EXPECT_EQ(read("S", "k"), QString::fromUtf8("€"));
}

// A write followed by a read is not an exact round trip: outer blanks and one pair of enclosing
// quotes are lost. An equals sign or semicolon inside the value survives, as the line is split at
// the first equals sign only.
TEST_F(ProfileFileTest, ValuesComeBackAsTheRulesReadThem)
{
    ASSERT_TRUE(profile.writeString(path, "S", "blanks", "  padded  "));
    ASSERT_TRUE(profile.writeString(path, "S", "quoted", "\"in quotes\""));
    ASSERT_TRUE(profile.writeString(path, "S", "equals", "a=b;c"));
    EXPECT_EQ(read("S", "blanks"), "padded");
    EXPECT_EQ(read("S", "quoted"), "in quotes");
    EXPECT_EQ(read("S", "equals"), "a=b;c");
}

struct RefusedWrite {
    const char* name;
    QString section;
    QString key;
    QString value;
};

class ProfileRefusedWriteTest : public ProfileFileTest, public ::testing::WithParamInterface<RefusedWrite> {};

// A refusal has to show in the result and also leave every byte of the file as it was.
TEST_P(ProfileRefusedWriteTest, LeavesTheFileUnchanged)
{
    const QByteArray before = "[S]\r\nk=v\r\n";
    writeBytes(path, before);
    EXPECT_FALSE(profile.writeString(path, GetParam().section, GetParam().key, GetParam().value));
    EXPECT_EQ(readBytes(path), before);
}

// Each row would read back as something other than what was written. The line break would turn the
// rest of the value into a setting k2 of its own, and the key "a=b" with value "v" would come back
// as key "a" with value "b=v".
INSTANTIATE_TEST_SUITE_P(
    Names, ProfileRefusedWriteTest,
    ::testing::Values(RefusedWrite{"LineBreakInValue", "S", "k", "one\r\nk2=injected"},
                      RefusedWrite{"CrInValue", "S", "k", "one\rtwo"}, RefusedWrite{"LfInKey", "S", "a\nb", "v"},
                      RefusedWrite{"EqualsInKey", "S", "a=b", "v"}, RefusedWrite{"KeyLikeAHeader", "S", "[T]", "v"},
                      RefusedWrite{"BlankKey", "S", "  ", "v"}, RefusedWrite{"EmptySection", "", "k", "v"},
                      RefusedWrite{"BracketInSection", "S]x", "k", "v"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ProfileFileTest, FileExistsOnlyForRegularFiles)
{
    EXPECT_FALSE(profile.fileExists(path));
    // An empty file counts as existing; a folder does not.
    writeBytes(path, "");
    EXPECT_TRUE(profile.fileExists(path));
    EXPECT_FALSE(profile.fileExists(dir.path()));
}

TEST_F(ProfileFileTest, WriteFailsWhenTheFolderIsARegularFile)
{
    const QString notAFolder = dir.filePath("file");
    writeBytes(notAFolder, "content");
    EXPECT_FALSE(profile.writeString(notAFolder + "/GLYPHARA.INI", "S", "k", "v"));
    EXPECT_EQ(readBytes(notAFolder), "content");
    EXPECT_FALSE(profile.writeString(dir.filePath("missing/GLYPHARA.INI"), "S", "k", "v"));
    // The missing folder was not created, and neither failed write left a lock or temporary file
    // here.
    EXPECT_EQ(entries(dir.path()), QStringList{"file"});
}

TEST_F(ProfileFileTest, WhatIsNotARegularFileIsNeitherReadNorReplaced)
{
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opened
    // it without checking its type could hang this test.
    const QString fifo = dir.filePath("fifo.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(profile.readString(fifo, "S", "k", "d"), "d");
    EXPECT_FALSE(profile.writeString(fifo, "S", "k", "v"));
    EXPECT_FALSE(profile.writeString(dir.path(), "S", "k", "v"));
    // Replacing by renaming would have put a regular file in the FIFO's place.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(entries(dir.path()), QStringList{"fifo.ini"});
}

TEST_F(ProfileFileTest, ShortWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray before = "[S]\r\nk=old\r\n";
    writeBytes(path, before);
    {
        // The limit holds only within this block. The new contents need over 5000 bytes, so the
        // write breaks off part way; the same write succeeds once the block has ended.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(profile.writeString(path, "S", "k", QString(5000, u'n')));
    }
    EXPECT_EQ(readBytes(path), before);
    // The lock file stays behind after a write, successful or not; only the temporary file must be
    // gone. The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(entries(dir.path()), (QStringList{"GLYPHARA.INI", "GLYPHARA.INI.lock"}));
    EXPECT_TRUE(profile.writeString(path, "S", "k", QString(5000, u'n')));
}

// Copies of the program saving at once, each its own keys, in processes of their own.
TEST_F(ProfileFileTest, WritersInSeveralProcessesLoseNoValue)
{
    // Four processes with 40 writes each make 160 values in one file. Every write carries over the
    // rest of the file, so without a lock around reading and replacing, one process would put back
    // an old state and drop another's values.
    constexpr int kProcesses = 4;
    constexpr int kWrites = 40;
    QList<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            IniProfileFile writer;
            bool ok = true;
            // The call stands before "&& ok" so that the remaining writes still run after one has
            // failed.
            for (int i = 0; i < kWrites; ++i)
                ok = writer.writeStrings(path, QString("Copy%1").arg(p),
                                         {{QString("k%1").arg(i), QString("p%1v%2").arg(p).arg(i)}}, nullptr) &&
                     ok;
            // Leaves the child at once, without destructors or exit handlers. If it carried on, it
            // would run the parent's checks and later tests a second time and remove the shared
            // folder.
            _exit(ok ? 0 : 1);
        }
        children.append(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported failure";
    }
    // Counting gives one figure for the loss instead of up to 160 separate failures. All children
    // have been waited for by now, so the file no longer changes.
    int lost = 0;
    for (int p = 0; p < kProcesses; ++p)
        for (int i = 0; i < kWrites; ++i)
            if (read(QString("Copy%1").arg(p), QString("k%1").arg(i)) != QString("p%1v%2").arg(p).arg(i))
                ++lost;
    EXPECT_EQ(lost, 0);
}

// What another copy saves while this one waits for the lock is read again and kept.
TEST_F(ProfileFileTest, WriteWaitsForTheLockAndKeepsWhatTheHolderSaved)
{
    writeBytes(path, "[S]\r\nfirst=1\r\n");
    // flock belongs to the open file, not to the process, so this descriptor shuts out a writer in
    // the same process that opens the lock file itself. Closing it releases the lock.
    const int holder = ::open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    bool written = false;
    // The thread writes to a local variable by reference, so it must be joined before the test
    // returns, and written may be read only after that. For the same reason no ASSERT stands
    // between here and the join.
    std::thread waiting([&] { written = profile.writeString(path, "S", "mine", "2"); });
    // The holder's own save, made while the writer waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Written straight to the file, as the lock is already held here. A writer that had read the
    // file before getting the lock would now overwrite holder=3 with its older copy.
    writeBytes(path, "[S]\r\nfirst=1\r\nholder=3\r\n");
    ::close(holder);
    waiting.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(read("S", "first"), "1");
    EXPECT_EQ(read("S", "holder"), "3");
    EXPECT_EQ(read("S", "mine"), "2");
}

TEST_F(ProfileFileTest, WriteFailsWithItsCauseWhenTheLockCannotBeHad)
{
    writeBytes(path, "[S]\r\nk=old\r\n");
    const int holder = ::open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // A short waiting time, so the test doesn't sit through the default one. The message gives it
    // in seconds, 200 ms as 0.2.
    IniProfileFile impatient(std::chrono::milliseconds(200));
    QString cause;
    EXPECT_FALSE(impatient.writeStrings(path, "S", {{"k", "new"}}, &cause));
    EXPECT_EQ(cause, "Another copy of the program kept the file locked for 0.2 seconds.");
    EXPECT_EQ(readBytes(path), "[S]\r\nk=old\r\n");
    ::close(holder);
    // Giving up on the lock leaves the object usable: the same write works once the holder has let
    // go.
    EXPECT_TRUE(impatient.writeStrings(path, "S", {{"k", "new"}}, &cause));
    EXPECT_EQ(read("S", "k"), "new");
}

// A temporary file of a copy that is saving at this moment is not a leftover.
TEST_F(ProfileFileTest, LeftoversAreNotRemovedWhileAnotherCopyHoldsTheLock)
{
    // The name has the form of a temporary file: the settings file's name, a dot and six
    // characters. The settings file itself is not needed for the clean-up.
    writeBytes(dir.filePath("GLYPHARA.INI.aB3xY9"), "being written");
    const int holder = ::open(QFile::encodeName(path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    IniProfileFile impatient(std::chrono::milliseconds(100));
    // Gives up after 100 ms without the lock and removes nothing.
    impatient.removeLeftovers(path);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("GLYPHARA.INI.aB3xY9")));
    ::close(holder);
    impatient.removeLeftovers(path);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("GLYPHARA.INI.aB3xY9")));
}
}

// A full disk is named as such, not as an unknown error, even when part of the file went
// to disk before the room ran out.
TEST(ProfileFileFullDisk, TheCauseOfAShortWriteIsTheSystemsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("GLYPHARA.INI");
    IniProfileFile profile;
    // With no room the first byte is refused; with 1000 bytes part of the contents is written
    // before the failure. Both must report the same cause.
    for (const qsizetype room : {qsizetype(0), qsizetype(1000)}) {
        SCOPED_TRACE(room);
        QString cause;
        {
            const FileSizeLimit limit{rlim_t(room)};
            EXPECT_FALSE(profile.writeStrings(path, "S", {{"k", QString(5000, u'n')}}, &cause));
        }
        // EFBIG is the error for a write beyond the file size limit, which stands in for a full
        // disk here. The text is taken from strerror because its wording depends on the system and
        // locale.
        EXPECT_EQ(cause, QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
}
