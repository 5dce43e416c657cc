// At home on the desktop: the installed files, the command line and files handed over
// from outside (the command line, a drop).
#include "MessageChecks.h"
#include "PreviewFixtures.h"
#include "TestPlatform.h"
#include "app/CommandLine.h"
#include "catalogue/MainPage.h"
#include "platform/QtDesktop.h"
#include "preview/PreviewItem.h"
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using PreviewFixtures::texts;
using PreviewFixtures::writeFont;

namespace {
// An exitCode of -1 lies outside the 0 to 255 a Unix program can return, so a crash cannot be
// mistaken for a code the program chose.
struct ProcessRun {
    int exitCode = -1;
    QString output;
};

ProcessRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    // Merged channels put standard output and standard error into one text, so the tests can look
    // for a message without caring which of the two carried it.
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished would give up after 30 seconds by default; two minutes leave room for a
    // whole install.
    if (!process.waitForFinished(120000))
        process.kill();
    // The exit code means something only after a normal exit, so a process ended by a signal is
    // reported as -1 instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Everything else, PATH included, stays as it is. QT_QPA_PLATFORM has to go too: a value such as
// "offscreen" would let the program start without a display, and the test that expects it to
// refuse would fail.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    return env;
}

// The installed tree of this build, made once for the tests that look at it.
const QString& installedPrefix()
{
    // Declared before the flag below, whose initializer already needs its path. Being static, the
    // folder outlives the single tests and is removed when the test program ends.
    static QTemporaryDir prefix;
    // The lambda runs at the first call only. If that install fails, the failure is recorded once,
    // in the test that happened to come first; later callers see just the empty path.
    static const bool installed = [] {
        const ProcessRun r = run(QStringLiteral("cmake"), {"--install", GLYPHARA_BINARY_DIR, "--prefix", prefix.path()},
                                 QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
        return r.exitCode == 0;
    }();
    // An empty path stands for a failed install. Callers assert that it is not empty before they
    // build paths from it, which would otherwise start at the root of the file system.
    static const QString path = installed ? prefix.path() : QString();
    return path;
}

// A file that cannot be opened gives the same empty text as an empty file, so a test that expects
// something to be absent must first show that the text was read.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A key of the [Desktop Entry] group.
QString entryValue(const QString& entry, const QString& key)
{
    // The "=" belongs to the match, so "Name" does not find "Name[de]=". For "Exec=glyphara %F"
    // the key has 4 characters and mid(5) gives "glyphara %F". Group headings are not tracked: the
    // first matching line of the file wins.
    for (const QString& line : entry.split('\n'))
        if (line.startsWith(key + "="))
            return line.mid(key.size() + 1);
    // A key that is absent looks the same as one with an empty value.
    return {};
}
}

TEST(DesktopInstallReal, ProgramOnThePathWithItsHelpBesideIt)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    const QFileInfo onPath(prefix + "/bin/glyphara");
    // This has to stop the test: canonicalFilePath() is empty for a missing file, so the
    // comparison below would hold if link and target were both gone.
    ASSERT_TRUE(onPath.exists());
    EXPECT_TRUE(onPath.isExecutable());
    // The program finds its folder (help, site settings) through the link.
    EXPECT_EQ(onPath.canonicalFilePath(), QFileInfo(prefix + "/lib/glyphara/glyphara").canonicalFilePath());
    EXPECT_TRUE(QFileInfo(prefix + "/lib/glyphara/GLYPHARA.HLP").isFile());
    // Opened beside the program at the first join of PDF pages.
    EXPECT_TRUE(QFileInfo(prefix + "/lib/glyphara/libglyphara_pdfjoin.so").isFile());

    // Both options must be answered before anything needs a display, hence the environment without
    // one.
    for (const QString option : {"--version", "--help"}) {
        const ProcessRun r = run(onPath.filePath(), {option}, withoutDisplay());
        EXPECT_EQ(r.exitCode, 0) << option.toStdString() << ": " << r.output.toStdString();
        // The newline after the version is part of the check, so "Glyphara 3.2.1" would fail.
        EXPECT_EQ(r.output.startsWith(option == "--version" ? "Glyphara 3.2\n" : "Usage: glyphara "), true)
            << r.output.toStdString();
    }
    // Without options the program wants a window. It must end by itself with code 1 and a hint; an
    // abort inside Qt for want of a display would come back from run() as -1.
    const ProcessRun started = run(onPath.filePath(), {}, withoutDisplay());
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_TRUE(started.output.contains("xvfb-run")) << started.output.toStdString();
}

TEST(DesktopInstallReal, DesktopEntryOpensFontFilesInOneMainCategory)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    const QString entry = readText(prefix + "/share/applications/org.glyphara.glyphara.desktop");
    ASSERT_FALSE(entry.isEmpty());
    // %F hands over all chosen files as separate arguments of one call, which fits a command line
    // that takes several paths.
    EXPECT_EQ(entryValue(entry, "Exec"), "glyphara %F");
    EXPECT_EQ(entryValue(entry, "Icon"), "glyphara");
    // Such lists usually end in a semicolon, which would leave an empty last part if empty parts
    // were kept.
    const QStringList types = entryValue(entry, "MimeType").split(';', Qt::SkipEmptyParts);
    for (const QString type : {"font/ttf", "font/otf", "font/collection", "application/x-font-ttf"})
        EXPECT_TRUE(types.contains(type)) << type.toStdString();
    // The main categories of the freedesktop menu specification. Other names in the entry are
    // additional ones and do not count below.
    const QStringList mainCategories = {"AudioVideo", "Audio",    "Video",   "Development", "Education",
                                        "Game",       "Graphics", "Network", "Office",      "Science",
                                        "Settings",   "System",   "Utility"};
    int main = 0;
    // Each hit adds 1: "Graphics;Viewer;" gives 1 and passes, "Graphics;Office;" gives 2 and
    // fails, and so does a list with no main category.
    for (const QString& category : entryValue(entry, "Categories").split(';', Qt::SkipEmptyParts))
        main += mainCategories.contains(category);
    EXPECT_EQ(main, 1) << entryValue(entry, "Categories").toStdString();
}

TEST(DesktopInstallReal, ValidatorsAcceptTheEntryAndTheMetainfo)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    struct Validator {
        QString program;
        QStringList arguments;
    } validators[] = {
        {"desktop-file-validate", {prefix + "/share/applications/org.glyphara.glyphara.desktop"}},
        {"appstreamcli",
         {"validate", "--no-net", "--pedantic", prefix + "/share/metainfo/org.glyphara.glyphara.metainfo.xml"}},
    };
    // Counts the validators found on this machine. One missing tool is passed over; the test is
    // skipped only if both are missing.
    int ran = 0;
    for (const Validator& v : validators) {
        const QString program = QStandardPaths::findExecutable(v.program);
        if (program.isEmpty())
            continue;
        ++ran;
        const ProcessRun r = run(program, v.arguments, QProcessEnvironment::systemEnvironment());
        // The exit code alone is not enough, as a validator can end with 0 and still print
        // remarks; the output is searched for them as well. "P: " marks the pedantic remarks that
        // --pedantic asks for.
        EXPECT_EQ(r.exitCode, 0) << v.program.toStdString() << ": " << r.output.toStdString();
        // Both say nothing or "Validation was successful" when there is nothing to remark.
        EXPECT_FALSE(r.output.contains("warning") || r.output.contains("error") || r.output.contains("P: "))
            << v.program.toStdString() << ": " << r.output.toStdString();
    }
    if (ran == 0)
        GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

TEST(DesktopInstallReal, IconsInEverySizeAndAScalableOneDrawnAsPaths)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // %2 stands twice in the pattern and one arg() fills both, so 16 gives "16x16". A file
        // that is missing or unreadable gives a null image of size 0 by 0, which the size check
        // reports.
        const QImage icon(QString("%1/share/icons/hicolor/%2x%2/apps/glyphara.png").arg(prefix).arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    // An unreadable file gives an empty text, in which no "<text" is found either; the check for
    // "<path" is what catches that.
    const QString svg = readText(prefix + "/share/icons/hicolor/scalable/apps/glyphara.svg");
    EXPECT_TRUE(svg.contains("<path"));
    // A text element is drawn in whatever font a renderer finds: pictures differ.
    EXPECT_FALSE(svg.contains("<text"));
}

TEST(CommandLineTest, OptionsAndPaths)
{
    using Action = CommandLine::Action;
    // The paths are compared even where the action is not Start: "a.ttf --help" asks for help and
    // still keeps "a.ttf". After "--" everything is a path, so "--help" and "-x.ttf" come through
    // as names, and a lone "-" is a path as well.
    struct Case {
        QStringList arguments;
        Action action;
        QStringList paths;
    } cases[] = {
        {{}, Action::Start, {}},
        {{"a.ttf", "/fonts"}, Action::Start, {"a.ttf", "/fonts"}},
        {{"--version"}, Action::Version, {}},
        {{"a.ttf", "--help"}, Action::Help, {"a.ttf"}},
        {{"-h"}, Action::Help, {}},
        {{"--", "--help", "-x.ttf"}, Action::Start, {"--help", "-x.ttf"}},
        {{"-"}, Action::Start, {"-"}},
        {{"--frobnicate"}, Action::Wrong, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.paths, c.paths) << c.arguments.join(' ').toStdString();
    }
    EXPECT_EQ(parseCommandLine({"--frobnicate"}).problem, "unknown option --frobnicate");
}

namespace {
// A folder with three fonts, and a window on the Main page.
struct FontsFromOutside : ::testing::Test {
    // Members are destroyed in reverse order: the window goes first, then the platform it was
    // built with, then the folder whose fonts it may be showing.
    QTemporaryDir folder;
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    void SetUp() override
    {
        // The last argument is the text the preview list is expected to show; the names are chosen
        // so that files and texts sort alike.
        writeFont(folder.path(), "a.ttf", "Alpha", "Alpha Regular");
        writeFont(folder.path(), "b.ttf", "Beta", "Beta Bold");
        writeFont(folder.path(), "c.ttf", "Gamma", "Gamma Italic");
        w = std::make_unique<TestWindow>(p);
    }
    TfrmMain& main() { return *w->window; }
    // Tells the current entry by its file, not by its text. With no current entry it gives an
    // empty string, so a comparison fails instead of following a null pointer.
    QString currentEntryFile() const
    {
        const QListWidgetItem* item = w->window->previewInstallPage->lstPreview->currentItem();
        return item ? fontDataOf(item).FileName : QString();
    }
};
}

TEST_F(FontsFromOutside, AFileOpensItsFolderWithItsEntryChosen)
{
    main().previewInstallPage->OpenFontPaths({folder.filePath("b.ttf")});
    EXPECT_EQ(main().PageControl1->currentWidget(), main().tabInstall);
    EXPECT_EQ(main().previewInstallPage->folderTree->directory(), folder.path());
    // Naming one file still lists the whole folder; the file only decides which entry is chosen.
    EXPECT_EQ(texts(main().previewInstallPage->lstPreview),
              (QStringList{"Alpha Regular", "Beta Bold", "Gamma Italic"}));
    EXPECT_EQ(currentEntryFile(), "b.ttf");
    // A list widget keeps its current item and its selection apart, so both are checked.
    EXPECT_EQ(main().previewInstallPage->lstPreview->selectedItems().size(), 1);
    EXPECT_EQ(main().previewInstallPage->lblPreviewSample->text(), "Sample: Beta Bold");
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST_F(FontsFromOutside, AFolderOpensWithItsFirstEntry)
{
    main().previewInstallPage->OpenFontPaths({folder.path()});
    EXPECT_EQ(texts(main().previewInstallPage->lstPreview),
              (QStringList{"Alpha Regular", "Beta Bold", "Gamma Italic"}));
    EXPECT_EQ(currentEntryFile(), "a.ttf");
    // The same folder again starts afresh, the entry asked for chosen.
    main().previewInstallPage->OpenFontPaths({folder.filePath("c.ttf")});
    // Still three entries and not six: the list is filled anew, not added to.
    EXPECT_EQ(texts(main().previewInstallPage->lstPreview),
              (QStringList{"Alpha Regular", "Beta Bold", "Gamma Italic"}));
    EXPECT_EQ(currentEntryFile(), "c.ttf");
}

TEST_F(FontsFromOutside, MissingPathsAreToldAndTheFirstThatExistsOpens)
{
    const QString missing = folder.filePath("gone.ttf");
    main().previewInstallPage->OpenFontPaths({missing});
    EXPECT_TRUE(showedMessages(
        p.dialogs, {{"The file or folder \"" + missing + "\" does not exist.", MsgType::Warning, MsgButtons::Ok}}));
    // With nothing to open, the window stays on the page it was on.
    EXPECT_EQ(main().PageControl1->currentWidget(), main().tabMain);

    main().previewInstallPage->OpenFontPaths({missing, "/nowhere/x.ttf", folder.filePath("c.ttf")});
    // The message of the first call is still at index 0, so the new one is at index 1. The
    // assertion guards that access.
    ASSERT_EQ(p.dialogs.shown.size(), 2);
    // Two missing paths share one message, a path to a line, in the order given; a single one has
    // the wording tested above.
    EXPECT_EQ(p.dialogs.shown[1].text, "These files or folders do not exist:\n" + missing + "\n/nowhere/x.ttf");
    EXPECT_EQ(currentEntryFile(), "c.ttf");
}

// Files of one folder are chosen together, the first current; what lies elsewhere is
// named as not opened.
TEST_F(FontsFromOutside, SeveralFilesOfAFolderAreChosenTogetherAndTheRestAreNamed)
{
    QTemporaryDir elsewhere;
    writeFont(elsewhere.path(), "d.ttf", "Delta", "Delta Regular");
    // The first path, c.ttf, settles both the folder and the current entry. a.ttf lies in the same
    // folder and joins the selection although a path from elsewhere stands between them; the other
    // folder is refused just as its file is.
    main().previewInstallPage->OpenFontPaths(
        {folder.filePath("c.ttf"), elsewhere.filePath("d.ttf"), folder.filePath("a.ttf"), elsewhere.path()});
    QStringList chosen;
    for (const QListWidgetItem* entry : main().previewInstallPage->lstPreview->selectedItems())
        chosen << fontDataOf(entry).FileName;
    // selectedItems() promises no order, so the names are sorted before the comparison.
    chosen.sort();
    EXPECT_EQ(chosen, QStringList({"a.ttf", "c.ttf"}));
    EXPECT_EQ(currentEntryFile(), "c.ttf");
    EXPECT_TRUE(showedMessages(p.dialogs, {{"Files of one folder open together; these were not opened:\n" +
                                                elsewhere.filePath("d.ttf") + "\n" + elsewhere.path(),
                                            MsgType::Warning, MsgButtons::Ok}}));
}

TEST_F(FontsFromOutside, DroppedOnAnyControlOpensOnceTheDropIsOver)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath("b.ttf"))});
    QWidget* target = main().mainPage->memDispFont->viewport(); // a text box would take the drop as text
    // The enter event comes first, as in a real drag: a widget that does not accept it is never
    // offered the drop.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns only when the event has been handled, so the checks up to
    // processEvents() see the state at the very end of the drop.
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Had the text box handled the drop itself, the file's URL would have gone into its text near
    // the top left corner.
    EXPECT_TRUE(main().mainPage->memDispFont->toPlainText().startsWith("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        << "taken as text";
    EXPECT_EQ(main().previewInstallPage->lstPreview->count(), 0) << "opened inside the drop";
    // Runs what the drop left for the event loop; only now may the folder open.
    QCoreApplication::processEvents();
    EXPECT_EQ(main().PageControl1->currentWidget(), main().tabInstall);
    EXPECT_EQ(currentEntryFile(), "b.ttf");
}

namespace {
// An xdg-mime on the path that notes what it was asked and answers as told, for its life.
struct FakeXdgMime {
    QTemporaryDir bin;
    // Initialized before the constructor body changes PATH, so the destructor can put back the
    // untouched value.
    QByteArray oldPath = qgetenv("PATH");
    explicit FakeXdgMime(const QString& answer)
    {
        const QString script = bin.filePath("xdg-mime");
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes its arguments to the file "asked" and prints the answer. The answer
        // sits in single quotes and serves as printf's format, so it must contain neither a quote
        // nor a percent sign.
        file.write(QString("#!/bin/sh\necho \"$@\" > '%1'\nprintf '%2'\n").arg(bin.filePath("asked"), answer).toUtf8());
        // Closing writes out the buffer and must come before the script is run: Linux refuses to
        // execute a file that is open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The folder goes in front, so this script is found before an installed xdg-mime.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    }
    ~FakeXdgMime() { qputenv("PATH", oldPath); }
    // Empty if the script was never run, which differs from every question the cases expect.
    QString asked() const
    {
        QFile file(bin.filePath("asked"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
};
}

TEST(OpeningFiles, TheDesktopIsAskedForTheProgramOfTheFilesKindAndNoneMeansItCannotOpen)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Sample Text.pdf");
    // With no content in the file, only the ending of its name can lead to application/pdf.
    QFile empty(pdf);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const struct {
        QString path;
        QString answer;
        QString asked;
    } cases[] = {
        {pdf, "viewer.desktop\n", "query default application/pdf"},
        {pdf, "", "query default application/pdf"},
        {dir.path(), "files.desktop\n", "query default inode/directory"},
        {dir.path(), "", "query default inode/directory"},
    };
    for (const auto& c : cases) {
        // Made anew in each round, so a question noted for one case cannot pass for the next, and
        // PATH is restored in between.
        FakeXdgMime xdgMime(c.answer);
        // An empty answer must arrive as an optional that holds an empty string: the desktop was
        // asked and named no program. That is not the same as nullopt, which is tested at the end
        // for a desktop that could not be asked.
        EXPECT_EQ(defaultProgramFor(c.path), std::optional<QString>(c.answer.trimmed())) << c.path.toStdString();
        EXPECT_EQ(xdgMime.asked(), c.asked) << c.path.toStdString();
        // Opening is tried only where no program was named, so the test has nothing to launch.
        if (c.answer.isEmpty()) {
            EXPECT_FALSE(QtDesktop().openLocalFile(c.path)) << c.path.toStdString();
        }
    }
    // Without xdg-mime there is nobody to ask.
    const QByteArray path = qgetenv("PATH");
    // PATH is replaced as a whole, since a real xdg-mime further along would otherwise answer.
    qputenv("PATH", "/nonexistent");
    EXPECT_EQ(defaultProgramFor(pdf), std::nullopt);
    qputenv("PATH", path);
}

namespace {
// Every font MIME type, aliases included, that shared-mime-info gives files with these
// endings (".otc" and ".otf" are office templates' endings too).
QStringList sharedMimeTypesOf(const QStringList& globs)
{
    QFile file("/usr/share/mime/packages/freedesktop.org.xml");
    // Without the database the list is empty, which the calling test takes as a reason to skip.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    QXmlStreamReader xml(&file);
    QString type;
    QStringList aliases;
    bool matches = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"mime-type") {
            // A new type starts with a clean slate, or the aliases and the match of the one before
            // would leak into it.
            type = xml.attributes().value("type").toString();
            aliases.clear();
            matches = false;
        } else if (xml.isStartElement() && xml.name() == u"glob") {
            // A type may have several globs; one hit is enough, and later misses must not undo it.
            matches |= globs.contains(xml.attributes().value("pattern").toString());
        } else if (xml.isStartElement() && xml.name() == u"alias") {
            aliases << xml.attributes().value("type").toString();
        } else if (xml.isEndElement() && xml.name() == u"mime-type" && matches &&
                   (type.startsWith("font/") || type.startsWith("application/x-font"))) {
            // Decided at the closing tag, when all globs and aliases have been read, whatever
            // their order. A "font/ttf" with the glob "*.ttf" and the alias
            // "application/x-font-ttf" adds both names; an office template type fails the prefix
            // test even if its ending matches.
            found << type << aliases;
        }
    }
    return found;
}
}

TEST(DesktopInstallReal, TheEntryListsEveryTypeTheDesktopGivesTheFontFilesAndItsCachesAreUpdated)
{
    const QString prefix = installedPrefix();
    ASSERT_FALSE(prefix.isEmpty());
    const QStringList listed =
        entryValue(readText(prefix + "/share/applications/org.glyphara.glyphara.desktop"), "MimeType")
            .split(';', Qt::SkipEmptyParts);
    QStringList wanted = sharedMimeTypesOf({"*.ttf", "*.otf", "*.ttc", "*.otc"});
    if (wanted.isEmpty())
        GTEST_SKIP() << "shared-mime-info is not installed";
    // The generic type some desktops give every sfnt file.
    wanted << "font/sfnt";
    for (const QString& type : wanted)
        EXPECT_TRUE(listed.contains(type)) << type.toStdString();
    // The caches are expected only where the tool that writes them is present.
    if (!QStandardPaths::findExecutable("update-desktop-database").isEmpty()) {
        EXPECT_TRUE(readText(prefix + "/share/applications/mimeinfo.cache").contains("org.glyphara.glyphara.desktop"));
    }
    if (!QStandardPaths::findExecutable("gtk-update-icon-cache").isEmpty()) {
        EXPECT_TRUE(QFileInfo(prefix + "/share/icons/hicolor/icon-theme.cache").isFile());
    }
}

// The uninstall script takes away every installed file and each folder the install made,
// and leaves a folder that holds something else.
TEST(DesktopInstallReal, UninstallRemovesWhatTheInstallMadeFoldersIncluded)
{
    // Uses a prefix of its own, because the shared tree must stay whole for the other tests.
    QTemporaryDir prefix;
    // Stands in a folder that the install also writes to, so that folder is not empty once the
    // installed files are gone.
    const QString kept = prefix.filePath("share/applications/other.desktop");
    QDir().mkpath(QFileInfo(kept).path());
    QFile other(kept);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const ProcessRun installed = run("cmake", {"--install", GLYPHARA_BINARY_DIR, "--prefix", prefix.path()},
                                     QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(installed.exitCode, 0) << installed.output.toStdString();
    // The build's manifest, taken at once: another test may install meanwhile.
    const QString manifest = prefix.filePath("manifest.txt");
    ASSERT_TRUE(QFile::copy(QString(GLYPHARA_BINARY_DIR) + "/install_manifest.txt", manifest));
    const QStringList files = readText(manifest).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(files.isEmpty());
    // Each path must lie under this prefix before the uninstall script gets the list; otherwise it
    // could delete files of another install.
    for (const QString& file : files)
        ASSERT_TRUE(file.startsWith(prefix.path() + "/"))
            << "another install wrote the manifest: " << file.toStdString();
    // The -D definitions have to come before -P, or cmake does not pass them to the script.
    const ProcessRun removed = run("cmake",
                                   {"-DGLYPHARA_MANIFEST=" + manifest, "-DGLYPHARA_PREFIX=" + prefix.path(),
                                    "-DGLYPHARA_DATA_DIR=" + prefix.filePath("share"), "-P",
                                    QString(GLYPHARA_SOURCE_DIR) + "/cmake/Uninstall.cmake"},
                                   QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(removed.exitCode, 0) << removed.output.toStdString();
    // exists() follows links, so a link left behind with its target gone would count as missing;
    // isSymLink() finds it.
    for (const QString& file : files)
        EXPECT_FALSE(QFileInfo(file).exists() || QFileInfo(file).isSymLink()) << file.toStdString();
    // share/applications is not among these folders, as it still holds the foreign file checked
    // last.
    for (const QString folder :
         {"lib/glyphara", "bin", "share/glyphara", "share/metainfo", "share/icons/hicolor/16x16"})
        EXPECT_FALSE(QFileInfo(prefix.filePath(folder)).exists()) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(kept).isFile());
}
