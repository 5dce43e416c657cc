// The Preview/Install page: folders and drives, loading with progress and Cancel, the lists and samples.
#include "platform/CaseBlindOrder.h"
#include "platform/CaseBlindSort.h"
#include "platform/FontconfigFontServices.h"
#include "platform/NativeName.h"
#include "platform/QtEventPump.h"
#include "preview/DirectoryList.h"
#include "preview/FolderEntries.h"
#include "preview/PreviewItem.h"
#include "printing/PrintJobHost.h"
#include "printing/Printmsg.h"
#include "support/FileTools.h"
#include "support/MessageChecks.h"
#include "support/PageFixture.h"
#include "support/PageFixtureHost.h"
#include "support/PreviewFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestPlatform.h"
#include "support/WindowTest.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace PreviewFixtures;

namespace {
// A listening Unix socket at the path, closed when the test ends.
struct UnixSocket {
    // Opened when the object is made. A failure leaves a negative number, which bindTo refuses and
    // the destructor does not close.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file in the folder. The path must be shorter than sun_path: the
    // zeroed address then supplies the closing zero byte, and a path that would fill the field
    // completely is turned down.
    bool bindTo(const QString& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        if (fd < 0 || size_t(native.size()) >= sizeof(address.sun_path))
            return false;
        std::copy(native.begin(), native.end(), address.sun_path);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~UnixSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The sample memo keeps its text at all times; the page shows or hides it by colour, black when a
// font is shown and white when none is.
bool sampleShown(TfrmMain* w)
{
    return w->previewInstallPage->memDispPreview->palette().color(QPalette::Text) == Qt::black;
}

struct PreviewPage : WindowTest {
    // A folder of its own for each test, removed together with its files when the fixture goes.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // Fonts "Font A" … in files a.ttf …, family "Family A" ….
    void writeFonts(int count)
    {
        // The letter is 'A' plus the index, so a count of 3 gives a.ttf, b.ttf and c.ttf with
        // "Font A" to "Font C". More than 26 would run past the letters.
        for (int i = 0; i < count; ++i) {
            const QChar letter('A' + i);
            writeFont(dir.path(), QString(letter.toLower()) + ".ttf", QString("Family ") + letter,
                      QString("Font ") + letter);
        }
    }
    void load() { loadFolder(w, dir.path()); }
};
}

TEST_F(PreviewPage, ListsOnlyRegularFontFilesIgnoringCase)
{
    writeFont(dir.path(), "a.ttf", "A", "Font A");
    writeFont(dir.path(), "B.TTF", "B", "Font B");
    FileTools::writeBytes(
        path("c.otf"),
        TrueTypeBuilder().sfntVersion(kCffSfntVersion).windowsName(1, "C").windowsName(4, "Font C").build().Bytes);
    // The faces are stored as D2 and then D1, so their order in the sorted list differs from their
    // index in the file.
    FileTools::writeBytes(path("D.TTC"), makeCollection({fontBytes("D", "Font D2"), fontBytes("D", "Font D1")}).Bytes);
    FileTools::writeBytes(path("e.OtC"), makeCollection({fontBytes("E", "Font E")}).Bytes);
    writeFont(dir.path(), "f.woff", "F", "Font F");
    writeFont(dir.path(), "g.ttf.bak", "G", "Font G");
    // A link to a regular font file counts as a font file; a link that leads nowhere does not.
    QFile::link(path("a.ttf"), path("link.ttf"));
    QFile::link(path("missing.ttf"), path("dangling.ttf"));
    // Opening a named pipe for reading waits until someone writes to it, so these entries have to
    // be ruled out by their type before any attempt to read them. Otherwise the page would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.ttf")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.ttc")).constData(), 0600), 0);
    UnixSocket socket;
    ASSERT_TRUE(socket.bindTo(path("socket.otf")));
    QDir(dir.path()).mkdir("folder.ttf");

    w->previewInstallPage->folderTree->setDirectory(dir.path());

    EXPECT_EQ(w->previewInstallPage->fontFileList,
              (QStringList{"a.ttf", "B.TTF", "c.otf", "D.TTC", "e.OtC", "link.ttf"}));
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 6");
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
    load();
    // Seven entries come from six files: link.ttf repeats "Font A", and D.TTC gives two faces.
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview),
              (QStringList{"Font A", "Font A", "Font B", "Font C", "Font D1", "Font D2", "Font E"}));
    // A collection's faces share its file and keep their place in it.
    for (int row : {4, 5}) {
        const TFontData data = fontDataOf(w->previewInstallPage->lstPreview->item(row));
        EXPECT_EQ(data.FileName, "D.TTC");
        // "Font D1" is in row 4 but was stored second, so its index is 1; "Font D2" in row 5 has
        // index 0.
        EXPECT_EQ(data.FaceIndex, row == 4 ? 1 : 0);
    }
}

TEST_F(PreviewPage, FolderWithoutFontFilesLeavesPreviewDisabled)
{
    FileTools::writeBytes(path("notes.txt"), "x");
    w->previewInstallPage->folderTree->setDirectory(dir.path());
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 0");
    EXPECT_FALSE(w->previewInstallPage->cmdPreview->isEnabled());
}

TEST_F(PreviewPage, LoadingShowsProgressThenTheSortedListWithTheFirstSample)
{
    writeFont(dir.path(), "1.ttf", "Gamma", "gamma Font");
    writeFont(dir.path(), "2.ttf", "Alpha", "Alpha Font");
    writeFont(dir.path(), "3.ttf", "Beta", "beta Font");
    QList<int> progress;
    QStringList captions;
    for (int pump = 1; pump <= 3; ++pump)
        p.pump.actions[pump + 1] = [&] {
            progress << w->previewInstallPage->gaugeLoading->value();
            captions << w->previewInstallPage->lblLoading->text();
            EXPECT_TRUE(w->previewInstallPage->pnlLoading->isVisible());
        };
    load();
    progress << w->previewInstallPage->gaugeLoading->value();

    // After file k the gauge stands at (k - 1) * 100 / 3 in whole numbers: 0, 33 and 66. It does
    // not reach 100, and the panel is hidden once the list is there.
    EXPECT_EQ(progress, (QList<int>{0, 33, 66}));
    EXPECT_EQ(captions.value(0), "Loading 3 fonts");
    EXPECT_FALSE(w->previewInstallPage->pnlLoading->isVisible());
    // Sorted by full name without regard to case. In an order by character codes "beta Font" and
    // "gamma Font" would also follow, but the sample must come from 2.ttf, not from the first file
    // read.
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"Alpha Font", "beta Font", "gamma Font"}));
    EXPECT_EQ(w->previewInstallPage->lstPreview->currentRow(), 0);
    EXPECT_EQ(w->previewInstallPage->PreviewDir, dir.path() + "/");
    EXPECT_EQ(w->previewInstallPage->TempFontFile, w->previewInstallPage->PreviewDir + "2.ttf");
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), "Sample: Alpha Font");
    EXPECT_TRUE(sampleShown(w));
    EXPECT_TRUE(w->previewInstallPage->cmdAdd->isEnabled());
    EXPECT_TRUE(w->previewInstallPage->cmdAddAll->isEnabled());
    // Preview stays off after a load that gave entries, as pressing it again would read the same
    // folder.
    EXPECT_FALSE(w->previewInstallPage->cmdPreview->isEnabled());
    EXPECT_EQ(w->previewInstallPage->lblPAvailable->text(), "Available Fonts: 3");
}

TEST_F(PreviewPage, OneFileLeavesTheProgressAtZero)
{
    writeFonts(1);
    load();
    // By the same reckoning a single file gives (1 - 1) * 100 / 1 = 0.
    EXPECT_EQ(w->previewInstallPage->gaugeLoading->value(), 0);
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 1);
}

TEST_F(PreviewPage, CancelDuringTheSecondOfFiveKeepsTwoEntries)
{
    writeFonts(5);
    // The click made while the second file is read is handled before the third.
    p.pump.actions[3] = [&] { w->previewInstallPage->cmdPreviewCancel->click(); };
    load();
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"Font A", "Font B"}));
    EXPECT_FALSE(w->previewInstallPage->pnlLoading->isVisible());
    EXPECT_EQ(w->previewInstallPage->lblPAvailable->text(), "Available Fonts: 2");
}

TEST_F(PreviewPage, CancelBeforeAnyEntryLeavesPreviewEnabled)
{
    writeFonts(3);
    // The first pump runs before the first file is read, so nothing has been collected. With no
    // entries there is no sample to show, and Preview stays on for another try.
    p.pump.actions[1] = [&] { w->previewInstallPage->cmdPreviewCancel->click(); };
    load();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_FALSE(sampleShown(w));
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
    EXPECT_FALSE(w->previewInstallPage->cmdAdd->isEnabled());
}

TEST_F(PreviewPage, UnreadableFilesEndWithNoEntryAndPreviewEnabled)
{
    // Four ways to hold no usable font: no bytes at all, bytes that form no font header, a real
    // font cut after 40 bytes, and a well-formed font whose full name is a single letter between
    // spaces.
    FileTools::writeBytes(path("empty.ttf"), "");
    FileTools::writeBytes(path("garbage.ttf"), QByteArray(5000, '\xff'));
    FileTools::writeBytes(path("short.ttf"), fontBytes("Family", "Full Name").left(40));
    writeFont(dir.path(), "tiny.ttf", "Family", " X ");
    load();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
    EXPECT_FALSE(sampleShown(w));
    EXPECT_TRUE(w->previewInstallPage->TempFontFile.isEmpty());
    // Each is named with its reason, so the two counts above do not disagree in silence.
    const QString noFont = ": it holds no font this program can read";
    // All failures are gathered into one warning after the load, so the user has one message to
    // answer, not four.
    EXPECT_TRUE(
        showedMessages(p.dialogs, {{"These font files could not be read:\nempty.ttf" + noFont + "\ngarbage.ttf" +
                                        noFont + "\nshort.ttf" + noFont + "\ntiny.ttf" + noFont,
                                    MsgType::Warning, MsgButtons::Ok}}));
}

TEST_F(PreviewPage, SameFullNameInTwoFilesGivesTwoEntries)
{
    writeFont(dir.path(), "one.ttf", "Twin", "Twin Regular");
    writeFont(dir.path(), "two.ttf", "Twin", "Twin Regular");
    load();
    ASSERT_EQ(w->previewInstallPage->lstPreview->count(), 2);
    QStringList files{fontDataOf(w->previewInstallPage->lstPreview->item(0)).FileName,
                      fontDataOf(w->previewInstallPage->lstPreview->item(1)).FileName};
    // The two entries have the same text, so their order among themselves is not what is tested;
    // sorting the file names removes it from the comparison.
    files.sort();
    EXPECT_EQ(files, (QStringList{"one.ttf", "two.ttf"}));
}

TEST_F(PreviewPage, ChangingTheFolderDuringLoadingStopsIt)
{
    writeFonts(5);
    // The new folder holds files of the same names, so a loading that went on would
    // find files to read at every step.
    QTemporaryDir other;
    for (const QString& name : QStringList{"a", "b", "c", "d", "e"})
        writeFont(other.path(), name + ".ttf", "Other " + name, "Other Font " + name);
    // Runs inside the loading loop, before the second file. One file has been read by then, and
    // its entry must be dropped, because it belongs to a folder that is no longer shown.
    p.pump.actions[2] = [&] { w->previewInstallPage->folderTree->setDirectory(other.path()); };
    load();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(w->previewInstallPage->loadedEntries.size(), 0);
    EXPECT_EQ(w->previewInstallPage->fontFileList, (QStringList{"a.ttf", "b.ttf", "c.ttf", "d.ttf", "e.ttf"}));
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 5");
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
    EXPECT_FALSE(w->previewInstallPage->pnlLoading->isVisible());
    // The count stops at the pump in which the folder changed, so the loop ended there and did not
    // go on through files of the same names.
    EXPECT_EQ(p.pump.pumps, 2);
}

TEST_F(PreviewPage, LeavingThePageDuringLoadingStopsIt)
{
    writeFonts(5);
    // Switching the tab from within the loop has the same effect as a change of folder: the loop
    // ends at this pump, the entry already read is dropped, and no sample font is added.
    p.pump.actions[2] = [&] { w->PageControl1->setCurrentWidget(w->tabMain); };
    load();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(p.pump.pumps, 2);
    EXPECT_TRUE(w->previewInstallPage->TempFontFile.isEmpty());
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
}

TEST_F(PreviewPage, ChangingTheFolderAfterMovingEmptiesBothLists)
{
    writeFonts(3);
    load();
    // Moves one entry across, so that both lists hold something and the change of folder has to
    // empty each of them.
    w->previewInstallPage->cmdAdd->click();
    QTemporaryDir other;
    w->previewInstallPage->folderTree->setDirectory(other.path());
    EXPECT_EQ(w->previewInstallPage->lstPreview->count() + w->previewInstallPage->lstSelected->count(), 0);
    // With both lists empty no button that works on entries may remain enabled, and the sample of
    // the old folder has to go as well.
    for (QPushButton* b : {w->previewInstallPage->cmdAdd, w->previewInstallPage->cmdAddAll,
                           w->previewInstallPage->cmdRemove, w->previewInstallPage->cmdRemoveAll,
                           w->previewInstallPage->cmdInstall, w->previewInstallPage->cmdPreviewPrint})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), "Sample");
    EXPECT_FALSE(sampleShown(w));
}

// The long lists sort by keys of their own; the order must be caseBlindLess's, and names
// that compare equal must keep the order they came in.
TEST(CaseBlindSort, OrdersAsCaseBlindLessKeepingEqualNamesInTheirOrder)
{
    QStringList names{"beta",          "Alpha",  "alpha",       "ALPHA",     "Alp",
                      "alpha2",        "Alpha ", "_under",      "[bar]",     "~tilde",
                      "Z059",          "9",      "1942 report", "Éclair",    "eclair",
                      "Ecl",           "éclair", "ß",           "ss",        "Straße",
                      "STRASSE",       "Ωmega",  "ωmega",       "Noto Sans", "Noto\u00a0Sans",
                      "Noto Sans CJK", "",       "A",           "a",         "beta",
                      "BETA",          "Beta"};
    // Names alike in their first eight letters, and a character zero, which the keys'
    // padding must not mistake for the end of a name.
    names << "DejaVu Sans"
          << "dejavu sans bold"
          << "DejaVu Sans Bold"
          << "DejaVu San"
          << "DejaVuSa"
          << "dejavusa"
          << "DejaVuSans" << QString::fromLatin1("Nul\0", 4) << QString::fromLatin1("Nul\0x", 5) << "Nul";
    // The reference order is a stable sort of positions, not of texts. "beta" stands at positions
    // 0 and 29, and a comparison of the texts alone would not notice if the two had changed
    // places.
    QList<qsizetype> expected(names.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](qsizetype a, qsizetype b) { return caseBlindLess(names[a], names[b]); });
    EXPECT_EQ(caseBlindOrder(names), expected);
    QStringList sorted = names;
    // The second function sorts the list itself and must agree with the order of positions
    // returned by the first.
    sortCaseBlind(sorted);
    QStringList expectedNames;
    for (const qsizetype i : expected)
        expectedNames << names[i];
    EXPECT_EQ(sorted, expectedNames);
    EXPECT_TRUE(caseBlindOrder({}).isEmpty());
}

TEST(PreviewDrives, UnreadableDriveShowsTheErrorAndReturnsToTheFoldersDrive)
{
    QTemporaryDir drive;
    TestPlatform p;
    p.volumes.roots = {"/", drive.path(), "/media/nothing"};
    p.volumes.unreadable = {"/media/nothing"};
    TestWindow w(p);
    EXPECT_EQ(w->previewInstallPage->driveBox->currentText(), "/");

    // Choosing the drive reports the error and puts the box back. The single message also shows
    // that putting it back does not count as another choice.
    w->previewInstallPage->driveBox->setCurrentText("/media/nothing");
    EXPECT_EQ(p.dialogs.texts(), QStringList{"Error reading drive /media/nothing"});
    EXPECT_EQ(p.dialogs.shown.value(0).type, MsgType::Error);
    EXPECT_EQ(w->previewInstallPage->driveBox->currentText(), "/");

    // The font and the subfolder are written before the drive is chosen, because choosing it is
    // what reads the folder.
    writeFont(drive.path(), "a.ttf", "A", "Font A");
    QDir(drive.path()).mkdir("sub");
    w->previewInstallPage->driveBox->setCurrentText(drive.path());
    EXPECT_EQ(w->previewInstallPage->folderTree->directory(), drive.path());
    // The tree starts at the drive's root and lists its folders one level down.
    QStringList entries;
    for (const QTreeWidgetItem* entry : w->previewInstallPage->folderTree->entries())
        entries << QString("%1 %2").arg(entry->parent() ? 1 : 0).arg(entry->text(0));
    EXPECT_EQ(entries, (QStringList{"0 " + drive.path(), "1 sub"}));
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 1");
    // Still the one message from the unreadable drive: the readable one raised none.
    EXPECT_EQ(p.dialogs.shown.size(), 1);
}

namespace {
// The page made on a tab of its own, over the fakes, with no main window.
struct PageAlone : ::testing::Test {
    PageFixture fixture;
    // Declared after the fixture it refers to, so it is destroyed first.
    PageFixtureHost host{fixture};
    PreviewInstallPage* page = nullptr;
    // The folder and the registry key are put into the session before the page is made from it.
    // They take the place of the values that the main window would otherwise read from the
    // registry.
    void SetUp() override
    {
        fixture.session.places.FontsDir = "/fonts/";
        fixture.session.places.FontsRegistryKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
        page = new PreviewInstallPage(fixture.tab.get(), fixture.session, fixture.layout, host);
        // A loading stops as soon as its page is not the one shown.
        fixture.tab->show();
    }
};
}

TEST_F(PageAlone, LoadsPrintsAndInstallsTheSelectedFontsThenWithdrawsThemForAnUninstall)
{
    QTemporaryDir dir;
    // Written in reverse order of their names, so the sorted list cannot come out right by
    // accident.
    writeFont(dir.path(), "b.ttf", "Beta", "Beta Bold");
    writeFont(dir.path(), "a.ttf", "Alpha", "Alpha Regular");
    int installsEnded = 0;
    QObject::connect(&fixture.session.selection, &FontSelection::installEnded, [&] { ++installsEnded; });

    page->folderTree->setDirectory(dir.path());
    page->cmdPreview->click();
    EXPECT_EQ(texts(page->lstPreview), (QStringList{"Alpha Regular", "Beta Bold"}));
    EXPECT_EQ(page->lblPreviewSample->text(), "Sample: Alpha Regular");
    const QString alpha = dir.path() + "/a.ttf";
    const QString beta = dir.path() + "/b.ttf";
    // Loading shows the first entry's sample, and that adds its file to the system once.
    EXPECT_EQ(fixture.p.fonts.additionCount(alpha), 1);

    page->cmdAddAll->click();
    page->cmdPreviewPrint->click();
    EXPECT_TRUE(host.errors.isEmpty());
    // Both samples go into one print job.
    ASSERT_EQ(fixture.p.printer.ended().size(), 1);
    EXPECT_EQ(host.dialog.lblPrinted->text(), "Samples Printed: 2");
    // PreviewFonts lists the files that printing added. They stay there after the job, which is
    // why the end of this test has to see them withdrawn.
    EXPECT_EQ(texts(page->PreviewFonts), (QStringList{"Alpha Regular", "Beta Bold"}));

    // Cleared so that the install message is the only one compared below.
    fixture.p.dialogs.shown.clear();
    page->cmdInstall->click();
    ASSERT_EQ(fixture.p.shell.calls.size(), 2);
    // The target path ends in two zero bytes, as the Windows shell's file operations take a list
    // of paths that an extra zero closes.
    EXPECT_EQ(fixture.p.shell.calls[1].to, QByteArray("/fonts/b.ttf") + QByteArray(2, '\0'));
    // The registry value is named after the full name plus " (True Type)" and holds the bare file
    // name, because the file now lies in the fonts folder.
    EXPECT_EQ(fixture.p.registry.readString(RegistryRoot::LocalMachine, fixture.session.places.FontsRegistryKey,
                                            "Beta Bold (True Type)"),
              "b.ttf");
    EXPECT_EQ(installsEnded, 1);
    EXPECT_EQ(fixture.p.dialogs.texts(), QStringList{"Installed 2 fonts"});
    EXPECT_EQ(page->lblPSelected->text(), "Selected Fonts: 0");

    // The signal is emitted here as an uninstall would do before removing files. The page must let
    // go of the sample in TempFontFile and of the entries in PreviewFonts, or a file about to be
    // removed would still be loaded.
    emit fixture.session.selection.aboutToRemoveFontFiles();
    EXPECT_EQ(fixture.p.fonts.additionCount(alpha), 0);
    EXPECT_EQ(fixture.p.fonts.additionCount(beta), 0);
    EXPECT_TRUE(page->TempFontFile.isEmpty());
    EXPECT_EQ(page->PreviewFonts->count(), 0);
}

TEST_F(PageAlone, TheTreeListsAndSampleStretchWhatStandsBelowOrRightMoves)
{
    const QList<QWidget*> controls = fixture.tab->findChildren<QWidget*>();
    // The design rectangles are read from the controls before the growth, so the last check covers
    // every child of the tab and not just those listed in the cases.
    QHash<QWidget*, QRect> design;
    for (QWidget* control : controls)
        design[control] = control->geometry();
    fixture.grow(200, 100);

    struct Case {
        QWidget* control;
        QRect expected;
    };
    // For controls whose design rectangle is not written out here: they keep their size and shift
    // by the given amounts.
    const auto moved = [&](QWidget* control, int dx, int dy) { return design[control].translated(dx, dy); };
    // The extra 200 x 100 is shared out. The two lists come out equally wide, and with the 55
    // pixels between them they span 325 + 55 + 325 = 705, the width of the sample below. Labels,
    // buttons and number boxes keep their size and move.
    const Case cases[] = {
        {page->folderTree, {8, 88, 233, 400}},
        {page->lblFontFiles, {8, 496, 233, 16}},
        {page->cmdPreview, {8, 516, 121, 33}},
        {page->lblPAvailable, {256, 40, 225, 16}},
        {page->lblPSelected, {636, 40, 225, 16}},
        {page->lstPreview, {256, 58, 325, 317}},
        {page->lstSelected, {636, 58, 325, 317}},
        {page->cmdAdd, {590, 132, 38, 33}},
        {page->cmdRemoveAll, {590, 252, 38, 33}},
        {page->lblPreviewSample, {256, 384, 705, 16}},
        {page->memDispPreview, {256, 402, 705, 100}},
        {page->sampleSizeCaption, moved(page->sampleSizeCaption, 0, 100)},
        {page->spnPreviewSize, {340, 520, 57, 25}},
        {page->printSizeCaption, moved(page->printSizeCaption, 0, 100)},
        {page->spnPreviewPrintSize, {484, 520, 57, 25}},
        {page->cmdInstall, {752, 516, 97, 33}},
        {page->cmdPreviewPrint, {864, 516, 97, 33}},
        {page->gaugeLoading, {164, 6, 680, 21}},
        {page->cmdPreviewCancel, {864, 4, 97, 25}},
        {page->pageTitle, {8, 6, 400, 26}},
        {page->driveBox, {8, 58, 233, 24}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), c.expected) << c.control->objectName().toStdString();

    // Back at the design size, every control stands where it was built.
    fixture.grow(0, 0);
    for (QWidget* control : controls)
        EXPECT_EQ(control->geometry(), design[control]) << control->objectName().toStdString();
}

namespace {
// Six entries "Font A" to "Font F"; moves act on the current entry.
struct MoveButtons : PreviewPage {
    // The base class comes first, since writing and loading the fonts need the window it sets up.
    void SetUp() override
    {
        PreviewPage::SetUp();
        writeFonts(6);
        load();
    }
    // Choosing a row can leave work in the event queue, so the queue is emptied before the caller
    // reads the sample or moves the entry.
    void makeCurrent(ListBox* list, int row)
    {
        list->setCurrentRow(row);
        QCoreApplication::processEvents();
    }
};
}

TEST_F(MoveButtons, AddMovesTheCurrentEntryAndShowsTheNext)
{
    struct Case {
        int row;
        int currentAfter;
        QString shown;
    };
    // Row 5 is the last, so after the move the entry before it, "Font E" in row 4, becomes
    // current. From row 2 "Font C" goes and "Font D" moves up into the same row.
    for (const Case& c : {Case{5, 4, "Font E"}, Case{2, 2, "Font D"}}) {
        SCOPED_TRACE(c.row);
        // Brings back the entry moved in the pass before, so each pass starts from six entries; in
        // the first pass there is nothing to bring back.
        w->previewInstallPage->cmdRemoveAll->click();
        makeCurrent(w->previewInstallPage->lstPreview, c.row);
        const QString moved = w->previewInstallPage->lstPreview->item(c.row)->text();
        w->previewInstallPage->cmdAdd->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(texts(w->previewInstallPage->lstSelected), QStringList{moved});
        EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 5);
        EXPECT_EQ(w->previewInstallPage->lstPreview->currentRow(), c.currentAfter);
        EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), "Sample: " + c.shown);
        // The file data must travel with the entry: "Font C" ends in C and has to arrive with
        // c.ttf.
        EXPECT_EQ(fontDataOf(w->previewInstallPage->lstSelected->item(0)).FileName, moved.right(1).toLower() + ".ttf");
    }
}

TEST_F(MoveButtons, AddingTheOnlyEntryKeepsTheSampleAndSwitchesTheButtons)
{
    // Reaches a list of one entry by a detour: everything is moved to the right, then "Font D"
    // alone is moved back.
    w->previewInstallPage->cmdAddAll->click();
    makeCurrent(w->previewInstallPage->lstSelected, 3);
    w->previewInstallPage->cmdRemove->click();
    makeCurrent(w->previewInstallPage->lstPreview, 0);
    const QString sample = w->previewInstallPage->lblPreviewSample->text();
    w->previewInstallPage->cmdAdd->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lstPreview->currentRow(), -1);
    // No entry is left to become current, so there is no next sample to show and the old one
    // stays.
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), sample);
    EXPECT_FALSE(w->previewInstallPage->cmdAdd->isEnabled());
    EXPECT_FALSE(w->previewInstallPage->cmdAddAll->isEnabled());
    for (QPushButton* b : {w->previewInstallPage->cmdRemove, w->previewInstallPage->cmdRemoveAll,
                           w->previewInstallPage->cmdInstall, w->previewInstallPage->cmdPreviewPrint})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w->previewInstallPage->lblPSelected->text(), "Selected Fonts: 6");
}

TEST_F(MoveButtons, RemoveWithNothingSelectedMovesNothing)
{
    w->previewInstallPage->cmdAddAll->click();
    // Clearing the selection leaves the current row at 0. The button must go by the selection, or
    // it would move the first entry although none is marked.
    w->previewInstallPage->lstSelected->clearSelection();
    QCoreApplication::processEvents();
    const QString sample = w->previewInstallPage->lblPreviewSample->text();
    w->previewInstallPage->cmdRemove->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->previewInstallPage->lstSelected->count(), 6);
    EXPECT_EQ(w->previewInstallPage->lstSelected->currentRow(), 0);
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), sample);
}

TEST_F(MoveButtons, AddAllAndRemoveAllMoveEverythingInOrder)
{
    // "Font C" crosses on its own before the rest. The selected list must still read A to F, so
    // entries are placed by name and not put at the end.
    makeCurrent(w->previewInstallPage->lstPreview, 2);
    w->previewInstallPage->cmdAdd->click();
    const QString sample = w->previewInstallPage->lblPreviewSample->text();
    w->previewInstallPage->cmdAddAll->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lstPreview->currentRow(), -1);
    EXPECT_EQ(texts(w->previewInstallPage->lstSelected),
              (QStringList{"Font A", "Font B", "Font C", "Font D", "Font E", "Font F"}));
    // The focus follows the entries to the list that now holds them, since the emptied list would
    // give the keyboard nothing to act on.
    EXPECT_TRUE(w->previewInstallPage->lstSelected->hasFocus());
    EXPECT_EQ(w->previewInstallPage->lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_EQ(w->previewInstallPage->lblPSelected->text(), "Selected Fonts: 6");
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), sample);

    w->previewInstallPage->cmdRemoveAll->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->previewInstallPage->lstSelected->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 6);
    EXPECT_TRUE(w->previewInstallPage->lstPreview->hasFocus());
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), sample);
    EXPECT_FALSE(w->previewInstallPage->cmdInstall->isEnabled());
}

TEST_F(PreviewPage, LongFullNamesTakeTheFamilyAndTheEnumeratedStyle)
{
    // The two names stand on either side of the limit: 31 characters are still used as the family
    // to ask for, while from 32 on the font is asked for by its family name plus a bold and italic
    // style.
    const QString name31 = "Thirty One Characters Long Name";
    const QString name32 = "Thirty Two Characters Long Names";
    ASSERT_EQ(name31.size(), 31);
    ASSERT_EQ(name32.size(), 32);
    writeFont(dir.path(), "a31.ttf", "Family31", name31);
    writeFont(dir.path(), "b32.ttf", "FamilyBI", name32);
    writeFont(dir.path(), "c32.ttf", "FamilyR", name32 + " Too");
    const QString folder = dir.path() + "/";
    // The faces of each file are listed in opposite orders. The last one decides, because
    // StyleEnumProc sets both flags anew at every call: FamilyBI ends up bold italic and FamilyR
    // plain.
    p.fonts.facesOfFile[folder + "b32.ttf"] = {{"FamilyBI", {"Regular"}}, {"FamilyBI", {"Bold Italic"}}};
    p.fonts.facesOfFile[folder + "c32.ttf"] = {{"FamilyR", {"Bold Italic"}}, {"FamilyR", {"Regular"}}};
    load();

    struct Case {
        int row;
        QString family;
        bool bold;
        bool italic;
    };
    for (const Case& c :
         {Case{0, name31, false, false}, Case{1, "FamilyBI", true, true}, Case{2, "FamilyR", false, false}}) {
        SCOPED_TRACE(c.row);
        w->previewInstallPage->lstPreview->setCurrentRow(c.row);
        QCoreApplication::processEvents();
        const QFont f = w->previewInstallPage->memDispPreview->font();
        EXPECT_EQ(f.families(), QStringList{c.family});
        EXPECT_EQ(f.bold(), c.bold);
        EXPECT_EQ(f.italic(), c.italic);
        // Without this strategy Qt would borrow missing characters from other fonts, and the
        // sample would show letters that the file does not contain.
        EXPECT_EQ(f.styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
    }
}

TEST_F(PreviewPage, FullNameFindsItsFaceThroughTheFontService)
{
    writeFont(dir.path(), "bold.ttf", "Sans", "Sans Bold");
    // The font service knows this full name as the style "Bold" of the family "Sans". The sample
    // must ask for that face; a name this short would otherwise be used as the family itself.
    p.fonts.fullNames["Sans Bold"] = {dir.path() + "/bold.ttf", {"Sans", "Bold"}};
    load();
    EXPECT_EQ(w->previewInstallPage->memDispPreview->font().families(), QStringList{"Sans"});
    EXPECT_EQ(w->previewInstallPage->memDispPreview->font().styleName(), "Bold");
}

TEST(StyleEnumProc, SetsTheFlagsFromTheStyleName)
{
    TestPlatform p;
    TestWindow w(p, false);
    struct Case {
        QByteArray style;
        bool bold;
        bool italic;
    };
    // The words are looked for anywhere in the style and in any case, so "SemiBold" is bold, while
    // "Oblique" does not count as italic. The style ends at its first zero byte: of the 11 bytes
    // of "Italic\0Bold" the part after the zero is ignored.
    for (const Case& c : {Case{"Bold Italic", true, true}, Case{"bold italic", true, true},
                          Case{"SemiBold", true, false}, Case{"Oblique", false, false},
                          Case{QByteArray("Italic\0Bold", 11), false, true}, Case{"Regular", false, false}}) {
        SCOPED_TRACE(c.style.toStdString());
        // Both flags start out opposite to the expected result, so a call that left one of them
        // untouched would fail.
        w->previewInstallPage->EnumBold = !c.bold;
        w->previewInstallPage->EnumItalic = !c.italic;
        // A result of 1 asks the enumeration to go on to the next style, as Windows font callbacks
        // do.
        EXPECT_EQ(w->previewInstallPage->StyleEnumProc({c.style, TMPF_TRUETYPE, ANSI_CHARSET}), 1);
        EXPECT_EQ(w->previewInstallPage->EnumBold, c.bold);
        EXPECT_EQ(w->previewInstallPage->EnumItalic, c.italic);
    }
}

TEST_F(PreviewPage, ShowingTheSameSampleAgainWithdrawsAndAddsItsFile)
{
    writeFonts(2);
    load();
    const QString file = w->previewInstallPage->PreviewDir + "a.ttf";
    p.fonts.addLog.clear();
    const int broadcasts = p.fonts.broadcasts;
    w->previewInstallPage->lstPreviewClick();
    // The old addition is withdrawn before the new one is made, even for the same file. In this
    // way the count stays at 1 and does not grow with each click.
    EXPECT_EQ(p.fonts.addLog, (QStringList{"-" + file, "+" + file}));
    EXPECT_EQ(p.fonts.broadcasts, broadcasts + 2);
    EXPECT_EQ(w->previewInstallPage->TempFontFile, file);
    EXPECT_EQ(p.fonts.additionCount(file), 1);
}

TEST_F(PreviewPage, AFileThatFailsToAddStillBecomesTheTempFont)
{
    writeFonts(1);
    // Set before the load, so that the very first attempt to add the sample's file fails.
    p.fonts.unreadable << dir.path() + "/a.ttf";
    load();
    EXPECT_EQ(w->previewInstallPage->TempFontFile, dir.path() + "/a.ttf");
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), "Sample: Font A");
    // The name is cleared although the file was not added, so a failed font does not linger as the
    // current one.
    w->previewInstallPage->RemoveTempFont();
    EXPECT_TRUE(w->previewInstallPage->TempFontFile.isEmpty());
}

TEST_F(PreviewPage, SampleSizeFollowsTheSampleSizeBoxWithinItsLimits)
{
    writeFonts(1);
    load();
    struct Case {
        QString typed;
        int size;
    };
    // The order matters: "25" is over the limit and leaves the 16 from the case before. An empty
    // box or a lone minus sign, as seen halfway through typing, gives the smallest size, 4.
    for (const Case& c : {Case{"16", 16}, Case{"25", 16}, Case{"", 4}, Case{"-", 4}, Case{"20", 20}}) {
        SCOPED_TRACE(c.typed.toStdString());
        w->previewInstallPage->spnPreviewSize->setText(c.typed);
        EXPECT_EQ(w->previewInstallPage->memDispPreview->font().pointSize(), c.size);
    }
    w->previewInstallPage->spnPreviewSize->setText("9");
    QFont f = w->previewInstallPage->memDispPreview->font();
    // Changes the memo's font behind the page's back. The new print size must then bring back the
    // 9 from the sample size box, which shows that the sample is drawn afresh and does not take
    // the 18.
    f.setPointSize(14);
    w->previewInstallPage->memDispPreview->setFont(f);
    w->previewInstallPage->spnPreviewPrintSize->setText("18");
    EXPECT_EQ(w->previewInstallPage->memDispPreview->font().pointSize(), 9);
}

TEST_F(PreviewPage, UnloadPreviewFontsWithdrawsEachEntryOnce)
{
    // With nothing loaded the call must leave the font service alone.
    w->previewInstallPage->UnloadPreviewFonts();
    EXPECT_TRUE(p.fonts.addLog.isEmpty());
    const int broadcasts = p.fonts.broadcasts;

    w->previewInstallPage->PreviewFontsDir = "/fonts/";
    for (const QString& file : QStringList{"a.ttf", "b.ttf"}) {
        p.fonts.addFontResource("/fonts/" + file);
        w->previewInstallPage->PreviewFonts->addItem(previewEntry("Font", {"Family", file}));
    }
    // Drops the two additions made by hand, so the log compared below holds just the withdrawals.
    p.fonts.addLog.clear();
    w->previewInstallPage->UnloadPreviewFonts();
    EXPECT_EQ(p.fonts.addLog, (QStringList{"-/fonts/a.ttf", "-/fonts/b.ttf"}));
    // One broadcast for each file withdrawn, although the entries share the same name and family.
    EXPECT_EQ(p.fonts.broadcasts, broadcasts + 2);
    EXPECT_EQ(w->previewInstallPage->PreviewFonts->count(), 0);
}

TEST(PreviewFontsReal, LoadsTheMachinesFontsWithFontconfigsNamesAndShowsTheirOwnFaces)
{
    QTemporaryDir dir;
    QStringList copied;
    for (const QString& folder :
         QStringList{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2"})
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.ttf"}, QDir::Files))
            if (QFile::copy(file.filePath(), dir.filePath(file.fileName())))
                copied << file.fileName();
    // The test reads real fonts of the machine and stops here when too few could be copied, since
    // the checks below look for a Liberation face by name.
    ASSERT_GE(copied.size(), 4) << "DejaVu and Liberation fonts are needed";

    QProcess scan;
    // Each line carries file, full names and family names, parted by tabs; commas part the names
    // inside a field.
    scan.start("fc-scan", {"--format", "%{file}\t%{fullname}\t%{family}\n", dir.path()});
    ASSERT_TRUE(scan.waitForFinished(60000));
    // fontconfig lists every family name of a face; the reader takes the file's first.
    QMap<QString, QPair<QString, QStringList>> expected;
    for (const QString& line : QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('\t');
        expected[QFileInfo(parts[0]).fileName()] = {parts.value(1).split(',').first(), parts.value(2).split(',')};
    }
    // Keyed by file name, so this also confirms that fc-scan reported each copied file.
    ASSERT_EQ(expected.size(), copied.size());

    TestPlatform p;
    // Declared before the window, so it outlives it; the window is given a pointer to this object.
    FontconfigFontServices fonts;
    TestWindow w(p, false);
    // The real font service replaces the fake while the window is still unshown, and therefore
    // before a sample is added.
    w.services.fonts = &fonts;
    w->show();
    loadFolder(w.window.get(), dir.path());

    ASSERT_EQ(w->previewInstallPage->lstPreview->count(), copied.size());
    for (int i = 0; i < w->previewInstallPage->lstPreview->count(); ++i) {
        const QListWidgetItem* entry = w->previewInstallPage->lstPreview->item(i);
        const TFontData data = fontDataOf(entry);
        SCOPED_TRACE(data.FileName.toStdString());
        EXPECT_EQ(entry->text(), expected[data.FileName].first);
        // A face can have several family names, so whichever of them the page kept is accepted.
        EXPECT_TRUE(expected[data.FileName].second.contains(data.FamilyName)) << data.FamilyName.toStdString();
    }
    const QList<QListWidgetItem*> boldItalic =
        w->previewInstallPage->lstPreview->findItems("Liberation Serif Bold Italic", Qt::MatchExactly);
    ASSERT_EQ(boldItalic.size(), 1);
    w->previewInstallPage->lstPreview->setCurrentItem(boldItalic.first());
    QCoreApplication::processEvents();
    // QFontInfo describes the font Qt really matched and not the one asked for, so a silent
    // substitute would be caught here.
    const QFontInfo shown(w->previewInstallPage->memDispPreview->font());
    EXPECT_EQ(shown.family(), "Liberation Serif");
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.italic());
    // Withdrawn by hand because this service acts on the real process, and the file lies in a
    // temporary folder that is about to vanish.
    w->previewInstallPage->RemoveTempFont();
    EXPECT_EQ(fonts.additionCount(dir.filePath("LiberationSerif-BoldItalic.ttf")), 0);
}

// The file's full names differ by a space from one platform's record to another's, which
// fontconfig keeps as one name ("NanumGothic Bold" and "NanumGothicBold"), and the entry
// takes the first: its sample is still the file's own face.
TEST(PreviewFontsReal, ASampleShowsTheFilesOwnFaceWhateverItsFullNames)
{
    const QString source = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Skipped on machines without the font or Python, as the file under test is made from one by
    // the other.
    if (!QFile::exists(source) || !QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "DejaVu Sans and python3-fonttools are needed";
    QTemporaryDir dir;
    const QString copy = dir.filePath("bold.ttf");
    QProcess rename;
    // Adds a full name, name number 4, under platform 1 (Macintosh), encoding 0 and language 0. It
    // differs from the Windows record just in its missing space, and the result is saved as the
    // copy.
    rename.start("/usr/bin/python3", {"-c",
                                      "import sys\nfrom fontTools.ttLib import TTFont\nf = TTFont(sys.argv[1])\n"
                                      "f['name'].setName('DejaVuSans Bold', 4, 1, 0, 0)\nf.save(sys.argv[2])",
                                      source, copy});
    ASSERT_TRUE(rename.waitForFinished(60000));
    ASSERT_EQ(rename.exitCode(), 0) << rename.readAllStandardError().toStdString();

    TestPlatform p;
    FontconfigFontServices fonts;
    TestWindow w(p, false);
    w.services.fonts = &fonts;
    w->show();
    loadFolder(w.window.get(), dir.path());
    ASSERT_EQ(w->previewInstallPage->lstPreview->count(), 1);
    // The added record comes first in the file, so the entry takes the spelling without the space.
    ASSERT_EQ(w->previewInstallPage->lstPreview->item(0)->text(), "DejaVuSans Bold");
    w->previewInstallPage->lstPreview->setCurrentRow(0);
    QCoreApplication::processEvents();
    const QFontInfo shown(w->previewInstallPage->memDispPreview->font());
    // The family asked for must be the file's own, "DejaVu Sans". Had the odd full name been used
    // as a family, Qt would have matched some other font.
    EXPECT_EQ(shown.family(), "DejaVu Sans");
    EXPECT_TRUE(shown.bold());
    w->previewInstallPage->RemoveTempFont();
}

// A long loop's paced pump lets events through only once the interval has passed.
TEST(QtEventPumpPacing, HandlesEventsOnlyAfterTheInterval)
{
    QtEventPump pump;
    int handled = 0;
    // A timer of zero runs the next time events are handled, so the counter tells whether a pump
    // let them through.
    const auto post = [&] { QTimer::singleShot(0, [&] { ++handled; }); };
    post();
    pump.processMessagesAtMostEvery(60000); // nothing handled yet in this pump: it runs
    EXPECT_EQ(handled, 1);
    post();
    // Far less than a minute has passed since the last pump, so the event stays in the queue and
    // the counter stays at 1.
    pump.processMessagesAtMostEvery(60000);
    EXPECT_EQ(handled, 1);
    // An interval of 0 has always passed, so this call handles the event that was left waiting.
    pump.processMessagesAtMostEvery(0);
    EXPECT_EQ(handled, 2);
    post();
    // The plain pump takes no account of time. The paced call after it is again too early, so the
    // fourth event waits.
    pump.processMessages();
    EXPECT_EQ(handled, 3);
    post();
    pump.processMessagesAtMostEvery(60000);
    EXPECT_EQ(handled, 3);
    // Lets the last timer fire while the counter still exists; left in the queue, it would write
    // to a local variable that is gone.
    QCoreApplication::processEvents();
}

namespace {
// Makes a file or folder under a name given as raw bytes, which need not be UTF-8.
void writeRaw(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    const QByteArray path = NativeName::encode(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    // A short write counts as a failure too, since the result must equal the full length.
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}
}

TEST(NativeNames, EveryNameKeepsItsBytes)
{
    // Besides proper UTF-8 the names include single bytes of an older encoding, a sequence cut
    // short, a slash in overlong form and an encoded surrogate. A strict decoder refuses all of
    // these, so their bytes have to be kept in some other way.
    for (const QByteArray& bytes :
         {QByteArray("plain.ttf"), QByteArray("caf\xC3\xA9.ttf"), QByteArray("caf\xE9.ttf"), QByteArray("\xFF\xFE"),
          QByteArray("cut \xE2\x82"), QByteArray("overlong \xC0\xAF"), QByteArray("surrogate \xED\xA0\x80"),
          QByteArray("\xF0\x9F\x98\x80 emoji"), QByteArray("mixed \xE9 and \xC3\xA9")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString name = NativeName::decode(bytes);
        EXPECT_EQ(NativeName::encode(name), bytes);
        // For valid names the result must match Qt's own decoding, so it can be mixed with
        // ordinary Qt paths. The others are shown with the replacement character, while the name
        // used for the file keeps its bytes.
        if (QByteArrayView(bytes).isValidUtf8()) {
            EXPECT_EQ(name, QFile::decodeName(bytes));
            EXPECT_EQ(NativeName::display(name), name);
        } else {
            EXPECT_TRUE(NativeName::display(name).contains(QChar::ReplacementCharacter));
        }
    }
}

TEST_F(PreviewPage, NamesThatAreNotUtf8AreListedLoadedAndShown)
{
    writeRaw(dir.path(), "caf\xE9.ttf", fontBytes("Latin", "Latin Cafe"));
    writeFont(dir.path(), "plain.ttf", "Plain", "Plain Font");
    // Files and folders whose names begin with a dot are left out of the lists, so the count below
    // is 2 and not 3.
    writeFont(dir.path(), ".hidden.ttf", "Hidden", "Hidden Font");
    ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + "/d\xFCr").constData(), 0755), 0);
    ASSERT_EQ(::mkdir((QFile::encodeName(dir.path()) + "/.dot").constData(), 0755), 0);
    // The folder's name is decoded here and encoded again inside writeRaw, so this works just
    // because the round trip keeps the byte FC.
    writeRaw(dir.path() + "/" + NativeName::decode("d\xFCr"), "inner \xA7.TTF", fontBytes("Inner", "Inner Font"));

    w->previewInstallPage->folderTree->setDirectory(dir.path());
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 2");
    EXPECT_EQ(w->previewInstallPage->fontFileList.size(), 2);
    load();
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"Latin Cafe", "Plain Font"}));
    // The data of the entry still leads to the original byte E9; a name with a replacement
    // character in it could not open the file.
    EXPECT_EQ(NativeName::encode(fontDataOf(w->previewInstallPage->lstPreview->item(0)).FileName), "caf\xE9.ttf");

    // The folder list shows the subfolder sensibly and opens it by its own bytes.
    QTreeWidgetItem* sub = nullptr;
    QStringList shown;
    for (QTreeWidgetItem* entry : w->previewInstallPage->folderTree->entries()) {
        shown << entry->text(0);
        // The subfolder is found by what the user sees, a "d" and an "r" around the replacement
        // character.
        if (entry->text(0) == QString("d") + QChar::ReplacementCharacter + "r")
            sub = entry;
    }
    ASSERT_TRUE(sub) << shown.join("|").toStdString();
    EXPECT_FALSE(shown.join("|").contains(".dot"));
    // Emits what a double click on the entry would, so the tree has to find the folder through the
    // entry's stored name and not through its visible text.
    emit w->previewInstallPage->folderTree->itemActivated(sub, 0);
    EXPECT_EQ(NativeName::encode(w->previewInstallPage->folderTree->directory()),
              QFile::encodeName(dir.path()) + "/d\xFCr");
    EXPECT_EQ(w->previewInstallPage->lblFontFiles->text(), "Font Files: 1");
    w->previewInstallPage->cmdPreview->click();
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview), QStringList{"Inner Font"});
}

// The tree and the font files come from one reading of the folder, read again once the
// folder has changed; a folder changed too lately for a later change to show is always
// read again.
TEST(FolderEntriesReading, OneReadingServesUntilTheFolderChanges)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    FileTools::writeBytes(folder + "/a.ttf", "x");
    QDir(folder).mkdir("Sub");
    // Sets the folder's access and modification times to a whole second. Creating a file changes
    // the modification time by itself, so the test has to set it after each write to decide what
    // the reader sees.
    const auto setChange = [&](time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
    };
    FolderEntriesReader reader;
    // A minute ago is old enough for the reader to trust the time: a later change would certainly
    // get a different one.
    setChange(::time(nullptr) - 60);
    EXPECT_EQ(reader.entriesOf(folder).fontFiles, QStringList{"a.ttf"});
    EXPECT_EQ(reader.entriesOf(folder).subfolders, QStringList{"Sub"});
    // A file slipped in behind an unchanged time: the reading stands.
    FileTools::writeBytes(folder + "/b.ttf", "x");
    setChange(::time(nullptr) - 60);
    EXPECT_EQ(reader.entriesOf(folder).fontFiles, QStringList{"a.ttf"});
    // The time now differs from that of the kept reading, so the folder is read again and b.ttf
    // appears.
    setChange(::time(nullptr) - 30);
    EXPECT_EQ(reader.entriesOf(folder).fontFiles, QStringList({"a.ttf", "b.ttf"}));
    // Changed just now: read each time, whatever its time says.
    setChange(::time(nullptr));
    FileTools::writeBytes(folder + "/c.otf", "x");
    setChange(::time(nullptr));
    EXPECT_EQ(reader.entriesOf(folder).fontFiles, QStringList({"a.ttf", "b.ttf", "c.otf"}));
    // Another file under a time of just now must show at once. Here the time may well equal the
    // one seen before, which is why a recent time cannot vouch for a kept reading.
    FileTools::writeBytes(folder + "/d.TTC", "x");
    setChange(::time(nullptr));
    EXPECT_EQ(reader.entriesOf(folder).fontFiles, QStringList({"a.ttf", "b.ttf", "c.otf", "d.TTC"}));
}
