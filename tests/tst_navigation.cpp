// Page switches: what leaving Preview/Install does and what entering each page prepares.
#include "MessageChecks.h"
#include "PreviewFixtures.h"
#include "TestPlatform.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/ShowAllSelectedPage.h"
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// The whole text is compared, including its \r\n line break, and both refused pages must show the
// same one.
const QString kRefusal = "The currently selected font does not have an equivalent screen font,\r\n"
                         "so the large sample and font map are not available.";

// Changing the tab runs the page events; processing the queue afterwards lets work they posted
// finish before the caller checks anything.
void switchTo(TfrmMain* w, QWidget* page)
{
    w->PageControl1->setCurrentWidget(page);
    QCoreApplication::processEvents();
}

// The current font is one only the printer has.
struct PrinterFontChosen {
    // Declared before the window, so it is destroyed after it; the window uses these services for
    // as long as it lives.
    TestPlatform p;
    // Held by pointer because the window must not be made until the constructor's body has set the
    // printer's fonts.
    std::unique_ptr<TestWindow> window;
    PrinterFontChosen()
    {
        // Row 0 is Arial, which has a screen face, and row 1 is Helvetica, which has none; picking
        // row 1 sets NoScreenFont.
        p.printer.fontLists = {{"Arial", "Helvetica"}};
        window = std::make_unique<TestWindow>(p);
        (*window)->mainPage->lstFonts->setCurrentRow(1);
        QCoreApplication::processEvents();
    }
};

// Two font files, one with its extension in capitals, so a Preview on this folder lists two
// entries.
struct PreviewFolder {
    QTemporaryDir dir;
    PreviewFolder()
    {
        PreviewFixtures::writeFont(dir.path(), "alpha.ttf", "Alpha", "Alpha Regular");
        PreviewFixtures::writeFont(dir.path(), "beta.TTF", "Beta", "Beta Bold");
    }
};
}

TEST(Navigation, LeavingPreviewInstallWithdrawsItsFontsAndResetsThePage)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    PreviewFolder folder;
    switchTo(w.window.get(), w->tabInstall);
    w->previewInstallPage->folderTree->setDirectory(folder.dir.path());
    w->previewInstallPage->cmdPreview->click();
    ASSERT_EQ(w->previewInstallPage->lstPreview->count(), 2);
    w->previewInstallPage->lstPreview->setCurrentRow(0);
    QCoreApplication::processEvents();
    // Copied now, because leaving the page clears TempFontFile and the withdrawn file could then
    // no longer be named.
    const QString sampleFile = w->previewInstallPage->TempFontFile;
    ASSERT_FALSE(sampleFile.isEmpty());
    ASSERT_EQ(p.fonts.additionCount(sampleFile), 1);
    const int setIndexCalls = p.printer.setIndexCalls;

    switchTo(w.window.get(), w->tabEdit);
    EXPECT_EQ(p.fonts.additionCount(sampleFile), 0);
    EXPECT_TRUE(w->previewInstallPage->TempFontFile.isEmpty());
    // Leaving calls the printer's setIndex once more; SwitchesElsewhereLeaveFontsAlone expects no
    // such call when other pages are left.
    EXPECT_EQ(p.printer.setIndexCalls, setIndexCalls + 1);
    EXPECT_EQ(p.pump.busyDepth, 0);

    // Coming back shows that the lists, counts and sample were reset. Preview is enabled again
    // because the folder still holds font files, while the buttons that need entries are off.
    switchTo(w.window.get(), w->tabInstall);
    EXPECT_EQ(w->previewInstallPage->lstPreview->count(), 0);
    EXPECT_EQ(w->previewInstallPage->lstSelected->count(), 0);
    EXPECT_EQ(w->previewInstallPage->loadedEntries.size(), 0);
    EXPECT_EQ(w->previewInstallPage->lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_EQ(w->previewInstallPage->lblPSelected->text(), "Selected Fonts: 0");
    EXPECT_EQ(w->previewInstallPage->lblPreviewSample->text(), "Sample");
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isEnabled());
    for (QPushButton* b :
         {w->previewInstallPage->cmdInstall, w->previewInstallPage->cmdPreviewPrint, w->previewInstallPage->cmdAdd,
          w->previewInstallPage->cmdAddAll, w->previewInstallPage->cmdRemove, w->previewInstallPage->cmdRemoveAll})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST(Navigation, PrinterResidentFontIsRefusedLargeSampleAndFontMap)
{
    PrinterFontChosen chosen;
    TestPlatform& p = chosen.p;
    TestWindow& w = *chosen.window;
    ASSERT_TRUE(w->session.selection.NoScreenFont);
    // Kept to show that a refused switch did not prepare the page: its heading must be the same
    // afterwards.
    const QString mapHeading = w->fontMapPage->lblGridHeading->text();
    // Each refusal puts the Main page back, so both passes start there. Clearing the messages
    // first lets each pass expect exactly one.
    for (QWidget* page : {w->tabLargeSample, w->tabFontMap}) {
        p.dialogs.shown.clear();
        switchTo(w.window.get(), page);
        EXPECT_EQ(w->PageControl1->currentWidget(), w->tabMain);
        EXPECT_TRUE(showedMessages(p.dialogs, {{kRefusal, MsgType::Information, MsgButtons::Ok}}));
    }
    EXPECT_EQ(w->fontMapPage->lblGridHeading->text(), mapHeading);
    EXPECT_EQ(w->largeSamplePage->lblLargeSample->text(), "Font Name");
}

TEST(Navigation, AfterLeavingPreviewInstallEveryListedFontCountsAsAScreenFont)
{
    PrinterFontChosen chosen;
    TestPlatform& p = chosen.p;
    TestWindow& w = *chosen.window;
    ASSERT_TRUE(w->session.selection.NoScreenFont);
    switchTo(w.window.get(), w->tabInstall);
    // Straight from Preview/Install to Large Sample: the clean-up runs, then the page opens.
    p.dialogs.shown.clear();
    switchTo(w.window.get(), w->tabLargeSample);
    // The names of screen fonts are looked up in lower case. Helvetica is among them now although
    // it has no face of its own.
    EXPECT_TRUE(w->session.selection.ScreenFonts.contains("helvetica"));
    // The pick stays, and is described as the screen font it now counts as.
    EXPECT_EQ(w->session.selection.CurrentFontName, "Helvetica");
    EXPECT_FALSE(w->session.selection.NoScreenFont);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabLargeSample);
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
    switchTo(w.window.get(), w->tabMain);
    // Picking the row again must give the same answer as the visit did, so that the Font Map opens
    // under this name without a refusal.
    w->mainPage->lstFonts->setCurrentRow(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->session.selection.NoScreenFont);
    switchTo(w.window.get(), w->tabFontMap);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabFontMap);
    EXPECT_EQ(w->fontMapPage->lblGridHeading->text(), "Helvetica");
}

TEST(Navigation, LeavingPreviewInstallShowsNewlyInstalledFonts)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    switchTo(w.window.get(), w->tabInstall);
    // Fonts appear at the printer while the page is open, as after an installation; the list on
    // Main has to be read again for them to show.
    p.printer.fontLists[0] << "Zeta Sans"
                           << "Alpha Serif";
    switchTo(w.window.get(), w->tabMain);
    EXPECT_EQ(w->mainPage->lblFonts->text(), "Fonts: 5");
    // "Alpha Serif" sorts before "Arial" and pushes it down from row 0. The pick must therefore be
    // restored by name, since keeping the row would select the new font.
    EXPECT_EQ(w->mainPage->lstFonts->item(0)->text(), "Alpha Serif");
    // The font picked before the visit stays picked among the new ones.
    EXPECT_EQ(w->session.selection.CurrentFontName, "Arial");
    EXPECT_EQ(w->mainPage->lstFonts->currentItem()->text(), "Arial");
    EXPECT_EQ(w->mainPage->lblSelected->text(), "Selected: 1");
}

TEST(Navigation, EnteringPagesPreparesThem)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    w->mainPage->lstFonts->setCurrentRow(1);
    QCoreApplication::processEvents();
    // The size is set while another page is in front; entering Large Sample must apply both this
    // size and the font picked on Main.
    w->largeSamplePage->spnLargeSample->setValue(30);
    switchTo(w.window.get(), w->tabLargeSample);
    EXPECT_EQ(w->largeSamplePage->lblLargeSample->text(), "Courier New");
    EXPECT_EQ(w->largeSamplePage->memLargeSample->font().family(), "Courier New");
    EXPECT_EQ(w->largeSamplePage->memLargeSample->font().pointSize(), 30);

    switchTo(w.window.get(), w->tabShowAll);
    QScrollBar* bar = w->showAllSelectedPage->listScrollBox->verticalScrollBar();
    // The range is widened so that 300 is a position the bar can take. Coming back to the page
    // must then start at the top.
    w->showAllSelectedPage->setListScrollRange(5000);
    bar->setValue(300);
    switchTo(w.window.get(), w->tabEdit);
    switchTo(w.window.get(), w->tabShowAll);
    EXPECT_EQ(bar->value(), 0);
}

TEST(Navigation, SwitchesElsewhereLeaveFontsAlone)
{
    TestPlatform p;
    p.usePrinterFontsOfFaces();
    TestWindow w(p);
    const int setIndexCalls = p.printer.setIndexCalls;
    const QStringList addLog = p.fonts.addLog;
    // Preview/Install is left out because leaving it does read the fonts again. The tour ends on
    // Main, so returning there is covered too.
    for (QWidget* page : {w->tabLargeSample, w->tabFontMap, w->tabShowAll, w->tabEdit, w->tabMain})
        switchTo(w.window.get(), page);
    EXPECT_EQ(p.printer.setIndexCalls, setIndexCalls);
    EXPECT_EQ(p.fonts.addLog, addLog);
}

TEST(Navigation, KeyboardSwitchesRunThePageEvents)
{
    TestPlatform p;
    // Helvetica is the sole font and therefore the current one from the start, which makes every
    // page that needs a screen font refuse.
    p.printer.fontLists = {{"Helvetica"}};
    TestWindow w(p);
    ASSERT_TRUE(w->session.selection.NoScreenFont);
    // Ctrl+Tab in the list and the right arrow on the tab bar both try the next page, Large
    // Sample. Either way the page events run, and the user is told once and put back on Main.
    QTest::keyClick(w->mainPage->lstFonts, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabMain);
    EXPECT_EQ(p.dialogs.texts(), QStringList{kRefusal});
    w->PageControl1->tabBar()->setFocus();
    QTest::keyClick(w->PageControl1->tabBar(), Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabMain);
    EXPECT_EQ(p.dialogs.shown.size(), 2);
    // The quiet switch skips the page events, so no third message appears and the Font Map stays
    // in front even though the current font would be refused.
    w->setActivePageQuietly(w->tabFontMap);
    EXPECT_EQ(p.dialogs.shown.size(), 2);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabFontMap);
}
