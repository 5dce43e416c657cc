// The main window's frame and start state, page keys, closing, and the help window.
#include "FileTools.h"
#include "TestPlatform.h"
#include "app/WindowPlacement.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodeGridLayout.h"
#include "catalogue/UnicodePage.h"
#include "platform/HelpWindow.h"
#include "preview/PreviewItem.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

// Constructs the main window over fake platform services and checks what a user would see or what
// the fakes recorded. The fakes have to be set up before the window is constructed, because the
// checks on position, folders and fonts read what the start code made of them. A second argument
// of false to TestWindow leaves the window unshown. Windows made over one TestPlatform share its
// profile, which is how one run's closing reaches the next run's opening. The last two tests put
// the real help window in place of the fake one.
TEST(MainWindow, FrameCaptionPagesAndMenu)
{
    TestPlatform p;
    TestWindow w(p);
    EXPECT_EQ(w->windowTitle(), "Glyphara");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The start size is also the lower limit, while the upper limit must stay far away: equal
    // limits would fix the window's size. 10000 is merely well below Qt's own default maximum of
    // 16777215.
    EXPECT_EQ(w->size(), w->minimumSize());
    EXPECT_GT(w->maximumSize().width(), 10000);
    QStringList captions;
    for (int i = 0; i < w->PageControl1->count(); ++i)
        captions << w->PageControl1->tabText(i);
    EXPECT_EQ(captions, QStringList({"&Main", "&Large Sample", "F&ont Map", "Show &All Selected", "&Edit Sample Text",
                                     "Preview/&Install", "&Unicode"}));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabMain);
    EXPECT_EQ(w->File2->title(), "&File");
    EXPECT_EQ(w->Exit1->text(), "E&xit");
    EXPECT_EQ(w->Help1->title(), "&Help");
    QStringList helpItems;
    for (QAction* a : w->Help1->actions())
        helpItems << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(helpItems, QStringList({"&Using Glyphara", "-", "&About"}));
}

TEST(MainWindow, NarrowScreenMovesTheWindowToTheCorner)
{
    // 800 is the boundary: at that width the window goes to the corner, one pixel more and it does
    // not. The platform is made anew in each pass because the width must be set before the window
    // exists.
    for (int width : {800, 801}) {
        TestPlatform p;
        p.screen.screenWidth = width;
        TestWindow w(p, false);
        // Comparing two truth values checks both directions in one line: at 800 the position must
        // be (0, 0), at 801 it must be something else.
        EXPECT_EQ(w->pos() == QPoint(0, 0), width == 800) << width;
    }
}

TEST(MainWindow, GrowsFromTheDesignSizeAndNeverBelowIt)
{
    TestPlatform p;
    TestWindow w(p);
    const QSize design = w->size();
    const QRect pages = w->PageControl1->geometry();
    w->resize(design + QSize(300, 200));
    // Moving just the right and bottom edges of the old rectangle says that the pages keep their
    // top left corner and take up the whole of the extra room.
    EXPECT_EQ(w->PageControl1->geometry(), pages.adjusted(0, 0, 300, 200));
    EXPECT_EQ(w->designLayout.extraRoom(), QSize(300, 200));
    // The request lies below the minimum size, so Qt raises it to the design size. The pages must
    // then return to their first rectangle exactly, with nothing left over from the earlier
    // growth.
    w->resize(design - QSize(100, 100));
    EXPECT_EQ(w->size(), design);
    EXPECT_EQ(w->PageControl1->geometry(), pages);
}

// At 1280 x 960 the window shows far more of what it lists than at its design size
// (618 x 434 at 96 dpi).
TEST(MainWindow, AtALargeSizeTheListsAndGridsShowMore)
{
    TestPlatform p;
    p.screen.ppi = 96;
    QStringList names;
    for (int i = 0; i < 200; ++i)
        names << QString("Font %1").arg(i, 3, 10, QChar('0'));
    p.printer.fontLists = {names};
    p.fonts.addFace("Font 000", "Regular");
    TestWindow w(p);
    // Counts whole rows, as the integer division drops a partly visible one. The list must not be
    // empty, because Qt reports a height of -1 for a row that does not exist.
    const auto rowsShown = [&] {
        QListWidget* list = w->mainPage->lstFonts;
        return list->viewport()->height() / list->sizeHintForRow(0);
    };
    // Measures with the Unicode tab in front and then returns to Main, so a later call of
    // rowsShown again finds its list on the current page.
    const auto unicodeColumns = [&] {
        w->PageControl1->setCurrentWidget(w->tabUnicode);
        const int columns = w->unicodePage->grdUnicode->layout().columns();
        w->PageControl1->setCurrentWidget(w->tabMain);
        return columns;
    };
    const int designRows = rowsShown();
    const int designShowAll = w->showAllSelectedPage->pbxSelected->width();
    const int designColumns = unicodeColumns();
    EXPECT_EQ(designColumns, 16);
    w->resize(1280, 960);
    EXPECT_GE(rowsShown(), 2 * designRows);
    // The window becomes 1280 - 618 = 662 pixels wider, so a gain of more than 500 shows that the
    // samples take most of the new width without fixing the margins.
    EXPECT_GT(w->showAllSelectedPage->pbxSelected->width(), designShowAll + 500);
    EXPECT_GT(unicodeColumns(), designColumns + 10);
}

TEST(MainWindow, OpensWhereTheLastRunLeftItFittedToTheScreen)
{
    struct Case {
        const char* name;
        QRect kept;
        bool maximized;
        QRect expected; // empty: the window's size, fitted into the screen at the kept corner
    } cases[] = {
        {"as kept", QRect(40, 30, 1100, 800), false, QRect(40, 30, 1100, 800)},
        {"larger than the screen", QRect(0, 0, 3000, 2000), false, QRect(0, 0, 1280, 1024)},
        {"off the right and bottom", QRect(1200, 900, 1000, 700), false, QRect(280, 324, 1000, 700)},
        {"maximised", QRect(10, 10, 1000, 700), true, QRect(10, 10, 1000, 700)},
    };
    // The fake screen measures 1280 x 1024. A window of 1000 x 700 kept at (1200, 900) is pushed
    // back to x = 1280 - 1000 = 280 and y = 1024 - 700 = 324, while one of 3000 x 2000 is cut to
    // the screen itself.
    for (const Case& c : cases) {
        TestPlatform p;
        TestWindow first(p);
        first->setGeometry(c.kept);
        // Maximising comes after the geometry is set, so the rectangle to be kept is the normal
        // one from before, not the one that fills the screen.
        if (c.maximized)
            first->setWindowState(Qt::WindowMaximized);
        first->close();
        // Left unshown, so its geometry is still what the start code gave it and the maximised
        // state has not yet stretched it.
        TestWindow second(p, false);
        EXPECT_EQ(second->geometry(), c.expected) << c.name;
        EXPECT_EQ(second->windowState().testFlag(Qt::WindowMaximized), c.maximized) << c.name;
    }
}

TEST(MainWindow, SmallerKeptSizeOpensAtTheDesignSize)
{
    TestPlatform p;
    TestWindow design(p, false);
    const QSize minimum = design->minimumSize();
    p.profile.writeString(design->settingsPath(), "Window", "Left", "5");
    p.profile.writeString(design->settingsPath(), "Window", "Top", "6");
    p.profile.writeString(design->settingsPath(), "Window", "Width", "100");
    // One unreadable number spoils the whole record: the window ignores the valid Left and Top as
    // well and opens where a window without a kept place does.
    p.profile.writeString(design->settingsPath(), "Window", "Height", "nonsense");
    TestWindow broken(p, false);
    EXPECT_EQ(broken->pos(), design->pos());
    p.profile.writeString(design->settingsPath(), "Window", "Height", "100");
    TestWindow small(p, false);
    // With four readable numbers the position is honoured, and the size of 100 x 100 is raised to
    // the minimum.
    EXPECT_EQ(small->geometry(), QRect(QPoint(5, 6), minimum));
}

// Closed before it was ever shown, the window writes nothing: a settings file holding its
// place alone would start the next run with empty sample texts.
TEST(MainWindow, AWindowNeverShownKeepsNoPlace)
{
    TestPlatform p;
    {
        // The inner block destroys the window too, so a write made during destruction would also
        // show up in the count.
        TestWindow hidden(p, false);
        hidden->close();
    }
    EXPECT_EQ(p.profile.writeCount, 0);
    TestWindow shown(p);
    shown->close();
    // normalGeometry is the rectangle the window has when it is neither maximised nor full screen,
    // which is the one worth restoring.
    EXPECT_EQ(readWindowPlacement(p.profile, shown->settingsPath())->geometry, shown->normalGeometry());
}

TEST(MainWindow, FoldersAndFontsKeyFromTheRegistry)
{
    TestPlatform p;
    TestWindow w(p, false);
    EXPECT_EQ(w->session.places.FontsDir, p.folders.fontsFolder + "/");
    EXPECT_EQ(w->session.places.FontsRegistryKey, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
    EXPECT_TRUE(w->session.places.AppDir.endsWith("/"));

    TestPlatform bare;
    // An emptied registry gives the fallbacks: the fonts folder is an empty string plus the added
    // slash, and the fonts key is the one without "NT". It has to be replaced before the window
    // reads it.
    bare.registry = FakeRegistry();
    TestWindow w2(bare, false);
    EXPECT_EQ(w2->session.places.FontsDir, "/");
    EXPECT_EQ(w2->session.places.FontsRegistryKey, "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts");
}

TEST(MainWindow, StartStateOfSamplesAndParagraphSizes)
{
    TestPlatform p;
    TestWindow w(p);
    EXPECT_EQ(w->session.texts.SampleLines[0], "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(w->session.texts.SampleLines[1].size(), 60);
    EXPECT_EQ(w->largeSamplePage->memLargeSample->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n1234567890!@#$%^&*()-=+{}[];:'\",.?\n"
              "The quick brown fox jumps over the lazy dog.");
    // Whole and half sizes are exact as floats, so comparing them with plain equality is sound.
    const float sizes[] = {7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
    const ReportsJob job = w->mainPage->printOptions->reportsJob();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(job.ParaSizes[i].Size, sizes[i]);
        // The indexes 4, 6, 8 and 10 to 12 are the sizes 9, 10, 11, 12, 13 and 14. The job and the
        // check boxes are tested against the same rule, so the two cannot drift apart.
        EXPECT_EQ(job.ParaSizes[i].Checked, i == 4 || i == 6 || i == 8 || i >= 10) << i;
        EXPECT_EQ(w->mainPage->printOptions->chkParaSizes[i]->isChecked(), i == 4 || i == 6 || i == 8 || i >= 10) << i;
    }
    // White text is how the page hides its sample while no font is shown; a shown sample has black
    // text.
    EXPECT_EQ(w->previewInstallPage->memDispPreview->palette().color(QPalette::Text), QColor(Qt::white));
    // A page step is 95 percent of the visible height, cut to a whole number, so a little of the
    // old view remains: a height of 436 gives 414.
    EXPECT_EQ(w->showAllSelectedPage->PageScrollStep, int(0.95 * w->showAllSelectedPage->listScrollBox->height()));
}

TEST(MainWindow, PageKeysScrollOnlyOnTheShowAllPage)
{
    TestPlatform p;
    TestWindow w(p);
    QScrollBar* bar = w->showAllSelectedPage->listScrollBox->verticalScrollBar();
    // Step and range are fixed by hand, so the positions expected below do not depend on fonts or
    // layout.
    w->showAllSelectedPage->PageScrollStep = 414;
    bar->setRange(0, 1000);
    QTest::keyClick(w->mainPage->lstFonts, Qt::Key_End);
    EXPECT_EQ(bar->value(), 0);
    w->PageControl1->setCurrentWidget(w->tabShowAll);
    QCoreApplication::processEvents();
    // Set again because showing the page can lay out the scroll area anew and replace the range.
    bar->setRange(0, 1000);
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : w.window.get();
    struct Step {
        Qt::Key key;
        // Each position builds on the one before: 414, 828, then 1242 held at 1000, and 1000 - 414
        // = 586 on the way back. PageUp at the top and an ordinary letter change nothing.
        int position;
    } steps[] = {{Qt::Key_PageUp, 0},   {Qt::Key_PageDown, 414}, {Qt::Key_PageDown, 828}, {Qt::Key_PageDown, 1000},
                 {Qt::Key_PageUp, 586}, {Qt::Key_Home, 0},       {Qt::Key_End, 1000},     {Qt::Key_A, 1000}};
    for (const Step& s : steps) {
        QTest::keyClick(focused, s.key);
        EXPECT_EQ(bar->value(), s.position) << s.key;
    }
}

TEST(MainWindow, ClosingWithdrawsThePreviewFonts)
{
    TestPlatform p;
    TestWindow w(p);
    p.fonts.addFontResource("/fonts/sample.ttf");
    w->previewInstallPage->TempFontFile = "/fonts/sample.ttf";
    p.fonts.addFontResource("/fonts/a.ttf");
    w->previewInstallPage->PreviewFontsDir = "/fonts/";
    // An entry carries just a file name; the path to withdraw is PreviewFontsDir followed by that
    // name, here /fonts/a.ttf.
    w->previewInstallPage->PreviewFonts->addItem(previewEntry("A", {"A", "a.ttf"}));
    const int broadcasts = p.fonts.broadcasts;
    w->close();
    EXPECT_EQ(p.fonts.additionCount("/fonts/sample.ttf"), 0);
    EXPECT_EQ(p.fonts.additionCount("/fonts/a.ttf"), 0);
    // One broadcast for each withdrawn file: the sample's and the list's.
    EXPECT_EQ(p.fonts.broadcasts, broadcasts + 2);
    EXPECT_TRUE(w->previewInstallPage->TempFontFile.isEmpty());
    EXPECT_EQ(w->previewInstallPage->PreviewFonts->count(), 0);
    EXPECT_EQ(p.pump.busyDepth, 0);
}

TEST(MainWindow, HelpOpensTheHelpFileNextToTheProgram)
{
    TestPlatform p;
    TestWindow w(p);
    w->UsingGlyphara1->trigger();
    EXPECT_EQ(p.help.opened, QStringList{w->session.places.AppDir + "GLYPHARA.HLP"});
}

// The real help window over a help file, and the program's own event loop.
TEST(MainWindow, ClosingTheMainWindowEndsTheProgramWhileHelpIsOpen)
{
    QTemporaryDir dir;
    FileTools::writeBytes(dir.filePath("GLYPHARA.HLP"), "<html><body><h1>Contents</h1></body></html>");
    TestPlatform p;
    HelpWindow help;
    Platform services = p.bundle();
    // The real help window replaces the fake before the main window is built from the bundle.
    // AppDir is then pointed at the temporary folder, so the Help command finds the file written
    // there.
    services.help = &help;
    TfrmMain w(services);
    w.session.places.AppDir = dir.path() + "/";
    w.show();
    w.UsingGlyphara1Click();
    // A QPointer turns null when its window is deleted, so the last check can accept a help window
    // that was destroyed as well as one that was hidden.
    QPointer<QWidget> helpWindow;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpWindow" && top->isVisible())
            helpWindow = top;
    ASSERT_TRUE(helpWindow);

    QTimer closeMain;
    closeMain.setSingleShot(true);
    QObject::connect(&closeMain, &QTimer::timeout, &w, &QWidget::close);
    // A timer of zero fires once the event loop runs, so the window closes inside exec and not
    // before it.
    closeMain.start(0);
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Without this guard a help window that keeps the program alive would hang the test run.
    // Leaving the loop with 1 makes the check of exec's result fail as well.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut) << "the program was still running five seconds after its main window closed";
    EXPECT_TRUE(!helpWindow || !helpWindow->isVisible());
}

TEST(MainWindow, EscapeAndCtrlWCloseTheHelpWindow)
{
    QTemporaryDir dir;
    FileTools::writeBytes(dir.filePath("GLYPHARA.HLP"), "<html><body><h1>Contents</h1></body></html>");
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        HelpWindow help;
        help.showContents(dir.filePath("GLYPHARA.HLP"));
        QPointer<QWidget> window;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "helpWindow" && top->isVisible())
                window = top;
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* text = window->findChild<QWidget*>("helpText");
        ASSERT_TRUE(text);
        text->setFocus();
        // The key goes to the text, which has the focus, and not to the window: a text view
        // handles keys itself, and the shortcuts must work in spite of that.
        QTest::keyClick(text, key.key(), key.keyboardModifiers());
        QCoreApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible()) << QKeySequence(key).toString().toStdString();
        // processEvents does not carry out deferred deletions when no event loop is running, so
        // they are flushed here, before the next pass looks for a window of the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
