// Every function by keyboard: Tab order out of the samples, accelerators, number boxes.
#include "app/SharedAccelerators.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// A shown, active main window: accelerators reach only the active window.
struct KeyboardWindow : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    void SetUp() override
    {
        p.usePrinterFontsOfFaces();
        w = std::make_unique<TestWindow>(p);
        m().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    }
    TfrmMain& m() const { return *w->window; }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : &m(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    void alt(char letter) { press(Qt::Key_A + (letter - 'a'), Qt::AltModifier); }
    void show(QWidget* page)
    {
        m().PageControl1->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }
};
}

TEST_F(KeyboardWindow, TabLeavesEverySampleBoxWithoutTypingIntoIt)
{
    struct Case {
        QWidget* page;
        QTextEdit* sample;
        QWidget* next;
    } cases[] = {
        {m().tabMain, m().memDispFont, m().spnPointSize},
        {m().tabLargeSample, m().memLargeSample, nullptr},
        {m().tabInstall, m().memDispPreview, nullptr},
    };
    for (const Case& c : cases) {
        show(c.page);
        c.sample->setFocus();
        const QString before = c.sample->toPlainText();
        press(Qt::Key_Tab);
        EXPECT_NE(focused(), c.sample) << c.sample->objectName().toStdString();
        EXPECT_EQ(c.sample->toPlainText(), before) << c.sample->objectName().toStdString();
        if (c.next) {
            EXPECT_EQ(focused(), c.next);
        }
        press(Qt::Key_Backtab);
        EXPECT_EQ(focused(), c.sample) << c.sample->objectName().toStdString();
    }
}

TEST_F(KeyboardWindow, CtrlTabStillChangesPagesFromASampleBox)
{
    m().memDispFont->setFocus();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabLargeSample);
}

TEST_F(KeyboardWindow, LabelAcceleratorsFocusTheirBoxes)
{
    struct Case {
        QWidget* page;
        char letter;
        QWidget* box;
    } cases[] = {
        {m().tabMain, 'z', m().spnPointSize},
        {m().tabInstall, 'z', m().spnPreviewSize},
        {m().tabInstall, 't', m().spnPreviewPrintSize},
    };
    for (const Case& c : cases) {
        show(c.page);
        m().PageControl1->tabBar()->setFocus();
        alt(c.letter);
        EXPECT_EQ(focused(), c.box) << c.box->objectName().toStdString();
        EXPECT_EQ(m().PageControl1->currentWidget(), c.page);
    }
}

TEST_F(KeyboardWindow, ArrowsStepTheFocusedNumberBoxWithinItsLimits)
{
    alt('z');
    ASSERT_EQ(focused(), m().spnPointSize);
    press(Qt::Key_Up);
    EXPECT_EQ(m().spnPointSize->text(), "13");
    EXPECT_EQ(m().memDispFont->font().pointSize(), 13);
    m().spnPointSize->setValue(20);
    press(Qt::Key_Up);
    EXPECT_EQ(m().spnPointSize->text(), "20");
    // A typed value below the minimum steps from the minimum, as the classic box did.
    m().spnPointSize->setText("3");
    press(Qt::Key_Up);
    EXPECT_EQ(m().spnPointSize->text(), "4");
    m().spnPointSize->setText("");
    press(Qt::Key_Down);
    EXPECT_EQ(m().spnPointSize->text(), "4");
}

TEST_F(KeyboardWindow, EnterKeepsTheTypedTextAndOnlyLeavingCorrectsIt)
{
    alt('z');
    m().spnPointSize->editor()->selectAll();
    QTest::keyClicks(focused(), "25");
    press(Qt::Key_Return);
    EXPECT_EQ(m().spnPointSize->text(), "25");
    press(Qt::Key_Tab);
    EXPECT_EQ(m().spnPointSize->text(), "20");
    EXPECT_EQ(m().memDispFont->font().pointSize(), 20);
}

TEST_F(KeyboardWindow, APageControlWinsOverTheTabThatSharesItsAccelerator)
{
    struct Case {
        QWidget* page;
        char letter;
        std::function<bool()> done;
        const char* what;
    } cases[] = {
        {m().tabMain, 'l', [this] { return m().SelectedCount == m().FontCount; }, "Select All"},
        {m().tabLargeSample, 'i', [this] { return m().chkLargeItalic->isChecked(); }, "Large Sample Italic"},
        {m().tabFontMap, 'i', [this] { return m().chkGridItalic->isChecked(); }, "Font Map Italic"},
        {m().tabMain, 'u', [this] { return m().chkFullPage->isChecked(); }, "Full Page Sample"},
    };
    for (const Case& c : cases) {
        show(c.page);
        alt(c.letter);
        EXPECT_TRUE(c.done()) << c.what;
        EXPECT_EQ(m().PageControl1->currentWidget(), c.page) << c.what;
    }
}

TEST_F(KeyboardWindow, ATabWinsWhenThePageHasNoEnabledControlForTheAccelerator)
{
    show(m().tabEdit);
    alt('l');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabLargeSample);
    show(m().tabEdit);
    alt('i');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    ASSERT_FALSE(m().cmdInstall->isEnabled());
    // Install is disabled: the tab of the page already shown takes the press.
    alt('i');
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST_F(KeyboardWindow, TwoEnabledControlsOfOnePageTakeTurnsWithoutActing)
{
    show(m().tabInstall);
    m().cmdPreview->setEnabled(true);
    m().cmdPreviewPrint->setEnabled(true);
    int clicks = 0;
    for (QPushButton* b : {m().cmdPreview, m().cmdPreviewPrint})
        QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    alt('p');
    EXPECT_EQ(focused(), m().cmdPreview);
    alt('p');
    EXPECT_EQ(focused(), m().cmdPreviewPrint);
    alt('p');
    EXPECT_EQ(focused(), m().cmdPreview);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabInstall);
    // With one of them disabled the other acts at once.
    m().cmdPreviewPrint->setEnabled(false);
    alt('p');
    EXPECT_EQ(clicks, 1);
}

TEST(SharedAccelerators, ListOnlyShowingEnabledControlsOfThePage)
{
    QWidget page;
    auto* save = new QPushButton("&Save", &page);
    auto* sample = new QCheckBox("&Sample", &page);
    auto* hidden = new QPushButton("&Stop", &page);
    auto* label = new QLabel("&Size", &page);
    auto* orphan = new QLabel("&Same", &page);
    auto* buddy = new QPushButton("x", &page);
    label->setBuddy(buddy);
    hidden->hide();
    page.show();
    const QKeySequence altS = QKeySequence::mnemonic("&S");
    EXPECT_EQ(acceleratorControls(&page, altS), (QList<QWidget*>{save, sample, label}));
    sample->setEnabled(false);
    buddy->setEnabled(false);
    EXPECT_EQ(acceleratorControls(&page, altS), (QList<QWidget*>{save}));
    (void)orphan;
}

TEST_F(KeyboardWindow, DestroyingTheWindowWithAnOutOfRangeBoxFocusedCorrectsItFirst)
{
    show(m().tabShowAll);
    m().spnSelected->setFocus();
    m().spnSelected->setText("61");
    QString corrected;
    SpinEdit* box = m().spnSelected;
    QObject::connect(box, &SpinEdit::changed, [&] { corrected = box->text(); });
    w.reset();
    EXPECT_EQ(corrected, "60");
}
