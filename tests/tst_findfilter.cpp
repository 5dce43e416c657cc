// Finding a family as one types, filtering the font list, collections, and samples a font can write.
#include "catalogue/FamilyFind.h"
#include "catalogue/FindBar.h"
#include "catalogue/MainPage.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(FamilyFind, FoldsCaseAndAccentsAway)
{
    const struct {
        const char* name;
        const char* text;
        bool found;
    } cases[] = {
        {"Déjà Vu Sans", "deja", true},   {"DEJAVU", "dejà", true},      {"Straße Grotesk", "STRASSE", true},
        {"Ｆｕｌｌ Width", "full", true}, {"Noto Serif", "sans", false}, {"Ĳssel", "ij", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldedForFind(QString::fromUtf8(c.name)).contains(foldedForFind(QString::fromUtf8(c.text))), c.found)
            << c.name << " / " << c.text;
}

TEST(FamilyFind, GoesRoundTheListBothWays)
{
    FamilyFinder finder;
    finder.setNames({"Arial", "Bitstream Sans", "Courier", "DejaVu Sans", "Eras"});
    EXPECT_EQ(finder.find("sans", 0, FindDirection::Forward), 1);
    EXPECT_EQ(finder.find("sans", 2, FindDirection::Forward), 3);
    EXPECT_EQ(finder.find("sans", 4, FindDirection::Forward), 1);
    EXPECT_EQ(finder.find("sans", 2, FindDirection::Backward), 1);
    EXPECT_EQ(finder.find("sans", 0, FindDirection::Backward), 3);
    EXPECT_EQ(finder.find("sans", -1, FindDirection::Backward), 3);
    EXPECT_EQ(finder.find("mono", 0, FindDirection::Forward), -1);
    EXPECT_EQ(finder.find("", 0, FindDirection::Forward), -1);
    FamilyFinder empty;
    EXPECT_EQ(empty.find("a", 0, FindDirection::Forward), -1);
}

// A shown, active window with families that only case and accents tell apart.
struct FindBarWindow : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    void SetUp() override
    {
        p.fonts.faces.clear();
        for (const char* family : {"Arial", "Café Mono", "Courier New", "Dejavu Sans", "Noto Sans", "Times New Roman"})
            p.fonts.addFace(QString::fromUtf8(family), "Regular");
        p.usePrinterFontsOfFaces();
        w = std::make_unique<TestWindow>(p);
        m().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    }
    TfrmMain& m() const { return *w->window; }
    MainPage& page() const { return *m().mainPage; }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : &m(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    void type(const QString& text)
    {
        QTest::keyClicks(focused(), text);
        QCoreApplication::processEvents();
    }
    QString current() const { return m().session.selection.CurrentFontName; }
};

TEST_F(FindBarWindow, FindsByKeyboardAlone)
{
    ASSERT_EQ(focused(), page().lstFonts);
    ASSERT_FALSE(page().findBar->isVisible());
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(page().findBar->isVisible());
    ASSERT_EQ(focused(), page().findBar->edtFind);

    type("SANS");
    EXPECT_EQ(current(), "Dejavu Sans");
    EXPECT_EQ(page().lblSample->text(), "Sample: Dejavu Sans");
    press(Qt::Key_Return);
    EXPECT_EQ(current(), "Noto Sans");
    press(Qt::Key_F3);
    EXPECT_EQ(current(), "Dejavu Sans") << "going past the end starts again at the top";
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(current(), "Noto Sans");

    press(Qt::Key_A, Qt::ControlModifier);
    type("cafe");
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono"));
    EXPECT_TRUE(page().findBar->lblFindResult->text().isEmpty());

    type("x");
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono")) << "a text no family holds moves nothing";
    EXPECT_EQ(page().findBar->lblFindResult->text(), "No family holds \"cafex\"");

    press(Qt::Key_Escape);
    EXPECT_FALSE(page().findBar->isVisible());
    EXPECT_EQ(focused(), page().lstFonts);
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono"));
    EXPECT_EQ(page().lstFonts->selectedCount(), 1);
}

TEST_F(FindBarWindow, OpensOnTheMainPageFromAnotherPage)
{
    m().PageControl1->setCurrentWidget(m().tabFontMap);
    QCoreApplication::processEvents();
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(m().PageControl1->currentWidget(), m().tabMain);
    EXPECT_TRUE(page().findBar->isVisible());
    type("times");
    EXPECT_EQ(current(), "Times New Roman");
    // Typing on extends the search from the entry found, not from the top.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(current(), "Times New Roman");
}

TEST_F(FindBarWindow, SeesTheListAfterItIsReadAgain)
{
    press(Qt::Key_F, Qt::ControlModifier);
    type("zapf");
    EXPECT_FALSE(page().findBar->lblFindResult->text().isEmpty());
    p.fonts.addFace("Zapf Humanist", "Regular");
    p.usePrinterFontsOfFaces();
    m().session.selection.fontsChanged();
    QCoreApplication::processEvents();
    page().findBar->edtFind->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(current(), "Zapf Humanist");
}
}
