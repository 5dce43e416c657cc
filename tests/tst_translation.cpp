// The interface in the user's language: the locale's translation is found and used, and
// without one every caption stays the program's English text.
#include "TestPlatform.h"
#include "app/About.h"
#include "platform/Translations.h"
#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
struct LocaleCase {
    const char* locale;
    bool installed;
    const char* tabCaption;
    const char* aboutTitle;
};
}

TEST(Translation, TheLocalesFileTranslatesTheWindowsAndNoFileLeavesEnglish)
{
    // The fixture holds German for two of the program's texts; Austrian German falls
    // back to it, French has no file, Dutch a file with nothing translated yet (a copy of
    // the template), which counts as none. A folder that does not exist is passed over.
    const LocaleCase cases[] = {
        {"de_DE", true, "&Hauptseite", "Über Glyphara"}, {"de_AT", true, "&Hauptseite", "Über Glyphara"},
        {"fr_FR", false, "&Main", "About Glyphara"},     {"nl_NL", false, "&Main", "About Glyphara"},
        {"C", false, "&Main", "About Glyphara"},
    };
    const QStringList folders = {QDir::temp().filePath("glyphara-no-translations"), GLYPHARA_TEST_TRANSLATIONS};
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        Translations translations;
        EXPECT_EQ(translations.install(QLocale(c.locale), folders), c.installed);
        TestPlatform platform;
        TestWindow window(platform);
        EXPECT_EQ(window->PageControl1->tabText(0), QString::fromUtf8(c.tabCaption));
        TfrmAbout about(120, window.window.get());
        EXPECT_EQ(about.windowTitle(), QString::fromUtf8(c.aboutTitle));
    }
    // Each translator left with its holder: the next window is English again.
    TestPlatform platform;
    TestWindow window(platform);
    EXPECT_EQ(window->PageControl1->tabText(0), "&Main");
}

TEST(Translation, AnInstalledProgramLooksInItsSharedFolder)
{
    // lib/glyphara/glyphara finds share/glyphara/translations of the same prefix; a
    // program in a build folder finds the translations/ folder beside it.
    EXPECT_EQ(translationFolders("/usr/lib/glyphara"),
              QStringList({"/usr/lib/glyphara/translations", "/usr/share/glyphara/translations"}));
}
