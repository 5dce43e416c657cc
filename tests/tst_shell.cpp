// The shell's copy on real files: targets, replacing without truncating, links and failures.
#include "platform/FileShell.h"
#include "platform/ShellPathList.h"
#include "support/FileSizeLimit.h"
#include "support/FileTools.h"
#include "support/QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using FileTools::entries;
using FileTools::readBytes;
using FileTools::writeBytes;

namespace {
// Lets a copy replace an existing file without asking. Without FOF_NOCONFIRMATION an existing
// target makes the copy fail, as a test below shows.
constexpr int kInstallFlags = FOF_NOCONFIRMATION | FOF_SILENT;

// Paths joined by zeros, ended by a second zero.
QByteArray pathList(const QStringList& paths)
{
    // For \"a\" and \"b\" the result is a, zero, b, zero, zero. An empty list gives a single zero,
    // which reads as no paths. Names are turned into the file system's bytes, not plain UTF-16.
    QByteArray list;
    for (const QString& path : paths)
        list += QFile::encodeName(path) + '\0';
    return list + '\0';
}

// The product repeats after 256 bytes and the quotient shifts it: byte 0 is 0, but byte 256 is
// 1792 + 1, which is 1 modulo 256. Blocks that were swapped or written twice therefore show up in
// a comparison.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

class ShellTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString source = dir.filePath("source/Font.ttf");
    // Only the source folder is made in SetUp. Tests that need the fonts folder beforehand create
    // it themselves; the others also check that it is created, or not created.
    QString fonts = dir.filePath("data/fonts");
    FileShell shell;

    void SetUp() override
    {
        QDir().mkpath(dir.filePath("source"));
        writeBytes(source, "font bytes");
    }
    // Runs without a CopyCheck. Tests that need one call fileOperation themselves.
    bool copy(const QStringList& from, const QStringList& to, int flags = kInstallFlags)
    {
        return shell.fileOperation(FO_COPY, pathList(from), pathList(to), flags);
    }
};

TEST(ShellPathListTest, SplitsAtZerosUpToTheDoubleZeroOrTheEnd)
{
    // The length is given because the literal holds zeros and would otherwise end at the first.
    // What follows the double zero must not be read as a path.
    EXPECT_EQ(ShellPathList::paths(QByteArray("a\0b c\0\0ignored\0", 16)), QStringList({"a", "b c"}));
    // A comma is part of a name and not a separator.
    EXPECT_EQ(ShellPathList::paths(QByteArray("a,b\0", 4)), QStringList({"a,b"}));
    EXPECT_EQ(ShellPathList::paths(QByteArray("last")), QStringList({"last"}));
    // An empty entry ends the list, so a zero at the very start means no paths.
    EXPECT_EQ(ShellPathList::paths(QByteArray("\0\0", 2)), QStringList());
    EXPECT_EQ(ShellPathList::paths(QByteArray()), QStringList());
}

TEST_F(ShellTest, CopiesIntoAMissingFontsFolder)
{
    const QString target = fonts + "/Font.ttf";
    ASSERT_TRUE(copy({source}, {target}));
    EXPECT_EQ(readBytes(target), "font bytes");
    // Also shows that no temporary copy is left beside the font.
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
    EXPECT_EQ(readBytes(source), "font bytes");
}

TEST_F(ShellTest, ListEndedOnlyByTheArraysEndIsAccepted)
{
    const QByteArray from = QFile::encodeName(source) + '\0';
    ASSERT_TRUE(shell.fileOperation(FO_COPY, from, QFile::encodeName(fonts + "/Font.ttf"), kInstallFlags));
    EXPECT_EQ(readBytes(fonts + "/Font.ttf"), "font bytes");
}

TEST_F(ShellTest, CopiesLargeAndEmptyFilesExactly)
{
    // The 17 extra bytes make the size no multiple of a usual buffer size, so the last, partly
    // filled read is tested too.
    const QByteArray large = pattern(3 * 1024 * 1024 + 17);
    writeBytes(dir.filePath("source/Large.ttf"), large);
    writeBytes(dir.filePath("source/Empty.ttf"), "");
    // With two sources and one target, the target is taken as a folder, and here it has to be
    // created first.
    ASSERT_TRUE(copy({dir.filePath("source/Large.ttf"), dir.filePath("source/Empty.ttf")}, {fonts}));
    EXPECT_EQ(readBytes(fonts + "/Large.ttf"), large);
    // QFileInfo gives size 0 for a missing file as well, so the size alone would not prove that
    // the empty file was copied.
    EXPECT_TRUE(QFileInfo(fonts + "/Empty.ttf").isFile());
    EXPECT_EQ(QFileInfo(fonts + "/Empty.ttf").size(), 0);
}

TEST_F(ShellTest, SingleTargetThatIsAFolderReceivesTheFile)
{
    QDir().mkpath(fonts);
    ASSERT_TRUE(copy({source}, {fonts}));
    EXPECT_EQ(readBytes(fonts + "/Font.ttf"), "font bytes");
}

TEST_F(ShellTest, MultipleTargetsPairWithTheirSources)
{
    writeBytes(dir.filePath("source/Other.ttf"), "other bytes");
    // With FOF_MULTIDESTFILES the first source goes to the first target and the second to the
    // second, each under its new name.
    ASSERT_TRUE(copy({source, dir.filePath("source/Other.ttf")}, {fonts + "/one.ttf", fonts + "/two.ttf"},
                     kInstallFlags | FOF_MULTIDESTFILES));
    EXPECT_EQ(readBytes(fonts + "/one.ttf"), "font bytes");
    EXPECT_EQ(readBytes(fonts + "/two.ttf"), "other bytes");
}

TEST_F(ShellTest, ReplacesAnExistingTargetWithoutTruncatingItInPlace)
{
    const QString target = fonts + "/Font.ttf";
    QDir().mkpath(fonts);
    writeBytes(target, "old installed font, longer than the new one");
    // Opened before the copy, this handle stays with the old file even after its name is given to
    // the new one. Had the copy written into the same file, the handle would read the new bytes.
    QFile installed(target);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy({source}, {target}));
    EXPECT_EQ(readBytes(target), "font bytes");
    // Whoever had the old file open still reads it whole.
    EXPECT_EQ(installed.readAll(), "old installed font, longer than the new one");
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
}

TEST_F(ShellTest, ExistingTargetIsKeptWithoutNoConfirmation)
{
    const QString target = fonts + "/Font.ttf";
    QDir().mkpath(fonts);
    writeBytes(target, "old");
    EXPECT_FALSE(copy({source}, {target}, FOF_SILENT));
    EXPECT_EQ(readBytes(target), "old");
}

// The paths hold the words SOURCE and FONTS as placeholders. The parameters are made before any
// temporary folder exists, so the test puts the real paths in when it runs.
struct RefusedOperation {
    const char* name;
    int func;
    QByteArray from;
    QByteArray to;
    int flags;
};

class ShellRefusedTest : public ShellTest, public ::testing::WithParamInterface<RefusedOperation> {};

TEST_P(ShellRefusedTest, ReturnsFalseAndCopiesNothing)
{
    QByteArray from = GetParam().from;
    QByteArray to = GetParam().to;
    from.replace("SOURCE", QFile::encodeName(source));
    to.replace("FONTS", QFile::encodeName(fonts));
    EXPECT_FALSE(shell.fileOperation(GetParam().func, from, to, GetParam().flags));
    // Not even the fonts folder may appear: an operation is refused before anything is created on
    // disk.
    EXPECT_FALSE(QFileInfo::exists(fonts));
    EXPECT_EQ(readBytes(source), "font bytes");
}

// The length counts the closing zeros: 6 letters and 2 zeros here, 14 characters and 2 zeros in
// the next line. Without it the array would stop before them.
const QByteArray kFrom("SOURCE\0\0", 8);
const QByteArray kTo("FONTS/Font.ttf\0\0", 16);

// Delete and rename do work in later tests. Here delete fails because it is given a target, and
// rename because the fonts folder is missing. Two targets for one source are refused with
// FOF_MULTIDESTFILES, as the counts differ, and also without it.
INSTANTIATE_TEST_SUITE_P(
    Operations, ShellRefusedTest,
    ::testing::Values(RefusedOperation{"FuncZero", 0, kFrom, kTo, kInstallFlags},
                      RefusedOperation{"Move", FO_MOVE, kFrom, kTo, kInstallFlags},
                      RefusedOperation{"Delete", FO_DELETE, kFrom, kTo, kInstallFlags},
                      RefusedOperation{"Rename", FO_RENAME, kFrom, kTo, kInstallFlags},
                      RefusedOperation{"FuncFive", 5, kFrom, kTo, kInstallFlags},
                      RefusedOperation{"EmptyFrom", FO_COPY, "", kTo, kInstallFlags},
                      RefusedOperation{"FromOnlyZeros", FO_COPY, QByteArray("\0\0", 2), kTo, kInstallFlags},
                      RefusedOperation{"EmptyTo", FO_COPY, kFrom, "", kInstallFlags},
                      RefusedOperation{"TwoTargetsWithoutMultiDest", FO_COPY, kFrom,
                                       QByteArray("FONTS/a\0FONTS/b\0\0", 17), kInstallFlags},
                      RefusedOperation{"MultiDestCountMismatch", FO_COPY, kFrom, QByteArray("FONTS/a\0FONTS/b\0\0", 17),
                                       kInstallFlags | FOF_MULTIDESTFILES},
                      RefusedOperation{"RenameOnCollision", FO_COPY, kFrom, kTo, kInstallFlags | FOF_RENAMEONCOLLISION},
                      RefusedOperation{"WantMappingHandle", FO_COPY, kFrom, kTo, kInstallFlags | FOF_WANTMAPPINGHANDLE},
                      RefusedOperation{"MissingSource", FO_COPY, QByteArray("SOURCE.gone\0\0", 13), kTo,
                                       kInstallFlags}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ShellTest, OnlyRegularFilesAreCopied)
{
    const QString fifo = dir.filePath("source/Pipe.ttf");
    // Opening a pipe that nobody writes to would block, so the kind of file has to be known before
    // it is read.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(dir.filePath("source/Folder.ttf"));
    EXPECT_FALSE(copy({fifo}, {fonts + "/Pipe.ttf"}));
    EXPECT_FALSE(copy({dir.filePath("source/Folder.ttf")}, {fonts + "/Folder.ttf"}));
    EXPECT_FALSE(QFileInfo::exists(fonts));
}

TEST_F(ShellTest, WhatIsAtTheTargetAndNotAFileIsNotReplaced)
{
    const QString fifo = fonts + "/Font.ttf";
    QDir().mkpath(fonts);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(copy({source}, {fifo}, kInstallFlags | FOF_MULTIDESTFILES));
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
}

TEST_F(ShellTest, FailureStopsAtTheFirstFileThatCannotBeCopied)
{
    writeBytes(dir.filePath("source/Third.ttf"), "third");
    // The second source does not exist. The first copy stays, without being undone, and the third
    // is not tried.
    EXPECT_FALSE(copy({source, dir.filePath("source/Vanished.ttf"), dir.filePath("source/Third.ttf")}, {fonts}));
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
}

TEST_F(ShellTest, TargetFolderUnderARegularFileFails)
{
    // A regular file now has the name of the fonts folder's parent, so the folder cannot be made.
    writeBytes(dir.filePath("data"), "a file, not a folder");
    EXPECT_FALSE(copy({source}, {fonts + "/Font.ttf"}));
    EXPECT_EQ(readBytes(dir.filePath("data")), "a file, not a folder");
}

TEST_F(ShellTest, FullDiskLeavesTheInstalledFileAndNoPartialCopy)
{
    const QByteArray large = pattern(200 * 1024);
    // The source is larger than the limit, so it must be written before the limit starts.
    writeBytes(source, large);
    const QString target = fonts + "/Font.ttf";
    QDir().mkpath(fonts);
    writeBytes(target, "installed");
    {
        // Half of the 200 KiB source fits. Both cases fail in the middle of writing: one with a
        // file already at the target, one with a new name.
        FileSizeLimit limit(100 * 1024);
        EXPECT_FALSE(copy({source}, {target}));
        EXPECT_FALSE(copy({source}, {fonts + "/New.ttf"}));
    }
    EXPECT_EQ(readBytes(target), "installed");
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
    // The same copy succeeds once the limit is gone, so it was the lack of room that made it fail.
    ASSERT_TRUE(copy({source}, {target}));
    EXPECT_EQ(readBytes(target), large);
}

// A link named like the font, in the fonts folder, pointing anywhere: neither the link's
// target is written nor the link replaced.
TEST_F(ShellTest, LinkAtTheTargetIsNeitherFollowedNorReplaced)
{
    QDir().mkpath(fonts);
    const QString elsewhere = dir.filePath("elsewhere");
    writeBytes(elsewhere, "not a font, not ours");
    // One link leads to a file that exists and one to nothing. Following the second would create
    // the missing file, which the last check rules out.
    for (const QString& pointsTo : {elsewhere, dir.filePath("missing")}) {
        SCOPED_TRACE(pointsTo.toStdString());
        const QString link = fonts + "/Font.ttf";
        // Removes the link from the round before and not the file it points to; in the first round
        // there is nothing to remove.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(pointsTo, link));
        EXPECT_FALSE(copy({source}, {link}));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), pointsTo);
        EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});
    }
    EXPECT_EQ(readBytes(elsewhere), "not a font, not ours");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

TEST_F(ShellTest, CheckSeesTheCopyAndCanRefuseIt)
{
    const QString target = fonts + "/Font.ttf";
    QDir().mkpath(fonts);
    writeBytes(target, "installed");
    QByteArray seen;
    QString seenPath;
    CopyCheck refuse;
    // Called when the copy is complete but not yet under the target's name. The bytes are read
    // here because a refused copy is deleted before fileOperation returns.
    refuse.accepts = [&](const QString& copyPath) {
        seenPath = copyPath;
        seen = readBytes(copyPath);
        return false;
    };
    EXPECT_FALSE(shell.fileOperation(FO_COPY, pathList({source}), pathList({target}), kInstallFlags, refuse));
    EXPECT_EQ(seen, "font bytes");
    EXPECT_NE(seenPath, target);
    // The temporary copy lies in the target's own folder, so giving it the final name is a rename
    // within one file system and not a second copy.
    EXPECT_EQ(QFileInfo(seenPath).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_EQ(readBytes(target), "installed");
    EXPECT_EQ(entries(fonts), QStringList{"Font.ttf"});

    CopyCheck accept;
    accept.accepts = [](const QString&) { return true; };
    ASSERT_TRUE(shell.fileOperation(FO_COPY, pathList({source}), pathList({target}), kInstallFlags, accept));
    EXPECT_EQ(readBytes(target), "font bytes");
}

TEST_F(ShellTest, SourceOverTheSizeLimitIsNotCopied)
{
    CopyCheck small;
    // The source has 10 bytes. A limit of 9 refuses it and a limit of 10 lets it through, so the
    // limit itself is still allowed.
    small.maxSize = 9;
    EXPECT_FALSE(
        shell.fileOperation(FO_COPY, pathList({source}), pathList({fonts + "/Font.ttf"}), kInstallFlags, small));
    EXPECT_TRUE(entries(fonts).isEmpty());
    small.maxSize = 10;
    EXPECT_TRUE(
        shell.fileOperation(FO_COPY, pathList({source}), pathList({fonts + "/Font.ttf"}), kInstallFlags, small));
}

TEST_F(ShellTest, LongCopyReportsProgressOnTheWay)
{
    const QByteArray large = pattern(17 * 1024 * 1024);
    writeBytes(source, large);
    int calls = 0;
    CopyCheck check;
    check.progress = [&] { ++calls; };
    ASSERT_TRUE(
        shell.fileOperation(FO_COPY, pathList({source}), pathList({fonts + "/Font.ttf"}), kInstallFlags, check));
    // A lower bound only, so the step between calls may change: for 17 MiB, one call per 4.25 MiB
    // is enough on average.
    EXPECT_GE(calls, 4);
    EXPECT_EQ(readBytes(fonts + "/Font.ttf"), large);
}

TEST_F(ShellTest, RenameNeverReplacesWhatIsThereAndStopsAtTheFirstFailure)
{
    const QString aside = dir.filePath("source/.aside");
    const QString taken = dir.filePath("source/taken");
    writeBytes(taken, "other");
    // The flags include FOF_NOCONFIRMATION, which lets a copy replace its target, but a rename
    // still refuses a name that is taken.
    EXPECT_FALSE(shell.fileOperation(FO_RENAME, pathList({source}), pathList({taken}), kInstallFlags));
    EXPECT_EQ(readBytes(taken), "other");
    EXPECT_EQ(readBytes(source), "font bytes");
    EXPECT_FALSE(shell.fileOperation(FO_RENAME, pathList({source}), pathList({}), kInstallFlags));
    // This frees the name of the source, which the first pair of the last rename then takes over.
    ASSERT_TRUE(shell.fileOperation(FO_RENAME, pathList({source}), pathList({aside}), kInstallFlags));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(readBytes(aside), "font bytes");
    // The second pair fails, its source missing; the first stays renamed.
    EXPECT_FALSE(shell.fileOperation(FO_RENAME, pathList({taken, dir.filePath("missing")}),
                                     pathList({source, aside + "2"}), kInstallFlags));
    EXPECT_EQ(readBytes(source), "other");
    EXPECT_FALSE(QFile::exists(aside + "2"));
}

TEST_F(ShellTest, DeleteRemovesFilesAndLinksButNoFolderNorALinksTarget)
{
    const QString link = dir.filePath("source/link.ttf");
    const QString folder = dir.filePath("source/folder.ttf");
    ASSERT_TRUE(QFile::link(source, link));
    QDir().mkpath(folder);
    // Delete takes an empty target list. It removes the link itself, and the font behind it keeps
    // its bytes.
    ASSERT_TRUE(shell.fileOperation(FO_DELETE, pathList({link}), QByteArray(), kInstallFlags));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(source), "font bytes");
    EXPECT_FALSE(shell.fileOperation(FO_DELETE, pathList({folder}), QByteArray(), kInstallFlags));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A target list makes delete fail before it removes anything. The source must still be there,
    // since the last delete needs it to succeed.
    EXPECT_FALSE(shell.fileOperation(FO_DELETE, pathList({source}), pathList({folder}), kInstallFlags));
    EXPECT_FALSE(shell.fileOperation(FO_DELETE, pathList({dir.filePath("missing")}), QByteArray(), kInstallFlags));
    ASSERT_TRUE(shell.fileOperation(FO_DELETE, pathList({source}), QByteArray(), kInstallFlags));
    EXPECT_FALSE(QFile::exists(source));
}
}
