// Finding a family as one types, filtering the font list, collections, and samples a font can write.
#include "PageFixtureHost.h"
#include "catalogue/FamilyFind.h"
#include "catalogue/FilterPanel.h"
#include "catalogue/FindBar.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "platform/LanguageCoverage.h"
#include "session/WritableSample.h"
#include "support/TestPlatform.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Both sides are folded, so accents may stand in the name, in the typed text or in both. One
// letter may become two, as ß does to match SS, and the match may lie anywhere in the name. The
// Noto Serif row must fail, which shows that folding does not make everything match.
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

// Only rows 1 and 3 hold "sans". Forward from 4 passes the end and comes to 1; backward from 0
// passes the top and comes to 3. A start of -1, no row at all, is allowed and goes backward from
// the end. The result -1 means nothing was found. An empty text must give it too, although every
// name contains the empty string.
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
    // The fonts are set before the window is made, so its list starts with these six families; a
    // later change needs fontsChanged, as SeesTheListAfterItIsReadAgain shows. The window must be
    // active because Qt reports a focus widget only then, and every key in these tests goes to
    // that widget. If the assertion fails here, the test body does not run.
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
    // The key goes to whatever has the focus, as a real one would, or to the window if nothing has
    // it. Pending events are run before returning, so the caller can check the outcome at once.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : &m(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
    // Unlike press, this has no window to fall back on, so some widget must have the focus.
    void type(const QString& text)
    {
        QTest::keyClicks(focused(), text);
        QCoreApplication::processEvents();
    }
    QString current() const { return m().session.selection.CurrentFontName; }
};

// Only Dejavu Sans and Noto Sans hold the text, so each step from one lands on the other. Return
// goes on to Noto Sans, F3 passes the end and is back at Dejavu Sans, and Shift+F3 passes the top
// to reach Noto Sans again.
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

    // Ctrl+A selects the old text, so the typing replaces it; without it the box would hold
    // "SANScafe".
    press(Qt::Key_A, Qt::ControlModifier);
    type("cafe");
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono"));
    EXPECT_TRUE(page().findBar->lblFindResult->text().isEmpty());

    // The box now holds "cafex". The family found last stays current, and only the label tells
    // that the search failed.
    type("x");
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono")) << "a text no family holds moves nothing";
    EXPECT_EQ(page().findBar->lblFindResult->text(), "No family holds \"cafex\"");

    // Escape hands the focus back to the list and keeps the family found. The list can hold
    // several chosen rows, so the count of 1 proves that the search moved the choice and left no
    // trail of chosen rows.
    press(Qt::Key_Escape);
    EXPECT_FALSE(page().findBar->isVisible());
    EXPECT_EQ(focused(), page().lstFonts);
    EXPECT_EQ(current(), QString::fromUtf8("Café Mono"));
    EXPECT_EQ(page().lstFonts->selectedCount(), 1);
}

// The find bar belongs to the Main page, so Ctrl+F must first bring that page to the front and
// only then take the typing.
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
    // The box is now down to "tim", which the current family still holds, so shortening the text
    // does not move the choice.
    press(Qt::Key_Backspace);
    EXPECT_EQ(current(), "Times New Roman");
}

// The first search runs before the family exists and fails. After the printer's fonts are brought
// in line with the new face and the list is read again, the same unchanged text must find it, so
// the finder may not go on with the names it had.
TEST_F(FindBarWindow, SeesTheListAfterItIsReadAgain)
{
    press(Qt::Key_F, Qt::ControlModifier);
    type("zapf");
    EXPECT_FALSE(page().findBar->lblFindResult->text().isEmpty());
    p.fonts.addFace("Zapf Humanist", "Regular");
    p.usePrinterFontsOfFaces();
    m().session.selection.fontsChanged();
    QCoreApplication::processEvents();
    // The focus is set by hand so that Return reaches the find box, wherever reading the list
    // again has left it.
    page().findBar->edtFind->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(current(), "Zapf Humanist");
}

// The user's files in a temporary home; the index is handed in by the tests.
struct FilesOnly : FaceIndexSource {
    QString collections;
    // An index built from this source holds no faces.
    // TheIndexIsBuiltOnceStartedAndAgainWhenFontsChange uses that to tell a built index from the
    // four faces open() hands in.
    std::vector<FaceFacts> installedFaceFacts() override { return {}; }
    QString cacheFile() override { return {}; }
    QString collectionsFile() override { return collections; }
};

// Makes a face with a single family. The file name comes from the family, so "Book Face" gives
// /fonts/Book Face.ttf; the ending is the same whatever format is passed.
IndexedFace face(const QString& family, FaceClass faceClass, FaceFormat format, std::vector<LanguageShare> languages,
                 bool variable = false, bool user = false)
{
    IndexedFace f;
    f.file = "/fonts/" + family + ".ttf";
    f.families = {family};
    f.faceClass = faceClass;
    f.format = format;
    f.languages = std::move(languages);
    f.variable = variable;
    f.userInstalled = user;
    return f;
}

// The Main page alone with an indexed library, in a window wide enough for the panel.
struct FilteredPage : ::testing::Test {
    QTemporaryDir home;
    FilesOnly files;
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageFixtureHost> host;
    // A plain pointer to a page made on the tab of f. It is valid only until the next open(), so
    // tests must read it afresh after each call and keep no widget of the old page.
    MainPage* page = nullptr;

    void SetUp() override
    {
        // The path must be set before open(), as the page reads its collections when it starts.
        // The glyphara folder is not made here, so the first save has to create it.
        files.collections = home.filePath("glyphara/collections.json");
        open();
    }
    // A start: a page made afresh over the same home.
    void open()
    {
        page = nullptr;
        // The host was made with a reference to the old fixture, so it goes before that fixture is
        // replaced.
        host.reset();
        f = std::make_unique<PageFixture>();
        f->services.faceIndex = &files;
        host = std::make_unique<PageFixtureHost>(*f);
        // Five families come from the printer, but only four get a face in the index below.
        // "Printer Only" therefore has nothing to filter by: it counts in the full list and drops
        // out under each filter used here.
        f->p.printer.fontLists = {{"Alpha Greek", "Book Face", "Plain Fixed", "Printer Only", "Zeta Sans"}};
        page = new MainPage(f->tab.get(), f->session, f->layout, *host);
        f->session.index.setFaces({
            face("Alpha Greek", FaceClass::Unknown, FaceFormat::TrueType, {{"el", 100}}),
            face("Book Face", FaceClass::Serif, FaceFormat::OpenTypeCff, {{"en", 100}, {"el", 60}}),
            face("Plain Fixed", FaceClass::Monospace, FaceFormat::TrueType, {{"en", 100}}),
            face("Zeta Sans", FaceClass::SansSerif, FaceFormat::TrueType, {{"en", 100}}, true, true),
        });
        page->loadAtStart();
        page->showFirstFont();
        // The design size has no room for the filter panel; 900 more in width brings it into view.
        f->grow(900, 0);
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < page->lstFonts->count(); ++i)
            names << page->lstFonts->item(i)->text();
        return names;
    }
    // The tree has two levels, kinds with their values below, and both are found by the text in
    // column 0. A wrong name fails the test and gives null, which tick() passes over. ADD_FAILURE
    // is used because gtest's ASSERT macros cannot stand in a function that returns a value.
    QTreeWidgetItem* value(const QString& kind, const QString& text) const
    {
        QTreeWidget* tree = page->filterPanel->treFilters;
        for (int k = 0; k < tree->topLevelItemCount(); ++k)
            if (tree->topLevelItem(k)->text(0) == kind)
                for (int i = 0; i < tree->topLevelItem(k)->childCount(); ++i)
                    if (tree->topLevelItem(k)->child(i)->text(0) == text)
                        return tree->topLevelItem(k)->child(i);
        ADD_FAILURE() << kind.toStdString() << " / " << text.toStdString();
        return nullptr;
    }
    // Sets the box as a click would, then runs pending events so that listed() sees the narrowed
    // list.
    void tick(const QString& kind, const QString& text, bool on = true)
    {
        if (QTreeWidgetItem* item = value(kind, text))
            item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        QCoreApplication::processEvents();
    }
};

// The list's share is a third of the added width and all of the added height: 300 and 100 more
// turn 261 x 456 into 361 x 556. Those 361 are too few to split, so the panel stays hidden. With
// 900 more the share is 561, enough for the list's 261 and a panel beside it. grow() counts from
// the design size, not from the size before.
TEST_F(FilteredPage, ThePanelTakesRoomOnlyWhereThereIsSome)
{
    f->grow(0, 0);
    EXPECT_FALSE(page->filterPanel->isVisibleTo(f->tab.get()));
    EXPECT_EQ(page->fontListPanel->geometry(), QRect(4, 31, 261, 456)) << "the design's place";
    f->grow(300, 100);
    EXPECT_FALSE(page->filterPanel->isVisibleTo(f->tab.get())) << "the list would shrink below its design width";
    EXPECT_EQ(page->fontListPanel->geometry(), QRect(4, 31, 361, 556));
    f->grow(900, 100);
    ASSERT_TRUE(page->filterPanel->isVisibleTo(f->tab.get()));
    const QRect list = page->fontListPanel->geometry();
    const QRect panel = page->filterPanel->geometry();
    EXPECT_GE(list.width(), 261);
    EXPECT_GT(panel.left(), list.right());
    // QRect::right() is left + width - 1, so 1 is added to compare with the true edge, 4 + 561 =
    // 565.
    EXPECT_EQ(panel.right() + 1, 4 + 261 + 300) << "together they take the list's share";
    EXPECT_EQ(panel.height(), list.height());
    EXPECT_LT(panel.right(), page->samplePanel->geometry().left());
    EXPECT_EQ(page->lstFonts->geometry(), page->fontListPanel->contentsRect());
}

TEST_F(FilteredPage, EachKindNarrowsAndTheCountSaysOfHowMany)
{
    EXPECT_EQ(page->lblFonts->text(), "Fonts: 5");
    // Greek is covered to 100 by Alpha Greek and to 60 by Book Face. Only the first passes the
    // bound the panel starts with.
    tick("Languages", "Greek");
    EXPECT_EQ(listed(), QStringList{"Alpha Greek"});
    EXPECT_EQ(page->lblFonts->text(), "Fonts: 1 of 5");
    EXPECT_EQ(f->session.selection.FontCount, 1);
    // The bound itself counts as enough, so Book Face with exactly 60 comes in.
    page->filterPanel->spnCoverage->setValue(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(listed(), (QStringList{"Alpha Greek", "Book Face"})) << "the coverage bound lowered";
    tick("Languages", "Greek", false);

    tick("Class", "Monospace");
    EXPECT_EQ(listed(), QStringList{"Plain Fixed"});
    tick("Class", "Sans serif");
    EXPECT_EQ(listed(), (QStringList{"Plain Fixed", "Zeta Sans"})) << "values of one kind: OR";
    tick("Format", "TrueType");
    // Class alone lets Plain Fixed and Zeta Sans through, and both are TrueType. Only Zeta Sans
    // was made with the user flag, so this tick removes Plain Fixed.
    tick("Installed", "For this user");
    EXPECT_EQ(listed(), QStringList{"Zeta Sans"}) << "kinds: AND";
    tick("Class", "Monospace", false);
    tick("Class", "Sans serif", false);
    tick("Installed", "For this user", false);
    tick("Format", "TrueType", false);
    tick("Format", "OpenType/CFF");
    EXPECT_EQ(listed(), QStringList{"Book Face"});
    tick("Format", "OpenType/CFF", false);
    tick("Variable", "Variable");
    EXPECT_EQ(listed(), QStringList{"Zeta Sans"});
    tick("Variable", "Variable", false);
    EXPECT_EQ(listed().size(), 5) << "no filter: the printer's own font is back";
    EXPECT_EQ(page->lblFonts->text(), "Fonts: 5");
}

// Follows one family through filters that keep it and filters that drop it, then gives it a class
// by hand. The user's class must win over the one in the index, both at once and after a restart.
TEST_F(FilteredPage, TheCurrentFamilyStaysAndItsClassIsTheUsers)
{
    page->lstFonts->setCurrentRow(4);
    // Setting the row alone does not stand for a click, so the handler is called to make the
    // family current.
    page->lstFontsClick();
    ASSERT_EQ(f->session.selection.CurrentFontName, "Zeta Sans");
    tick("Class", "Sans serif");
    // The filter moves Zeta Sans from row 4 to row 0, so the current family must be held by its
    // name and not by its row.
    EXPECT_EQ(f->session.selection.CurrentFontName, "Zeta Sans");
    QComboBox* classBox = page->filterPanel->cboFamilyClass;
    EXPECT_EQ(classBox->itemText(0), "As found: Sans serif");
    tick("Class", "Sans serif", false);
    tick("Class", "Script");
    EXPECT_TRUE(listed().isEmpty());
    tick("Class", "Script", false);
    // The Script filter emptied the list, so the family is chosen again before its class is
    // changed.
    page->lstFonts->setCurrentRow(4);
    page->lstFontsClick();
    classBox->setCurrentIndex(classBox->findText("Script"));
    // Qt sends activated only when the user picks an entry, not on setCurrentIndex, so the test
    // sends it itself.
    emit classBox->activated(classBox->currentIndex());
    tick("Class", "Script");
    EXPECT_EQ(listed(), QStringList{"Zeta Sans"});
    // open() hands in Zeta Sans as sans serif once more, so Script can match only if the user's
    // class was saved and read back.
    open();
    tick("Class", "Script");
    EXPECT_EQ(listed(), QStringList{"Zeta Sans"}) << "the user's class is kept for the next start";
}

// Two sorts of collection are kept: a saved filter, which is worked out again each time, and a
// fixed set of held families. Both go through a restart, a change of the installed fonts, and an
// export and import into an empty home.
TEST_F(FilteredPage, CollectionsSurviveARestartAndMoveToAnotherHome)
{
    tick("Class", "Serif");
    tick("Class", "Monospace");
    page->filterPanel->edtCollectionName->setText("Text faces");
    page->filterPanel->cmdSaveFilter->click();
    tick("Class", "Serif", false);
    tick("Class", "Monospace", false);
    page->lstFonts->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    // Select adds to the row already chosen, where ClearAndSelect would replace it. Book Face and
    // Zeta Sans are now both chosen.
    page->lstFonts->setCurrentRow(4, QItemSelectionModel::Select);
    ASSERT_EQ(page->lstFonts->item(1)->text(), "Book Face");
    page->filterPanel->edtCollectionName->setText("Picked");
    page->filterPanel->cmdHoldChosen->click();
    EXPECT_TRUE(f->p.dialogs.shown.isEmpty());

    open();
    QComboBox* box = page->filterPanel->cboCollections;
    // The box has one entry of its own before the collections, so two collections make 3, and an
    // empty home shows 1.
    ASSERT_EQ(box->count(), 3);
    box->setCurrentIndex(box->findText("Text faces"));
    emit box->activated(box->currentIndex());
    EXPECT_EQ(listed(), (QStringList{"Book Face", "Plain Fixed"}));
    // A saved filter lists what is installed now.
    f->session.index.setFaces({face("Book Face", FaceClass::Serif, FaceFormat::OpenTypeCff, {}),
                               face("Courier Prime", FaceClass::Monospace, FaceFormat::TrueType, {})});
    // Plain Fixed is still in the printer's list but no longer has a face in the index, so the
    // Serif or Monospace filter drops it. Courier Prime is new and comes in.
    f->p.printer.fontLists = {{"Book Face", "Courier Prime", "Plain Fixed"}};
    emit f->session.selection.fontsChanged();
    EXPECT_EQ(listed(), (QStringList{"Book Face", "Courier Prime"}));
    box->setCurrentIndex(box->findText("Picked"));
    emit box->activated(box->currentIndex());
    // The set held Book Face and Zeta Sans; Zeta Sans is no longer installed, so one family is
    // left, and selecting all that match gives a count of 1.
    EXPECT_EQ(listed(), QStringList{"Book Face"}) << "held families that are still installed";
    page->filterPanel->cmdSelectMatching->click();
    EXPECT_EQ(f->session.selection.SelectedCount, 1);

    const QString exported = home.filePath("moved.json");
    f->p.dialogs.chosenFiles = {exported};
    page->filterPanel->cmdExportCollections->click();
    ASSERT_TRUE(QFile::exists(exported));
    // A copy, taken now because open() replaces the page that holds the list.
    const QList<Collection> saved = page->filterPanel->collections().collections;

    // Another user's empty home: the page starts with none and imports them by its button.
    QTemporaryDir otherHome;
    // The path is changed before open(), so the new page starts from the second home and finds
    // nothing there.
    files.collections = otherHome.filePath("glyphara/collections.json");
    open();
    ASSERT_EQ(page->filterPanel->cboCollections->count(), 1);
    // The fake dialog answers one file box with each name, so two imports need two. This must come
    // after open(), which makes a new fixture with its own dialogs.
    f->p.dialogs.chosenFiles = {exported, exported};
    page->filterPanel->cmdImportCollections->click();
    EXPECT_EQ(page->filterPanel->collections().collections, saved);
    EXPECT_EQ(page->filterPanel->cboCollections->count(), 3);
    page->filterPanel->cmdImportCollections->click();
    // Importing the same two again adds them rather than replacing the old ones: 2 + 2 = 4. The
    // size is asserted because the next check reads entry 2.
    ASSERT_EQ(page->filterPanel->collections().collections.size(), 4);
    EXPECT_EQ(page->filterPanel->collections().collections[2].name, "Text faces (2)")
        << "a name taken comes in numbered";
    open();
    EXPECT_EQ(page->filterPanel->cboCollections->count(), 5) << "what was imported is kept";
    EXPECT_TRUE(f->p.dialogs.shown.isEmpty());
    // The fixture is new and no file was named for its dialogs, so the box counts as cancelled.
    page->filterPanel->cmdImportCollections->click();
    EXPECT_TRUE(f->p.dialogs.shown.isEmpty()) << "a cancelled file box does nothing";
}

// The filter is saved by the click, so unticking afterwards does not change it. Choosing it on a
// fresh page must bring back the ticks themselves as well as the list.
TEST_F(FilteredPage, ASavedFilterKeepsItsStateTicks)
{
    tick("State", "Switched off");
    tick("Format", "TrueType");
    page->filterPanel->edtCollectionName->setText("Off");
    page->filterPanel->cmdSaveFilter->click();
    tick("State", "Switched off", false);
    tick("Format", "TrueType", false);
    open();
    QComboBox* box = page->filterPanel->cboCollections;
    box->setCurrentIndex(box->findText("Off"));
    emit box->activated(box->currentIndex());
    EXPECT_EQ(value("State", "Switched off")->checkState(0), Qt::Checked);
    EXPECT_EQ(value("State", "Switched on")->checkState(0), Qt::Unchecked);
    // The State kind is held as a list of bools, with true for switched off. Only that value was
    // ticked, so false must not appear.
    EXPECT_EQ(page->filterPanel->filter().switchedOff, QList<bool>{true});
    EXPECT_EQ(page->filterPanel->filter().formats, QList<FaceFormat>{FaceFormat::TrueType});
    EXPECT_TRUE(listed().isEmpty()) << "nothing is switched off";
}

TEST_F(FilteredPage, TheIndexIsBuiltOnceStartedAndAgainWhenFontsChange)
{
    // The spy is set up before the start so that no signal is missed.
    QSignalSpy ready(&f->session.index, &FontIndex::ready);
    page->startFaceIndex();
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_TRUE(f->session.index.faces().empty()) << "the source's faces replace the ones handed in";
    EXPECT_EQ(page->filterPanel->lblIndexStatus->text(), "0 faces indexed");
    page->startFaceIndex();
    emit f->session.selection.fontsChanged();
    ASSERT_TRUE(ready.wait(10000));
    // The wait gives a build too many the time to show itself. One start and one font change make
    // 2 signals; a build from the second start would make 3.
    QTest::qWait(50);
    EXPECT_EQ(ready.size(), 2) << "a second start builds nothing more";
}

// The message must name the file, whether it cannot be opened or cannot be read as collections.
// The JSON breaks off inside the list, and after both failures the store still holds nothing.
TEST(CollectionFile, ADamagedOrMissingFileSaysWhich)
{
    QTemporaryDir dir;
    CollectionStore store;
    QString error;
    EXPECT_FALSE(store.importFrom(dir.filePath("none.json"), &error));
    EXPECT_TRUE(error.contains("none.json")) << error.toStdString();
    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"collections\": [");
    // Closing writes out what is buffered, so load() reads all the bytes.
    bad.close();
    EXPECT_FALSE(store.load(bad.fileName(), &error));
    EXPECT_TRUE(error.contains("bad.json") && error.contains("not a collections file")) << error.toStdString();
    EXPECT_TRUE(store.collections.isEmpty());
}

// Greek letters with the punctuation any Greek face has.
std::vector<char32_t> greekFaceCharacters()
{
    std::vector<char32_t> codes = languageCharacters("el");
    codes.insert(codes.end(), {U',', U'.'});
    // The comma and full stop were added at the end but have lower codes than the Greek letters,
    // so the list is sorted again. Every coverage list in these tests that has entries is handed
    // over in rising order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Working on UCS-4 keeps a character outside the basic plane as one code. The sort must come
// first, as std::unique drops only equal neighbours.
std::vector<char32_t> sortedCodes(const QString& text)
{
    std::vector<char32_t> codes;
    for (const char32_t c : text.toUcs4())
        codes.push_back(c);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// The cases go down in order of choice: the user's text, the face's own sample, a sentence in its
// best covered language, and last the user's text with a note that characters are lacking.
// Coverage that is empty means not known, and then the text is shown without a note.
TEST(WritableSample, TheUsersTextWhereverTheFontCoversIt)
{
    const std::vector<char32_t> greek = greekFaceCharacters();
    const std::vector<char32_t> latin = sortedCodes("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,'");
    // Russian stands first but has 70 against 100 for Greek, so the sentence must be picked by
    // share and not by place.
    IndexedFace greekFace = face("Alpha Greek", FaceClass::Unknown, FaceFormat::TrueType, {{"ru", 70}, {"el", 100}});
    IndexedFace ownSample = greekFace;
    ownSample.sampleText = QString::fromUtf8("Αβγ δεζ");
    IndexedFace unwritableSample = greekFace;
    unwritableSample.sampleText = "Latin letters";
    IndexedFace noLanguage = face("Odd", FaceClass::Unknown, FaceFormat::TrueType, {});
    const QString text = "Sphinx of black quartz, judge my vow.";
    const struct {
        const char* what;
        std::vector<char32_t> coverage;
        std::vector<const IndexedFace*> faces;
        QString shown;
        QString note;
    } cases[] = {
        {"covered, line breaks and blanks apart", latin, {&greekFace}, text, ""},
        {"coverage not known", {}, {&greekFace}, text, ""},
        {"the face's own sample",
         greek,
         {&ownSample},
         QString::fromUtf8("Αβγ δεζ"),
         "This font cannot write the sample text: shown is the font's own sample."},
        {"an own sample it cannot write either: the best language",
         greek,
         {&unwritableSample},
         QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία."),
         "This font cannot write the sample text: shown is a sentence in Greek."},
        {"nothing better: the text, said so",
         greek,
         {&noLanguage},
         text,
         "This font lacks characters of the sample text."},
    };
    for (const auto& c : cases) {
        // This compares pointers, not letters, and is true for the first row only. That row gets a
        // line break, and its coverage has no blank either, yet the text must count as covered.
        // The trimming below takes the line break off again.
        const WritableSample sample =
            sampleTheFontCanWrite(c.what == cases[0].what ? text + "\r\n" : text, c.coverage, c.faces);
        EXPECT_EQ(sample.text.trimmed(), c.shown) << c.what;
        EXPECT_EQ(sample.note, c.note) << c.what;
    }
    // β occurs twice but is reported once, as 0x03B2; the tab and the blank are not reported,
    // though the coverage lacks them.
    EXPECT_EQ(missingCharacters(QString::fromUtf8("aβ\tβ c"), sortedCodes("ac")), (std::vector<char32_t>{0x03B2}));
}

TEST_F(FilteredPage, TheMainSampleIsOneTheFontCanWrite)
{
    f->p.fonts.faces.clear();
    for (const char* family : {"Alpha Greek", "Book Face"})
        f->p.fonts.addFace(family, "Regular");
    // Coverage is looked up in the fake by the family name in lower case.
    f->p.fonts.coverage["alpha greek"] = greekFaceCharacters();
    std::vector<char32_t> latin = languageCharacters("en");
    // The sample needs capitals, a comma and a full stop, so these are added to the English
    // letters; otherwise Book Face might fail to cover it.
    for (const QChar c : QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890 .,!?'"))
        latin.push_back(c.unicode());
    std::sort(latin.begin(), latin.end());
    f->p.fonts.coverage["book face"] = latin;
    f->session.selection.ScreenFonts.addAll({"Alpha Greek", "Book Face"});
    f->session.texts.sample = "Sphinx of black quartz, judge my vow.";
    page->lstFonts->setCurrentRow(0);
    page->lstFontsClick();
    // Only the end is compared, as the box may hold other text before the sample.
    EXPECT_TRUE(page->memDispFont->toPlainText().endsWith(QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.")));
    EXPECT_TRUE(page->lblSampleNote->isVisibleTo(f->tab.get()));
    EXPECT_EQ(page->lblSampleNote->text(), "This font cannot write the sample text: shown is a sentence in Greek.");
    page->lstFonts->setCurrentRow(1);
    page->lstFontsClick();
    // Going on to a font that covers the text brings it back and hides the note, so the swap must
    // not overwrite the session's sample.
    EXPECT_TRUE(page->memDispFont->toPlainText().endsWith("Sphinx of black quartz, judge my vow."));
    EXPECT_FALSE(page->lblSampleNote->isVisibleTo(f->tab.get()));
}

// The large sample is longer text that ends with the user's sample, and only that end may change.
// Entering the page with another family must work it out afresh from the user's text.
TEST(LargeSampleWritable, SwapsOnlyTheSampleTextAndBack)
{
    PageFixture f;
    f.p.fonts.coverage["alpha greek"] = greekFaceCharacters();
    f.session.index.setFaces({face("Alpha Greek", FaceClass::Unknown, FaceFormat::TrueType, {{"el", 100}})});
    f.session.texts.sample = "Sphinx of black quartz, judge my vow.";
    LargeSamplePage page(f.tab.get(), f.session, f.layout);
    page.settingsLoaded();
    // Taken before a family is named, this is the text that both later checks are measured
    // against.
    const QString before = page.memLargeSample->toPlainText();
    f.session.selection.CurrentFontName = "Alpha Greek";
    page.entered();
    const QString greek = QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.");
    // The user's sample has 37 characters; that many are cut from the end and the Greek sentence
    // is put in their place.
    EXPECT_EQ(page.memLargeSample->toPlainText(), before.left(before.size() - f.session.texts.sample.size()) + greek);
    EXPECT_TRUE(page.lblLargeSampleNote->isVisibleTo(f.tab.get()));
    EXPECT_EQ(page.lblLargeSampleNote->text(), "This font cannot write the sample text: shown is a sentence in Greek.");
    // The fake has no coverage for this family, so it counts as not known: the whole earlier text
    // returns and the note goes.
    f.session.selection.CurrentFontName = "Unknown Coverage";
    page.entered();
    EXPECT_EQ(page.memLargeSample->toPlainText(), before);
    EXPECT_FALSE(page.lblLargeSampleNote->isVisibleTo(f.tab.get()));
}
}
