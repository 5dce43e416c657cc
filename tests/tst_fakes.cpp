// The fakes answer as the real services do.
#include "platform/FileRegistry.h"
#include "platform/IniProfileFile.h"
#include "support/FakeProfileFile.h"
#include "support/FakeRegistry.h"
#include "support/FakeShell.h"
#include "support/FakeSpecialFolders.h"
#include "support/QtPrinters.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The fakes must answer as the real services do, or tests built on them prove nothing.
namespace {
// This is the path below the root only; each call passes the root apart, as
// RegistryRoot::LocalMachine.
const QString kFontsKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// The test body runs once for each type in Profiles. dir comes before path because path is built
// from it, and filePath only names the file, so the test starts with none there.
template <typename Profile>
class ProfileContractTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("GLYPHARA.INI");
    Profile profile;
};

using Profiles = ::testing::Types<IniProfileFile, FakeProfileFile>;
TYPED_TEST_SUITE(ProfileContractTest, Profiles);

TYPED_TEST(ProfileContractTest, ReadsWhatWasWrittenByTheRules)
{
    auto& p = this->profile;
    EXPECT_FALSE(p.fileExists(this->path));
    EXPECT_EQ(p.readString(this->path, "Glyphara", "DefSample", "d"), "d");
    // Blanks around the value and then the quotes are gone when it is read back, so only the word
    // quoted returns.
    ASSERT_TRUE(p.writeString(this->path, "Glyphara", "DefSample", "  \"quoted\"  "));
    // The write of 1100 characters succeeds, yet 1023 come back.
    ASSERT_TRUE(p.writeString(this->path, "Glyphara", "Long", QString(1100, u'x')));
    EXPECT_TRUE(p.fileExists(this->path));
    EXPECT_EQ(p.readString(this->path, "GLYPHARA", "defsample", "d"), "quoted");
    EXPECT_EQ(p.readString(this->path, "Glyphara", "Long", "d"), QString(1023, u'x'));
    EXPECT_EQ(p.readString(this->path, "Glyphara", "Missing", "d"), "d");
    // A value with a line break is refused whole: the key stays unset and the default is read.
    EXPECT_FALSE(p.writeString(this->path, "Glyphara", "Para", "two\r\nlines"));
    EXPECT_EQ(p.readString(this->path, "Glyphara", "Para", "d"), "d");
}

TEST(FakeProfileFileTest, FailsWritesAfterTheGivenNumber)
{
    FakeProfileFile profile;
    profile.failWritesAfter(2);
    EXPECT_TRUE(profile.writeString("f", "S", "a", "1"));
    EXPECT_TRUE(profile.writeString("f", "S", "b", "2"));
    EXPECT_FALSE(profile.writeString("f", "S", "c", "3"));
    EXPECT_EQ(profile.readString("f", "S", "c", "d"), "d");
    // The refused write is counted too: two that succeed and one that fails make 3.
    EXPECT_EQ(profile.writeCount, 3);
    profile.removeFile("f");
    EXPECT_FALSE(profile.fileExists("f"));
    EXPECT_EQ(profile.readString("f", "S", "a", "d"), "d");
}

// real is built from folders and dir, so both must stand before it. Members go in reverse order,
// so the store ends before its directory does.
class RegistryContractTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeSpecialFolders folders;
    FileRegistry real{folders, dir.filePath("registry")};
    FakeRegistry fake;
};

TEST_F(RegistryContractTest, FakeAnswersAsTheRealStore)
{
    // Only the fake is handed the key. The real store must have it unasked, as the loop's first
    // check runs on both.
    fake.addKey(RegistryRoot::LocalMachine, kFontsKey);
    for (Registry* registry : {static_cast<Registry*>(&real), static_cast<Registry*>(&fake)}) {
        EXPECT_TRUE(registry->keyExists(RegistryRoot::LocalMachine, kFontsKey.toUpper()));
        EXPECT_FALSE(registry->writeString(RegistryRoot::LocalMachine, "Software\\Missing", "a", "b"));
        EXPECT_FALSE(registry->keyExists(RegistryRoot::LocalMachine, "Software\\Missing"));
        ASSERT_TRUE(registry->writeString(RegistryRoot::LocalMachine, kFontsKey, "A (True Type)", "a.ttf"));
        // The same name in other case replaces the value instead of adding a second, so "A (True
        // Type)" then reads b.ttf.
        ASSERT_TRUE(registry->writeString(RegistryRoot::LocalMachine, kFontsKey, "a (true type)", "b.ttf"));
        EXPECT_TRUE(registry->valueExists(RegistryRoot::LocalMachine, kFontsKey, "A (TRUE TYPE)"));
        EXPECT_EQ(registry->readString(RegistryRoot::LocalMachine, kFontsKey, "A (True Type)"), "b.ttf");
        EXPECT_EQ(registry->readString(RegistryRoot::LocalMachine, kFontsKey, "B"), "");
    }
    // The key exists, so it is this switch that makes the write fail, and no value may be left
    // behind.
    fake.refuseWrites = true;
    EXPECT_FALSE(fake.writeString(RegistryRoot::LocalMachine, kFontsKey, "C", "c.ttf"));
    EXPECT_FALSE(fake.valueExists(RegistryRoot::LocalMachine, kFontsKey, "C"));
}

TEST(FakeShellTest, RecordsCallsAndFailsTheChosenOnes)
{
    FakeShell shell;
    // Calls are counted from 0, so {1} fails the second one. The third fails through succeed
    // instead, and all three are recorded.
    shell.failingCalls = {1};
    // The length is given because a QByteArray made from the bare literal would end at the first
    // null and hold only "a".
    const QByteArray from("a\0b\0\0", 5);
    EXPECT_TRUE(shell.fileOperation(FO_COPY, from, "t", 0x14));
    EXPECT_FALSE(shell.fileOperation(FO_COPY, from, "t", 0x14));
    shell.succeed = false;
    EXPECT_FALSE(shell.fileOperation(FO_COPY, from, "t", 0x14));
    ASSERT_EQ(shell.calls.size(), 3);
    EXPECT_EQ(shell.calls[0].from, from);
    EXPECT_EQ(shell.calls[0].flags, 0x14);
}
}
