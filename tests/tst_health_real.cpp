// Switching fonts off and on through fontconfig itself: another process's font list, a restart, a folder that cannot be written.
#include "catalogue/DuplicateGroups.h"
#include "catalogue/FaceChoiceDialog.h"
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/LibraryCommands.h"
#include "catalogue/MainPage.h"
#include "catalogue/SwitchedOffRules.h"
#include "platform/FontconfigFaceInventory.h"
#include "platform/FontconfigFontServices.h"
#include "platform/FontconfigFontSwitches.h"
#include "platform/NativeName.h"
#include "platform/OtsSanitizer.h"
#include "platform/QtDesktop.h"
#include "preview/DirectoryList.h"
#include "preview/PreviewInstallPage.h"
#include "session/FontFilter.h"
#include "support/FileTools.h"
#include "support/TestPlatform.h"
#include "widgets/CheckResultsDialog.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Ends in a slash, so a file name is appended directly and the result can be compared with the
// paths fontconfig lists.
const QString kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// A home of its own: the configuration, data and cache folders point into it while it
// lives, and fontconfig reads them again.
struct FontHome {
    // Deleted with its contents after the destructor's body has run, so the variables are unset
    // before the folders vanish.
    QTemporaryDir dir;
    QString fonts;
    FontHome()
    {
        // Child processes inherit these variables, so fc-list and fc-match see the same home.
        // Create a FontHome before the fontconfig objects and before calling rulesFile(), or they
        // work on the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.path() + "/cache"));
        // Fontconfig's usual configuration scans the fonts folder below XDG_DATA_HOME, which is
        // how files put here count as installed.
        fonts = dir.path() + "/data/fonts/";
        QDir().mkpath(fonts);
    }
    ~FontHome()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }
    // Returns the path in the form the tests expect back from fontconfig. QFile::copy does not
    // overwrite, so a name can be used once per home.
    QString install(const QString& source, const QString& name)
    {
        QFile::copy(source, fonts + name);
        return fonts + name;
    }
};

// The files `fc-list` lists in a process of its own, with this process's environment.
QStringList listedElsewhere()
{
    QProcess process;
    // The doubled backslash passes a literal \n to fc-list, which turns it into a line break
    // itself. Without it the paths would run together and the split would find one long entry.
    process.start("fc-list", {"--format", "%{file}\\n"});
    process.waitForFinished(60000);
    // A process that could not start gives an empty list, which would satisfy a check that a file
    // is absent. The tests therefore also check that some file is present, before or after.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

bool hasFcList()
{
    return !QStandardPaths::findExecutable("fc-list").isEmpty() && QFileInfo::exists(kDejaVu + "DejaVuSans.ttf");
}
}

// Switches a face off through the window, then asks a new process, then fresh objects that stand
// for a restart, and finally switches it on again.
TEST(FontSwitchesReal, OneFaceOffIsGoneForOtherProgramsAndStaysOffAfterARestart)
{
    if (!hasFcList())
        GTEST_SKIP() << "fc-list or DejaVu Sans is missing";
    FontHome home;
    const QString regular = home.install(kDejaVu + "DejaVuSans.ttf", "Probe.ttf");
    const QString bold = home.install(kDejaVu + "DejaVuSans-Bold.ttf", "Probe-Bold.ttf");
    FontconfigFontServices fonts;
    fonts.refresh();
    // The copy must be visible to other processes first, otherwise its absence later would prove
    // nothing.
    ASSERT_TRUE(listedElsewhere().contains(bold));

    {
        // The scope destroys the switches and the window before the restart is played, so what the
        // later objects know can come only from disk.
        FontconfigFontSwitches switches;
        TestPlatform p;
        p.printer.fontLists = {fonts.installedFamilies()};
        Platform services = p.bundle();
        // The real fontconfig services replace the test ones before the window is built from the
        // bundle.
        services.fonts = &fonts;
        services.switches = &switches;
        TestWindow window(services);
        auto* commands = window->fontSwitchCommands;
        QListWidget* list = window->mainPage->lstFonts;
        // Drops whatever was selected at the start, so the command acts on this one family.
        list->clearSelection();
        // An exact match keeps longer names such as DejaVu Sans Mono out, so one item is expected.
        const QList<QListWidgetItem*> found = list->findItems("DejaVu Sans", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        found.first()->setSelected(true);
        // Only the bold copy in the home's fonts folder is ticked.
        QTimer::singleShot(0, [&] {
            // The timer is set before the command is triggered because the command blocks in the
            // modal dialog. The dialog's own event loop runs this lambda, and only then is there
            // an active modal widget.
            auto* dialog = qobject_cast<FaceChoiceDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            for (int row = 0; row < dialog->lstChoices->count(); ++row) {
                QListWidgetItem* item = dialog->lstChoices->item(row);
                // The system's bold face has the same name, so the row is told apart by the path
                // in its text.
                item->setCheckState(item->text().contains(bold) ? Qt::Checked : Qt::Unchecked);
            }
            // Accepting ends the modal loop and lets the trigger call below return.
            dialog->buttons->button(QDialogButtonBox::Ok)->click();
        });
        commands->Disable1->trigger();
        EXPECT_TRUE(p.dialogs.shown.isEmpty());
        // The choice is stored without a face index, which stands for the whole file. A single
        // face would carry its number, as {file, 0} does.
        EXPECT_EQ(switches.switchedOff(), (QList<SwitchedOffFont>{{bold, std::nullopt}}));
        // This process sees it at once.
        for (const FaceDetails& face : fonts.installedFaceDetails("DejaVu Sans"))
            EXPECT_NE(face.file, bold);
    }
    const QStringList elsewhere = listedElsewhere();
    EXPECT_FALSE(elsewhere.contains(bold));
    EXPECT_TRUE(elsewhere.contains(regular));
    // The system's copy of the same bold face stays listed: the rule goes by file, not by font
    // name.
    EXPECT_TRUE(elsewhere.contains(kDejaVu + "DejaVuSans-Bold.ttf"));

    // A new start reads the same file: the face is still off, and offered to be switched on.
    FontconfigFontSwitches restarted;
    FontconfigFontServices fontsAfterRestart;
    fontsAfterRestart.refresh();
    EXPECT_EQ(restarted.switchedOff(), (QList<SwitchedOffFont>{{bold, std::nullopt}}));
    // The name must still be found for a file that the installed list no longer holds, or the face
    // could not be offered by name.
    EXPECT_EQ(restarted.faceName(bold, 0), "DejaVu Sans Bold");
    for (const FaceDetails& face : fontsAfterRestart.installedFaceDetails("DejaVu Sans"))
        EXPECT_NE(face.file, bold);

    QString error;
    // An empty list switches everything back on. The setter takes the complete new list, not a
    // change to the old one.
    ASSERT_TRUE(restarted.setSwitchedOff({}, &error)) << error.toStdString();
    EXPECT_TRUE(listedElsewhere().contains(bold));
    // Nothing but the program's own file is in the folder.
    EXPECT_EQ(FileTools::entries(QFileInfo(FontconfigFontSwitches::rulesFile()).absolutePath()),
              QStringList{QFileInfo(FontconfigFontSwitches::rulesFile()).fileName()});
}

// Uses an explicit face index, where the test above stores a rule for the whole file.
TEST(FontSwitchesReal, ARuleForOneFaceTakesOutThatFace)
{
    if (!hasFcList())
        GTEST_SKIP() << "fc-list or DejaVu Sans is missing";
    FontHome home;
    const QString regular = home.install(kDejaVu + "DejaVuSans.ttf", "Probe.ttf");
    FontconfigFontServices fonts;
    fonts.refresh();
    FontconfigFontSwitches switches;
    // The result holds face indexes within the file: {0} for a font with one face, and an empty
    // list once that face is off.
    EXPECT_EQ(switches.listedFaces(regular), QList<int>{0});
    QString error;
    ASSERT_TRUE(switches.setSwitchedOff({{regular, 0}}, &error)) << error.toStdString();
    // Reloads fontconfig in this process, so that the next question is answered with the new rule
    // in force.
    fonts.refresh();
    EXPECT_TRUE(switches.listedFaces(regular).isEmpty());
    EXPECT_FALSE(listedElsewhere().contains(regular));
    EXPECT_EQ(switches.switchedOff(), (QList<SwitchedOffFont>{{regular, 0}}));
}

// Running as root writes into read-only folders anyway: the folder is made unwritable by
// a file standing where it should be, and the rules' file by a folder in its place.
TEST(FontSwitchesReal, AConfigurationFolderThatCannotBeWrittenGivesTheReasonAndChangesNothing)
{
    FontHome home;
    const QString confD = QFileInfo(FontconfigFontSwitches::rulesFile()).absolutePath();
    // Makes only the parent. A plain file then takes the folder's name, so neither the folder nor
    // a file below it can be created.
    QDir().mkpath(QFileInfo(confD).absolutePath());
    FileTools::writeBytes(confD, "not a folder");
    FontconfigFontSwitches switches;
    QString error;
    // The font need not exist: a rule is just a path, and the same one is accepted where the
    // folder can be written.
    EXPECT_FALSE(switches.setSwitchedOff({{"/f/a.ttf", std::nullopt}}, &error));
    EXPECT_TRUE(error.contains(confD)) << error.toStdString();
    EXPECT_EQ(FileTools::readBytes(confD), "not a folder");

    QFile::remove(confD);
    // Now the folder is fine but a directory occupies the rules file's own path, so the failure
    // comes at a later step and the reason names that file instead.
    QDir().mkpath(FontconfigFontSwitches::rulesFile());
    // Cleared so that the first message cannot pass for the second.
    error.clear();
    EXPECT_FALSE(switches.setSwitchedOff({{"/f/a.ttf", std::nullopt}}, &error));
    EXPECT_TRUE(error.contains(FontconfigFontSwitches::rulesFile())) << error.toStdString();
    EXPECT_TRUE(QFileInfo(FontconfigFontSwitches::rulesFile()).isDir());
    // Nothing else may remain in the folder after the failed write, such as a temporary file.
    EXPECT_EQ(FileTools::entries(confD), QStringList{QFileInfo(FontconfigFontSwitches::rulesFile()).fileName()});
    // A failed call must leave the reported state as it was, here with nothing switched off.
    EXPECT_TRUE(switches.switchedOff().isEmpty());
}

// A control character or a byte that is not UTF-8 would make the whole file unreadable
// to fontconfig, every other rule with it.
TEST(FontSwitchesReal, ANameAFontconfigFileCannotHoldIsRefusedWithItsReason)
{
    FontHome home;
    FontconfigFontSwitches switches;
    QString error;
    // A good rule is stored first, to show below that a refused call leaves it in force.
    ASSERT_TRUE(switches.setSwitchedOff({{"/f/a.ttf", std::nullopt}}, &error)) << error.toStdString();
    // The first name is valid UTF-8 but holds the bell character, which XML does not allow. In the
    // second, byte E9 is followed by a dot, which is not a valid UTF-8 sequence.
    for (const QString& file : {QString("/f/bell\x07.ttf"), NativeName::decode("/f/latin1-\xe9.ttf")}) {
        error.clear();
        // One bad name refuses the whole list, the good entry beside it included, so a rule is not
        // dropped silently.
        EXPECT_FALSE(switches.setSwitchedOff({{"/f/a.ttf", std::nullopt}, {file, 0}}, &error));
        EXPECT_TRUE(error.contains("cannot hold")) << error.toStdString();
        EXPECT_EQ(switches.switchedOff(), (QList<SwitchedOffFont>{{"/f/a.ttf", std::nullopt}}));
    }
}

namespace {
// The file `fc-match` in a process of its own gives for the name.
QString matchedElsewhere(const QString& name)
{
    // Fc-match answers with its nearest font even for a name that is not installed, so a path
    // alone does not prove that the family exists.
    QProcess process;
    process.start("fc-match", {"--format", "%{file}", name});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool madeDuplicateFixtures(const QString& folder)
{
    QProcess process;
    process.start("/usr/bin/python3", {QString(GLYPHARA_TEST_FIXTURES) + "/make_duplicate_fonts.py", folder});
    // False when Python cannot start, runs over a minute, crashes or reports an error. The exit
    // status is tested before the code because the code means nothing after a crash.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

// A family switched off wholly leaves fontconfig's list; the rules still name it, from
// every face and named instance of its files, for the State filter to list.
TEST(FontSwitchesReal, TheRulesNameTheFamiliesTheyTakeOut)
{
    if (!hasFcList())
        GTEST_SKIP() << "fc-list is missing";
    FontHome home;
    ASSERT_TRUE(madeDuplicateFixtures(home.fonts)) << "python3-fonttools is needed to build the fixtures";
    const QString roman = home.fonts + "GlyfixFlex-Roman.ttf";
    const QString italic = home.fonts + "GlyfixFlex-Italic.ttf";
    const QString sans = home.fonts + "GlyfixSans-Regular.ttf";
    FontconfigFontServices fonts;
    fonts.refresh();
    // The family must be listed before it is switched off, or its absence below would prove
    // nothing.
    ASSERT_TRUE(fonts.installedFamilies().contains("Glyfix Flex"));
    FontconfigFontSwitches switches;
    QString error;
    // Both files of Glyfix Flex go, so the family disappears. Glyfix Sans loses one of several
    // copies and stays.
    ASSERT_TRUE(switches.setSwitchedOff({{roman, std::nullopt}, {italic, std::nullopt}, {sans, 0}}, &error))
        << error.toStdString();
    fonts.refresh();
    const QStringList listed = fonts.installedFamilies();
    EXPECT_FALSE(listed.contains("Glyfix Flex"));
    EXPECT_TRUE(listed.contains("Glyfix Sans")) << "its other copies are on";
    const QStringList off = switchedOffFamilies(switches.switchedOff(), switches);
    // A family is named as soon as one rule touches it, even while other copies of it are still
    // on.
    EXPECT_EQ(off, (QStringList{"Glyfix Flex", "Glyfix Sans"}));
    // Glyfix Sans comes first because it is still in the installed list. Glyfix Flex is known only
    // from the rules and follows it.
    EXPECT_EQ(familiesInState(listed, off, {true}), (QStringList{"Glyfix Sans", "Glyfix Flex"}));
    // A rule whose file has been deleted gives no families.
    EXPECT_TRUE(switches.families({home.fonts + "missing.ttf", std::nullopt}).isEmpty());
    ASSERT_TRUE(switches.setSwitchedOff({}, &error)) << error.toStdString();
    fonts.refresh();
    EXPECT_TRUE(fonts.installedFamilies().contains("Glyfix Flex"));
}

TEST(DuplicatesReal, ACopyARenamedOlderVersionAndAVariableFontsTwoFilesGiveOneGroupAndTheCopyInUse)
{
    if (!hasFcList())
        GTEST_SKIP() << "fc-list is missing";
    FontHome home;
    ASSERT_TRUE(madeDuplicateFixtures(home.fonts)) << "python3-fonttools is needed to build the fixtures";
    FontconfigFontServices fonts;
    fonts.refresh();
    FontconfigFaceInventory inventory;
    // The machine's own fonts may contain duplicates too, so only groups with a copy in this home
    // are kept.
    std::vector<DuplicateGroup> ours;
    for (const DuplicateGroup& group : findDuplicates(inventory.installedFaces()))
        if (std::any_of(group.copies.cbegin(), group.copies.cend(),
                        [&](const InstalledFace& copy) { return copy.file.startsWith(home.fonts); }))
            ours.push_back(group);
    // One group means that the roman and italic files of the variable font were not taken for
    // copies of each other.
    ASSERT_EQ(ours.size(), 1u);
    const DuplicateGroup& group = ours.front();
    EXPECT_EQ(group.name, "GlyfixSans-Regular");
    QStringList files;
    for (const InstalledFace& copy : group.copies)
        files << QFileInfo(copy.file).fileName();
    // The checks below go by position: 0 and 1 are the identical files, 2 is the older version
    // under another name.
    EXPECT_EQ(files, (QStringList{"GlyfixSans-Regular copy.ttf", "GlyfixSans-Regular.ttf", "glyfix-old.ttf"}));

    const std::optional<FileFace> picked = inventory.pickedFace("Glyfix Sans", "Regular");
    ASSERT_TRUE(picked);
    // The program's own pick must agree with what fontconfig gives another program for the same
    // family and style.
    EXPECT_EQ(picked->file, matchedElsewhere("Glyfix Sans:style=Regular"));
    const std::vector<CopyDetails> copies = describeCopies(group, picked);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].sameBytesAs, -1);
    // Holds the position of an earlier copy with the same bytes, or -1 if there is none. Copy 1
    // repeats copy 0, while copy 0 itself, being first, has -1.
    EXPECT_EQ(copies[1].sameBytesAs, 0);
    EXPECT_EQ(copies[2].sameBytesAs, -1);
    EXPECT_EQ(revisionText(copies[0].face.fontRevision), "2.000");
    EXPECT_EQ(copies[0].versionName, "Version 2.000");
    EXPECT_EQ(revisionText(copies[2].face.fontRevision), "1.000");
    EXPECT_EQ(copies[2].versionName, "Version 1.000");
    EXPECT_EQ(copies[0].face.format, "TrueType");
    EXPECT_EQ(copies[2].size, QFileInfo(home.fonts + "glyfix-old.ttf").size());
    // The newer version is the one in use, and exactly one copy is marked so.
    EXPECT_EQ(std::count_if(copies.cbegin(), copies.cend(), [](const CopyDetails& c) { return c.picked; }), 1);
    // Copies 0 and 1 have the same bytes, so either may be the one in use. The test only rules out
    // the older one.
    EXPECT_FALSE(copies[2].picked);
}

namespace {
// The damaged files the window lists: file -> its reasons and ots-sanitize's verdict.
QHash<QString, QStringList> listedProblems(const CheckResultsDialog& dialog)
{
    QHash<QString, QStringList> problems;
    for (int i = 0; i < dialog.trvProblems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = dialog.trvProblems->topLevelItem(i);
        // Column 0, the full path, becomes the key. In the value, index 0 holds the reasons and
        // index 1 the verdict.
        problems.insert(item->text(0), {item->text(1), item->text(2)});
    }
    return problems;
}

bool waitForTheCheck(const CheckResultsDialog& dialog)
{
    // Keeps handling events while it waits, so the window can go on working. False means that two
    // minutes passed with the check still running.
    return QTest::qWaitFor([&] { return !dialog.running(); }, 120000);
}

// Half of DejaVu Sans: its later tables end, or start, past the end of the file.
QByteArray truncatedFont()
{
    const QByteArray whole = FileTools::readBytes(kDejaVu + "DejaVuSans.ttf");
    // The table directory sits at the start of the file and survives the cut, so the file still
    // reads as a font whose directory points at data that is gone.
    return whole.left(whole.size() / 2);
}
}

TEST(CheckFontsReal, ATruncatedCopyInTheFontsFolderIsListedWithItsReason)
{
    if (!hasFcList())
        GTEST_SKIP() << "DejaVu Sans is missing";
    FontHome home;
    const QString truncated = home.fonts + "Cut.ttf";
    FileTools::writeBytes(truncated, truncatedFont());
    const QString sound = home.install(kDejaVu + "DejaVuSans-Bold.ttf", "Whole.ttf");
    FontconfigFontServices fonts;
    fonts.refresh();
    FontconfigFaceInventory inventory;
    FontconfigFontSwitches switches;
    TestPlatform p;
    Platform services = p.bundle();
    services.fonts = &fonts;
    services.inventory = &inventory;
    services.switches = &switches;
    TestWindow window(services);
    window->libraryCommands->CheckFonts1->trigger();
    // The trigger returns while the check may still be running, so the results are read only after
    // waiting for it.
    CheckResultsDialog* dialog = window->libraryCommands->dlgCheckFonts;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitForTheCheck(*dialog));
    const QHash<QString, QStringList> problems = listedProblems(*dialog);
    ASSERT_TRUE(problems.contains(truncated)) << dialog->lblCheck->text().toStdString();
    // The text stops at the opening quote because the table named after it depends on where the
    // cut falls.
    EXPECT_TRUE(problems[truncated][0].contains("truncated: the '")) << problems[truncated][0].toStdString();
    EXPECT_TRUE(problems[truncated][0].contains("past the end of the file"));
    EXPECT_FALSE(problems.contains(sound));
    // The sanitizer is optional. Where it is absent, the verdict column is left unchecked.
    if (OtsSanitizer::available()) {
        EXPECT_FALSE(problems[truncated][1].isEmpty());
        EXPECT_NE(problems[truncated][1], "sound");
    }
    EXPECT_TRUE(dialog->lblCheck->text().startsWith("Checked ")) << dialog->lblCheck->text().toStdString();
    // The cancel button reads Close once there is nothing left to cancel.
    EXPECT_EQ(dialog->cmdCheckCancel->text(), "Close");
}

TEST(CheckFontsReal, AFileTheFontListSkippedIsListedEvenWhenSound)
{
    FontHome home;
    const QString skipped = home.fonts + "Skipped.ttf";
    // Fontconfig cannot read a face from plain text, so it leaves the file out of its list
    // although it lies in a font folder.
    FileTools::writeBytes(skipped, "not a font at all");
    FontconfigFontServices fonts;
    fonts.refresh();
    FontconfigFaceInventory inventory;
    TestPlatform p;
    Platform services = p.bundle();
    services.inventory = &inventory;
    TestWindow window(services);
    QSet<QString> skippedFiles;
    // The returned list includes the skipped files, and the set marks which of them they are. Both
    // must hold this one.
    const QStringList files = window->libraryCommands->installedFontFiles(&skippedFiles);
    EXPECT_TRUE(files.contains(skipped));
    EXPECT_TRUE(skippedFiles.contains(skipped));
    EXPECT_FALSE(skippedFiles.contains(kDejaVu + "DejaVuSans.ttf"));
}

// A font switched off here is left out of the font list on purpose: it is not reported
// as skipped.
TEST(CheckFontsReal, AFileSwitchedOffHereIsNotTakenForSkipped)
{
    if (!hasFcList())
        GTEST_SKIP() << "DejaVu Sans is missing";
    FontHome home;
    const QString off = home.install(kDejaVu + "DejaVuSans.ttf", "Off.ttf");
    FontconfigFontSwitches switches;
    QString error;
    // The rule is written before the refresh, so the font list this test works with never contains
    // the file.
    ASSERT_TRUE(switches.setSwitchedOff({{off, std::nullopt}}, &error)) << error.toStdString();
    FontconfigFontServices fonts;
    fonts.refresh();
    FontconfigFaceInventory inventory;
    TestPlatform p;
    Platform services = p.bundle();
    services.inventory = &inventory;
    // The missing file looks just like a skipped one to the inventory. The switches are what tells
    // the window that it was left out on purpose.
    services.switches = &switches;
    TestWindow window(services);
    QSet<QString> skippedFiles;
    window->libraryCommands->installedFontFiles(&skippedFiles);
    EXPECT_FALSE(skippedFiles.contains(off));
    ASSERT_TRUE(switches.setSwitchedOff({}, &error));
}

TEST(TrashReal, AFileMovedToTheTrashCanBeFoundThereWithItsRestoreNote)
{
    FontHome home;
    const QString file = home.install(kDejaVu + "DejaVuSans.ttf", "Trashed.ttf");
    QtDesktop desktop;
    ASSERT_TRUE(desktop.moveToTrash(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The home trash lies below XDG_DATA_HOME, so the test's file does not end up in the user's
    // own trash.
    const QString trash = home.dir.path() + "/data/Trash/";
    EXPECT_TRUE(QFileInfo::exists(trash + "files/Trashed.ttf"));
    // The trash keeps a note beside the file, named after it with .trashinfo added. Its Path entry
    // records where to restore the file to.
    EXPECT_TRUE(FileTools::readBytes(trash + "info/Trashed.ttf.trashinfo").contains("Path="));
    // The file is gone from its old place, so a second move has to report failure.
    EXPECT_FALSE(desktop.moveToTrash(file));
}

TEST(CheckFontsReal, ThePreviewPageChecksTheFilesOfItsFolder)
{
    if (!hasFcList())
        GTEST_SKIP() << "DejaVu Sans is missing";
    // A plain folder outside the font folders: the preview page checks files that are not
    // installed, so no FontHome is needed.
    QTemporaryDir folder;
    const QString truncated = folder.filePath("Cut.ttf");
    FileTools::writeBytes(truncated, truncatedFont());
    QFile::copy(kDejaVu + "DejaVuSans.ttf", folder.filePath("Whole.ttf"));
    TestPlatform p;
    TestWindow window(p);
    PreviewInstallPage* page = window->previewInstallPage;
    window->PageControl1->setCurrentWidget(window->tabInstall);
    // Choosing the folder is what gives the page files to check, so it comes before the button is
    // tested and clicked.
    page->folderTree->setDirectory(folder.path());
    ASSERT_TRUE(page->cmdCheckFiles->isEnabled());
    page->cmdCheckFiles->click();
    ASSERT_TRUE(page->dlgCheckFiles);
    ASSERT_TRUE(waitForTheCheck(*page->dlgCheckFiles));
    const QHash<QString, QStringList> problems = listedProblems(*page->dlgCheckFiles);
    // Comparing the complete key list also proves that the whole copy beside it was not reported.
    EXPECT_EQ(problems.keys(), QStringList{truncated});
    EXPECT_TRUE(problems.value(truncated).value(0).startsWith("truncated: the '"));
    // Both files are counted as checked, 2 in all, and only the cut one as having problems.
    EXPECT_EQ(page->dlgCheckFiles->lblCheck->text(), "Checked 2 font files: 1 with problems, listed below.");
}
