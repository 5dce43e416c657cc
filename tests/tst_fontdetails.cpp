// The Font Details window and uninstalling a font of the user's fonts folder.
#include "catalogue/FontCommands.h"
#include "catalogue/FontDetails.h"
#include "catalogue/MainPage.h"
#include "platform/FileRegistry.h"
#include "platform/FileShell.h"
#include "platform/FontconfigFontServices.h"
#include "platform/QtDialogs.h"
#include "platform/StoreLock.h"
#include "support/FakeSpecialFolders.h"
#include "support/FileTools.h"
#include "support/MessageChecks.h"
#include "support/PageFixture.h"
#include "support/TestPlatform.h"
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Separators are left out, so the expected lists hold only what a user can choose. It serves menu
// bars as well as menus, as both keep their entries as actions.
QStringList actionTexts(const QWidget* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The current font is the focused entry of the font list.
void makeCurrent(TfrmMain* w, const QString& family)
{
    // Selecting an item from code is not a click, so the click handler is called by hand to pass
    // the choice on to the session. A failed ASSERT leaves only this helper; the test that called
    // it goes on.
    const QList<QListWidgetItem*> found = w->mainPage->lstFonts->findItems(family, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << family.toStdString();
    w->mainPage->lstFonts->setCurrentItem(found.first());
    w->mainPage->lstFontsClick();
    ASSERT_EQ(w->session.selection.CurrentFontName, family);
}

TEST(FontMenu, StandsBetweenFileAndHelpAndTheFontListOffersTheSameCommands)
{
    TestPlatform p;
    TestWindow w(p);
    QStringList menus = actionTexts(w->menuBar());
    // At least 1 rules out both a missing menu, which gives -1, and a first place that would make
    // the look at font - 1 run off the list.
    const qsizetype font = menus.indexOf("Fo&nt");
    ASSERT_GE(font, 1);
    EXPECT_EQ(menus[font - 1], "&File");
    EXPECT_EQ(menus[font + 1], "&Help");
    EXPECT_EQ(actionTexts(w->fontCommands->Font1),
              (QStringList{"Font &Details...", "&Uninstall...", "Di&sable...", "&Enable...", "Du&plicates...",
                           "&Check Fonts...", "&Find..."}));
    // The commands over the whole library follow those of one font, which the list offers too.
    const QList<QAction*> listCommands = w->fontCommands->lstFontsMenu->actions();
    // The list offers the very same action objects as the menu bar, so enabling, disabling or a
    // new tool tip reaches both places at once.
    EXPECT_TRUE(listCommands.contains(w->fontCommands->Uninstall1));
    EXPECT_EQ(listCommands, w->fontCommands->Font1->actions().mid(0, listCommands.size()));
    EXPECT_EQ(w->mainPage->lstFonts->contextMenuPolicy(), Qt::CustomContextMenu);
}

// A family's name comes from its font file: markup in it is shown as the characters it is,
// in the message boxes and in the details.
// Enter presses the default: No where Yes would destroy something. Escape is always No.
TEST(MessageBoxes, EnterAnswersByTheQuestionsDefaultAndEscapeSaysNo)
{
    const struct {
        MsgButtons buttons;
        Qt::Key key;
        MsgResult answer;
    } cases[] = {
        {MsgButtons::YesNo, Qt::Key_Return, MsgResult::Yes},
        {MsgButtons::YesNoDefaultNo, Qt::Key_Return, MsgResult::No},
        {MsgButtons::YesNo, Qt::Key_Escape, MsgResult::No},
        {MsgButtons::YesNoDefaultNo, Qt::Key_Escape, MsgResult::No},
    };
    for (const auto& c : cases) {
        QtDialogs dialogs;
        // messageDlg blocks until it is answered, so the key press is queued first. The timer
        // fires inside the dialog's own event loop, when the box is the active modal widget.
        QTimer::singleShot(0, [&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QTest::keyClick(box, c.key);
        });
        EXPECT_EQ(dialogs.messageDlg("Delete it?", MsgType::Confirmation, c.buttons), c.answer)
            << int(c.buttons) << " " << c.key;
    }
}

TEST(FontNames, MarkupInANameIsShownAsText)
{
    // The comment opened by "<!--" is never closed. Were the box to read the text as markup,
    // everything after it, including "is uninstalled", would vanish.
    const QString name = "<b>Probe</b><!-- Sans";
    QtDialogs dialogs;
    // Starts as a value the test does not accept, so a box that was never found fails the
    // comparison below.
    Qt::TextFormat boxFormat = Qt::AutoText;
    QString boxText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        boxFormat = box->textFormat();
        boxText = box->text();
        box->accept();
    });
    dialogs.messageDlg("The font \"" + name + "\" is uninstalled", MsgType::Information, MsgButtons::Ok);
    EXPECT_EQ(boxFormat, Qt::PlainText);
    EXPECT_EQ(boxText, "The font \"" + name + "\" is uninstalled");

    TestPlatform p;
    p.printer.fontLists = {{name}};
    p.fonts.addFace(name, "Regular");
    TestWindow w(p);
    makeCurrent(w.window.get(), name);
    w->fontCommands->FontDetails1->trigger();
    EXPECT_EQ(w->fontCommands->frmFontDetails->lblDetailsFont->text(), name);
    EXPECT_EQ(w->fontCommands->frmFontDetails->lblDetailsFont->textFormat(), Qt::PlainText);
}

// A name that would turn the text around it, or break its line, shows those characters
// by their codes in the details' title and the Main page's sample caption.
TEST(PlainNames, DirectionAndControlCharactersShowAsCodes)
{
    // U+202E makes the text after it run from right to left, and U+000A breaks the line. The list
    // entry and the session keep the raw name, as makeCurrent compares it exactly; only the labels
    // show the codes.
    const QString name = QString("Probe") + QChar(0x202E) + "snaS" + QChar(0x0A);
    const QString shown = "Probe<U+202E>snaS<U+000A>";
    TestPlatform p;
    p.printer.fontLists = {{name}};
    p.fonts.addFace(name, "Regular");
    TestWindow w(p);
    makeCurrent(w.window.get(), name);
    EXPECT_EQ(w->mainPage->lblSample->text(), "Sample: " + shown);
    w->fontCommands->FontDetails1->trigger();
    EXPECT_EQ(w->fontCommands->frmFontDetails->lblDetailsFont->text(), shown);
}

// Escape closes the end-of-print message as its OK does.
TEST(FileMessage, EscapeClosesItAsOk)
{
    QtDialogs dialogs;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        QTest::keyClick(box, Qt::Key_Escape);
        closed = !box->isVisible();
        if (!closed) // the test goes on rather than wait for ever
            qobject_cast<QDialog*>(box)->done(0);
    });
    // Starts as true so that false afterwards proves the dialog wrote its answer back when Escape
    // closed it.
    bool dontShow = true;
    EXPECT_EQ(dialogs.fileMessageDlg("Printed 2 pages to /tmp/x.pdf", &dontShow), FileMsgResult::Ok);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dontShow);
}

// Sets up a window over fake fonts, registry, shell and dialogs, with real files in a temporary
// folder. Tests make a font current, call the uninstall command and then read what the fakes
// recorded. Members are destroyed in reverse order, so the window goes before the platform and
// folder it works on.
struct UninstallFixture : ::testing::Test {
    QTemporaryDir fontsDir;
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    const QString key = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

    QString fontPath(const QString& name) const { return QDir(fontsDir.path()).filePath(name); }

    // A family of two faces in the user's fonts folder, both registered and one added.
    void SetUp() override
    {
        p.fonts.addFace("User Sans", "Regular");
        p.fonts.addFace("System Serif", "Regular");
        p.usePrinterFontsOfFaces();
        // The third file belongs to neither family. It is the bystander whose file and registry
        // value must outlast an uninstall of "User Sans".
        for (const char* file : {"UserSans.ttf", "UserSans-Bold.otf", "other.ttf"})
            FileTools::writeBytes(fontPath(file), "font");
        // Face details are looked up by the family's name in lower case, so a key in any other
        // spelling would not be found.
        p.fonts.faceDetails["user sans"] = {{"Regular", fontPath("UserSans.ttf"), 0, "TrueType", 200},
                                            {"Bold", fontPath("UserSans-Bold.otf"), 0, "CFF", 210}};
        p.fonts.faceDetails["system serif"] = {{"Regular", "/usr/share/fonts/x/SystemSerif.ttf", 0, "TrueType", 9}};
        // The values hold bare file names, which are meant relative to the fonts folder set on the
        // session below.
        p.registry.writeString(RegistryRoot::LocalMachine, key, "User Sans (True Type)", "UserSans.ttf");
        p.registry.writeString(RegistryRoot::LocalMachine, key, "User Sans Bold (True Type)", "UserSans-Bold.otf");
        p.registry.writeString(RegistryRoot::LocalMachine, key, "Other (True Type)", "other.ttf");
        w = std::make_unique<TestWindow>(p);
        (*w)->session.places.FontsDir = fontsDir.path() + "/";
        // One file is added twice and the bold one not at all. An uninstall therefore has to take
        // back as many additions as there are, not one for each file.
        p.fonts.addFontResource(fontPath("UserSans.ttf"));
        p.fonts.addFontResource(fontPath("UserSans.ttf"));
        // Building the window and adding the fonts leave their own traces. Clearing them lets each
        // test count from zero.
        p.dialogs.shown.clear();
        p.fonts.addLog.clear();
    }

    QStringList registryNames() const
    {
        QStringList names;
        for (const auto& value : p.registry.values)
            if (value.root == RegistryRoot::LocalMachine)
                names << value.name;
        return names;
    }
};

TEST_F(UninstallFixture, IsOfferedOnlyForFontsOfTheUsersFontsFolderAndSaysWhyNot)
{
    makeCurrent(w->window.get(), "System Serif");
    (*w)->fontCommands->UpdateFontCommands();
    // The command's state and tool tip are worked out by UpdateFontCommands from the current font,
    // so the tests call it after each change before looking at either.
    EXPECT_FALSE((*w)->fontCommands->Uninstall1->isEnabled());
    EXPECT_EQ((*w)->fontCommands->Uninstall1->toolTip(),
              "\"System Serif\" is a system font (/usr/share/fonts/x/SystemSerif.ttf): only fonts in your fonts "
              "folder can be uninstalled.");
    EXPECT_TRUE((*w)->fontCommands->FontDetails1->isEnabled());

    makeCurrent(w->window.get(), "User Sans");
    (*w)->fontCommands->UpdateFontCommands();
    EXPECT_TRUE((*w)->fontCommands->Uninstall1->isEnabled());

    // A family with a face outside the folder is a system font too.
    p.fonts.faceDetails["user sans"].append({"Italic", "/usr/share/fonts/x/UserSans-Italic.ttf", 0, "TrueType", 1});
    (*w)->fontCommands->UpdateFontCommands();
    EXPECT_FALSE((*w)->fontCommands->Uninstall1->isEnabled());

    // Called anyway (a stale menu), it refuses with the reason and changes nothing.
    (*w)->fontCommands->Uninstall1Click();
    // A single box shows that the refusal comes in place of the question, not after it.
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].type, MsgType::Warning);
    EXPECT_TRUE(p.shell.calls.isEmpty());
}

TEST_F(UninstallFixture, RemovesFilesRegistryValuesAndAdditionsAfterConfirmation)
{
    makeCurrent(w->window.get(), "User Sans");
    (*w)->previewInstallPage->TempFontFile = fontPath("UserSans-Bold.otf");
    // The preview holds its own addition of the bold file, which would otherwise have none. The
    // log is cleared right after, so it shows removals only.
    p.fonts.addFontResource((*w)->previewInstallPage->TempFontFile);
    p.fonts.addLog.clear();
    const int refreshes = p.fonts.refreshes;
    (*w)->fontCommands->Uninstall1Click();

    // The question lists every file with its full path and has No as its default, since a yes
    // deletes them. No answer is queued here, and the fake dialogs then let the uninstall go
    // ahead.
    EXPECT_TRUE(showedMessages(
        p.dialogs, {{"Uninstall the font \"User Sans\"? These files will be deleted from your fonts folder:\n" +
                         fontPath("UserSans.ttf") + "\n" + fontPath("UserSans-Bold.otf"),
                     MsgType::Confirmation, MsgButtons::YesNoDefaultNo},
                    {"The font \"User Sans\" is uninstalled", MsgType::Information, MsgButtons::Ok}}));
    // Set aside first, deleted last.
    QList<int> funcs;
    QStringList from;
    for (const FakeShell::Call& call : p.shell.calls) {
        funcs << call.func;
        // The shell takes a list of names, each ended by a zero byte, so the text up to the first
        // zero is the one file of this call.
        from << QFile::decodeName(call.from.left(call.from.indexOf('\0')));
    }
    // Both files are renamed before either is deleted. Until the registry is written a rename can
    // be turned back, whereas a deletion could not, so the deletions have to come last.
    EXPECT_EQ(funcs, (QList<int>{FO_RENAME, FO_RENAME, FO_DELETE, FO_DELETE}));
    EXPECT_EQ(from, (QStringList{fontPath("UserSans.ttf"), fontPath("UserSans-Bold.otf"),
                                 fontPath(".uninstalling-UserSans.ttf"), fontPath(".uninstalling-UserSans-Bold.otf")}));
    EXPECT_EQ(registryNames(), QStringList{"Other (True Type)"});
    // The preview's sample font went first, then every addition of the files.
    EXPECT_EQ(p.fonts.addLog, (QStringList{"-" + fontPath("UserSans-Bold.otf"), "-" + fontPath("UserSans.ttf"),
                                           "-" + fontPath("UserSans.ttf")}));
    EXPECT_TRUE((*w)->previewInstallPage->TempFontFile.isEmpty());
    // The system's font list is refreshed once for the whole uninstall, not once for each file.
    EXPECT_EQ(p.fonts.refreshes, refreshes + 1);
}

TEST_F(UninstallFixture, AnsweringNoChangesNothing)
{
    makeCurrent(w->window.get(), "User Sans");
    p.dialogs.answers = {MsgResult::No};
    (*w)->fontCommands->Uninstall1Click();
    // After a No there is just the question itself: no second box reports that nothing was done.
    EXPECT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_TRUE(p.shell.calls.isEmpty());
    EXPECT_EQ(registryNames().size(), 3);
    EXPECT_EQ(p.fonts.additionCount(fontPath("UserSans.ttf")), 2);
}

struct FailureCase {
    const char* what;
    // Numbers of the shell calls that fail, counted from 0: {1} lets the first rename succeed and
    // the second fail.
    QSet<int> failingShellCalls;
    bool registryRefuses;
    QList<int> funcs;    // the shell calls made, in order
    // Undo steps are listed too. Their source is the set-aside name, as the file is moved back
    // from there.
    QStringList renamed; // their sources
    const char* reason;
};

TEST_F(UninstallFixture, AFailureLeavesEverythingAsItWasAndSaysWhy)
{
    const QString a = fontPath("UserSans.ttf");
    const QString b = fontPath("UserSans-Bold.otf");
    const QString asideA = fontPath(".uninstalling-UserSans.ttf");
    const QString asideB = fontPath(".uninstalling-UserSans-Bold.otf");
    // When the second rename fails, the first file is already aside, so a third call moves it
    // back: a, b, then asideA. When the registry refuses, both files are aside and return in
    // reverse order, asideB before asideA. When the first rename fails there is nothing to undo.
    const FailureCase cases[] = {
        {"the first file cannot be set aside", {0}, false, {FO_RENAME}, {a}, " could not be moved."},
        {"the second file cannot be set aside",
         {1},
         false,
         {FO_RENAME, FO_RENAME, FO_RENAME},
         {a, b, asideA},
         " could not be moved."},
        {"the registry cannot be written",
         {},
         true,
         {FO_RENAME, FO_RENAME, FO_RENAME, FO_RENAME},
         {a, b, asideB, asideA},
         "the fonts registry could not be written."},
    };
    // Making the font current once is enough, because each case must leave it installed and ready
    // for the next.
    makeCurrent(w->window.get(), "User Sans");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        p.shell.calls.clear();
        p.shell.failingCalls = c.failingShellCalls;
        p.registry.refuseWrites = c.registryRefuses;
        p.dialogs.shown.clear();
        (*w)->fontCommands->Uninstall1Click();
        QList<int> funcs;
        QStringList from;
        for (const FakeShell::Call& call : p.shell.calls) {
            funcs << call.func;
            from << QFile::decodeName(call.from.left(call.from.indexOf('\0')));
        }
        EXPECT_EQ(funcs, c.funcs);
        EXPECT_EQ(from, c.renamed);
        EXPECT_EQ(registryNames().size(), 3);
        EXPECT_EQ(p.fonts.additionCount(a), 2);
        // The question comes first and the warning second, so the reason is looked for in the
        // second box.
        ASSERT_EQ(p.dialogs.shown.size(), 2);
        EXPECT_TRUE(p.dialogs.shown[1].text.startsWith("Unable to uninstall font User Sans: "));
        EXPECT_TRUE(p.dialogs.shown[1].text.endsWith(c.reason)) << p.dialogs.shown[1].text.toStdString();
        EXPECT_EQ(p.dialogs.shown[1].type, MsgType::Warning);
    }
}

// Whatever is put in a file's place while the question is open (a folder, another
// font, new bytes) stops the uninstall before anything moves.
TEST_F(UninstallFixture, AFileChangedWhileTheQuestionIsOpenIsLeftAlone)
{
    const QString file = fontPath("UserSans.ttf");
    // The three changes differ in what gives them away: the first is no longer a file, the second
    // is a new file under the old name, and the third is the same file grown from 4 to 8 bytes.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a folder in its place",
         [&] {
             QFile::remove(file);
             QDir().mkdir(file);
         }},
        {"another file in its place",
         [&] {
             QFile::remove(file);
             FileTools::writeBytes(file, "another font");
         }},
        {"rewritten", [&] { FileTools::writeBytes(file, "fontfont"); }},
    };
    makeCurrent(w->window.get(), "User Sans");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a folder under the file's name, which would block the write that
        // follows. Where a plain file stands there, rmdir fails and changes nothing.
        QDir().rmdir(file);
        FileTools::writeBytes(file, "font");
        p.dialogs.shown.clear();
        p.shell.calls.clear();
        // The hook runs for every box shown, the closing warning included, so it acts only on the
        // question. That places the change between the moment the files were listed and the moment
        // the answer is used.
        p.dialogs.onShow = [&](const FakeDialogs::Shown& shown) {
            if (shown.type == MsgType::Confirmation)
                c.change();
        };
        (*w)->fontCommands->Uninstall1Click();
        p.dialogs.onShow = nullptr;
        ASSERT_EQ(p.dialogs.shown.size(), 2);
        EXPECT_EQ(p.dialogs.shown[1].text, "Unable to uninstall font User Sans: " + file +
                                               " changed while you were asked, so nothing was uninstalled.");
        // The bold file was not touched by anybody, yet it is not moved either: one changed file
        // stops the uninstall for the whole family.
        EXPECT_TRUE(p.shell.calls.isEmpty());
        EXPECT_EQ(registryNames().size(), 3);
        EXPECT_EQ(p.fonts.additionCount(file), 2);
    }
}

// Names from font files cannot hide the rest of the question or turn it around.
TEST_F(UninstallFixture, TheQuestionShowsMarkupAndControlCharactersAsText)
{
    // Combines an unclosed markup comment, a character that reverses the reading direction and the
    // bell character, U+0007. Each could hide or scramble the list of files that the question puts
    // before the user.
    const QString family = QString("<b>Evil</b><!--") + QChar(0x202E) + "x" + QChar(0x07);
    p.fonts.faceDetails[family.toLower()] = p.fonts.faceDetails["user sans"];
    (*w)->mainPage->lstFonts->addItem(family);
    makeCurrent(w->window.get(), family);
    p.dialogs.answers = {MsgResult::No};
    (*w)->fontCommands->Uninstall1Click();
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].text, "Uninstall the font \"<b>Evil</b><!--<U+202E>x<U+0007>\"? These files will "
                                       "be deleted from your fonts folder:\n" +
                                           fontPath("UserSans.ttf") + "\n" + fontPath("UserSans-Bold.otf"));
    (*w)->fontCommands->UpdateFontCommands();
    // A tip shows markup: the name comes through as text.
    const QString tip = (*w)->fontCommands->Uninstall1->toolTip();
    // The angle brackets of the code itself arrive escaped, as &lt;U+202E&gt;. So control
    // characters have to be turned into codes first and markup escaped second; the other way round
    // the tip would take the code for a tag.
    EXPECT_TRUE(tip.contains("&lt;b&gt;Evil&lt;/b&gt;&lt;!--&lt;U+202E&gt;x")) << tip.toStdString();
}

// A run killed in the middle leaves set-aside files; the next start undoes what never
// reached the registry and finishes what did.
TEST_F(UninstallFixture, AnUninstallStoppedInTheMiddleIsUndoneOrFinishedAtTheNextStart)
{
    // The mending is judged by what lies on the disk afterwards, so a shell that really moves and
    // deletes files takes the fake's place.
    FileShell realShell;
    w->services.shell = &realShell;
    // Killed after setting aside: the value is still there.
    ASSERT_TRUE(QFile::rename(fontPath("UserSans.ttf"), fontPath(".uninstalling-UserSans.ttf")));
    // Killed after the registry write: the value is gone.
    ASSERT_TRUE(QFile::rename(fontPath("other.ttf"), fontPath(".uninstalling-other.ttf")));
    p.registry.deleteValues(RegistryRoot::LocalMachine, key, {"Other (True Type)"});
    // A collection's new bytes that were never used, and a set-aside file in a subfolder.
    FileTools::writeBytes(fontPath(".uninstalling-Coll.ttc.new"), "new bytes");
    QDir().mkpath(fontPath("sub"));
    FileTools::writeBytes(fontPath("sub/.uninstalling-gone.ttf"), "gone");
    const int refreshes = p.fonts.refreshes;
    // The next start mends them once its first picture is up, before the user can act.
    p.registry.writeString(RegistryRoot::CurrentUser,
                           "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Fonts",
                           fontsDir.path());
    // This window learns the fonts folder from the registry value just written and builds its
    // later pages after the first paint. The set-aside file must still be there right after
    // construction, which shows that the mending does not hold up the first picture.
    TfrmMain next(w->services, nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
    EXPECT_TRUE(QFileInfo::exists(fontPath(".uninstalling-UserSans.ttf")));
    next.show();
    // Painting and the work queued behind it need a running event loop, so it is turned by hand
    // before the results are read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_NE(next.tabShowAll, nullptr) << "the later pages are built";
    EXPECT_EQ(FileTools::readBytes(fontPath("UserSans.ttf")), "font");
    // The registry value decides each file's fate. UserSans.ttf still has its value and gets its
    // name back; other.ttf has lost its value and is deleted. The unused collection bytes and the
    // file in the subfolder go too, while the subfolder itself stays.
    EXPECT_EQ(FileTools::entries(fontsDir.path()), (QStringList{"UserSans-Bold.otf", "UserSans.ttf", "sub"}));
    EXPECT_TRUE(FileTools::entries(fontPath("sub")).isEmpty());
    EXPECT_EQ(registryNames(), (QStringList{"User Sans (True Type)", "User Sans Bold (True Type)"}));
    EXPECT_EQ(p.fonts.refreshes, refreshes + 1);

    // Nothing left over: nothing to do.
    (*w)->fontCommands->finishInterruptedUninstalls();
    EXPECT_EQ(p.fonts.refreshes, refreshes + 1);
    // The real shell is a local of this test, so the services get the fake back before it goes out
    // of scope.
    w->services.shell = &p.shell;
}

// While it waits for the registry, the uninstall cannot be begun a second time.
TEST_F(UninstallFixture, UninstallIsNotBegunAgainWhileItRuns)
{
    makeCurrent(w->window.get(), "User Sans");
    // Starts as true so that the test fails if the registry hook never ran.
    bool offeredMeanwhile = true;
    int confirmations = 0;
    // The comparison counts as 1 for a question and 0 for other boxes, so the closing message does
    // not raise the number.
    p.dialogs.onShow = [&](const FakeDialogs::Shown& shown) { confirmations += shown.type == MsgType::Confirmation; };
    // Clicks again from inside the registry write, when the first uninstall is half done. A second
    // one beginning there would ask its question again and bring the count to 2.
    p.registry.onWrite = [&] {
        (*w)->fontCommands->UpdateFontCommands();
        offeredMeanwhile = (*w)->fontCommands->Uninstall1->isEnabled();
        (*w)->fontCommands->Uninstall1Click();
    };
    (*w)->fontCommands->Uninstall1Click();
    p.registry.onWrite = nullptr;
    EXPECT_FALSE(offeredMeanwhile);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(registryNames(), QStringList{"Other (True Type)"});
    (*w)->fontCommands->UpdateFontCommands();
}

// Made alone on a menu bar, the commands act on the session's current font: a confirmed
// uninstall lets the preview's fonts go before any file moves, then asks for a reload.
TEST(FontCommandsAlone, UninstallTellsTheSessionBeforeAndAfterTheFilesGo)
{
    const struct {
        const char* what;
        QString folder; // where the family's file lies
        QList<MsgResult> answers;
        int filesAboutToGo;
        int fontsChanged;
    } cases[] = {
        {"confirmed", "fonts", {MsgResult::Yes}, 1, 1},
        {"answered no", "fonts", {MsgResult::No}, 0, 0},
        {"a system font", "system", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        PageFixture f;
        QDir(root.path()).mkpath("fonts");
        f.session.places.FontsDir = root.path() + "/fonts/";
        const QString file = root.path() + "/" + c.folder + "/UserSans.ttf";
        // The file is only named, never created: the face details and the fake shell are all this
        // test needs, as it looks at the order of the signals and not at the disk.
        f.p.fonts.faceDetails["user sans"] = {{"Regular", file, 0, "TrueType", 200}};
        f.p.dialogs.answers = c.answers;
        QMenuBar bar;
        QWidget window;
        FontCommands commands(&bar, f.session, &window);
        EXPECT_EQ(actionTexts(&bar), QStringList{"Fo&nt"});
        // Without a main window there is no list to click, so the current font is set straight on
        // the session's selection.
        f.session.selection.CurrentFontName = "User Sans";
        commands.UpdateFontCommands();
        EXPECT_EQ(commands.Uninstall1->isEnabled(), c.folder == "fonts");

        // Stays at -1 if the signal never comes. A value of 0 means it came before the first shell
        // call, which is what lets the preview release the fonts before their files move.
        qsizetype shellCallsWhenAboutToGo = -1;
        QObject::connect(&f.session.selection, &FontSelection::aboutToRemoveFontFiles, &window,
                         [&] { shellCallsWhenAboutToGo = f.p.shell.calls.size(); });
        QSignalSpy aboutToGo(&f.session.selection, &FontSelection::aboutToRemoveFontFiles);
        QSignalSpy changed(&f.session.selection, &FontSelection::fontsChanged);
        commands.Uninstall1Click();
        EXPECT_EQ(aboutToGo.count(), c.filesAboutToGo);
        EXPECT_EQ(changed.count(), c.fontsChanged);
        EXPECT_EQ(shellCallsWhenAboutToGo, c.filesAboutToGo > 0 ? 0 : -1);
        EXPECT_EQ(f.p.shell.calls.isEmpty(), c.fontsChanged == 0);
    }
}

// Fonts outside the fonts folder are refused for what they are: the user's own folder
// such as ~/.fonts, a folder linked in from elsewhere, or the system's.
TEST(FontCommandsAlone, UninstallRefusalSaysWhereTheFileIs)
{
    QTemporaryDir root;
    const QString home = root.filePath("home");
    const QString fonts = home + "/.local/share/fonts/";
    QDir().mkpath(fonts);
    QDir().mkpath(home + "/.fonts");
    QDir().mkpath(root.filePath("elsewhere"));
    // The linked folder's path begins with the fonts folder, although its files lie elsewhere.
    // Comparing the path's beginning alone would take them for fonts kept inside.
    ASSERT_TRUE(QFile::link(root.filePath("elsewhere"), fonts + "linked"));
    const QByteArray oldHome = qgetenv("HOME");
    // The user's own fonts are told apart by the home folder, so HOME points into the temporary
    // folder for this test. From here to the end only EXPECT is used, so a failed check cannot
    // return before the old value is put back.
    qputenv("HOME", QFile::encodeName(home));
    PageFixture f;
    f.session.places.FontsDir = fonts;
    QMenuBar bar;
    QWidget window;
    FontCommands commands(&bar, f.session, &window);
    const struct {
        QString file;
        QString refusal;
    } cases[] = {
        {fonts + "sub/Own.ttf", ""},
        {home + "/.fonts/Own.ttf", "\"Own\" is one of your own fonts, but outside your fonts folder " + fonts + " (" +
                                       home + "/.fonts/Own.ttf): only fonts in that folder can be uninstalled."},
        {fonts + "linked/Own.ttf", "\"Own\" lies in a folder linked into your fonts folder from elsewhere (" + fonts +
                                       "linked/Own.ttf): only fonts kept in your fonts folder itself can be "
                                       "uninstalled."},
        {"/usr/share/fonts/Own.ttf",
         "\"Own\" is a system font (/usr/share/fonts/Own.ttf): only fonts in your fonts folder can be uninstalled."},
    };
    QDir().mkpath(fonts + "sub");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The refusal is worked out from the name and the faces passed in, so none of the font
        // files has to exist.
        EXPECT_EQ(commands.UninstallRefusal("Own", {{"Regular", c.file, 0, "TrueType", 1}}), c.refusal);
    }
    qputenv("HOME", oldHome);
}

// An uninstall killed at any moment, some of them while another copy holds the
// registry's lock, leaves after the next start either the whole font (file and value)
// or none of it, and nothing set aside.
TEST(UninstallKilled, LeavesTheWholeFontOrNoneOfItAfterTheNextStart)
{
    const QString key = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    int whole = 0;
    int gone = 0;
    // Each round starts from a fresh folder and kills the uninstall a little later than the one
    // before: round 3 waits 1200 microseconds, round 8 waits 3200. The kills are thereby spread
    // over the steps of the uninstall.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir root;
        const QString fonts = root.filePath("fonts/");
        QDir().mkpath(fonts);
        const QString file = fonts + "Killed.ttf";
        FileTools::writeBytes(file, "font bytes");
        FakeSpecialFolders folders;
        const QString store = root.filePath("registry");
        FileRegistry registry(folders, store);
        ASSERT_TRUE(registry.writeString(RegistryRoot::LocalMachine, key, "Killed (True Type)", "Killed.ttf"));
        // Even rounds: another copy holds the lock for a while from the start.
        std::optional<StoreLock> otherCopy;
        if (round % 2 == 0)
            otherCopy.emplace(store + ".lock", std::chrono::milliseconds(1000));
        // The pipe tells the parent when the child has finished its slow set-up. The delay before
        // the kill counts from that moment, so it falls in the uninstall and not in the
        // preparations.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            otherCopy.reset(); // the lock stays the parent's: a child's close would not free it
            // The child gets its own fixture but works on the same folder and registry store as
            // the parent. It must never return from this block, or a second copy of the test
            // program would run on; it ends by _exit or by the kill.
            PageFixture f;
            FileShell shell;
            FileRegistry childRegistry(folders, store);
            f.services.shell = &shell;
            f.services.registry = &childRegistry;
            f.session.places.FontsDir = fonts;
            f.session.places.FontsRegistryKey = key;
            f.p.fonts.faceDetails["killed"] = {{"Regular", file, 0, "TrueType", 10}};
            QMenuBar bar;
            QWidget window;
            FontCommands commands(&bar, f.session, &window);
            f.session.selection.CurrentFontName = "Killed";
            if (::write(ready[1], "r", 1) != 1)
                _exit(1);
            commands.Uninstall1Click();
            // Done before the kill: wait for it.
            for (;;)
                pause();
        }
        ::close(ready[1]);
        char signal = 0;
        // The parent has closed its own writing end. If the child dies before it is ready, read
        // therefore returns 0 and the assertion fails, where it would otherwise wait for ever.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        // The last round lets the uninstall finish, however slow the machine.
        usleep(useconds_t(round == 9 ? 300000 : round * 400));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing can still be moving files or writing
        // when the folder is looked at.
        waitpid(child, &status, 0);
        // In even rounds the lock is held until after the kill, which keeps the child from writing
        // the registry. It has to be free before the next start does its work.
        otherCopy.reset();

        PageFixture next;
        FileShell shell;
        next.services.shell = &shell;
        next.services.registry = &registry;
        next.session.places.FontsDir = fonts;
        next.session.places.FontsRegistryKey = key;
        QMenuBar bar;
        QWidget window;
        // Stands for the next start of the program: new commands over the same folder and store,
        // with nothing carried over from the killed run but what is on the disk.
        FontCommands(&bar, next.session, &window).finishInterruptedUninstalls();
        const bool registered = registry.valueExists(RegistryRoot::LocalMachine, key, "Killed (True Type)");
        const bool there = QFileInfo(file).isFile();
        EXPECT_EQ(registered, there) << "the value and the file parted";
        // An exact list of the folder also catches a set-aside file left behind, which the
        // comparison of value and file would miss.
        EXPECT_EQ(FileTools::entries(fonts), there ? QStringList{"Killed.ttf"} : QStringList{});
        (there ? whole : gone)++;
    }
    // The rounds met the uninstall both before and after its registry write.
    EXPECT_GT(whole, 0);
    // Both counts can be relied on. The even rounds cannot get past the registry write while the
    // lock is held, so their font stays whole; round 9 is odd and has 300 milliseconds to finish,
    // so its font goes.
    EXPECT_GT(gone, 0);
}

// How many characters fontconfig's own tool counts in the face's character set.
int charsetSize(const QString& file, int index)
{
    QProcess scan;
    // Prints one line for each face: its index, then its characters as hexadecimal ranges. The
    // doubled backslash hands \n on to the tool, which turns it into the line's end.
    scan.start("fc-scan", {"--format", "%{index} %{charset}\\n", file});
    if (!scan.waitForFinished(60000))
        return -1;
    for (const QString& line : QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        // Taking the index off the front leaves only ranges in the list, so the count below cannot
        // mistake it for a character.
        if (parts.isEmpty() || parts.takeFirst().toInt() != index)
            continue;
        int count = 0;
        for (const QString& range : parts) {
            const QStringList ends = range.split('-');
            // Both ends of a range belong to it, hence the 1 added. "20-7e" gives 126 - 32 + 1 =
            // 95 characters, and a lone "a0" is its own first and last and gives 1.
            count += int(ends.last().toUInt(nullptr, 16) - ends.first().toUInt(nullptr, 16) + 1);
        }
        return count;
    }
    // No line had this index. Like a scan that failed, that gives -1, which no count of characters
    // equals, so the comparison fails and does not pass by chance.
    return -1;
}

// Shows the details of fonts really installed, read through fontconfig, while printer, registry
// and dialogs stay fake. The window is declared last so that it is destroyed before the font
// services it uses.
struct RealDetails : ::testing::Test {
    TestPlatform p;
    FontconfigFontServices fonts;
    std::unique_ptr<TestWindow> w;

    void SetUp() override
    {
        p.printer.fontLists = {fonts.installedFamilies()};
        w = std::make_unique<TestWindow>(p, false);
        // The real font services have to be in place before the window is shown and its list
        // loaded, or the fake ones would be asked.
        w->services.fonts = &fonts;
        w->show();
        (*w)->mainPage->LoadFontList();
    }

    // Triggering the command returns while the details window stays open, so tests can go on
    // working with it. The window belongs to the font commands and must not be deleted by the
    // caller.
    TfrmFontDetails* detailsOf(const QString& family)
    {
        makeCurrent(w->window.get(), family);
        (*w)->fontCommands->FontDetails1->trigger();
        return (*w)->fontCommands->frmFontDetails;
    }
};

TEST_F(RealDetails, ShowTheFilesNamesAndCharactersOfEachFace)
{
    struct Expected {
        const char* family;
        const char* regularFile;
        const char* format;
        const char* copyrightHas;
        const char* licenseHas;
        const char* licenseUrlHas;
    };
    const Expected cases[] = {
        {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "TrueType", "Bitstream", "", ""},
        {"Noto Sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "TrueType", "Google", "Open Font License",
         "://"},
        {"Nimbus Sans", "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", "CFF", "URW", "", ""},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.family);
        // A skip leaves the whole test, so one font that is not installed also passes over the
        // cases after it.
        if (!QFile::exists(c.regularFile))
            GTEST_SKIP() << c.regularFile << " is not installed";
        TfrmFontDetails* d = detailsOf(c.family);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->lblDetailsFont->text(), c.family);
        EXPECT_EQ(d->txtDetailsFile->text(), c.regularFile);
        EXPECT_EQ(d->txtDetailsFormat->text(), c.format);
        EXPECT_TRUE(d->txtDetailsVersion->text().contains(QRegularExpression("\\d\\.\\d")))
            << d->txtDetailsVersion->text().toStdString();
        EXPECT_TRUE(d->memDetailsCopyright->toPlainText().contains(c.copyrightHas));
        EXPECT_TRUE(d->memDetailsLicense->toPlainText().contains(c.licenseHas));
        EXPECT_TRUE(d->txtDetailsLicenseUrl->text().contains(c.licenseUrlHas));
        // The number shown is held against the count of a separate program, so no fixed number has
        // to be kept up as the installed fonts change.
        EXPECT_EQ(d->txtDetailsCharacters->text().toInt(), charsetSize(c.regularFile, 0));
        EXPECT_GT(d->grdFaces->rowCount(), 1);
        EXPECT_TRUE(d->lblDetailsUninstall->text().contains("system font"));
        // Every face of the family is listed with its own file.
        for (int row = 0; row < d->grdFaces->rowCount(); ++row)
            EXPECT_TRUE(QFile::exists(d->grdFaces->item(row, 3)->text()));
    }
}

// Tab passes through the faces table, every field reads as read-only, and the window
// fits a screen of 800 by 550 with its Close button in view.
TEST_F(RealDetails, TabPassesTheFacesTheFieldsAreReadOnlyAndTheWindowFitsASmallScreen)
{
    QAccessible::setActive(true);
    TfrmFontDetails* d = detailsOf("DejaVu Sans");
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    // Keyboard focus takes effect only in an active window, so the Tab press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    d->grdFaces->setFocus();
    QTest::keyClick(d->grdFaces, Qt::Key_Tab);
    // A table widget by default uses Tab to walk through its cells, which would keep keyboard
    // users from reaching the fields after it.
    EXPECT_NE(QApplication::focusWidget(), d->grdFaces) << "Tab stayed in the faces table";
    for (QWidget* field : d->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field))
            continue;
        // Asks for the state that a screen reader is given, not for the widget's own property, as
        // that is what gets announced.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(field)->state();
        EXPECT_TRUE(state.readOnly) << field->objectName().toStdString();
    }
    const QSize least = d->minimumSizeHint();
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 550);
    const QSize screen = d->screen()->availableGeometry().size();
    EXPECT_LE(d->height(), screen.height());
    // Shrinks the window to the least size it allows, the hardest case for the button. The events
    // are processed first so that the layout has settled before positions are compared.
    d->resize(least);
    QCoreApplication::processEvents();
    EXPECT_TRUE(d->rect().contains(d->cmdDetailsClose->geometry())) << "Close is cut off";
}

TEST_F(RealDetails, FollowTheChosenFaceIncludingTypeOneAndCollectionFaces)
{
    const QString type1 = "/usr/share/fonts/type1/urw-base35/NimbusSans-Bold.t1";
    if (!QFile::exists(type1))
        GTEST_SKIP() << "URW Type 1 fonts are not installed";
    TfrmFontDetails* d = detailsOf("Nimbus Sans");
    int row = 0;
    // Column 3 holds the face's file. The row count is tested first, so a missing face ends the
    // loop at the end of the table and fails the assertion below, where item() would have given
    // null.
    while (row < d->grdFaces->rowCount() && d->grdFaces->item(row, 3)->text() != type1)
        ++row;
    ASSERT_LT(row, d->grdFaces->rowCount());
    // Choosing a row is all it takes: the fields below must follow the table's current face
    // without another command.
    d->grdFaces->setCurrentCell(row, 0);
    EXPECT_EQ(d->txtDetailsFile->text(), type1);
    EXPECT_EQ(d->txtDetailsFormat->text(), "Type 1");
    // The name reader reads no Type 1 file; fontconfig still counts its characters.
    EXPECT_TRUE(d->txtDetailsVersion->text().isEmpty());
    EXPECT_EQ(d->txtDetailsCharacters->text().toInt(), charsetSize(type1, 0));

    // The test set-up installs this collection; its second face is the Mono family.
    const QString collection = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    ASSERT_TRUE(QFile::exists(collection));
    // This family is the second face of the file, so its characters are compared with index 1.
    // Reading index 0 here would show the other family's face.
    d = detailsOf("WenQuanYi Micro Hei Mono");
    EXPECT_EQ(d->txtDetailsFile->text(), collection);
    const int current = d->grdFaces->currentRow();
    EXPECT_TRUE(d->txtDetailsVersion->text().startsWith("Version"));
    EXPECT_EQ(d->txtDetailsCharacters->text().toInt(), charsetSize(collection, 1));
    // Column 2 repeats the character count in the face's own row, and the two places must agree.
    EXPECT_EQ(d->grdFaces->item(current, 2)->text(), d->txtDetailsCharacters->text());
}

TEST_F(RealDetails, AFontWithoutFileSaysSo)
{
    (*w)->mainPage->lstFonts->addItem("Printer Only Font");
    makeCurrent(w->window.get(), "Printer Only Font");
    (*w)->fontCommands->FontDetails1->trigger();
    TfrmFontDetails* d = (*w)->fontCommands->frmFontDetails;
    EXPECT_EQ(d->grdFaces->rowCount(), 0);
    // Asks whether the note was hidden on purpose, which does not depend on the window around it
    // being on the screen.
    EXPECT_FALSE(d->lblDetailsNote->isHidden());
    EXPECT_TRUE(d->txtDetailsFile->text().isEmpty());
    (*w)->fontCommands->UpdateFontCommands();
    EXPECT_FALSE((*w)->fontCommands->Uninstall1->isEnabled());
    EXPECT_EQ((*w)->fontCommands->Uninstall1->toolTip(),
              "\"Printer Only Font\" has no font file on this computer, so it cannot be uninstalled.");
}
}
