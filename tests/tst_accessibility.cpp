// The accessibility tree of every page and dialog: each focusable control has a role
// and a name, number boxes are spin buttons, painted surfaces read as text.
#include "app/About.h"
#include "catalogue/FilterPanel.h"
#include "catalogue/FindBar.h"
#include "catalogue/FontDetails.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodePage.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/PrintPreviewDialog.h"
#include "platform/PrintSetupDialog.h"
#include "preview/DirectoryList.h"
#include "preview/Instmsg.h"
#include "printing/Printmsg.h"
#include "settings/EditSampleTextPage.h"
#include "support/PreviewFixtures.h"
#include "support/ScreenReaderEvents.h"
#include "support/TestPlatform.h"
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct Control {
    QAccessible::Role role;
    QString name;
    QString value;
    QString objectName;
    bool labelled;
};

bool isContainerRole(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane ||
           role == QAccessible::Grouping || role == QAccessible::Window;
}

// The interfaces below one, depth first, skipping hidden ones; list and grid entries
// are reached but a table's many cells are sampled by their view.
void walk(QAccessibleInterface* node, QList<Control>& found)
{
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    const QObject* object = node->object();
    const auto* widget = qobject_cast<const QWidget*>(object);
    // A widget that hands its focus to another is reached through that one.
    if (state.focusable && !(widget && widget->focusProxy())) {
        found.append({node->role(), node->text(QAccessible::Name).trimmed(), node->text(QAccessible::Value),
                      object ? object->objectName() : QString(), !node->relations(QAccessible::Label).isEmpty()});
    }
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            walk(child, found);
}

QList<Control> focusableControls(QWidget* window)
{
    QList<Control> found;
    walk(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

// Every focusable control must say what it is and what it is called. A combo box is
// called by its caption, which labels it, not by its choice.
void expectRolesAndNames(QWidget* window, const std::string& where)
{
    const QList<Control> controls = focusableControls(window);
    EXPECT_FALSE(controls.isEmpty()) << where;
    for (const Control& c : controls) {
        const std::string what = where + ": " + c.objectName.toStdString() + " \"" + c.name.toStdString() + "\"";
        EXPECT_FALSE(isContainerRole(c.role)) << what << " has no role of its own (" << int(c.role) << ")";
        EXPECT_FALSE(c.name.isEmpty()) << what << " has no name";
        if (c.role == QAccessible::ComboBox) {
            EXPECT_TRUE(c.labelled) << what << " has no label";
            EXPECT_NE(c.name, c.value) << what << " is called by its choice";
        }
    }
}

struct AccessibleWindow : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> w;
    QTemporaryDir folder;
    void SetUp() override
    {
        QAccessible::setActive(true);
        // Basic Latin and the euro sign: two blocks on the Unicode page.
        std::vector<char32_t> codes;
        for (char32_t c = 0x20; c <= 0x7E; ++c)
            codes.push_back(c);
        codes.push_back(0x20AC);
        p.fonts.coverage.insert("arial", codes);
        p.usePrinterFontsOfFaces();
        w = std::make_unique<TestWindow>(p);
    }
    TfrmMain& m() const { return *w->window; }
    void show(QWidget* page)
    {
        m().PageControl1->setCurrentWidget(page);
        QCoreApplication::processEvents();
    }
};
}

TEST_F(AccessibleWindow, EveryFocusableControlOfEveryPageHasARoleAndAName)
{
    // The lists of the Preview/Install page filled, so their entries are walked too.
    PreviewFixtures::writeFont(folder.path(), "a.ttf", "Font A", "Font A");
    PreviewFixtures::writeFont(folder.path(), "b.ttf", "Font B", "Font B");
    m().mainPage->lstFonts->selectAll();
    for (int i = 0; i < m().PageControl1->count(); ++i) {
        QWidget* page = m().PageControl1->widget(i);
        show(page);
        if (page == m().tabInstall) {
            m().previewInstallPage->folderTree->setDirectory(folder.path());
            m().previewInstallPage->cmdPreview->click();
            m().previewInstallPage->lstPreview->setCurrentRow(0);
            m().previewInstallPage->cmdAdd->click();
        }
        expectRolesAndNames(&m(), page->objectName().toStdString());
    }
}

// Controls of one page that share a name ("Bold", "Size") differ in their description,
// which names the group each stands in; a group box is named by its words alone.
TEST_F(AccessibleWindow, TwinControlsOfAPageAreToldApartAndGroupsAreNamed)
{
    for (int index = 0; index < m().PageControl1->count(); ++index) {
        QWidget* page = m().PageControl1->widget(index);
        show(page);
        QMap<QString, QStringList> descriptionsByName;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(page) || !(control->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
            // The nameless are another test's.
            if (!node || node->text(QAccessible::Name).trimmed().isEmpty())
                continue;
            descriptionsByName[node->text(QAccessible::Name).trimmed()] << node->text(QAccessible::Description);
        }
        for (auto it = descriptionsByName.cbegin(); it != descriptionsByName.cend(); ++it) {
            QStringList descriptions = it.value();
            descriptions.removeDuplicates();
            EXPECT_EQ(descriptions.size(), it.value().size())
                << page->objectName().toStdString() << ": \"" << it.key().toStdString() << "\" twice, alike";
        }
    }
    PrintOptionsPanel& options = *m().mainPage->printOptions;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(options.grpParaSizes)->text(QAccessible::Name),
              "Paragraph Point Sizes");
    EXPECT_EQ(options.grpParaSizes->title(), " Paragraph Point Sizes ") << "the caption keeps its look";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(options.optionsFrame)->text(QAccessible::Name), "Print Options");
}

TEST_F(AccessibleWindow, DialogsHaveRolesAndNames)
{
    TfrmAbout about(120);
    about.show();
    expectRolesAndNames(&about, "frmAbout");
    m().frmPrinting->show();
    expectRolesAndNames(m().frmPrinting, "frmPrinting");
    TfrmInstalling installing(m().designLayout);
    installing.show();
    expectRolesAndNames(&installing, "frmInstalling");
}

TEST_F(AccessibleWindow, NumberBoxesAreSpinButtonsWithValueAndLimits)
{
    struct Case {
        QWidget* page;
        SpinEdit* box;
        QString name;
        int value, minimum, maximum;
    } cases[] = {
        {m().tabMain, m().mainPage->spnPointSize, "Size", 12, 4, 20},
        {m().tabMain, m().mainPage->printOptions->spnSampleSize, "Size", 11, 4, 60},
        {m().tabLargeSample, m().largeSamplePage->spnLargeSample, "Point Size", 24, 4, 60},
        {m().tabShowAll, m().showAllSelectedPage->spnSelected, "Point Size", 12, 4, 60},
        {m().tabInstall, m().previewInstallPage->spnPreviewSize, "Sample Size", 12, 4, 20},
        {m().tabInstall, m().previewInstallPage->spnPreviewPrintSize, "Print Size", 11, 4, 20},
    };
    for (const Case& c : cases) {
        show(c.page);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.box);
        ASSERT_TRUE(box);
        const std::string what = c.box->objectName().toStdString();
        EXPECT_EQ(box->role(), QAccessible::SpinBox) << what;
        EXPECT_EQ(box->text(QAccessible::Name), c.name) << what;
        QAccessibleValueInterface* value = box->valueInterface();
        ASSERT_TRUE(value) << what;
        EXPECT_EQ(value->currentValue().toInt(), c.value) << what;
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum) << what;
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum) << what;
        c.box->setText(QString::number(c.minimum + 1));
        EXPECT_EQ(value->currentValue().toInt(), c.minimum + 1) << what;
        // The caption beside the box is its label.
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << what;
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), c.name) << what;
    }
}

// A combo box is called by what it is for, whatever it holds; its choice is its value.
TEST_F(AccessibleWindow, ComboBoxesAreCalledByTheirCaptionsAndReadTheirChoiceAsValue)
{
    QDir(folder.path()).mkpath("inner");
    m().previewInstallPage->driveBox->addItem(folder.path());
    struct Case {
        QWidget* page;
        QComboBox* box;
        QString name, caption;
    } cases[] = {
        {m().tabUnicode, m().unicodePage->cboUnicodeBlock, "Block", "Block:"},
        {m().tabInstall, m().previewInstallPage->driveBox, "Drive", "Directory/Drive"},
        {m().tabMain, m().mainPage->filterPanel->cboFamilyClass, "This family's class", "This family's class:"},
    };
    for (const Case& c : cases) {
        show(c.page);
        ASSERT_GT(c.box->count(), 0) << c.box->objectName().toStdString();
        c.box->setCurrentIndex(c.box->count() - 1);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c.box);
        const std::string what = c.box->objectName().toStdString();
        EXPECT_EQ(box->role(), QAccessible::ComboBox) << what;
        EXPECT_EQ(box->text(QAccessible::Name), c.name) << what;
        EXPECT_EQ(box->text(QAccessible::Value), c.box->currentText()) << what;
        const auto labels = box->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << what;
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), c.caption) << what;
        // Its list of choices is its child, as Qt's own box has it.
        ASSERT_EQ(box->childCount(), 1) << what;
        EXPECT_EQ(box->child(0)->object(), c.box->view()) << what;
        EXPECT_EQ(box->indexOfChild(box->child(0)), 0) << what;
    }
}

// A box given no name of its own takes its caption's words: the Print Setup paper box.
TEST_F(AccessibleWindow, ThePaperBoxIsCalledByItsCaption)
{
    QString name, value;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* papers = dialog->findChild<QComboBox*>("cboPaperSize");
        ASSERT_NE(papers, nullptr);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(papers);
        name = box->text(QAccessible::Name);
        value = box->text(QAccessible::Value);
        dialog->reject();
    });
    PrintSetupChoice current;
    current.paper = QPageSize(QPageSize::A4);
    runPrintSetupDialog(&m(), {"Office"}, current, [](int) { return QList<QPageSize>{QPageSize(QPageSize::A4)}; });
    EXPECT_EQ(name, "Paper size");
    EXPECT_EQ(value, QPageSize(QPageSize::A4).name());
}

// As the current cell moves by keyboard, the grid gives the focus to that cell, read by
// its code and Unicode name; the cell is where the table says it is.
TEST_F(AccessibleWindow, TheUnicodeGridFocusesEachCellItMovesTo)
{
    show(m().tabUnicode);
    m().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    UnicodeGrid* grid = m().unicodePage->grdUnicode;
    ASSERT_EQ(grid->currentCode(), U'A');
    const int columns = grid->layout().columns();
    ScreenReaderEvents events;
    // Entering the grid, the current cell is read after the grid itself.
    grid->setFocus();
    ASSERT_TRUE(grid->hasFocus());
    QCoreApplication::processEvents();
    ASSERT_FALSE(events.all().isEmpty());
    EXPECT_EQ(events.all().last().type, QAccessible::Focus);
    EXPECT_EQ(events.all().last().child, grid->currentIndex());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(events.focusedChildren(grid).join(" | ").toStdString(),
              ("U+0041 LATIN CAPITAL LETTER A | U+0042 LATIN CAPITAL LETTER B | " + unicodeCodeAndName(U'B' + columns))
                  .toStdString());

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    EXPECT_EQ(table->childCount(), grid->coverage().size());
    QAccessibleInterface* cell = table->child(grid->currentIndex());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_EQ(table->focusChild(), cell);
    EXPECT_EQ(table->indexOfChild(cell), grid->currentIndex());
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(table->tableInterface()->cellAt(place->rowIndex(), place->columnIndex()), cell);
    EXPECT_EQ(table->tableInterface()->columnCount(), columns);
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    // Found from the Find box, a cell becomes current without taking the focus from it.
    m().unicodePage->txtUnicodeSearch->setFocus();
    events.clear();
    m().unicodePage->txtUnicodeSearch->setText("euro sign");
    QTest::keyClick(m().unicodePage->txtUnicodeSearch, Qt::Key_Return);
    EXPECT_EQ(grid->currentCode(), U'\u20AC');
    EXPECT_TRUE(events.focusedChildren(grid).isEmpty());
    EXPECT_FALSE(cell->state().focused);
}

TEST_F(AccessibleWindow, TheFontMapFocusesEachCellByByteCodeAndUnicodeName)
{
    show(m().tabFontMap);
    m().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    QTableWidget* map = m().fontMapPage->grdFontMap;
    map->setFocus();
    ScreenReaderEvents events;
    QTest::keyClick(map, Qt::Key_Right);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(events.focusedChildren(map).join(" | ").toStdString(),
              "66  U+0042 LATIN CAPITAL LETTER B | 98  U+0062 LATIN SMALL LETTER B");
}

// What a find comes to shows in a label while the focus stays in the find box: a screen
// reader is shown it as a notification, which it speaks wherever the focus is.
TEST_F(AccessibleWindow, FindOutcomesAreSpokenWhereTheFocusStays)
{
    m().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m()));
    ScreenReaderEvents events;
    show(m().tabUnicode);
    QLineEdit* find = m().unicodePage->txtUnicodeSearch;
    find->setFocus();
    find->setText("snowman with a hat");
    QTest::keyClick(find, Qt::Key_Return);
    const QString problem = m().unicodePage->lblUnicodeFound->text();
    ASSERT_FALSE(problem.isEmpty());
    // Found, the label empties without a word; the copy says what it copied.
    find->setText("euro sign");
    QTest::keyClick(find, Qt::Key_Return);
    ASSERT_EQ(m().unicodePage->grdUnicode->currentCode(), U'\u20AC');
    m().unicodePage->CopyUnicodeCharacter();
    EXPECT_EQ(events.notifications().join(" | ").toStdString(),
              (problem + " | Copied U+20AC to the clipboard.").toStdString());

    show(m().tabMain);
    events.clear();
    QTest::keyClick(&m(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(m().mainPage->findBar->edtFind->hasFocus());
    QTest::keyClicks(m().mainPage->findBar->edtFind, "qqz");
    EXPECT_EQ(events.notifications().join(" | ").toStdString(),
              "No family holds \"q\" | No family holds \"qq\" | No family holds \"qqz\"");
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(m().mainPage->findBar->lblFindResult);
    EXPECT_EQ(result->role(), QAccessible::Notification);
    EXPECT_EQ(result->text(QAccessible::Name), "No family holds \"qqz\"");

    // Coming back to a page does not speak its last outcome again.
    events.clear();
    show(m().tabUnicode);
    EXPECT_TRUE(events.notifications().isEmpty()) << events.notifications().join(" | ").toStdString();
}

// A field shown to be read says it is read-only, not editable, and reads its text; a box
// to type in stays editable.
TEST_F(AccessibleWindow, ReadOnlyFieldsSayTheyAreReadOnly)
{
    TfrmFontDetails details(&m());
    details.show();
    details.txtDetailsFile->setText("/usr/share/fonts/a.ttf");
    int fields = 0;
    for (QWidget* field : details.findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QPlainTextEdit*>(field))
            continue;
        ++fields;
        const QAccessible::State state = QAccessible::queryAccessibleInterface(field)->state();
        EXPECT_TRUE(state.readOnly) << field->objectName().toStdString();
        EXPECT_FALSE(state.editable) << field->objectName().toStdString();
    }
    EXPECT_GE(fields, 10);
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(details.txtDetailsFile);
    EXPECT_EQ(file->role(), QAccessible::EditableText);
    EXPECT_EQ(file->text(QAccessible::Name), "File");
    ASSERT_NE(file->textInterface(), nullptr);
    EXPECT_EQ(file->textInterface()->text(0, file->textInterface()->characterCount()), "/usr/share/fonts/a.ttf");
    file->textInterface()->setSelection(0, 5, 10);
    EXPECT_EQ(details.txtDetailsFile->selectedText(), "share");

    show(m().tabUnicode);
    const QAccessible::State typed = QAccessible::queryAccessibleInterface(m().unicodePage->txtUnicodeSearch)->state();
    EXPECT_TRUE(typed.editable);
    EXPECT_FALSE(typed.readOnly);
}

TEST_F(AccessibleWindow, MoveButtonsAreNamedByWhatTheyDoAndKeepTheirCaptions)
{
    struct Case {
        QPushButton* button;
        QString caption, name;
    } cases[] = {{m().previewInstallPage->cmdAdd, ">", "Add"},
                 {m().previewInstallPage->cmdAddAll, ">>", "Add all"},
                 {m().previewInstallPage->cmdRemove, "<", "Remove"},
                 {m().previewInstallPage->cmdRemoveAll, "<<", "Remove all"}};
    for (const Case& c : cases) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.button)->text(QAccessible::Name), c.name);
        EXPECT_EQ(c.button->text(), c.caption);
    }
}

TEST_F(AccessibleWindow, ShowAllSelectedReadsEachDrawnFontInOrder)
{
    m().editPage->txtSample->setText("The quick fox");
    m().mainPage->lstFonts->item(0)->setSelected(true);
    m().mainPage->lstFonts->item(2)->setSelected(true);
    show(m().tabShowAll);
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(m().showAllSelectedPage->pbxSelected);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->text(QAccessible::Name), "Selected Fonts");
    QAccessibleTextInterface* text = surface->textInterface();
    ASSERT_TRUE(text);
    const QString expected = m().mainPage->lstFonts->item(0)->text() + "\nThe quick fox\n" +
                             m().mainPage->lstFonts->item(2)->text() + "\nThe quick fox";
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    // A size out of range draws nothing, and nothing is read.
    m().showAllSelectedPage->spnSelected->setText("61");
    EXPECT_EQ(text->characterCount(), 0);
}

TEST_F(AccessibleWindow, TheFolderListIsATreeWithLevels)
{
    QDir(folder.path()).mkpath("inner/deeper");
    show(m().tabInstall);
    m().previewInstallPage->folderTree->setDrive(folder.path());
    m().previewInstallPage->folderTree->setDirectory(folder.path() + "/inner");
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(m().previewInstallPage->folderTree);
    EXPECT_EQ(tree->role(), QAccessible::Tree);
    // Entry names carry no indent; each folder holding the next is an expanded node.
    QStringList entries;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* entry = tree->child(i);
        if (entry->role() != QAccessible::TreeItem)
            continue;
        const QAccessible::State state = entry->state();
        entries << QString("%1 %2 %3")
                       .arg(entry->text(QAccessible::Name), entry->text(QAccessible::Description),
                            state.expandable && state.expanded ? "open" : "leaf");
    }
    EXPECT_EQ(entries, (QStringList{folder.path() + " Level 1 open", "inner Level 2 open", "deeper Level 3 leaf"}));
}

// Three recorded pages, each naming its number.
QList<PageRecording> numberedPages()
{
    QList<PageRecording> pages;
    for (int i = 1; i <= 3; ++i) {
        PageRecording page;
        page.ops << PageRecording::Op{PageRecording::Op::Font, {}, "DejaVu Sans", 12, {}}
                 << PageRecording::Op{PageRecording::Op::Text, QRect(100, 100, 0, 0), QString("Page%1").arg(i), 0, {}};
        pages << page;
    }
    return pages;
}

TEST(PrintPreview, TheCounterFollowsThePageShownAndTheWindowFitsTheScreen)
{
    ScreenReaderEvents events;
    QStringList counts;
    QStringList spoken;
    QSize size;
    QSize least;
    QString pagesName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* label = dialog->findChild<QLabel*>("lblPreviewPage");
        auto* next = dialog->findChild<QPushButton*>("cmdNextPage");
        auto* previous = dialog->findChild<QPushButton*>("cmdPreviousPage");
        ASSERT_TRUE(label && next && previous);
        size = dialog->size();
        least = dialog->minimumSizeHint();
        if (auto* view = dialog->findChild<QGraphicsView*>())
            pagesName = QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name);
        counts << label->text();
        for (QPushButton* b : {next, next, next, previous}) {
            b->click();
            QCoreApplication::processEvents();
            counts << label->text();
        }
        spoken << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        dialog->reject();
    });
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    EXPECT_FALSE(showPrintPreview(nullptr, "Sample Text", numberedPages(), letter, 96));
    EXPECT_EQ(counts, QStringList({"Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "Page 3 of 3", "Page 2 of 3"}));
    EXPECT_EQ(spoken, QStringList{"Page 2 of 3"});
    // The first page is spoken as the window opens, then each move; a press that moves
    // nothing is not.
    EXPECT_EQ(events.notifications().join(" | ").toStdString(),
              "Page 1 of 3 | Page 2 of 3 | Page 3 of 3 | Page 2 of 3");
    EXPECT_EQ(pagesName, "Pages");
    // No bigger than the screen it opens on, and able to shrink to a small one's room.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 550);
}
