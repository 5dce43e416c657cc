// Installing fonts: copies, registry values, additions, Cancel, failures and awkward file names.
#include "catalogue/FontCommands.h"
#include "catalogue/FontDetails.h"
#include "catalogue/MainPage.h"
#include "fontfiles/ShellFileOperation.h"
#include "platform/FileRegistry.h"
#include "platform/FileShell.h"
#include "platform/FontconfigFaceCheck.h"
#include "platform/FontconfigFontServices.h"
#include "platform/LinuxSpecialFolders.h"
#include "platform/NativeName.h"
#include "preview/Instmsg.h"
#include "preview/PreviewEntries.h"
#include "support/FileSizeLimit.h"
#include "support/PreviewFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"
#include "support/WindowTest.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace PreviewFixtures;

namespace {
// Values under this key pair a full name and a suffix with a bare file name, such as "One (True
// Type)" with "One.ttf". The tests over a fake registry seed and read it directly; those over a
// real store take the key from session.places.FontsRegistryKey.
const QString kFontsKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// The page with selected entries "<name>" for files "<name>.ttf", over fakes.
struct Install : WindowTest {
    // The base SetUp comes first, since it provides the window w and the fakes p used here.
    // PreviewDir ends with a slash because the page puts it straight before the file name:
    // "/previewed/" and "One.ttf" give "/previewed/One.ttf".
    void SetUp() override
    {
        WindowTest::SetUp();
        w->setActivePageQuietly(w->tabInstall);
        w->previewInstallPage->PreviewDir = "/previewed/";
    }
    // Fills the selected list without a preview run, so no file has to exist on disk. The list is
    // sorted, so fonts install in the order of their names and not of the arguments:
    // select({"gone", "big"}) handles big first. The buttons are refreshed afterwards because
    // adding an entry directly does not go through the page.
    void select(const QStringList& names)
    {
        for (const QString& name : names)
            addSortedEntry(w->previewInstallPage->lstSelected, name, {name, name + ".ttf"});
        w->previewInstallPage->UpdatePreviewButtons();
    }
    // Looks for the exact value name in the fake registry, so the caller has to give the suffix
    // too, as in "A (True Type)". A test that puts another registry in the services has to read
    // that one itself.
    bool registered(const QString& name) { return p.registry.valueExists(RegistryRoot::LocalMachine, kFontsKey, name); }
    // Gives the source list of one shell call, counted from 0. The two closing zeros stay in the
    // string, so callers either compare them as well or use startsWith. A call that was not made
    // gives an empty string instead of reading past the end.
    QString copiedFrom(int call) const { return QString::fromUtf8(p.shell.calls.value(call).from); }
};

// The state the page has to reach after a run, whether the run went to its end or was cancelled:
// nothing stays selected, the buttons that need a selection are off and the progress panel is
// hidden.
void expectPageEmptied(TfrmMain* w)
{
    EXPECT_EQ(w->previewInstallPage->lstSelected->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lblPSelected->text(), "Selected Fonts: 0");
    for (QPushButton* b : {w->previewInstallPage->cmdRemove, w->previewInstallPage->cmdRemoveAll,
                           w->previewInstallPage->cmdInstall, w->previewInstallPage->cmdPreviewPrint})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(w->previewInstallPage->frmInstalling->isVisible());
}
}

TEST_F(Install, CopiesRegistersAndAddsEachFontThenSummarises)
{
    struct Case {
        QStringList names;
        QString summary;
    };
    // The three counts cover the wording of the summary, "0 fonts", "1 font" and "3 fonts". The
    // cases share one window and one registry, so their font names have to differ, or a later case
    // would meet values written by an earlier one.
    for (const Case& c : {Case{{}, "Installed 0 fonts"}, Case{{"One"}, "Installed 1 font"},
                          Case{{"Alpha", "Beta", "Gamma"}, "Installed 3 fonts"}}) {
        SCOPED_TRACE(c.summary.toStdString());
        // The fakes keep what they record from one case to the next; without clearing, the checks
        // by index below would read the calls of the case before.
        p.dialogs.shown.clear();
        p.shell.calls.clear();
        p.fonts.addLog.clear();
        select(c.names);
        w->previewInstallPage->cmdInstallClick();
        EXPECT_EQ(p.dialogs.texts(), QStringList{c.summary});
        EXPECT_EQ(p.dialogs.shown.last().type, MsgType::Information);
        // An ASSERT, because the loop below indexes the calls by font: with fewer calls it would
        // read past the end.
        ASSERT_EQ(p.shell.calls.size(), c.names.size());
        for (int i = 0; i < c.names.size(); ++i) {
            const QString file = c.names[i] + ".ttf";
            EXPECT_EQ(p.shell.calls[i].func, FO_COPY);
            EXPECT_EQ(p.shell.calls[i].flags, FOF_NOCONFIRMATION | FOF_SILENT);
            // The shell takes a list of names in which one zero ends a name and a further zero
            // ends the list, so a single file is its path and two zero bytes.
            EXPECT_EQ(p.shell.calls[i].from, QFile::encodeName("/previewed/" + file) + QByteArray(2, '\0'));
            EXPECT_EQ(p.shell.calls[i].to, QFile::encodeName(w->session.places.FontsDir + file) + QByteArray(2, '\0'));
            EXPECT_EQ(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, c.names[i] + " (True Type)"), file);
            EXPECT_TRUE(p.fonts.addLog.contains("+" + w->session.places.FontsDir + file));
        }
        // The refresh count is not cleared between the cases, so the empty case has to come first:
        // it expects 0, and any later one finds a count above 0.
        EXPECT_EQ(p.fonts.refreshes > 0, !c.names.isEmpty());
        expectPageEmptied(w);
    }
}

// The first entry registers "Twin (True Type)" with one.ttf. The second entry has the same full
// name, finds that value and an existing file behind it, and is reported as installed, although
// its own file is two.ttf.
TEST_F(Install, SameFullNameTwiceInstallsTheFirstOnly)
{
    // The fake shell copies nothing: the file the first copy makes is there beforehand.
    QTemporaryDir fonts;
    // The closing slash is needed here as well, since the target path is the folder and the file
    // name joined as they are.
    w->session.places.FontsDir = fonts.path() + "/";
    FileTools::writeBytes(fonts.filePath("one.ttf"), "copied");
    addSortedEntry(w->previewInstallPage->lstSelected, "Twin", {"Twin", "one.ttf"});
    addSortedEntry(w->previewInstallPage->lstSelected, "Twin", {"Twin", "two.ttf"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"The font \"Twin\" is already installed", "Installed 1 font"}));
    EXPECT_EQ(p.dialogs.shown.first().type, MsgType::Information);
    ASSERT_EQ(p.shell.calls.size(), 1);
    EXPECT_EQ(copiedFrom(0), QString("/previewed/one.ttf") + QChar(0) + QChar(0));
}

// A font counts as installed when its value name with the suffix is there and the file it names
// exists. "Old" meets both. The value "Other" lacks the suffix and its file is not in the folder,
// so that font is still copied.
TEST_F(Install, FontInstalledBeforeIsNotCopiedAgain)
{
    QTemporaryDir fonts;
    w->session.places.FontsDir = fonts.path() + "/";
    FileTools::writeBytes(fonts.filePath("old.ttf"), "installed");
    p.registry.writeString(RegistryRoot::LocalMachine, kFontsKey, "Old (True Type)", "old.ttf");
    p.registry.writeString(RegistryRoot::LocalMachine, kFontsKey, "Other", "other.ttf");
    select({"Old", "Other"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"The font \"Old\" is already installed", "Installed 1 font"}));
    ASSERT_EQ(p.shell.calls.size(), 1);
    EXPECT_TRUE(copiedFrom(0).startsWith("/previewed/Other.ttf"));
}

// A registered face whose file was removed by hand is not installed any more.
TEST_F(Install, ARegisteredFileThatIsGoneIsInstalledAgain)
{
    QTemporaryDir fonts;
    w->session.places.FontsDir = fonts.path() + "/";
    // Only the value is seeded, and the folder stays empty, so the value points at nothing.
    p.registry.writeString(RegistryRoot::LocalMachine, kFontsKey, "Old (True Type)", "Old.ttf");
    select({"Old"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 1 font"});
    ASSERT_EQ(p.shell.calls.size(), 1);
    // The value left behind does not reserve its file name: the copy goes to Old.ttf itself and
    // not to a numbered name such as Old-2.ttf.
    EXPECT_EQ(QString::fromUtf8(p.shell.calls[0].to), fonts.filePath("Old.ttf") + QChar(0) + QChar(0));
}

// The numbers in pump.actions count the event pumps from 1, and with the fake shell pump n runs
// just before font n. Cancel at pump 3 therefore comes after A and B are done; C, whose turn has
// begun, is still installed, and D and E are not, which gives 3 copies.
TEST_F(Install, CancelDuringTheSecondOfFiveStopsAfterTheThird)
{
    select({"A", "B", "C", "D", "E"});
    // The click made while the second font installs is handled before the third.
    p.pump.actions[3] = [&] { w->previewInstallPage->frmInstalling->cmdCancel->click(); };
    QStringList labels;
    // The labels are read from inside the run, at the pump before the second font, because the
    // panel shows its progress only while the loop runs. One font is finished by then, hence
    // "Installed: 1".
    p.pump.actions[2] = [&] {
        labels << w->previewInstallPage->frmInstalling->lblSelected->text()
               << w->previewInstallPage->frmInstalling->lblInstalled->text();
    };
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(labels, (QStringList{"Fonts Selected: 5", "Installed: 1"}));
    EXPECT_EQ(p.shell.calls.size(), 3);
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 3 fonts"});
    // Cancelling clears the whole selection, including D and E, which were not installed.
    expectPageEmptied(w);
}

// The order is copy, register, add. When the registry refuses, the copies have been made already,
// so there are 2 shell calls, but neither file reaches the last step and the summary counts 0.
TEST_F(Install, RegistryThatRefusesWritesFailsEveryFontAfterItsCopy)
{
    p.registry.refuseWrites = true;
    select({"A", "B"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(),
              (QStringList{"Unable to install font A", "Unable to install font B", "Installed 0 fonts"}));
    EXPECT_EQ(p.dialogs.shown.first().type, MsgType::Warning);
    EXPECT_EQ(p.shell.calls.size(), 2);
    // Joining the log makes one text of it, so a single search shows that no addition came from
    // the fonts folder, whatever else was logged.
    EXPECT_FALSE(p.fonts.addLog.join("").contains(w->session.places.FontsDir));
}

TEST_F(Install, FailedCopyIsNeitherRegisteredNorAdded)
{
    // Shell calls are numbered from 0, and A sorts first, so its copy is the one that fails. The
    // failure ends the work on A alone; B goes through all its steps.
    p.shell.failingCalls = {0};
    select({"A", "B"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font A", "Installed 1 font"}));
    EXPECT_FALSE(registered("A (True Type)"));
    EXPECT_TRUE(registered("B (True Type)"));
    EXPECT_FALSE(p.fonts.addLog.contains("+" + w->session.places.FontsDir + "A.ttf"));
}

// ShellFileOperation splits its lists at commas, which would turn this path into the two names
// "/previewed/a" and "b.ttf". The page has to hand the name over in a way that avoids the split,
// and the bytes below show one name with its two closing zeros.
TEST_F(Install, CommaInAFileNameStaysWhole)
{
    addSortedEntry(w->previewInstallPage->lstSelected, "Comma", {"Comma", "a,b.ttf"});
    w->previewInstallPage->cmdInstallClick();
    ASSERT_EQ(p.shell.calls.size(), 1);
    EXPECT_EQ(p.shell.calls[0].from, QByteArray("/previewed/a,b.ttf") + QByteArray(2, '\0'));
    EXPECT_EQ(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, "Comma (True Type)"), "a,b.ttf");
}

// Leaving the page acts sooner than Cancel does: the page is changed at pump 2, before the second
// font, and that font is not started any more. One copy is made, where a Cancel at the same pump
// would still let the font in turn finish.
TEST_F(Install, PageStaysLockedAndLeavingItStopsTheLoop)
{
    select({"A", "B", "C"});
    // An entry in the preview list gives Add and Add All something to work on, so that an empty
    // list is not what keeps them off during the run.
    addSortedEntry(w->previewInstallPage->lstPreview, "Z", {"Z", "z.ttf"});
    bool locked = false;
    p.pump.actions[2] = [&] {
        locked = !w->previewInstallPage->cmdAdd->isEnabled() && !w->previewInstallPage->cmdRemove->isEnabled() &&
                 !w->previewInstallPage->cmdRemoveAll->isEnabled() && !w->previewInstallPage->cmdAddAll->isEnabled() &&
                 !w->previewInstallPage->cmdInstall->isEnabled();
        w->PageControl1->setCurrentWidget(w->tabMain);
    };
    w->previewInstallPage->cmdInstallClick();
    EXPECT_TRUE(locked);
    EXPECT_EQ(p.shell.calls.size(), 1);
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 1 font"});
}

// The install adds the first installed font to the selection of the Main page and keeps what was
// selected. The selection is cleared first, so that item 0 can be selected only by the run, while
// item 2 stands for the user's earlier choice.
TEST_F(Install, SelectsTheFirstInstalledFontAndCountsTheList)
{
    w->mainPage->lstFonts->clearSelection();
    w->mainPage->lstFonts->item(2)->setSelected(true);
    select({"A"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_TRUE(w->mainPage->lstFonts->item(0)->isSelected());
    EXPECT_TRUE(w->mainPage->lstFonts->item(2)->isSelected());
    EXPECT_EQ(w->session.selection.FontCount, w->mainPage->lstFonts->count());
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: " + QString::number(w->mainPage->lstFonts->count()));
}

// The shell's functions are numbered 1 to 4, from move to rename, so 0 and 5 are the nearest
// values outside the range. Bad arguments have to be refused before the shell is reached, which
// the empty call list shows.
TEST(ShellFileOperation, RefusesBadFunctionsAndEmptySourcesWithoutCallingTheShell)
{
    FakeShell shell;
    for (int func : {0, 5, -1})
        EXPECT_FALSE(ShellFileOperation(shell, "a", "b", func, 0)) << func;
    EXPECT_FALSE(ShellFileOperation(shell, "", "b", FO_COPY, 0));
    EXPECT_TRUE(shell.calls.isEmpty());
}

// A comma separates names, each name is ended by a zero and the list by one more: "a,b" becomes a,
// zero, b, zero, zero. A comma at the end adds no empty name, and an empty target stays empty
// without any zeros.
TEST(ShellFileOperation, PassesZeroEndedListsAndDropsTheMappingRequest)
{
    struct Case {
        QString from;
        QString to;
        QByteArray shellFrom;
        QByteArray shellTo;
    };
    // The zero is held as an array of one byte, since a string literal with a zero in it would be
    // cut off there when it is appended.
    const QByteArray z(1, '\0');
    for (const Case& c : {Case{"a,b", "c", "a" + z + "b" + z + z, "c" + z + z}, Case{"a,", "", "a" + z + z, ""},
                          Case{"one", "d,e,", "one" + z + z, "d" + z + "e" + z + z}}) {
        SCOPED_TRACE(c.from.toStdString());
        FakeShell shell;
        // 0x34 is 0x20 + 0x10 + 0x04. The bit 0x20 asks the shell for a handle with name mappings,
        // which the caller would have to free; it is taken out, and 0x14, no confirmation and
        // silent, is passed on.
        EXPECT_TRUE(ShellFileOperation(shell, c.from, c.to, FO_COPY, 0x34));
        ASSERT_EQ(shell.calls.size(), 1);
        EXPECT_EQ(shell.calls[0].from, c.shellFrom);
        EXPECT_EQ(shell.calls[0].to, c.shellTo);
        EXPECT_EQ(shell.calls[0].flags, 0x14);
    }
    // With valid arguments the result is that of the shell, so a failed operation is reported to
    // the caller as false.
    FakeShell failing;
    failing.succeed = false;
    EXPECT_FALSE(ShellFileOperation(failing, "a", "b", FO_COPY, 0));
}

TEST(ReplaceChar, ReplacesEveryOccurrenceInPlace)
{
    struct Case {
        QString text;
        QChar from;
        QChar to;
        QString result;
    };
    // Replacing a character by itself has to end and leave the text alone; a loop that searched
    // from the start after each replacement would find the same comma for ever. The double comma
    // shows that neighbours are both replaced.
    for (const Case& c : {Case{"", u',', u';', ""}, Case{"a,b,,c", u',', u';', "a;b;;c"},
                          Case{"a,b", u',', u',', "a,b"}, Case{"abc", u'x', u'y', "abc"}}) {
        QString s = c.text;
        ReplaceChar(s, c.from, c.to);
        EXPECT_EQ(s, c.result);
    }
}

namespace {
// The page's fonts copied by the real shell into a temporary fonts folder.
struct InstallFiles : Install {
    QTemporaryDir source;
    QTemporaryDir fonts;
    FileShell fileShell;

    // The shell is exchanged after the base SetUp has built the window, so p.shell records nothing
    // in these tests, while registry, fonts and dialogs remain fakes. FontsDir names a subfolder
    // that does not exist yet: an install creates it, and a test that needs files there beforehand
    // has to call mkpath.
    void SetUp() override
    {
        Install::SetUp();
        window->services.shell = &fileShell;
        w->previewInstallPage->PreviewDir = source.path() + "/";
        w->session.places.FontsDir = fonts.path() + "/fonts/";
    }
};
}

// A collection is copied and added once, each of its faces registered with the suffix
// of its outlines; single OpenType files likewise; *.ttf files keep " (True Type)".
TEST_F(InstallFiles, CollectionsAreCopiedOnceAndEachFaceRegisteredByItsOutlines)
{
    // Names 1 and 4 of a font are its family and its full name. Both faces belong to the family
    // "Coll" and differ in the full name, which is what the value names are made from.
    const QByteArray trueTypeFace = fontBytes("Coll", "Coll Sans");
    const QByteArray cffFace =
        TrueTypeBuilder().sfntVersion(kCffSfntVersion).windowsName(1, "Coll").windowsName(4, "Coll Cff").build().Bytes;
    FileTools::writeBytes(source.filePath("Both.TTC"), makeCollection({trueTypeFace, cffFace}).Bytes);
    FileTools::writeBytes(source.filePath("cff.otf"), TrueTypeBuilder()
                                                          .sfntVersion(kCffSfntVersion)
                                                          .windowsName(1, "Coll")
                                                          .windowsName(4, "Single Cff")
                                                          .build()
                                                          .Bytes);
    FileTools::writeBytes(source.filePath("tt.otf"), fontBytes("Coll", "Single Tt"));
    writeFont(source.path(), "plain.ttf", "Plain", "Plain");
    // The last number is the face within the file: 0 and 1 are the two faces of Both.TTC, and a
    // single font file has face 0.
    addSortedEntry(w->previewInstallPage->lstSelected, "Coll Sans", {"Coll", "Both.TTC", 0});
    addSortedEntry(w->previewInstallPage->lstSelected, "Coll Cff", {"Coll", "Both.TTC", 1});
    addSortedEntry(w->previewInstallPage->lstSelected, "Single Cff", {"Coll", "cff.otf", 0});
    addSortedEntry(w->previewInstallPage->lstSelected, "Single Tt", {"Coll", "tt.otf", 0});
    addSortedEntry(w->previewInstallPage->lstSelected, "Plain", {"Plain", "plain.ttf", 0});
    w->previewInstallPage->UpdatePreviewButtons();
    p.fonts.addLog.clear();
    w->previewInstallPage->cmdInstallClick();

    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 5 fonts"});
    // Five fonts give four files, because both faces of the collection lie in Both.TTC.
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir),
              (QStringList{"Both.TTC", "cff.otf", "plain.ttf", "tt.otf"}));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "Both.TTC"),
              FileTools::readBytes(source.filePath("Both.TTC")));
    // Values under other roots are left out, so that settings the program may keep there do not
    // disturb the comparison.
    QStringList values;
    for (const auto& value : p.registry.values)
        if (value.root == RegistryRoot::LocalMachine)
            values << value.name + "=" + value.data;
    EXPECT_EQ(values, (QStringList{"Coll Cff (OpenType)=Both.TTC", "Coll Sans (TrueType)=Both.TTC",
                                   "Plain (True Type)=plain.ttf", "Single Cff (OpenType)=cff.otf",
                                   "Single Tt (TrueType)=tt.otf"}));
    // The additions follow the sorted list: Coll Cff, Coll Sans, Plain, Single Cff, Single Tt. The
    // collection is added with its first face in that order, and Coll Sans adds nothing more.
    EXPECT_EQ(
        p.fonts.addLog,
        (QStringList{"+" + w->session.places.FontsDir + "Both.TTC", "+" + w->session.places.FontsDir + "plain.ttf",
                     "+" + w->session.places.FontsDir + "cff.otf", "+" + w->session.places.FontsDir + "tt.otf"}));

    // Installed faces are recognised by their own value names.
    p.dialogs.shown.clear();
    addSortedEntry(w->previewInstallPage->lstSelected, "Coll Cff", {"Coll", "Both.TTC", 1});
    w->previewInstallPage->UpdatePreviewButtons();
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"The font \"Coll Cff\" is already installed", "Installed 0 fonts"}));
}

TEST_F(InstallFiles, CopyFailingHalfwayLeavesNoPartialFile)
{
    // The file begins with a font whose names match the entry, so it gets past the checks before
    // the copy. The filler takes it above 256 KB, four times the limit set below, so writing fails
    // with part of the file copied.
    FileTools::writeBytes(source.filePath("big.ttf"), fontBytes("big", "big") + QByteArray(256 * 1024, 'x'));
    select({"big"});
    {
        // The limit lives as long as this block and is gone before the results are checked.
        FileSizeLimit limit(64 * 1024);
        w->previewInstallPage->cmdInstallClick();
    }
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font big", "Installed 0 fonts"}));
    EXPECT_TRUE(FileTools::entries(w->session.places.FontsDir).isEmpty())
        << FileTools::entries(w->session.places.FontsDir).join(",").toStdString();
}

// Two ways to fail with a file of the same name already installed: gone.ttf has no source at all,
// and big.ttf fails partway through the copy. Both must keep their old content, so a copy may take
// the final name only once it is complete.
TEST_F(InstallFiles, FailuresLeaveAnExistingFileUnchanged)
{
    QDir().mkpath(w->session.places.FontsDir);
    FileTools::writeBytes(w->session.places.FontsDir + "gone.ttf", "installed before");
    FileTools::writeBytes(source.filePath("big.ttf"), fontBytes("big", "big") + QByteArray(256 * 1024, 'y'));
    FileTools::writeBytes(w->session.places.FontsDir + "big.ttf", "installed before");
    select({"gone", "big"});
    {
        FileSizeLimit limit(64 * 1024);
        w->previewInstallPage->cmdInstallClick();
    }
    EXPECT_EQ(p.dialogs.texts(),
              (QStringList{"Unable to install font big", "Unable to install font gone", "Installed 0 fonts"}));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "gone.ttf"), "installed before");
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "big.ttf"), "installed before");
    // Comparing the whole folder also shows that no temporary file of the broken copy remains.
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), (QStringList{"big.ttf", "gone.ttf"}));
}

TEST_F(InstallFiles, FontsFolderThatCannotBeWrittenFailsTheFont)
{
    // The source is a proper font with matching names, so the folder is left as the one reason for
    // the failure.
    writeFont(source.path(), "a.ttf", "a", "a");
    // Even root cannot make a folder here.
    w->session.places.FontsDir = "/proc/glyphara-fonts/";
    select({"a"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font a", "Installed 0 fonts"}));
    EXPECT_FALSE(registered("a (True Type)"));
}

// Another family's installed file of the same name stays: the newcomer takes the first
// free name, and each family keeps its own file.
TEST_F(InstallFiles, AnotherFamilysFileOfTheSameNameIsNeverReplaced)
{
    QDir().mkpath(w->session.places.FontsDir);
    writeFont(w->session.places.FontsDir, "keep.ttf", "Probe Keep", "Probe Keep");
    // This file belongs to no registered font, yet its name is taken, so the search for a free
    // name goes past keep-2.ttf to keep-3.ttf.
    writeFont(w->session.places.FontsDir, "keep-2.ttf", "Unregistered", "Unregistered");
    // The value makes keep.ttf the file of an installed font. In the test with same.ttf further
    // down, the file in the way has no value and is no readable font, and there it is replaced.
    p.registry.writeString(RegistryRoot::LocalMachine, kFontsKey, "Probe Keep (True Type)", "keep.ttf");
    writeFont(source.path(), "keep.ttf", "Probe Intruder", "Probe Intruder");
    addSortedEntry(w->previewInstallPage->lstSelected, "Probe Intruder", {"Probe Intruder", "keep.ttf"});
    w->previewInstallPage->cmdInstallClick();

    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 1 font"});
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "keep.ttf"), fontBytes("Probe Keep", "Probe Keep"));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "keep-2.ttf"),
              fontBytes("Unregistered", "Unregistered"));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "keep-3.ttf"),
              fontBytes("Probe Intruder", "Probe Intruder"));
    EXPECT_EQ(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, "Probe Keep (True Type)"), "keep.ttf");
    // The value has to carry the name the copy really got. With "keep.ttf" here, Probe Intruder
    // would point at the file of the other family.
    EXPECT_EQ(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, "Probe Intruder (True Type)"), "keep-3.ttf");
    EXPECT_TRUE(p.fonts.addLog.contains("+" + w->session.places.FontsDir + "keep-3.ttf"));
}

// A collection's second face installed in a later run shares the file its first face
// installed: the same bytes are not copied under a second name.
TEST_F(InstallFiles, ALaterFaceOfAnInstalledCollectionSharesItsFile)
{
    FileTools::writeBytes(source.filePath("Both.ttc"),
                          makeCollection({fontBytes("Coll", "Coll One"), fontBytes("Coll", "Coll Two")}).Bytes);
    addSortedEntry(w->previewInstallPage->lstSelected, "Coll One", {"Coll", "Both.ttc", 0});
    w->previewInstallPage->cmdInstallClick();
    // The dialogs are not cleared between the two runs, so both summaries are expected below. The
    // source still equals the installed Both.ttc byte for byte, which is why the name is shared
    // and no Both-2.ttc appears.
    addSortedEntry(w->previewInstallPage->lstSelected, "Coll Two", {"Coll", "Both.ttc", 1});
    w->previewInstallPage->cmdInstallClick();

    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Installed 1 font", "Installed 1 font"}));
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), QStringList{"Both.ttc"});
    EXPECT_EQ(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, "Coll Two (TrueType)"), "Both.ttc");
}

TEST_F(InstallFiles, ReplacesAFileOfTheSameNameAndKeepsCommasAndNewlines)
{
    QDir().mkpath(w->session.places.FontsDir);
    FileTools::writeBytes(w->session.places.FontsDir + "same.ttf", "old");
    FileTools::writeBytes(w->session.places.FontsDir + "unrelated.ttf", "keep");
    writeFont(source.path(), "same.ttf", "Same", "Same");
    // The name holds a comma, a line break, an equals sign, brackets and quotes, characters that
    // mean something in lists or in text files of keys and values. Both the copy and the registry
    // store have to keep them as they are.
    const QString odd = "odd,name\n=[x] \"q\".ttf";
    writeFont(source.path(), odd, "Odd", "Odd");
    addSortedEntry(w->previewInstallPage->lstSelected, "Same", {"Same", "same.ttf"});
    addSortedEntry(w->previewInstallPage->lstSelected, "Odd", {"Odd", odd});
    QTemporaryDir data;
    // The variable has to be set before the folders and the store path are asked for, because the
    // store is placed below it. Otherwise the test would write into the data folder of whoever
    // runs it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LinuxSpecialFolders folders;
    FileRegistry registry(folders, FileRegistry::defaultStorePath());
    window->services.registry = &registry;
    w->previewInstallPage->cmdInstallClick();
    qunsetenv("XDG_DATA_HOME");

    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 2 fonts"});
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "same.ttf"), fontBytes("Same", "Same"));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + odd), fontBytes("Odd", "Odd"));
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "unrelated.ttf"), "keep");
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), (QStringList{odd, "same.ttf", "unrelated.ttf"}));
    // A second registry opened on the same path reads the value from disk, so the check does not
    // depend on what the first one holds in memory.
    FileRegistry reread(folders, data.path() + "/glyphara/registry");
    EXPECT_EQ(reread.readString(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey, "Odd (True Type)"),
              odd);
}

TEST_F(InstallFiles, LinkNamedLikeTheFontIsNotWrittenThrough)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("file");
    FileTools::writeBytes(victim, "someone else's file");
    QDir().mkpath(w->session.places.FontsDir);
    // The fonts folder has a link called x.ttf that leads to a file outside. Opening that name for
    // writing would follow the link and overwrite the outside file, so the font is refused and the
    // link itself stays.
    ASSERT_TRUE(QFile::link(victim, w->session.places.FontsDir + "x.ttf"));
    writeFont(source.path(), "x.ttf", "x", "x");
    select({"x"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font x", "Installed 0 fonts"}));
    EXPECT_EQ(FileTools::readBytes(victim), "someone else's file");
    EXPECT_TRUE(QFileInfo(w->session.places.FontsDir + "x.ttf").isSymLink());
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), QStringList{"x.ttf"});
    EXPECT_FALSE(registered("x (True Type)"));
}

// Previewed as "Alpha", then changed on disk before Install.
TEST_F(InstallFiles, FileChangedSincePreviewIsRefused)
{
    struct Case {
        const char* change;
        QByteArray bytes;
    };
    const QByteArray alpha = fontBytes("Alpha", "Alpha");
    // The three changes are an empty file, a font that lacks its last 3 bytes and a whole font
    // with another name. The last one shows that being readable is not enough: the file must still
    // hold the face that was previewed.
    for (const Case& c : {Case{"emptied", ""}, Case{"cut short", alpha.left(alpha.size() - 3)},
                          Case{"swapped", fontBytes("Beta", "Beta")}}) {
        SCOPED_TRACE(c.change);
        p.dialogs.shown.clear();
        QDir().mkpath(w->session.places.FontsDir);
        FileTools::writeBytes(w->session.places.FontsDir + "Alpha.ttf", "installed before");
        FileTools::writeBytes(source.filePath("Alpha.ttf"), c.bytes);
        // Selected again in each round, because a run empties the selection even when its font
        // fails.
        select({"Alpha"});
        w->previewInstallPage->cmdInstallClick();
        EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font Alpha", "Installed 0 fonts"}));
        EXPECT_FALSE(registered("Alpha (True Type)"));
        EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), QStringList{"Alpha.ttf"});
        EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "Alpha.ttf"), "installed before");
    }
    // Put back as it was previewed, it installs.
    FileTools::writeBytes(source.filePath("Alpha.ttf"), alpha);
    select({"Alpha"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_TRUE(registered("Alpha (True Type)"));
    // The file from before, which the refused attempts left alone, is replaced once the source
    // matches the preview again.
    EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + "Alpha.ttf"), alpha);
}

// The size is one byte above 512 MB, 536870913 bytes. The file starts with a font named like its
// entry, so its size is what gets it refused, and the empty folder shows that no copy was begun.
TEST_F(InstallFiles, FileOver512MegabytesIsRefusedBeforeCopying)
{
    const QString path = source.filePath("huge.ttf");
    writeFont(source.path(), "huge.ttf", "huge", "huge");
    // Holes: the file takes no room in the test folder.
    ASSERT_TRUE(QFile::resize(path, 512LL * 1024 * 1024 + 1));
    select({"huge"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font huge", "Installed 0 fonts"}));
    EXPECT_TRUE(FileTools::entries(w->session.places.FontsDir).isEmpty());
    EXPECT_FALSE(registered("huge (True Type)"));
}

TEST_F(InstallFiles, LargeCopyLetsEventsRun)
{
    const QString path = source.filePath("large.ttf");
    writeFont(source.path(), "large.ttf", "large", "large");
    ASSERT_TRUE(QFile::resize(path, 24LL * 1024 * 1024));
    select({"large"});
    // The fake counts its pumps from the start, so the difference is what belongs to this install.
    const int before = p.pump.pumps;
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 1 font"});
    // One pump before the font, the others while its 24 MB are copied.
    EXPECT_GE(p.pump.pumps - before, 5);
}

namespace {
// fonts() of the printer: every installed family, as the real printer's list starts,
// kept until the printer is chosen again, as the real printer keeps it.
struct InstalledFamiliesPrinter : RecordingPrinter {
    // Not owned, and it has to be set before fonts() is first called; RealInstallWindow sets it
    // before it builds the window.
    FontServices* installed = nullptr;
    // Without a value the list has not been asked for yet; an empty list is a kept answer like any
    // other. While it is kept, a newly installed family is missing from fonts(), so the program
    // has to choose the printer again before such a font can show up.
    std::optional<QStringList> kept;
    QStringList fonts() override
    {
        if (!kept)
            kept = installed->installedFamilies();
        return *kept;
    }
    void setPrinterIndex(int i) override
    {
        RecordingPrinter::setPrinterIndex(i);
        // Dropping the list makes the next fonts() ask the font services again, which brings in
        // installed families and takes out removed ones.
        kept.reset();
    }
};

// A temporary home: XDG_DATA_HOME and XDG_CACHE_HOME point into it while it lives.
struct TemporaryHome {
    QTemporaryDir dir;
    TemporaryHome()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path() + "/cache"));
    }
    ~TemporaryHome()
    {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }
    QString path() const { return dir.path(); }
};

// The main window over the real fonts folder, registry store, shell copy and fontconfig
// in a temporary home; the other services are fakes.
struct RealInstallWindow {
    // This has to stay the first member. Members are built in order, so the variables are set
    // before the folders and the store path are read, and destroyed in reverse, so the temporary
    // folder outlasts everything that uses it.
    TemporaryHome home;
    TestPlatform fakes;
    LinuxSpecialFolders folders;
    FileRegistry registry{folders, FileRegistry::defaultStorePath()};
    FileShell shell;
    FontconfigFontServices fontServices;
    InstalledFamiliesPrinter printer;
    // Optional because the window can be built only after the constructor has put the services
    // together. As the last member it is destroyed first, while the services it points to still
    // exist.
    std::optional<TestWindow> window;

    RealInstallWindow()
    {
        printer.installed = &fontServices;
        // The bundle of fakes is the starting point, and five of its services are exchanged for
        // members of this object. The window keeps pointers to them.
        Platform services = fakes.bundle();
        services.folders = &folders;
        services.registry = &registry;
        services.shell = &shell;
        services.fonts = &fontServices;
        services.printer = &printer;
        window.emplace(services);
    }
    // Lets a test write w->mainPage for the main window, as in the fixtures with fakes, and
    // w.registry or w.fakes for the services around it.
    TfrmMain* operator->() const { return window->window.get(); }
    TfrmMain* get() const { return window->window.get(); }
};
}

TEST(InstallReal, ThreeFontsEndToEnd)
{
    RealInstallWindow w;
    QTemporaryDir source;
    struct Font {
        QString original;
        QByteArray from;
        QByteArray to;
        QString file;
        QString fullName;
    };
    // In each pair the old and the new name are equally long, 6 letters for DejaVu and GlyTsA, 10
    // for Liberation and GlyTestMon, so exchanging them moves nothing in the font. The new names
    // keep these fonts apart from the system's own, which are installed too.
    const QList<Font> fonts{
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu", "GlyTsA", "GlyTsA.ttf", "GlyTsA Sans"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "DejaVu", "GlyTsB", "GlyTsB.ttf", "GlyTsB Serif"},
        {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "Liberation", "GlyTestMon",
         "GlyTestMon.ttf", "GlyTestMon Mono"}};
    for (const Font& f : fonts) {
        ASSERT_TRUE(QFile::exists(f.original)) << f.original.toStdString();
        FileTools::writeBytes(source.filePath(f.file), renamedFont(f.original, f.from, f.to));
    }

    // The fonts folder has to lie in the temporary home, or the installs below would land among
    // the user's own fonts.
    EXPECT_EQ(w->session.places.FontsDir, w.home.path() + "/data/fonts/");

    loadFolder(w.get(), source.path());
    ASSERT_EQ(texts(w->previewInstallPage->lstPreview),
              (QStringList{"GlyTestMon Mono", "GlyTsA Sans", "GlyTsB Serif"}));
    // The real buttons are clicked, not their handlers. Clicking a disabled button does nothing,
    // so the run also shows that loading the folder enabled Add All and that this in turn enabled
    // Install.
    w->previewInstallPage->cmdAddAll->click();
    w->previewInstallPage->cmdInstall->click();
    EXPECT_EQ(w.fakes.dialogs.texts(), QStringList{"Installed 3 fonts"});
    for (const Font& f : fonts) {
        SCOPED_TRACE(f.file.toStdString());
        EXPECT_EQ(FileTools::readBytes(w->session.places.FontsDir + f.file),
                  FileTools::readBytes(source.filePath(f.file)));
        EXPECT_EQ(w.registry.readString(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey,
                                        f.fullName + " (True Type)"),
                  f.file);
    }
    EXPECT_EQ(w->previewInstallPage->lblPSelected->text(), "Selected Fonts: 0");

    w->PageControl1->setCurrentWidget(w->tabMain);
    const QStringList listed = texts(w->mainPage->lstFonts);
    for (const QString& family : QStringList{"GlyTsA Sans", "GlyTsB Serif", "GlyTestMon Mono"})
        EXPECT_TRUE(listed.contains(family)) << family.toStdString();

    QProcess list;
    // A separate process inherits the temporary home and reads the fonts anew, so it shows that
    // other programs find them and not just this one. The pattern ":" matches any font, and "file"
    // limits the output to paths.
    list.start("fc-list", {":", "file"});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QString output = QString::fromUtf8(list.readAllStandardOutput());
    for (const Font& f : fonts)
        EXPECT_TRUE(output.contains(w->session.places.FontsDir + f.file)) << f.file.toStdString();
}

TEST_F(InstallFiles, NameThatIsNotUtf8IsCopiedAndRegisteredByItsBytes)
{
    // The byte E9 is an accented e in Latin-1 but not valid UTF-8 in this place. NativeName turns
    // the name into a string from which encode gets the same bytes back, so it can pass through
    // the entry, the copy and the registry.
    const QByteArray bytes = "caf\xE9 (old).ttf";
    const QString name = NativeName::decode(bytes);
    FileTools::writeBytes(source.filePath("placeholder"), fontBytes("Latin", "Latin Cafe"));
    // The file is written under a plain name and then renamed with the system call, which takes
    // the bytes of the new name as they are.
    ASSERT_EQ(::rename(QFile::encodeName(source.filePath("placeholder")).constData(),
                       (QFile::encodeName(source.path()) + '/' + bytes).constData()),
              0);
    addSortedEntry(w->previewInstallPage->lstSelected, "Latin Cafe", {"Latin", name});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 1 font"});
    QFile copy;
    const int fd = ::open((QFile::encodeName(w->session.places.FontsDir) + bytes).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << "no file under the same bytes in the fonts folder";
    // With AutoCloseHandle the file object takes over the descriptor and closes it, so no close
    // call follows.
    ASSERT_TRUE(copy.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(copy.readAll(), fontBytes("Latin", "Latin Cafe"));
    // The stored string is turned back into bytes for the comparison, since the bytes are what
    // names the file on disk.
    EXPECT_EQ(
        NativeName::encode(p.registry.readString(RegistryRoot::LocalMachine, kFontsKey, "Latin Cafe (True Type)")),
        bytes);
}

// A real TrueType and a real CFF file to rename into fonts of our own, and the window
// over the real services.
struct InstallRealServices : ::testing::Test {
    RealInstallWindow w;
    QTemporaryDir source;
    const QString ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const QString otf = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";

    // A fatal failure here keeps the test body from running, so a machine without these two fonts
    // reports the missing path instead of a chain of later errors.
    void SetUp() override
    {
        for (const QString& path : {ttf, otf})
            ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    }
};

// Fonts this program installed, TrueType and CFF, show their own files in the details
// and uninstall again: files, registry values and additions go, the font list follows.
// A file that cannot be set aside leaves everything as it was.
TEST_F(InstallRealServices, InstalledFontsShowTheirDetailsAndUninstall)
{
    FileTools::writeBytes(source.filePath("GlyUnA.ttf"), renamedFont(ttf, "DejaVu", "GlyUnA"));
    FileTools::writeBytes(source.filePath("GlyUnB.otf"), renamedFont(otf, "Nimbus", "GlyUnB"));

    loadFolder(w.get(), source.path());
    ASSERT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"GlyUnA Sans", "GlyUnB Sans"}));
    w->previewInstallPage->cmdAddAll->click();
    w->previewInstallPage->cmdInstall->click();
    ASSERT_EQ(w.fakes.dialogs.texts(), QStringList{"Installed 2 fonts"});
    w->PageControl1->setCurrentWidget(w->tabMain);

    // The value name and the format follow the file: the .ttf file gets " (True Type)" and shows
    // as TrueType, while the .otf file with CFF outlines gets " (OpenType)" and shows as CFF.
    struct Installed {
        QString family;
        QString file;
        QString valueName;
        QString format;
    };
    const QList<Installed> fonts = {
        {"GlyUnA Sans", w->session.places.FontsDir + "GlyUnA.ttf", "GlyUnA Sans (True Type)", "TrueType"},
        {"GlyUnB Sans", w->session.places.FontsDir + "GlyUnB.otf", "GlyUnB Sans (OpenType)", "CFF"}};
    for (const Installed& font : fonts) {
        SCOPED_TRACE(font.family.toStdString());
        const QList<QListWidgetItem*> listed = w->mainPage->lstFonts->findItems(font.family, Qt::MatchExactly);
        ASSERT_EQ(listed.size(), 1);
        w->mainPage->lstFonts->setCurrentItem(listed.first());
        w->mainPage->lstFontsClick();
        w->fontCommands->FontDetails1->trigger();
        EXPECT_EQ(w->fontCommands->frmFontDetails->txtDetailsFile->text(), font.file);
        EXPECT_EQ(w->fontCommands->frmFontDetails->txtDetailsFormat->text(), font.format);
        w->fontCommands->UpdateFontCommands();
        EXPECT_TRUE(w->fontCommands->Uninstall1->isEnabled());
        EXPECT_GT(w.fontServices.additionCount(font.file), 0);

        // Something in the way of setting the file aside: nothing changes.
        w.fakes.dialogs.shown.clear();
        // Uninstalling first moves GlyUnA.ttf to ".uninstalling-GlyUnA.ttf" in the same folder. A
        // folder with that name makes the move fail, and since it comes before the value and the
        // addition are removed, both must still be there afterwards.
        const QString aside = w->session.places.FontsDir + ".uninstalling-" + QFileInfo(font.file).fileName();
        ASSERT_TRUE(QDir().mkdir(aside));
        w->fontCommands->Uninstall1Click();
        // The first dialog is the question whether to uninstall, the second the outcome; the
        // checks below read the one at index 1.
        ASSERT_EQ(w.fakes.dialogs.shown.size(), 2);
        EXPECT_EQ(w.fakes.dialogs.shown[1].text,
                  "Unable to uninstall font " + font.family + ": " + font.file + " could not be moved.");
        EXPECT_TRUE(QFileInfo(font.file).isFile());
        EXPECT_EQ(w.registry.readString(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey, font.valueName),
                  QFileInfo(font.file).fileName());
        EXPECT_GT(w.fontServices.additionCount(font.file), 0);
        // The folder has to go before the second attempt. As rmdir removes only an empty folder,
        // this also shows that the font was not moved into it.
        ASSERT_TRUE(QDir().rmdir(aside));

        w.fakes.dialogs.shown.clear();
        w->fontCommands->Uninstall1Click();
        EXPECT_EQ(w.fakes.dialogs.texts().value(1), "The font \"" + font.family + "\" is uninstalled");
        EXPECT_FALSE(QFileInfo::exists(font.file));
        EXPECT_FALSE(QFileInfo::exists(aside));
        EXPECT_FALSE(
            w.registry.valueExists(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey, font.valueName));
        // The addition has to be taken back along with the file, or the running program would go
        // on offering a font whose file is gone.
        EXPECT_EQ(w.fontServices.additionCount(font.file), 0);
        EXPECT_TRUE(w->mainPage->lstFonts->findItems(font.family, Qt::MatchExactly).isEmpty());
    }
    QProcess list;
    list.start("fc-list", {":", "file"});
    ASSERT_TRUE(list.waitForFinished(60000));
    EXPECT_FALSE(QString::fromUtf8(list.readAllStandardOutput()).contains(w->session.places.FontsDir));
}

// A collection built from real TrueType and CFF files installs as one file whose faces
// fontconfig lists. Uninstalling one of its fonts writes the file again without that
// font's faces and keeps the other installed; uninstalling the last takes the file.
TEST_F(InstallRealServices, CollectionOfRealFacesInstallsOnceAndUninstallsFontByFont)
{
    FileTools::writeBytes(
        source.filePath("GlyColl.ttc"),
        makeCollection({renamedFont(ttf, "DejaVu", "GlyClA"), renamedFont(otf, "Nimbus", "GlyClB")}).Bytes);

    loadFolder(w.get(), source.path());
    ASSERT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"GlyClA Sans", "GlyClB Sans"}));
    w->previewInstallPage->cmdAddAll->click();
    w->previewInstallPage->cmdInstall->click();
    ASSERT_EQ(w.fakes.dialogs.texts(), QStringList{"Installed 2 fonts"});
    const QString installed = w->session.places.FontsDir + "GlyColl.ttc";
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), QStringList{"GlyColl.ttc"});
    // Each face has its own value with the suffix of its outlines, and both values name the same
    // file. That is how an uninstall can tell which other fonts still depend on it.
    EXPECT_EQ(
        w.registry.readValues(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey),
        (QList<RegistryValue>{{"GlyClA Sans (TrueType)", "GlyColl.ttc"}, {"GlyClB Sans (OpenType)", "GlyColl.ttc"}}));
    // Two fonts but one addition, because it is the file that is added and not the face.
    EXPECT_EQ(w.fontServices.additionCount(installed), 1);

    w->PageControl1->setCurrentWidget(w->tabMain);
    for (const char* family : {"GlyClA Sans", "GlyClB Sans"})
        ASSERT_EQ(w->mainPage->lstFonts->findItems(family, Qt::MatchExactly).size(), 1) << family;
    w->mainPage->lstFonts->setCurrentItem(w->mainPage->lstFonts->findItems("GlyClB Sans", Qt::MatchExactly).first());
    w->mainPage->lstFontsClick();
    w->fontCommands->FontDetails1->trigger();
    EXPECT_EQ(w->fontCommands->frmFontDetails->txtDetailsFile->text(), installed);
    EXPECT_EQ(w->fontCommands->frmFontDetails->txtDetailsFormat->text(), "CFF");

    w.fakes.dialogs.shown.clear();
    w->fontCommands->Uninstall1Click();
    // The question names the fonts that stay in the file, so the user knows that the file itself
    // will not disappear.
    EXPECT_EQ(w.fakes.dialogs.texts(), (QStringList{"Uninstall the font \"GlyClB Sans\"?\n\n" + installed +
                                                        " keeps its other fonts, which stay installed:\nGlyClA Sans",
                                                    "The font \"GlyClB Sans\" is uninstalled"}));
    EXPECT_EQ(FileTools::entries(w->session.places.FontsDir), QStringList{"GlyColl.ttc"});
    EXPECT_EQ(w.registry.readValues(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey),
              (QList<RegistryValue>{{"GlyClA Sans (TrueType)", "GlyColl.ttc"}}));
    QStringList faces;
    // Reading the installed file again shows that the face was really taken out of it, and not
    // merely its registry value.
    for (const PreviewEntry& entry : ReadPreviewFontFile(installed, "GlyColl.ttc", kTrueTypeRecordSizes))
        faces << entry.FullName;
    EXPECT_EQ(faces, QStringList{"GlyClA Sans"});
    // The rewritten file is still added, exactly once. A count of 0 would lose GlyClA for the
    // running program, and 2 would leave an addition behind after the last uninstall.
    EXPECT_EQ(w.fontServices.additionCount(installed), 1);
    EXPECT_TRUE(w->mainPage->lstFonts->findItems("GlyClB Sans", Qt::MatchExactly).isEmpty());
    ASSERT_EQ(w->mainPage->lstFonts->findItems("GlyClA Sans", Qt::MatchExactly).size(), 1);
    QProcess list;
    list.start("fc-list", {":", "family"});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QString families = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(families.contains("GlyClA Sans"));
    EXPECT_FALSE(families.contains("GlyClB Sans"));

    // The item is looked up again, as the list has changed since the first uninstall. GlyClA is
    // now the last font in the file, so this time the file goes too.
    w->mainPage->lstFonts->setCurrentItem(w->mainPage->lstFonts->findItems("GlyClA Sans", Qt::MatchExactly).first());
    w->mainPage->lstFontsClick();
    w.fakes.dialogs.shown.clear();
    w->fontCommands->Uninstall1Click();
    EXPECT_EQ(w.fakes.dialogs.texts().value(1), "The font \"GlyClA Sans\" is uninstalled");
    EXPECT_TRUE(FileTools::entries(w->session.places.FontsDir).isEmpty());
    EXPECT_TRUE(w.registry.readValues(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey).isEmpty());
    for (const char* family : {"GlyClA Sans", "GlyClB Sans"})
        EXPECT_TRUE(w->mainPage->lstFonts->findItems(family, Qt::MatchExactly).isEmpty()) << family;
}

// Without leaving the Preview/Install page, the Main page's list and count follow an
// install at once, the new family drawn as a screen font, and an uninstall likewise.
TEST_F(InstallRealServices, FontListAndCountFollowInstallAndUninstallInTheSameRun)
{
    FileTools::writeBytes(source.filePath("GlyNow.ttf"), renamedFont(ttf, "DejaVu", "GlyNow"));
    // The machine's own fonts are in the list as well, so the counts are compared with this
    // number: one more after the install, the same again after the uninstall.
    const int before = w->mainPage->lstFonts->count();
    loadFolder(w.get(), source.path());
    w->previewInstallPage->cmdAddAll->click();
    w->previewInstallPage->cmdInstall->click();
    ASSERT_EQ(w.fakes.dialogs.texts(), QStringList{"Installed 1 font"});
    const QList<QListWidgetItem*> listed = w->mainPage->lstFonts->findItems("GlyNow Sans", Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(w->mainPage->lstFonts->count(), before + 1);
    EXPECT_EQ(w->session.selection.FontCount, before + 1);
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: " + QString::number(before + 1));
    EXPECT_TRUE(w->session.selection.ScreenFonts.contains("GlyNow Sans"));

    // Leaving the page lets its previewed copy of the font go.
    w->PageControl1->setCurrentWidget(w->tabMain);
    w->mainPage->lstFonts->setCurrentItem(w->mainPage->lstFonts->findItems("GlyNow Sans", Qt::MatchExactly).first());
    w->mainPage->lstFontsClick();
    w.fakes.dialogs.shown.clear();
    w->fontCommands->Uninstall1Click();
    ASSERT_EQ(w.fakes.dialogs.texts().value(1), "The font \"GlyNow Sans\" is uninstalled")
        << w.fakes.dialogs.texts().join("|").toStdString();
    EXPECT_TRUE(w->mainPage->lstFonts->findItems("GlyNow Sans", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(w->session.selection.FontCount, before);
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: " + QString::number(before));
    // The uninstalled font was the current one, so the selection has to move on, or the program
    // would keep a name that no longer stands for a font.
    EXPECT_NE(w->session.selection.CurrentFontName, "GlyNow Sans");
}

// A face the font list cannot read is refused with the reason; the others install.
TEST_F(Install, AFaceFontconfigCannotReadIsRefusedWithItsReason)
{
    // The fake refuses by path and face, here face 0 of Broken.ttf. The check runs on the
    // previewed file before any copy, so the one shell call below belongs to Fine. The message
    // gives the path and the reason, unlike the short one for a failed copy.
    p.fonts.faceRefusals["/previewed/Broken.ttf#0"] = "Its face 0 cannot be opened: invalid table.";
    select({"Broken", "Fine"});
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), (QStringList{"Unable to install font Broken from /previewed/Broken.ttf: Its face 0 "
                                              "cannot be opened: invalid table.",
                                              "Installed 1 font"}));
    EXPECT_EQ(p.dialogs.shown.first().type, MsgType::Warning);
    ASSERT_EQ(p.shell.calls.size(), 1);
    EXPECT_TRUE(copiedFrom(0).startsWith("/previewed/Fine.ttf"));
    EXPECT_FALSE(registered("Broken (True Type)"));
}

// A collection whose header lists one face several times installs it once, quietly.
TEST_F(Install, AFaceListedManyTimesInstallsOnceWithOneMessage)
{
    // Entries 0 to 3 share name and file, so they count as one font and are passed over without a
    // message. With "Other" that makes 5 entries, 2 fonts and 1 copy. The Twin entries further up
    // come from different files, and there the second one is reported.
    for (int index = 0; index < 4; ++index)
        addSortedEntry(w->previewInstallPage->lstSelected, "Again", {"Again", "again.ttc", index});
    addSortedEntry(w->previewInstallPage->lstSelected, "Other", {"Other", "again.ttc", 4});
    w->previewInstallPage->UpdatePreviewButtons();
    w->previewInstallPage->cmdInstallClick();
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Installed 2 fonts"});
    EXPECT_EQ(p.shell.calls.size(), 1);
}

// fontconfig's own reading of each face: real faces pass, damaged ones say why.
TEST(FontconfigFaceCheckReal, RefusesFacesTheFontListCannotRead)
{
    QTemporaryDir dir;
    const QString dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(QFile::exists(dejavu));
    const QByteArray real = FileTools::readBytes(dejavu);
    // This small font has names enough for a preview, yet fontconfig cannot read it as a face. The
    // tests over fakes can install such fonts because their font services do not ask fontconfig.
    FileTools::writeBytes(dir.filePath("names-only.ttf"), fontBytes("Only", "Only Names"));
    FileTools::writeBytes(dir.filePath("garbage.ttf"), QByteArray(4096, 'g'));
    FileTools::writeBytes(dir.filePath("pair.ttc"), makeCollection({real, fontBytes("Only", "Only Names")}).Bytes);
    ::mkfifo(QFile::encodeName(dir.filePath("fifo.ttf")).constData(), 0600);
    // An empty text means that the face is accepted; otherwise the text is the reason for the
    // refusal.
    EXPECT_EQ(fontconfigFaceRefusal(dejavu, 0), "");
    EXPECT_EQ(fontconfigFaceRefusal(dir.filePath("pair.ttc"), 0), "");
    // Besides damaged faces the list has indexes past the end, 2 in a pair and 1 in a single font,
    // a file that does not exist and a named pipe. Opening a pipe for reading waits for a writer,
    // so the check has to refuse it without hanging.
    for (const auto& [file, index] : {std::pair{dir.filePath("names-only.ttf"), 0},
                                      {dir.filePath("garbage.ttf"), 0},
                                      {dir.filePath("pair.ttc"), 1},
                                      {dir.filePath("pair.ttc"), 2},
                                      {dejavu, 1},
                                      {dir.filePath("fifo.ttf"), 0},
                                      {dir.filePath("missing.ttf"), 0}}) {
        SCOPED_TRACE(file.toStdString() + "#" + std::to_string(index));
        EXPECT_FALSE(fontconfigFaceRefusal(file, index).isEmpty());
    }
}

// A collection with a damaged face installs its readable face only, and says why not the other.
TEST_F(InstallRealServices, ACollectionsDamagedFaceIsRefusedAndTheOtherInstalled)
{
    FileTools::writeBytes(
        source.filePath("GlyHlf.ttc"),
        makeCollection({renamedFont(ttf, "DejaVu", "GlyHlf"), fontBytes("GlyBad", "GlyBad Sans")}).Bytes);
    loadFolder(w.get(), source.path());
    ASSERT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"GlyBad Sans", "GlyHlf Sans"}));
    w->previewInstallPage->cmdAddAll->click();
    w->previewInstallPage->cmdInstall->click();
    const QStringList shown = w.fakes.dialogs.texts();
    ASSERT_EQ(shown.size(), 2);
    // GlyBad sorts before GlyHlf, so its refusal is shown first. Only the beginning is compared,
    // up to the face number, because the rest is the reason in wording that this test does not
    // fix.
    EXPECT_TRUE(shown[0].startsWith("Unable to install font GlyBad Sans from " + source.filePath("GlyHlf.ttc") +
                                    ": Its face 1 "))
        << shown[0].toStdString();
    EXPECT_EQ(shown[1], "Installed 1 font");
    EXPECT_EQ(w.registry.readValues(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey),
              (QList<RegistryValue>{{"GlyHlf Sans (TrueType)", "GlyHlf.ttc"}}));
}

// Names that are not UTF-8, or too long for a prefix, install and uninstall again.
TEST_F(InstallRealServices, FilesWithAwkwardNamesUninstallAsTheyInstall)
{
    struct Font {
        QByteArray fileName;
        QByteArray from;
        QByteArray to;
        QString family;
    };
    // The long name has 7 + 239 + 4 = 250 bytes, within the 255 that a Linux file name may have.
    // With the 14 bytes of ".uninstalling-" in front it would need 264, so setting it aside takes
    // another name.
    const QList<Font> fonts = {{"gly\xE9t\xE9.ttf", "DejaVu", "GlyNu8", "GlyNu8 Sans"},
                               {"GlyLong" + QByteArray(239, 'a') + ".ttf", "DejaVu", "GlyLng", "GlyLng Sans"}};
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.family.toStdString());
        ASSERT_LE(font.fileName.size(), 250);
        // A new folder for each font, so that Add All finds just the one written in this round.
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.path()) + "/" + font.fileName;
        const QByteArray bytes = renamedFont(ttf, font.from, font.to);
        // Written with system calls because the path is made of raw bytes, one of the names not
        // being UTF-8.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
        w.fakes.dialogs.shown.clear();
        loadFolder(w.get(), folder.path());
        w->previewInstallPage->cmdAddAll->click();
        w->previewInstallPage->cmdInstall->click();
        ASSERT_EQ(w.fakes.dialogs.texts(), QStringList{"Installed 1 font"});
        const QByteArray installed = QFile::encodeName(w->session.places.FontsDir) + font.fileName;
        struct stat status {};
        ASSERT_EQ(::stat(installed.constData(), &status), 0);

        w->PageControl1->setCurrentWidget(w->tabMain);
        const QList<QListWidgetItem*> listed = w->mainPage->lstFonts->findItems(font.family, Qt::MatchExactly);
        ASSERT_EQ(listed.size(), 1);
        w->mainPage->lstFonts->setCurrentItem(listed.first());
        w->mainPage->lstFontsClick();
        w->fontCommands->UpdateFontCommands();
        EXPECT_TRUE(w->fontCommands->Uninstall1->isEnabled()) << w->fontCommands->Uninstall1->toolTip().toStdString();
        w.fakes.dialogs.shown.clear();
        w->fontCommands->Uninstall1Click();
        EXPECT_EQ(w.fakes.dialogs.texts().value(1), "The font \"" + font.family + "\" is uninstalled")
            << w.fakes.dialogs.texts().join("|").toStdString();
        // lstat looks at the name itself, so even a dangling link left under it would count as a
        // failure.
        EXPECT_NE(::lstat(installed.constData(), &status), 0);
        EXPECT_TRUE(w.registry.readValues(RegistryRoot::LocalMachine, w->session.places.FontsRegistryKey).isEmpty());
        EXPECT_TRUE(w->mainPage->lstFonts->findItems(font.family, Qt::MatchExactly).isEmpty());
        // The next round loads and installs again, so it has to start from the Preview/Install
        // page.
        w->PageControl1->setCurrentWidget(w->tabInstall);
    }
    // Names that begin with a dot are left out of this check; any other entry would be a font file
    // that an uninstall had left behind.
    EXPECT_TRUE(FileTools::entries(w->session.places.FontsDir).filter(QRegularExpression("^[^.]")).isEmpty());
}
