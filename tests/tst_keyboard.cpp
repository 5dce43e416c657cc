// Every function by keyboard: Tab order out of the samples, accelerators, number boxes.
#include "app/SharedAccelerators.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "preview/DirectoryList.h"
#include "settings/EditSampleTextPage.h"
#include "support/PreviewFixtures.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// A shown, active main window: accelerators reach only the active window.
struct KeyboardWindow : ::testing::Test {
    // Declared before w, so it is destroyed after it: the window is built on this platform and
    // must not outlive it.
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    void SetUp() override
    {
        // The platform's fonts are arranged first because the window is constructed from p on the
        // next line. ManyFontsWindow keeps the same order.
        p.usePrinterFontsOfFaces();
        w = std::make_unique<TestWindow>(p);
        m().activateWindow();
        // Activation arrives through the event loop, so it has to be waited for. A failed
        // assertion in SetUp makes the test body be skipped, so no key is sent to an inactive
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    }
    // Dereferences w, so it may not be called once a test has reset w. A test that destroys the
    // window must take the pointers it needs beforehand.
    TfrmMain& m() const { return *w->window; }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the widget that has the focus, as real typing would, and to the window
        // itself when focusWidget() is null. Events are then processed so that queued work is
        // finished before the caller checks anything.
        QTest::keyClick(focused() ? focused() : &m(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // Takes lower-case letters only, since the key code is counted from 'a': 'z' is 25 past 'a',
    // and Key_A + 25 is Key_Z. An upper-case letter would come out as a different key.
    void alt(char letter) { press(Qt::Key_A + (letter - 'a'), Qt::AltModifier); }
    void show(QWidget* page)
    {
        // Switches the page directly rather than by key, so a test can start on a page without
        // depending on the accelerators it is about to check.
        m().PageControl1->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }
    // Presses Tab until the control has the focus; fails when the tab order never gets there.
    void tabTo(QWidget* control)
    {
        // No key is pressed when the control already has the focus. The cap of 60 ends the loop
        // when a widget swallows Tab or the order circles past the control.
        for (int i = 0; i < 60 && focused() != control; ++i)
            press(Qt::Key_Tab);
        // A fatal assertion in a helper returns from the helper only. The calling test goes on, so
        // its later expectations may fail as well.
        ASSERT_EQ(focused(), control) << control->objectName().toStdString();
    }
};
}

TEST_F(KeyboardWindow, TabLeavesEverySampleBoxWithoutTypingIntoIt)
{
    struct Case {
        QWidget* page;
        QTextEdit* sample;
        // Null where only leaving the sample matters and the control that follows is not checked.
        QWidget* next;
    } cases[] = {
        {m().tabMain, m().mainPage->memDispFont, m().mainPage->spnPointSize},
        {m().tabLargeSample, m().largeSamplePage->memLargeSample, nullptr},
        {m().tabInstall, m().previewInstallPage->memDispPreview, nullptr},
    };
    for (const Case& c : cases) {
        show(c.page);
        c.sample->setFocus();
        // A text box that accepts Tab as input would insert a tab character, so comparing the text
        // before and after catches it even if the focus moves too.
        const QString before = c.sample->toPlainText();
        press(Qt::Key_Tab);
        EXPECT_NE(focused(), c.sample) << c.sample->objectName().toStdString();
        EXPECT_EQ(c.sample->toPlainText(), before) << c.sample->objectName().toStdString();
        if (c.next) {
            EXPECT_EQ(focused(), c.next);
        }
        // Shift+Tab from wherever Tab landed must lead straight back, which also shows that
        // nothing else stands between the two controls in that direction.
        press(Qt::Key_Backtab);
        EXPECT_EQ(focused(), c.sample) << c.sample->objectName().toStdString();
    }
}

TEST_F(KeyboardWindow, CtrlTabStillChangesPagesFromASampleBox)
{
    m().mainPage->memDispFont->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    // The Large Sample page follows the Main page in tab order, so landing there shows one step
    // forward and not a jump.
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabLargeSample);
}

// Whichever control has the focus, Ctrl+Tab goes on to the next page.
TEST_F(KeyboardWindow, CtrlTabChangesPagesFromEveryControl)
{
    for (int index = 0; index < m().PageControl1->count(); ++index) {
        QWidget* page = m().PageControl1->widget(index);
        show(page);
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Only controls that Tab could reach by themselves are tried. One with a focus proxy
            // is skipped because setFocus() would hand the focus to the proxy, which is tried
            // under its own entry if it qualifies.
            if (!control->isVisibleTo(page) || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus) ||
                control->focusProxy())
                continue;
            // The previous control's Ctrl+Tab has moved to another page, and a control on a hidden
            // page cannot take the focus, so the page is brought back for each control.
            show(page);
            control->setFocus();
            // A control that did not take the focus would let the press go to some other widget,
            // and the result would say nothing about this one.
            if (focused() != control)
                continue;
            press(Qt::Key_Tab, Qt::ControlModifier);
            EXPECT_NE(m().PageControl1->currentWidget(), page)
                << page->objectName().toStdString() << ": " << control->objectName().toStdString() << " ("
                << control->metaObject()->className() << ") kept Ctrl+Tab";
        }
    }
}

// On the Unicode page Alt+N still opens the Font menu: no control there takes its letter.
TEST_F(KeyboardWindow, EveryMenuOpensByItsLetterOnEveryPage)
{
    for (int index = 0; index < m().PageControl1->count(); ++index) {
        QWidget* page = m().PageControl1->widget(index);
        // Direct children only, which leaves out submenus nested inside other menus: their letters
        // count only while the parent menu is open.
        for (QMenu* menu : m().menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            // A title such as "&Font" yields Alt+F. A title without a marked letter yields an
            // empty sequence and is skipped.
            const QKeySequence key = QKeySequence::mnemonic(menu->title());
            if (key.isEmpty())
                continue;
            show(page);
            // Starting from the tab bar gives each press the same starting point, whatever the
            // previous menu left focused.
            m().PageControl1->tabBar()->setFocus();
            QTest::keySequence(&m(), key);
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activePopupWidget(), menu)
                << page->objectName().toStdString() << ": " << key.toString().toStdString();
            // An open popup takes the keyboard, so leaving it up would send the next menu's letter
            // to this one.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(KeyboardWindow, LabelAcceleratorsFocusTheirBoxes)
{
    // The letter 'z' appears twice on purpose: the same press must find the box of whichever page
    // is showing, not the one that belongs to the other page.
    struct Case {
        QWidget* page;
        char letter;
        QWidget* box;
    } cases[] = {
        {m().tabMain, 'z', m().mainPage->spnPointSize},
        {m().tabInstall, 'z', m().previewInstallPage->spnPreviewSize},
        {m().tabInstall, 't', m().previewInstallPage->spnPreviewPrintSize},
    };
    for (const Case& c : cases) {
        show(c.page);
        // Moves the focus off the page's boxes first, so the expectation cannot pass merely
        // because the box had the focus already.
        m().PageControl1->tabBar()->setFocus();
        alt(c.letter);
        EXPECT_EQ(focused(), c.box) << c.box->objectName().toStdString();
        EXPECT_EQ(m().PageControl1->currentWidget(), c.page);
    }
}

TEST_F(KeyboardWindow, ArrowsStepTheFocusedNumberBoxWithinItsLimits)
{
    alt('z');
    ASSERT_EQ(focused(), m().mainPage->spnPointSize);
    press(Qt::Key_Up);
    // The box starts at 12, so one step up gives 13. The sample font is checked as well because
    // the new number has to reach the text, not just the box.
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "13");
    EXPECT_EQ(m().mainPage->memDispFont->font().pointSize(), 13);
    // 20 is the upper limit here: the step up is refused and the text stays at 20 instead of going
    // to 21 or wrapping round.
    m().mainPage->spnPointSize->setValue(20);
    press(Qt::Key_Up);
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "20");
    // A typed value below the minimum steps from the minimum, as the classic box did.
    m().mainPage->spnPointSize->setText("3");
    press(Qt::Key_Up);
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "4");
    // With no number to step from, even Down ends on the minimum, 4, and does not leave the box
    // empty.
    m().mainPage->spnPointSize->setText("");
    press(Qt::Key_Down);
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "4");
}

TEST_F(KeyboardWindow, EnterKeepsTheTypedTextAndOnlyLeavingCorrectsIt)
{
    alt('z');
    // Selecting the old number first makes the typed digits replace it; otherwise they would be
    // added to the existing text.
    m().mainPage->spnPointSize->editor()->selectAll();
    QTest::keyClicks(focused(), "25");
    // 25 is above the limit of 20. Return leaves it standing; the Tab below takes the focus away,
    // and only then does the box fall back to 20 and the sample font follow.
    press(Qt::Key_Return);
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "25");
    press(Qt::Key_Tab);
    EXPECT_EQ(m().mainPage->spnPointSize->text(), "20");
    EXPECT_EQ(m().mainPage->memDispFont->font().pointSize(), 20);
}

TEST_F(KeyboardWindow, APageControlWinsOverTheTabThatSharesItsAccelerator)
{
    struct Case {
        QWidget* page;
        char letter;
        // Evaluated after the key press, so it reads the state the accelerator produced and not
        // the state at the time the table was built.
        std::function<bool()> done;
        const char* what;
    } cases[] = {
        {m().tabMain, 'l', [this] { return m().session.selection.SelectedCount == m().session.selection.FontCount; },
         "Select All"},
        {m().tabLargeSample, 'i', [this] { return m().largeSamplePage->chkLargeItalic->isChecked(); },
         "Large Sample Italic"},
        {m().tabFontMap, 'i', [this] { return m().fontMapPage->chkGridItalic->isChecked(); }, "Font Map Italic"},
        {m().tabMain, 'u', [this] { return m().mainPage->printOptions->chkFullPage->isChecked(); }, "Full Page Sample"},
    };
    for (const Case& c : cases) {
        show(c.page);
        alt(c.letter);
        EXPECT_TRUE(c.done()) << c.what;
        // Doing the control's work is not enough: the press must not also switch to the tab with
        // the same letter. The next test shows that 'l' and 'i' do reach tabs when the page has no
        // control for them.
        EXPECT_EQ(m().PageControl1->currentWidget(), c.page) << c.what;
    }
}

TEST_F(KeyboardWindow, ATabWinsWhenThePageHasNoEnabledControlForTheAccelerator)
{
    // The Edit page serves as the starting point because no enabled control on it answers Alt+L or
    // Alt+I, which leaves both letters to the tabs.
    show(m().tabEdit);
    alt('l');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabLargeSample);
    show(m().tabEdit);
    alt('i');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    // Precondition for the second Alt+I: with Install enabled, the press would go to the button
    // instead of the tab.
    ASSERT_FALSE(m().previewInstallPage->cmdInstall->isEnabled());
    // Install is disabled: the tab of the page already shown takes the press.
    alt('i');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    // No dialog appeared, so the disabled Install button was not set off by the press.
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST_F(KeyboardWindow, TwoEnabledControlsOfOnePageTakeTurnsWithoutActing)
{
    show(m().tabInstall);
    // Both buttons are enabled by hand so that Alt+P has two candidates on this page, whatever
    // state the page would give them itself.
    m().previewInstallPage->cmdPreview->setEnabled(true);
    m().previewInstallPage->cmdPreviewPrint->setEnabled(true);
    // Counts clicks on either button. While the letter is ambiguous, each press only moves the
    // focus: Preview, Print, then Preview again, with the count still at 0.
    int clicks = 0;
    for (QPushButton* b : {m().previewInstallPage->cmdPreview, m().previewInstallPage->cmdPreviewPrint})
        QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    alt('p');
    EXPECT_EQ(focused(), m().previewInstallPage->cmdPreview);
    alt('p');
    EXPECT_EQ(focused(), m().previewInstallPage->cmdPreviewPrint);
    alt('p');
    EXPECT_EQ(focused(), m().previewInstallPage->cmdPreview);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    // With one of them disabled the other acts at once.
    m().previewInstallPage->cmdPreviewPrint->setEnabled(false);
    alt('p');
    EXPECT_EQ(clicks, 1);
}

TEST(SharedAccelerators, ListOnlyShowingEnabledControlsOfThePage)
{
    // Owns the child widgets below through parentage, so they are deleted with it at the end of
    // the test.
    QWidget page;
    auto* save = new QPushButton("&Save", &page);
    auto* sample = new QCheckBox("&Sample", &page);
    auto* hidden = new QPushButton("&Stop", &page);
    auto* label = new QLabel("&Size", &page);
    // Carries the same letter but has no buddy, so there is nothing for it to focus and it must
    // stay out of the list.
    auto* orphan = new QLabel("&Same", &page);
    auto* buddy = new QPushButton("x", &page);
    label->setBuddy(buddy);
    // Hidden explicitly before the page is shown: showing a parent does not bring back a child
    // that was hidden by its own call.
    hidden->hide();
    page.show();
    const QKeySequence altS = QKeySequence::mnemonic("&S");
    // The list follows the order in which the children were created. For a label it holds the
    // label itself, not the buddy that would receive the focus.
    EXPECT_EQ(acceleratorControls(&page, altS), (QList<QWidget*>{save, sample, label}));
    sample->setEnabled(false);
    // The label stays enabled here. It drops out because its buddy cannot take the focus, so a
    // label counts only as long as its buddy does.
    buddy->setEnabled(false);
    EXPECT_EQ(acceleratorControls(&page, altS), (QList<QWidget*>{save}));
    (void)orphan;
}

TEST_F(KeyboardWindow, DestroyingTheWindowWithAnOutOfRangeBoxFocusedCorrectsItFirst)
{
    show(m().tabShowAll);
    m().showAllSelectedPage->spnSelected->setFocus();
    // Set from code while the box has the focus, so the value above the limit stays in place:
    // nothing has made the box give up the focus yet.
    m().showAllSelectedPage->spnSelected->setText("61");
    QString corrected;
    SpinEdit* box = m().showAllSelectedPage->spnSelected;
    // Connected after 61 was set, so what is recorded comes from the destruction. The handler uses
    // the test's own locals, which is why the window is destroyed inside the test body while they
    // still exist.
    QObject::connect(box, &SpinEdit::changed, [&] { corrected = box->text(); });
    w.reset();
    EXPECT_EQ(corrected, "60");
}

namespace {
// Enough fonts that the Main page's list scrolls.
struct ManyFontsWindow : KeyboardWindow {
    // Replaces the base SetUp without calling it, because the fonts must be in place before the
    // window is built. The activation steps are therefore repeated here.
    void SetUp() override
    {
        QStringList names;
        // Two-digit padding gives "Family 00" to "Family 79", so alphabetical order matches
        // numerical order and row 40 is "Family 40".
        for (int i = 0; i < 80; ++i)
            names << QString("Family %1").arg(i, 2, 10, QChar('0'));
        p.printer.fontLists = {names};
        // The faces already present are dropped so that the platform's faces and the printer's
        // single list hold the same 80 names, and the row numbers used in the tests hold.
        p.fonts.faces.clear();
        for (const QString& name : names)
            p.fonts.addFace(name, "Regular");
        w = std::make_unique<TestWindow>(p);
        m().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    }
};
}

TEST_F(ManyFontsWindow, TheMainPagesPickAndPlaceSurviveAVisitToEveryOtherPage)
{
    MainPage& main = *m().mainPage;
    main.lstFonts->setFocus();
    // Selects row 40 alone. The two Shift+Down presses then extend the pick to rows 41 and 42,
    // which leaves Family 42 as the current font.
    main.lstFonts->setCurrentRow(40, QItemSelectionModel::ClearAndSelect);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    QScrollBar* bar = main.lstFonts->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Scrolled after picking, to a place the selection did not choose. A list that merely brought
    // the current row back into view on return would be likely to end up elsewhere and fail the
    // check.
    bar->setValue(bar->maximum() / 2 + 3);
    // Read back from the bar, which keeps its value within its range, so the later comparison uses
    // the position really reached.
    const int scrolled = bar->value();
    const QStringList picked = {"Family 40", "Family 41", "Family 42"};
    auto selectedNames = [&main] {
        QStringList names;
        for (const QListWidgetItem* item : main.lstFonts->selectedItems())
            names << item->text();
        // The order of selectedItems() is not promised, so the names are sorted before they are
        // compared.
        names.sort();
        return names;
    };
    ASSERT_EQ(selectedNames(), picked);
    // Alt+I, then each page in turn by Ctrl+Tab; Alt+M comes back.
    for (int visit = 0; visit < 7; ++visit) {
        if (visit == 0)
            alt('i');
        // Each visit starts on the Main page and makes as many Ctrl+Tab presses as its number:
        // none for visit 0, which used Alt+I, one for visit 1, six for visit 6. Each round
        // therefore goes one page further.
        for (int step = 0; step < visit; ++step)
            press(Qt::Key_Tab, Qt::ControlModifier);
        const QString page = m().PageControl1->currentWidget()->objectName();
        // Makes sure the keys really left the Main page; otherwise the checks after Alt+M would
        // pass without any visit having taken place.
        ASSERT_NE(m().PageControl1->currentWidget(), m().tabMain) << visit;
        alt('m');
        ASSERT_EQ(m().PageControl1->currentWidget(), m().tabMain) << page.toStdString();
        EXPECT_EQ(selectedNames(), picked) << "after " << page.toStdString();
        // The current font is the last one reached by Shift+Down, not the first of the pick, and
        // the sample caption has to agree with it.
        EXPECT_EQ(m().session.selection.CurrentFontName, "Family 42") << "after " << page.toStdString();
        EXPECT_EQ(main.lblSelected->text(), "Selected: 3") << "after " << page.toStdString();
        EXPECT_EQ(main.lblSample->text(), "Sample: Family 42") << "after " << page.toStdString();
        EXPECT_EQ(bar->value(), scrolled) << "after " << page.toStdString();
    }
}

TEST_F(KeyboardWindow, MainPageByKeyboard)
{
    // The list has the focus as soon as the window opens, so the arrow keys work without a click
    // or a Tab. The first Down goes from row 0 to row 1.
    ASSERT_EQ(focused(), m().mainPage->lstFonts);
    press(Qt::Key_Down);
    EXPECT_EQ(m().session.selection.CurrentFontName, m().mainPage->lstFonts->item(1)->text());
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(m().session.selection.SelectedCount, 2);
    tabTo(m().mainPage->spnPointSize);
    press(Qt::Key_Up);
    EXPECT_EQ(m().mainPage->memDispFont->font().pointSize(), 13);
    tabTo(m().mainPage->chkSampleBold);
    press(Qt::Key_Space);
    EXPECT_TRUE(m().mainPage->memDispFont->font().bold());
    tabTo(m().mainPage->chkSampleItalic);
    press(Qt::Key_Space);
    EXPECT_TRUE(m().mainPage->memDispFont->font().italic());
    alt('l');
    EXPECT_EQ(m().session.selection.SelectedCount, m().session.selection.FontCount);
    bool setupShown = false;
    // Replaces the setup dialog with a flag, so Alt+R can be seen to ask for it without anything
    // waiting for an answer.
    p.printer.onSetupDialog = [&setupShown](RecordingPrinter&) { setupShown = true; };
    alt('r');
    EXPECT_TRUE(setupShown);
    alt('d');
    EXPECT_EQ(m().session.texts.HeadingFontName, m().session.selection.CurrentFontName);
    // No print option is ticked yet, so printing must answer with a message. The same press
    // succeeds at the end of the test, once options are set.
    alt('p');
    EXPECT_EQ(p.dialogs.texts().last(), "You have not selected any print options.");
    tabTo(m().mainPage->printOptions->spnSampleSize);
    press(Qt::Key_Down);
    EXPECT_EQ(m().mainPage->printOptions->spnSampleSize->text(), "10");
    // Each letter is pressed once because a second press would clear the box again. All four boxes
    // are checked after the last press, so a letter that undid an earlier one would show.
    for (char letter : {'s', 'c', 'u', 't'})
        alt(letter);
    for (QCheckBox* box : {m().mainPage->printOptions->chkSample, m().mainPage->printOptions->chkCharChart,
                           m().mainPage->printOptions->chkFullPage, m().mainPage->printOptions->chkPara})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    tabTo(m().mainPage->printOptions->chkPara7);
    press(Qt::Key_Space);
    EXPECT_TRUE(m().mainPage->printOptions->chkPara7->isChecked());
    tabTo(m().mainPage->printOptions->chkBold);
    press(Qt::Key_Space);
    alt('p');
    ASSERT_FALSE(p.printer.documents.isEmpty());
    // Guards the index below: reading the second text of a document with fewer than two would be
    // out of range.
    ASSERT_GE(p.printer.documents.first().texts().size(), 2);
    // Joins two earlier steps: "Bold" comes from the box ticked just before, and 10 from the Down
    // press in the sample size box.
    EXPECT_EQ(p.printer.documents.first().texts()[1].text, "Bold   Size: 10 points");
}

TEST_F(KeyboardWindow, LargeSamplePageByKeyboard)
{
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabLargeSample);
    tabTo(m().largeSamplePage->spnLargeSample);
    press(Qt::Key_Up);
    // The size starts at 24 on this page, and one step up must reach the sample's font as 25.
    EXPECT_EQ(m().largeSamplePage->memLargeSample->font().pointSize(), 25);
    alt('b');
    alt('i');
    EXPECT_TRUE(m().largeSamplePage->memLargeSample->font().bold());
    EXPECT_TRUE(m().largeSamplePage->memLargeSample->font().italic());
    tabTo(m().largeSamplePage->memLargeSample);
    // Ctrl+End puts the caret after the existing text, so the typed letters are appended and
    // endsWith() can find them.
    press(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(focused(), "xyz");
    EXPECT_TRUE(m().largeSamplePage->memLargeSample->toPlainText().endsWith("xyz"));
}

TEST_F(KeyboardWindow, FontMapPageByKeyboard)
{
    alt('o');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabFontMap);
    tabTo(m().fontMapPage->grdFontMap);
    press(Qt::Key_Right);
    // The grid starts on character 65, A, so one step right is 66, B. One step down then gives b,
    // which is 98: a row holds 32 characters, and 66 + 32 = 98.
    EXPECT_EQ(m().fontMapPage->lblCurrChar->text(), "Current Character:  66  B");
    press(Qt::Key_Down);
    EXPECT_EQ(m().fontMapPage->pnlCurrChar->text(), "b");
    alt('b');
    alt('i');
    EXPECT_TRUE(m().fontMapPage->grdFontMap->font().bold());
    EXPECT_TRUE(m().fontMapPage->pnlCurrChar->font().italic());
}

TEST_F(KeyboardWindow, ShowAllSelectedPageByKeyboard)
{
    // The font list has the focus at the start, so this extends the pick to two fonts for the page
    // to show.
    press(Qt::Key_Down, Qt::ShiftModifier);
    alt('a');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabShowAll);
    tabTo(m().showAllSelectedPage->spnSelected);
    press(Qt::Key_Up);
    EXPECT_EQ(m().showAllSelectedPage->spnSelected->text(), "13");
    const int before = m().showAllSelectedPage->listScrollRange;
    press(Qt::Key_Up);
    // repaint() draws before it returns, so the scroll range is compared after the list has been
    // drawn at the larger size, not while a paint is still waiting.
    m().showAllSelectedPage->pbxSelected->repaint();
    EXPECT_GT(m().showAllSelectedPage->listScrollRange, before);
}

// The list itself takes the focus: the arrows and page keys scroll it, once, and leave
// the size alone.
TEST_F(ManyFontsWindow, ShowAllSelectedScrollsFromTheKeyboard)
{
    m().mainPage->cmdSelectAll->click();
    alt('a');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabShowAll);
    ShowAllSelectedPage& page = *m().showAllSelectedPage;
    // Draws the list at once, so the scroll bar's limits are settled before they are read.
    page.pbxSelected->repaint();
    tabTo(page.pbxSelected);
    QScrollBar* bar = page.listScrollBox->verticalScrollBar();
    // There must be more than one page step of room; otherwise Page Down would stop at the end and
    // the exact comparison below could not hold.
    ASSERT_GT(bar->maximum(), page.PageScrollStep);
    const QString size = page.spnSelected->text();
    ASSERT_EQ(bar->value(), 0);
    press(Qt::Key_Down);
    // Exactly one step: if both the list and the scroll box around it acted on the same key, the
    // bar would have moved by two.
    EXPECT_EQ(bar->value(), bar->singleStep());
    EXPECT_GT(bar->singleStep(), 1);
    press(Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);
    press(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), page.PageScrollStep);
    press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    // The size box is on the same page and also reacts to Up and Down, so an unchanged number
    // shows that the keys did not reach it.
    EXPECT_EQ(page.spnSelected->text(), size);
    EXPECT_EQ(focused(), page.pbxSelected);
}

TEST_F(KeyboardWindow, EditSampleTextPageByKeyboard)
{
    alt('e');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabEdit);
    const EditSampleTextPage& e = *m().editPage;
    tabTo(e.txt8Pt);
    e.txt8Pt->selectAll();
    QTest::keyClicks(focused(), "eight");
    // Walks the boxes with one Tab each instead of tabTo(), so this list fixes the exact order: an
    // extra stop or a swapped pair fails here.
    for (QWidget* box :
         QList<QWidget*>{e.txt9Pt, e.txt10Pt, e.txt11Pt, e.txt12Pt, e.txt14Pt, e.txt16Pt, e.txt18pt, e.txt24Pt,
                         e.txt36pt, e.txt48Pt, e.txt60pt, e.txtSample, e.txtTitle, e.txtPara}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), box) << box->objectName().toStdString();
    }
    press(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(focused(), " more");
    // Tab must leave the paragraph box without typing into it. A tab character added here would
    // also break the check that the saved text ends in " more".
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), e.cmdSaveText);
    press(Qt::Key_Space);
    EXPECT_EQ(p.profile.readString(m().settingsPath(), "Glyphara", "Def8", QString()), "eight");
    EXPECT_TRUE(p.profile.readString(m().settingsPath(), "Glyphara", "ParaText", QString()).endsWith(" more"));
    // A different text from the one saved before, so the last check can only pass if Alt+S saved
    // again.
    e.txt8Pt->setText("again");
    alt('s');
    EXPECT_EQ(p.profile.readString(m().settingsPath(), "Glyphara", "Def8", QString()), "again");
}

TEST_F(KeyboardWindow, PreviewInstallPageByKeyboard)
{
    QTemporaryDir drive;
    QDir(drive.path()).mkdir("fonts");
    PreviewFixtures::writeFont(drive.path() + "/fonts", "a.ttf", "Alpha", "Alpha");
    PreviewFixtures::writeFont(drive.path() + "/fonts", "b.ttf", "Beta", "Beta");
    // The temporary folder is offered as one more drive, which lets the test browse folders it
    // made itself. Down in the drive box then has to arrive on this entry.
    m().previewInstallPage->driveBox->addItem(drive.path());
    alt('i');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    tabTo(m().previewInstallPage->driveBox);
    press(Qt::Key_Down);
    EXPECT_EQ(m().previewInstallPage->folderTree->directory(), drive.path());
    tabTo(m().previewInstallPage->folderTree);
    // Down moves from the drive's own entry to "fonts", and Return opens it. Only after Return is
    // the directory expected to change.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(m().previewInstallPage->folderTree->directory(), drive.path() + "/fonts");
    alt('p');
    ASSERT_EQ(m().previewInstallPage->lstPreview->count(), 2);
    // Loading moves the focus to the list of available fonts, so the user can go on choosing
    // without a Tab.
    EXPECT_EQ(focused(), m().previewInstallPage->lstPreview);
    tabTo(m().previewInstallPage->cmdAdd);
    press(Qt::Key_Space);
    EXPECT_EQ(m().previewInstallPage->lstSelected->count(), 1);
    tabTo(m().previewInstallPage->cmdAddAll);
    press(Qt::Key_Space);
    EXPECT_EQ(m().previewInstallPage->lstSelected->count(), 2);
    // Remove takes the entry chosen in the selected list.
    tabTo(m().previewInstallPage->lstSelected);
    // End and then Home make the choice by key, whichever entry was current before, and finish on
    // the first one.
    press(Qt::Key_End);
    press(Qt::Key_Home);
    tabTo(m().previewInstallPage->cmdRemove);
    press(Qt::Key_Space);
    EXPECT_EQ(m().previewInstallPage->lstSelected->count(), 1);
    alt('z');
    press(Qt::Key_Up);
    EXPECT_EQ(m().previewInstallPage->memDispPreview->font().pointSize(), 13);
    alt('t');
    press(Qt::Key_Down);
    EXPECT_EQ(m().previewInstallPage->spnPreviewPrintSize->text(), "10");
    // Preview Fonts is disabled once loaded: Print alone answers Alt+P.
    alt('p');
    EXPECT_FALSE(p.printer.documents.isEmpty());
    // The progress dialog came and went; the window has the keyboard again.
    m().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    tabTo(m().previewInstallPage->cmdRemoveAll);
    press(Qt::Key_Space);
    EXPECT_EQ(m().previewInstallPage->lstSelected->count(), 0);
    // Removing takes fonts back to the available list, so both are there again and none was lost
    // between the two lists.
    EXPECT_EQ(m().previewInstallPage->lstPreview->count(), 2);
}

// Shift+Down picks a second available font, Tab goes on to Add, which adds both.
TEST_F(KeyboardWindow, AvailableFontsExtendByShiftAndAddComesNextInTabOrder)
{
    QTemporaryDir drive;
    QDir(drive.path()).mkdir("fonts");
    for (const QString name : {"Alpha", "Beta", "Gamma"})
        PreviewFixtures::writeFont(drive.path() + "/fonts", name + ".ttf", name, name);
    // Added before the page is opened, so the entry is already there when Down is pressed in the
    // drive box.
    m().previewInstallPage->driveBox->addItem(drive.path());
    alt('i');
    ASSERT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    tabTo(m().previewInstallPage->driveBox);
    press(Qt::Key_Down);
    tabTo(m().previewInstallPage->folderTree);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    alt('p');
    PreviewInstallPage& page = *m().previewInstallPage;
    ASSERT_EQ(page.lstPreview->count(), 3);
    ASSERT_EQ(focused(), page.lstPreview);
    // Extends from the entry that was current after loading, which makes two of the three fonts
    // selected.
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(page.lstPreview->selectedCount(), 2);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), page.cmdAdd);
    press(Qt::Key_Space);
    EXPECT_EQ(page.lstSelected->count(), 2);
    // Adding moves fonts instead of copying them: of three, two are now in the selected list and
    // one is left here.
    EXPECT_EQ(page.lstPreview->count(), 1);
}

namespace {
// Gives an empty sequence for a caption without a marked letter. Two such captions would compare
// equal, so callers of carries() must pass a key that is not empty.
QKeySequence mnemonicOf(const QString& caption)
{
    return QKeySequence::mnemonic(caption);
}

// Whether the control, or the label whose buddy it is, carries the accelerator.
bool carries(QWidget* control, const QKeySequence& key)
{
    // The caller passes the focused widget, which may be null.
    if (!control)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && mnemonicOf(button->text()) == key)
        return true;
    // Searches the whole window, so the visibility test is what keeps a label on a hidden page
    // from counting.
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control && label->isVisible() && mnemonicOf(label->text()) == key)
            return true;
    return false;
}
}

// Every accelerator that shows on a page, pressed on that page, reaches a control, a
// tab or a menu that carries it.
TEST_F(KeyboardWindow, EveryAcceleratorOfEveryPageReachesWhatCarriesIt)
{
    QTabWidget* pages = m().PageControl1;
    // Filled by connections made once for the window's buttons and emptied before each press, so
    // it holds only what the latest key clicked.
    QList<QAbstractButton*> clicked;
    for (QAbstractButton* button : m().findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::clicked, [&clicked, button] { clicked << button; });
    QString menuShown;
    for (QMenu* menu : m().menuBar()->findChildren<QMenu*>())
        QObject::connect(menu, &QMenu::aboutToShow, [&menuShown, menu] { menuShown = menu->title(); });
    int pressed = 0;
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        show(page);
        QList<QKeySequence> keys;
        auto collect = [&keys](const QString& caption) {
            const QKeySequence key = mnemonicOf(caption);
            // A letter shared by a control, a tab or a menu is pressed once per page; which of
            // them should win is checked after the press.
            if (!key.isEmpty() && !keys.contains(key))
                keys << key;
        };
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->isEnabled())
                collect(button->text());
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->isVisible() && label->buddy() && label->buddy()->isEnabled())
                collect(label->text());
        // Tabs and menus can be reached from any page, so their letters are collected again for
        // each one.
        for (int t = 0; t < pages->count(); ++t)
            collect(pages->tabText(t));
        for (QAction* action : m().menuBar()->actions())
            collect(action->text());
        for (const QKeySequence& key : keys) {
            // The previous key may have switched to another page, so the page is shown again and
            // the records are cleared before the next press.
            show(page);
            pages->tabBar()->setFocus();
            clicked.clear();
            menuShown.clear();
            QTest::keySequence(pages->tabBar(), key);
            QCoreApplication::processEvents();
            // Closed before the focus is examined, and so that the next key does not go to the
            // open menu. The title is already stored in menuShown.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            const std::string what = page->objectName().toStdString() + " " + key.toString().toStdString();
            // Either sign is enough, since a clicked button may pass the focus on, as Alt+P does
            // when it loads the previews, while a label or a shared letter moves the focus without
            // any click.
            const bool controlReached =
                carries(focused(), key) || std::any_of(clicked.begin(), clicked.end(), [&key](QAbstractButton* b) {
                    return mnemonicOf(b->text()) == key;
                });
            const bool tabReached = mnemonicOf(pages->tabText(pages->currentIndex())) == key;
            const bool menuReached = !menuShown.isEmpty() && mnemonicOf(menuShown) == key;
            EXPECT_TRUE(controlReached || tabReached || menuReached) << what;
            // A control of the shown page wins: the page stays.
            if (controlReached) {
                EXPECT_EQ(pages->currentWidget(), page) << what;
            }
            ++pressed;
        }
    }
    // Guards against a loop that finds hardly any letters and passes for that reason: seven pages,
    // for example, would need more than 63 presses.
    EXPECT_GT(pressed, pages->count() * 9);
}
