// The Edit Sample Text page and its settings file: defaults, save and reload, full disks and kills.
#include "FileSizeLimit.h"
#include "FileTools.h"
#include "PageFixture.h"
#include "TestPlatform.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "platform/IniProfileFile.h"
#include "platform/LinuxSpecialFolders.h"
#include "settings/EditSampleTextPage.h"
#include "settings/SettingsKeys.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <csignal>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Keys come back in the order the fake holds them, and the section is not looked at. Comparing the
// result with an expected list therefore also checks order and catches a key written twice.
QStringList keysOf(const FakeProfileFile& profile, const QString& path)
{
    QStringList keys;
    for (const auto& e : profile.entries)
        if (e.path == path)
            keys << e.key;
    return keys;
}

// The names follow the order of the settings table, whose last entry is HeadingFont. Tests rely on
// that place: they drop the last name, or take the first fourteen, to get the keys that Save
// writes.
QStringList defaultKeyNames()
{
    QStringList names;
    for (const auto& key : SettingsKeys::keys())
        names << key.name;
    return names;
}

// Goes through a mouse click on the button, so the button's connection to its handler is tested as
// well. Other tests call cmdSaveTextClick directly and skip that step.
void save(TfrmMain* w)
{
    QTest::mouseClick(w->editPage->cmdSaveText, Qt::LeftButton);
}
}

TEST(Settings, FirstStartWritesTheFifteenDefaultsInOrder)
{
    TestPlatform p;
    TestWindow w(p);
    // The name is joined to AppDir without a separator, so AppDir has to end in one for this path
    // to match the one the window uses.
    const QString path = w->session.places.AppDir + "GLYPHARA.INI";
    EXPECT_EQ(keysOf(p.profile, path), defaultKeyNames());
    // Twelve point-size texts, the sample line, the paragraph and the heading font make fifteen.
    // The title has no key, which is why its box starts empty below.
    EXPECT_EQ(keysOf(p.profile, path).size(), 15);
    EXPECT_EQ(w->editPage->txt8Pt->text(), "This is 8-point type - not easy to read!");
    EXPECT_EQ(w->editPage->txt60pt->text(), "60-point is huge!");
    EXPECT_EQ(w->editPage->txtSample->text(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->editPage->txtPara->toPlainText().size(), 502);
    EXPECT_TRUE(w->editPage->txtPara->toPlainText().startsWith("When Gutenberg printed his 42-line Bible in 1456,"));
    EXPECT_EQ(w->editPage->txtTitle->text(), "");
    EXPECT_EQ(w->session.texts.HeadingFontName, "Arial");
    EXPECT_EQ(w->session.texts.SampleLines[2], "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->largeSamplePage->memLargeSample->toPlainText().split('\n').size(), 4);
}

TEST(Settings, ExistingFileIsReadNotCompleted)
{
    TestPlatform p;
    // With false the window is built but not shown. Settings are read when it is shown, so the
    // file can be filled in between.
    TestWindow w(p, false);
    const QString path = w->session.places.AppDir + "GLYPHARA.INI";
    // Section and key differ in case from the names the program uses, and the value has outer
    // blanks around a pair of quotes. The lookup must ignore case, and reading must drop the
    // blanks first and then the quotes.
    p.profile.writeString(path, "glyphara", "DEFSAMPLE", "  \"Quoted sample\"  ");
    p.profile.writeString(path, "Glyphara", "def9", "nine");
    // Taken after the two writes above, so that showing the window must add none: a file that
    // exists but lacks thirteen keys is left as it is.
    const int writesBefore = p.profile.writeCount;
    w.show();
    EXPECT_EQ(p.profile.writeCount, writesBefore);
    EXPECT_EQ(w->editPage->txtSample->text(), "Quoted sample");
    EXPECT_EQ(w->editPage->txt9Pt->text(), "nine");
    // A key absent from an existing file reads as empty text, not as its default. Defaults are
    // used only when there is no file at the start.
    EXPECT_EQ(w->editPage->txt8Pt->text(), "");
    EXPECT_EQ(w->session.texts.HeadingFontName, "");
}

TEST(Settings, SaveWritesTheBoxesAndReadsThemBack)
{
    TestPlatform p;
    TestWindow w(p);
    w->editPage->txt8Pt->setText("   padded   ");
    w->editPage->txt9Pt->setText("'single quoted'");
    // The box itself holds 1100 characters, but a value comes back from the settings file with at
    // most 1023, so 77 of them are lost in the round trip.
    w->editPage->txt10Pt->setText(QString(1100, 'x'));
    // Save ends by reading the file back into the boxes. That is why the boxes below show the
    // trimmed, unquoted and shortened values instead of what was put in.
    save(w.window.get());
    EXPECT_EQ(w->editPage->txt8Pt->text(), "padded");
    EXPECT_EQ(w->editPage->txt9Pt->text(), "single quoted");
    EXPECT_EQ(w->editPage->txt10Pt->text(), QString(1023, 'x'));
}

TEST(Settings, SaveAfterTheFileWasDeletedWritesFourteenKeys)
{
    TestPlatform p;
    TestWindow w(p);
    const QString path = w->session.places.AppDir + "GLYPHARA.INI";
    // The defaults were written when the window was shown. Removing the file now makes Save start
    // from nothing, with no first-start step to fill in the keys it does not write.
    p.profile.removeFile(path);
    save(w.window.get());
    QStringList expected = defaultKeyNames();
    // The last name is HeadingFont, which Save leaves alone. With the old file gone nothing
    // supplies it, so the read after the save finds no value and the session's heading font
    // becomes empty.
    expected.removeLast();
    EXPECT_EQ(keysOf(p.profile, path), expected);
    EXPECT_EQ(w->session.texts.HeadingFontName, "");
}

TEST(Settings, UnwritableFileShowsTheErrorAndKeepsTheBoxes)
{
    TestPlatform p;
    TestWindow w(p);
    const QString path = w->session.places.AppDir + "GLYPHARA.INI";
    w->editPage->txt8Pt->setText("  edited  ");
    w->editPage->txtSample->setText("edited too");
    // The argument is the number of writes that may succeed, counted from the fake's creation.
    // Giving the present count makes the very next write fail; zero, as in the next test, fails
    // the first one.
    p.profile.failWritesAfter(p.profile.writeCount);
    save(w.window.get());
    // Nothing was written: not even the keys before the one that failed.
    EXPECT_EQ(p.profile.readString(path, "Glyphara", "Def8", ""), "This is 8-point type - not easy to read!");
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "Unable to write to " + path);
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Error);
    // The outer blanks are still there, so the boxes were not read back after the failed write. A
    // reload here would replace the user's edits with the old values.
    EXPECT_EQ(w->editPage->txt8Pt->text(), "  edited  ");
}

TEST(Settings, FirstStartThatCannotWriteGoesOnWithTheDefaults)
{
    TestPlatform p;
    // Has to come before the window is made, because the TestWindow constructor also shows it and
    // so triggers the writing of the defaults.
    p.profile.failWritesAfter(0);
    TestWindow w(p);
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Unable to write to "));
    // The file holds nothing, so these values come from the defaults in memory. A failed first
    // write costs one message and does not leave the pages empty.
    EXPECT_EQ(w->editPage->txtSample->text(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w->session.texts.HeadingFontName, "Arial");
    EXPECT_EQ(w->mainPage->lblSample->text(), "Sample: Arial");
}

TEST(Settings, ParagraphLineBreaksSurviveSaveAndRestart)
{
    QTemporaryDir dir;
    IniProfileFile real;
    TestPlatform p;
    Platform services = p.bundle();
    // Only the profile is swapped for one that works on real files; the dialogs and other services
    // stay fake. The bundle keeps a pointer, so the profile must outlive both windows.
    services.profile = &real;
    const QString text = "First line\nSecond line\n\nAfter a blank line";
    {
        TfrmMain w(services);
        // The path must be set after construction and before show, since showing reads or creates
        // the settings file. Set later, the defaults would go to another path.
        w.session.places.SettingsFile = dir.path() + "/GLYPHARA.INI";
        w.show();
        w.editPage->txtPara->setPlainText(text);
        w.editPage->cmdSaveTextClick();
        EXPECT_EQ(w.editPage->txtPara->toPlainText(), text);
    }
    QFile file(dir.path() + "/GLYPHARA.INI");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // One section line and fifteen key lines give 16. The paragraph's three line breaks add none,
    // because they are stored as a separator character and not as CR LF, which would cut the value
    // off at its first line.
    EXPECT_EQ(bytes.count("\r\n"), 16) << bytes.constData();
    EXPECT_TRUE(bytes.startsWith("[Glyphara]\r\nDef8=This is 8-point type - not easy to read!\r\n"));
    // A second window has no texts of its own from the first, so the paragraph it shows can only
    // have come from the file.
    TfrmMain again(services);
    again.session.places.SettingsFile = dir.path() + "/GLYPHARA.INI";
    again.show();
    EXPECT_EQ(again.editPage->txtPara->toPlainText(), text);
}

TEST(Settings, ParagraphTakesAtMostSixHundredTypedCharacters)
{
    TestPlatform p;
    TestWindow w(p);
    w->editPage->txtPara->setPlainText(QString(598, 'a'));
    w->editPage->txtPara->setFocus();
    // Setting the text leaves the cursor at the start. Without this move the typed letters would
    // land in front of the 598 characters and the comparison would fail.
    w->editPage->txtPara->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->editPage->txtPara, "bcdef");
    // Two places are left of the 600, so \"b\" and \"c\" go in and \"def\" is refused.
    EXPECT_EQ(w->editPage->txtPara->toPlainText(), QString(598, 'a') + "bc");
    QTest::keyClick(w->editPage->txtPara, Qt::Key_Return);
    EXPECT_EQ(w->editPage->txtPara->toPlainText().size(), 600);
    QTest::keyClick(w->editPage->txtPara, Qt::Key_Backspace);
    // Backspace leaves 599 characters. Return would bring the plain text to 600, yet it is
    // refused: a line break needs more room than the single character it takes in toPlainText.
    QTest::keyClick(w->editPage->txtPara, Qt::Key_Return);
    EXPECT_EQ(w->editPage->txtPara->toPlainText().size(), 599);
}

TEST(Settings, LineBreakEncodingLeavesPlainValuesAlone)
{
    // CR LF and a lone LF each become one U+2029. Decoding turns that into LF, so text with CR LF
    // comes back with LF only.
    EXPECT_EQ(SettingsKeys::encodeLineBreaks("a\r\nb\nc"), QString("a") + QChar(0x2029) + "b" + QChar(0x2029) + "c");
    // A backslash followed by the letter n is ordinary text and not an escape, so a value that
    // contains one is not changed by reading.
    EXPECT_EQ(SettingsKeys::decodeLineBreaks("plain \\n text"), "plain \\n text");
    EXPECT_EQ(SettingsKeys::decodeLineBreaks(SettingsKeys::encodeLineBreaks("x\ny")), "x\ny");
}

namespace {
// The Edit page made alone, its settings file one of the fakes'.
struct EditPageAlone : ::testing::Test {
    PageFixture f;
    QString path = "/settings/GLYPHARA.INI";
    EditSampleTextPage* page = nullptr;

    void SetUp() override
    {
        // The page takes its file from the session, so the path is put there before the page is
        // made and before a test calls LoadSettings.
        f.session.places.SettingsFile = path;
        page = new EditSampleTextPage(f.tab.get(), f.session, f.layout);
    }
    // The fallback text tells a key that is absent from one stored with an empty value.
    QString stored(const char* key) { return f.p.profile.readString(path, "Glyphara", key, "<missing>"); }
};
}

TEST_F(EditPageAlone, LoadsSharesSavesAndKeepsTheChosenHeadingFont)
{
    // These three writes make the file exist before LoadSettings runs, so it is read as it stands
    // and no defaults are added.
    f.p.profile.writeString(path, "Glyphara", "Def12", "twelve");
    f.p.profile.writeString(path, "Glyphara", "ParaText", QString("one") + QChar(0x2029) + "two");
    f.p.profile.writeString(path, "Glyphara", "HeadingFont", "Heading Face");
    page->LoadSettings();
    EXPECT_EQ(page->txt12Pt->text(), "twelve");
    EXPECT_EQ(page->txtPara->toPlainText(), "one\ntwo");
    // Index 4 is the fifth size in the order 8, 9, 10, 11, 12.
    EXPECT_EQ(f.session.texts.fullPageLines[4], "twelve");
    EXPECT_EQ(f.session.texts.paragraphs, "one\ntwo");
    EXPECT_EQ(f.session.texts.HeadingFontName, "Heading Face");

    // The other pages see a text as it is typed, before it is saved.
    page->txtSample->setText("  typed sample  ");
    page->txtTitle->setText("A title");
    EXPECT_EQ(f.session.texts.sample, "  typed sample  ");
    EXPECT_EQ(f.session.texts.title, "A title");

    page->cmdSaveText->click();
    EXPECT_EQ(stored("DefSample"), "typed sample");
    EXPECT_EQ(stored("Def12"), "twelve");
    // Save does not write this key, so the value put in above must survive the save untouched.
    EXPECT_EQ(stored("HeadingFont"), "Heading Face");
    // Read back, the boxes and the session hold what the file keeps.
    EXPECT_EQ(page->txtSample->text(), "typed sample");
    EXPECT_EQ(f.session.texts.sample, "typed sample");
    // The title is shared with the session but has no key in the file. The read after a save must
    // leave it alone, not clear it.
    EXPECT_EQ(f.session.texts.title, "A title");

    // Choosing a font stores it at once, without a click on Save. This is how HeadingFont gets
    // changed, since Save passes it over.
    f.session.texts.chooseHeadingFont("Other Face");
    EXPECT_EQ(stored("HeadingFont"), "Other Face");
    EXPECT_EQ(f.p.dialogs.texts(), QStringList());
}

TEST_F(EditPageAlone, BoxesShareTheWidthAndTheParagraphTakesTheHeight)
{
    // Position and size in pixels at the designed size, and again with the tab 200 wider and 100
    // taller.
    struct Place {
        const char* name;
        QRect design;
        QRect grown;
    };
    // 200 pixels wider and 100 taller: the one-line boxes and the paragraph box take 100
    // of the width each.
    const Place places[] = {
        {"Label5", {28, 20, 79, 21}, {28, 20, 79, 21}},          {"Label18", {4, 358, 105, 21}, {4, 358, 105, 21}},
        {"txt8Pt", {116, 16, 390, 24}, {116, 16, 490, 24}},      {"txtTitle", {116, 354, 390, 24}, {116, 354, 490, 24}},
        {"txtPara", {520, 64, 241, 313}, {620, 64, 341, 413}},   {"Memo1", {20, 388, 553, 85}, {20, 488, 553, 85}},
        {"cmdSaveText", {673, 449, 89, 33}, {873, 549, 89, 33}},
    };
    auto* caption = f.tab->findChild<QLabel*>("Label23");
    auto* limit = f.tab->findChild<QLabel*>("Label25");
    ASSERT_TRUE(caption && limit);
    // The size of these two labels is compared with itself, not with fixed numbers, since the room
    // a text needs depends on the font. Only their positions are fixed: they move right with the
    // paragraph box, from 524 to 624.
    const QSize captionSize = caption->size();
    // The second round goes back to the designed size. Each control must return to its exact
    // place, so rounding or a sum of steps that drifts would show here.
    for (const QSize room : {QSize(200, 100), QSize(0, 0)}) {
        f.grow(room.width(), room.height());
        const bool grown = !room.isNull();
        for (const Place& place : places) {
            auto* control = f.tab->findChild<QWidget*>(place.name);
            ASSERT_TRUE(control) << place.name;
            EXPECT_EQ(control->geometry(), grown ? place.grown : place.design) << place.name;
        }
        EXPECT_EQ(caption->pos(), QPoint(grown ? 624 : 524, 16));
        EXPECT_EQ(limit->pos(), QPoint(grown ? 624 : 524, 35));
        EXPECT_EQ(caption->size(), captionSize);
    }
}

namespace {
// A main window whose settings file is a real file in a temporary folder.
struct SettingsOnDisk : ::testing::Test {
    QTemporaryDir dir;
    IniProfileFile real;
    TestPlatform p;
    // Members are initialised in the order they are declared, so the bundle has to stay below the
    // fakes it points to, and the path below its folder.
    Platform services = p.bundle();
    QString path = dir.filePath("GLYPHARA.INI");

    // Each call builds a new window on the same file, which is how a test plays a restart. The
    // window uses the fixture's members by pointer, so it must be gone before the fixture is.
    std::unique_ptr<TfrmMain> start()
    {
        services.profile = &real;
        auto w = std::make_unique<TfrmMain>(services);
        w->session.places.SettingsFile = path;
        w->show();
        return w;
    }
    // Reads from the disk and not from a window, so it shows what was really stored.
    QString value(const QString& key) { return real.readString(path, "Glyphara", key, "<missing>"); }
    QByteArray bytes() { return FileTools::readBytes(path); }
};

// The thirteen one-line boxes that have a key. The title is left out because it is not saved, and
// the paragraph because it is a different kind of box.
QList<QLineEdit*> savedLineBoxes(TfrmMain* w)
{
    return {w->editPage->txt8Pt,   w->editPage->txt9Pt,  w->editPage->txt10Pt, w->editPage->txt11Pt,
            w->editPage->txt12Pt,  w->editPage->txt14Pt, w->editPage->txt16Pt, w->editPage->txt18pt,
            w->editPage->txt24Pt,  w->editPage->txt36pt, w->editPage->txt48Pt, w->editPage->txt60pt,
            w->editPage->txtSample};
}
}

TEST_F(SettingsOnDisk, PastedLineBreaksBecomeBlanksAndSaveWritesEveryKey)
{
    auto w = start();
    for (QLineEdit* box : {w->editPage->txt8Pt, w->editPage->txtSample, w->editPage->txtTitle}) {
        box->clear();
        // CR LF must give one blank, not two, and a lone CR counts as a break too. A break that
        // got through would split the value over two lines of the file.
        box->insert("one\r\ntwo\nthree\rfour");
        EXPECT_EQ(box->text(), "one two three four") << box->objectName().toStdString();
    }
    w->editPage->txtPara->setPlainText("edited paragraph");
    w->editPage->cmdSaveTextClick();
    EXPECT_TRUE(p.dialogs.shown.isEmpty()) << p.dialogs.texts().join("|").toStdString();
    EXPECT_EQ(value("Def8"), "one two three four");
    EXPECT_EQ(value("DefSample"), "one two three four");
    EXPECT_EQ(value("ParaText"), "edited paragraph");
    EXPECT_EQ(value("HeadingFont"), "Arial");
}

TEST_F(SettingsOnDisk, SaveOnAFullDiskLeavesTheWholeOldFile)
{
    auto w = start();
    const QByteArray before = bytes();
    ASSERT_EQ(value("Def60"), "60-point is huge!");
    for (QLineEdit* box : savedLineBoxes(w.get()))
        box->setText(box->text() + " and some more words");
    {
        // Room for the first few longer keys only.
        FileSizeLimit limit(before.size() + 60);
        w->editPage->cmdSaveTextClick();
    }
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Unable to write to " + path))
        << p.dialogs.shown[0].text.toStdString();
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(w->editPage->txt8Pt->text().endsWith(" and some more words"));
    // The folder must hold no half-written temporary file. The lock file is expected to stay.
    EXPECT_EQ(FileTools::entries(dir.path()), (QStringList{"GLYPHARA.INI", "GLYPHARA.INI.lock"}));
}

TEST_F(SettingsOnDisk, FirstStartOnAFullDiskLeavesNoFileAndALaterStartWritesItWhole)
{
    {
        // The default paragraph alone has 502 characters, so the full set of defaults cannot fit
        // in 300 bytes.
        FileSizeLimit limit(300);
        auto w = start();
        ASSERT_EQ(p.dialogs.shown.size(), 1);
        EXPECT_TRUE(p.dialogs.shown[0].text.startsWith("Unable to write to " + path));
        EXPECT_EQ(w->session.texts.HeadingFontName, "Arial");
    }
    // Only the empty lock file the writes take stays.
    EXPECT_EQ(FileTools::entries(dir.path()), QStringList{"GLYPHARA.INI.lock"});
    // No settings file exists at this point, so this start counts as a first one and writes the
    // defaults again, this time with room for them.
    auto again = start();
    EXPECT_EQ(value("HeadingFont"), "Arial");
    EXPECT_EQ(value("Def8"), "This is 8-point type - not easy to read!");
    EXPECT_EQ(again->editPage->txt60pt->text(), "60-point is huge!");
    EXPECT_EQ(bytes().count("\r\n"), 16);
}

// A Save killed at any moment leaves the old file or the new one, never a mixture.
TEST_F(SettingsOnDisk, SaveKilledAtAnyMomentLeavesAWholeFile)
{
    auto w = start();
    // The fourteen keys Save writes. HeadingFont keeps its value through each save and is checked
    // apart.
    const QStringList keys = defaultKeyNames().mid(0, 14);
    for (int round = 0; round < 12; ++round) {
        // The child gets its own copy of the window and shares only the files with the test. Edits
        // made there do not reach the parent's boxes.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves without end until the parent kills it. Neighbouring saves differ in each of
            // the fourteen values, so a file made of two saves would hold both tags.
            for (int save = 0;; ++save) {
                const QString tag = save % 2 ? "odd" : "even";
                for (QLineEdit* box : savedLineBoxes(w.get()))
                    box->setText(tag + " " + box->objectName());
                w->editPage->txtPara->setPlainText(tag + " txtPara");
                try {
                    w->editPage->SaveSettings();
                } catch (const PlatformError&) {
                    // Leaves at once, without destructors or the test runner's own end. A normal
                    // return would let the child carry on with the remaining tests and remove the
                    // shared temporary folder.
                    _exit(1);
                }
            }
        }
        // The delay runs from 20 ms in the first round to 97 ms in the twelfth, so the kills fall
        // at different points of a save.
        usleep(useconds_t(20000 + round * 7000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that no write is under way while the file is
        // read, and no dead process is left behind.
        waitpid(child, &status, 0);
        QSet<QString> tags;
        for (const QString& key : keys) {
            const QString v = value(key);
            // \"odd txt8Pt\" gives \"odd\". A value with neither tag is from before the child's
            // first save; if only some keys had such values, the set would hold two entries and
            // the check below would fail.
            tags.insert(v.startsWith("odd ") || v.startsWith("even ") ? v.section(' ', 0, 0) : "default");
        }
        EXPECT_EQ(tags.size(), 1) << "round " << round << ": " << QStringList(tags.values()).join(",").toStdString();
        EXPECT_EQ(value("HeadingFont"), "Arial");
    }
}

TEST_F(SettingsOnDisk, TemporaryFileOfAnEarlierCrashIsRemovedAtStart)
{
    // The settings file's name, a dot and six characters is the shape of a leftover to remove. The
    // .bak file has the same start but a shorter ending, and the third file another name; both
    // must stay.
    FileTools::writeBytes(dir.filePath("GLYPHARA.INI.aB3xY9"), "[Glyphara]\r\nDef8=half");
    FileTools::writeBytes(dir.filePath("GLYPHARA.INI.bak"), "the user's own copy");
    FileTools::writeBytes(dir.filePath("OTHER.INI.aB3xY9"), "not ours");
    auto w = start();
    EXPECT_EQ(FileTools::entries(dir.path()),
              (QStringList{"GLYPHARA.INI", "GLYPHARA.INI.bak", "GLYPHARA.INI.lock", "OTHER.INI.aB3xY9"}));
}

// Run by the next test as an ordinary user, for whom this test's folder (the program's
// folder) is root's and cannot be written.
TEST(SettingsAsOrdinaryUser, DISABLED_StartsSavesAndReloads)
{
    TestPlatform fakes;
    LinuxSpecialFolders folders;
    IniProfileFile profile;
    Platform services = fakes.bundle();
    // Real folders and a real profile replace the fakes, so the program itself chooses where the
    // settings go. The dialogs stay fake, and an empty list of texts shows that no error came up.
    services.folders = &folders;
    services.profile = &profile;
    // Depends on the environment that the next test sets up for the child process.
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + "/glyphara/GLYPHARA.INI";
    {
        TfrmMain w(services);
        w.show();
        // Lets work that was queued while the window was shown run before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.settingsPath(), expected);
        EXPECT_EQ(fakes.dialogs.texts(), QStringList());
        EXPECT_EQ(w.editPage->txtSample->text(), "The quick brown fox jumps over the lazy dog.");
        w.editPage->txtSample->setText("Saved by an ordinary user");
        save(&w);
        EXPECT_EQ(fakes.dialogs.texts(), QStringList());
    }
    TfrmMain again(services);
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.editPage->txtSample->text(), "Saved by an ordinary user");
    EXPECT_EQ(fakes.dialogs.texts(), QStringList());
}

TEST(Settings, RootOwnedProgramFolderRunByAnOrdinaryUser)
{
    const passwd* nobody = getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    // Only root can take on another user's identity. Elsewhere the test is skipped, not failed.
    if (geteuid() != 0 || !nobody || setpriv.isEmpty())
        GTEST_SKIP() << "needs root and setpriv to become the user nobody";
    QTemporaryDir home;
    // A temporary folder is open to its owner alone, so without the change of owner the child
    // could not create its settings there.
    ASSERT_EQ(chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home, configuration, cache, data and runtime folders all lie in the temporary folder, so the
    // child neither depends on root's own folders nor touches them.
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_CACHE_HOME", home.path() + "/cache");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test program again as nobody, limited to the one disabled test. The
    // supplementary groups are cleared because root's would otherwise stay and might still grant
    // access.
    child.start(setpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups",
                          QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                          "--gtest_filter=SettingsAsOrdinaryUser.DISABLED_StartsSavesAndReloads"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // 126 and 127: the test program lies where nobody may not run it (a home folder).
    if (child.exitCode() == 126 || child.exitCode() == 127)
        GTEST_SKIP() << "nobody cannot run this test program: " << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is also 0 when the filter matches no test, for example after a rename. This
    // line proves that one test really ran.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    QFile written(home.path() + "/config/glyphara/GLYPHARA.INI");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("DefSample=Saved by an ordinary user\r\n"));
}
