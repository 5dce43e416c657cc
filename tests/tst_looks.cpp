// How the interface looks: its fonts and the captions' room.
#include "TestPlatform.h"
#include "TrueTypeBuilder.h"
#include "app/About.h"
#include "catalogue/FontCommands.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/MainPage.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "platform/DesignFonts.h"
#include "preview/DirectoryList.h"
#include "printing/Printmsg.h"
#include "settings/EditSampleTextPage.h"
#include "widgets/ListBox.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

// The order of the candidates decides, not the order in which the machine lists its fonts: the
// first case has the three faces back to front and still yields "Liberation Sans". With no
// candidate present the choice is an empty string.
TEST(InterfaceFont, FirstPresentCandidateInOrder)
{
    const QStringList candidates = designFaceCandidates();
    // The expected choices below are spelt out from these three names, so a changed list stops the
    // test here rather than in a puzzling case further down.
    ASSERT_EQ(candidates, (QStringList{"Liberation Sans", "Arimo", "DejaVu Sans"}));
    struct Case {
        QStringList present;
        QString chosen;
    } cases[] = {
        {{"DejaVu Sans", "Arimo", "Liberation Sans"}, "Liberation Sans"},
        {{"DejaVu Sans", "Arimo"}, "Arimo"},
        {{"DejaVu Sans", "Noto Sans"}, "DejaVu Sans"},
        {{"Noto Sans"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseDesignFace(candidates, [&](const QString& f) { return c.present.contains(f); }), c.chosen)
            << c.present.join(", ").toStdString();
}

namespace {
// The faces Qt draws the interface with, control by control.
QStringList drawnFaces(TfrmMain& w, TfrmAbout& about)
{
    // QFontInfo gives the family Qt settled on after matching, where font().family() would merely
    // repeat the name that was asked for. The entries keep a fixed order, so two lists can be
    // compared whole.
    QStringList faces;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             &w, w.PageControl1, w.mainPage->lblFonts, w.mainPage->lstFonts, w.mainPage->memDispFont,
             w.mainPage->chkSampleItalic, w.editPage->txt8Pt, w.findChild<QLabel*>("Label23"),
             w.largeSamplePage->memLargeSample, w.fontMapPage->pnlCurrChar, static_cast<QWidget*>(w.frmPrinting),
             about.Label1})
        faces << widget->objectName() + ": " + QFontInfo(widget->font()).family();
    // The application font is what a widget falls back on when it has no font of its own. It is
    // written in the same "name: family" form, so the caller's endsWith test covers it too.
    faces << "application: " + QFontInfo(QApplication::font()).family();
    return faces;
}

// Registers a font for the whole process for as long as the object lives. The id is -1 when Qt
// cannot read the bytes, so callers check it before relying on the font. Do not copy one: both
// copies would remove the same id.
struct AddedFont {
    int id;
    explicit AddedFont(const QByteArray& bytes) : id(QFontDatabase::addApplicationFontFromData(bytes)) {}
    // Without the removal, tests that run later in this process would still find families called
    // "System" or "MS Sans Serif".
    ~AddedFont() { QFontDatabase::removeApplicationFont(id); }
};
}

// Takes the drawn faces before and after fonts with clashing names are registered, first in
// windows that already stood and then in windows built afterwards. Both must match the first list.
TEST(InterfaceFont, StaysTheChosenFaceWhateverIsAddedLater)
{
    TestPlatform p;
    p.printer.fontLists = {{"Helvetica"}}; // printer-resident: the sample memo shows "System"
    TestWindow w(p);
    TfrmAbout about(120, w.window.get());
    const QString face = designFace("MS Sans Serif");
    // The machine has Liberation Sans (the set-up installs it), the closest in width.
    EXPECT_EQ(face, "Liberation Sans");
    // Two different design names lead to the same face, which is why a single suffix can be
    // checked for all the controls below.
    EXPECT_EQ(designFace("System"), face);
    // This must be taken before any font is added, as it is the yardstick for both comparisons at
    // the end.
    const QStringList before = drawnFaces(*w.window, about);
    for (const QString& drawn : before)
        EXPECT_TRUE(drawn.endsWith(": " + face)) << drawn.toStdString();

    // Fonts that take the design faces' very names, and a new "Sans Serif" family.
    const QString serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    AddedFont msSansSerif(fontRenamed(serif, "MS Sans Serif"));
    AddedFont system(fontRenamed(serif, "System"));
    AddedFont sansSerif(fontRenamed(serif, "Sans Serif"));
    // Had a font failed to register, unchanged faces would prove nothing, so the three ids and the
    // lookup by name are asserted before the comparison.
    ASSERT_GE(msSansSerif.id, 0);
    ASSERT_GE(system.id, 0);
    ASSERT_GE(sansSerif.id, 0);
    ASSERT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "MS Sans Serif") << "the added font is not in use";

    // Controls that already exist could resolve their fonts again once the font database changes;
    // this catches that, and the second window below catches a wrong choice made at construction.
    EXPECT_EQ(drawnFaces(*w.window, about), before);
    TestWindow later(p);
    TfrmAbout laterAbout(120, later.window.get());
    EXPECT_EQ(drawnFaces(*later.window, laterAbout), before);
}

// Boldness is read from the matched font, so a face that was asked for in bold but resolved to a
// regular one fails. The second list guards the opposite slip, bold spreading to text boxes, the
// page control and the character panel.
TEST(InterfaceFont, CaptionsDesignedBoldAreBold)
{
    TestPlatform p;
    TestWindow w(p);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             w->findChild<QLabel*>("Label23"), w->findChild<QLabel*>("Label25"), w->editPage->cmdSaveText,
             w->mainPage->lstFonts, w->mainPage->lblFonts, w->mainPage->lblStyles, w->mainPage->cmdPrint,
             w->mainPage->sizeCaption, w->findChild<QLabel*>("Label5")})
        EXPECT_TRUE(QFontInfo(widget->font()).bold()) << widget->objectName().toStdString();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{w->editPage->txt8Pt, w->editPage->txtPara, w->PageControl1,
                                         w->largeSamplePage->memLargeSample, w->fontMapPage->pnlCurrChar})
        EXPECT_FALSE(QFontInfo(widget->font()).bold()) << widget->objectName().toStdString();
}

// A family named in another script (fontconfig lists WenQuanYi under its Chinese names
// too) is written on every caption that shows a font's name; a specimen keeps its face's
// own glyphs.
TEST(InterfaceFont, NamesInOtherScriptsBorrowGlyphsWhereSpecimensDoNot)
{
    const char32_t han = U'\u6587';
    // Captions can borrow a glyph only if some installed font has it. Without one the first half
    // would fail through no fault of the program, so the test is skipped.
    if (!QFontMetrics(QFont("WenQuanYi Micro Hei")).inFontUcs4(han))
        GTEST_SKIP() << "no font on this machine writes Chinese";
    TestPlatform p;
    TestWindow w(p);
    for (QWidget* caption : std::initializer_list<QWidget*>{
             w->mainPage->lblSample, w->mainPage->lstFonts, w->largeSamplePage->lblLargeSample,
             w->fontMapPage->lblGridHeading, w->findChild<QLabel*>("lblPreviewSample")}) {
        // findChild gives null when no child has that name, and the next line dereferences the
        // pointer.
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(QFontMetrics(caption->font()).inFontUcs4(han)) << caption->objectName().toStdString();
    }
    // The list's click handler is called directly, so that the memo has its specimen font before
    // that font is examined.
    w->mainPage->lstFontsClick();
    EXPECT_FALSE(QFontMetrics(w->mainPage->memDispFont->font()).inFontUcs4(han))
        << w->mainPage->memDispFont->font().family().toStdString();
}

TEST(Captions, FitTheirControlsAndStayInsideTheirParents)
{
    // These are 100, 125 and 150 per cent of 96 pixels per inch. The density is set on the
    // platform before the window is built from it.
    for (double ppi : {96.0, 120.0, 144.0}) {
        TestPlatform p;
        p.screen.ppi = ppi;
        TestWindow w(p);
        for (int page = 0; page < w->PageControl1->count(); ++page) {
            // Controls on a tab that is not current count as invisible and would be passed over
            // below, so each page is brought forward and its pending events are handled first.
            w->setActivePageQuietly(w->PageControl1->widget(page));
            QCoreApplication::processEvents();
            for (QWidget* widget : w->PageControl1->widget(page)->findChildren<QWidget*>()) {
                // Labels that wrap are left out: they can take another line, so the width of their
                // size hint is not a width they need.
                const bool caption = qobject_cast<QCheckBox*>(widget) || qobject_cast<QPushButton*>(widget) ||
                                     (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->wordWrap());
                if (!caption || !widget->isVisible())
                    continue;
                const std::string where =
                    widget->objectName().toStdString() + " at " + std::to_string(int(ppi)) + " pixels per inch";
                // A button's size hint has a minimum width of the style's; its text is what must fit.
                auto* button = qobject_cast<QPushButton*>(widget);
                // The "&" marks the shortcut letter and is not drawn, so "&Print" is measured as
                // "Print". The text is copied first because remove() works in place. Text 40
                // pixels wide with a margin of 4 needs 40 + 2 * 4 = 48.
                const int needed = button
                                       ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) +
                                             2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                       : widget->sizeHint().width();
                EXPECT_GE(widget->width(), needed) << where;
                // geometry() is in the parent's coordinates and rect() starts at the parent's own
                // origin, so the two can be compared directly.
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << where;
            }
        }
    }
}

namespace {
// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white. Alpha is ignored.
double luminance(const QColor& c)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. For 0xee,
    // 238 / 255 = 0.933 becomes about 0.855; for 0x2d, 0.176 becomes about 0.026.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the arguments does not matter, since the lighter colour always goes on top. The
// result runs from 1 for equal colours to 21 for black on white; 0xee grey on 0x2d grey gives
// (0.855 + 0.05) / (0.026 + 0.05), about 11.9.
double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Shared by backgroundOf and textOf so that both treat the same widgets as boxes and Base is
// always paired with Text. QTextEdit and QPlainTextEdit are unrelated to each other by
// inheritance, so each needs its own test.
bool isTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// What a caption's text is drawn on: a button's face, a box's base, else the colour of
// the nearest control that fills its background (a window always does).
QColor backgroundOf(const QWidget* w)
{
    // Push buttons alone have a face of their own here. A check box is a button too, but it goes
    // on to the walk up the parents.
    if (qobject_cast<const QPushButton*>(w))
        return w->palette().color(QPalette::Button);
    if (isTextBox(w))
        return w->palette().color(QPalette::Base);
    // The walk starts at the widget itself, so a label that fills its own background is judged
    // against that and not against its parent's.
    for (const QWidget* a = w; a; a = a->parentWidget())
        if (a->autoFillBackground() || a->isWindow())
            return a->palette().color(a->backgroundRole());
    return {};
}

// Keeps the same branches in the same order as backgroundOf; a kind of widget added to one must be
// added to the other, or contrast would compare colours that are never drawn together.
QColor textOf(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w))
        return w->palette().color(QPalette::ButtonText);
    if (isTextBox(w))
        return w->palette().color(QPalette::Text);
    return w->palette().color(w->foregroundRole());
}

// A dark theme as the gtk3 platform theme gives it: the application's palette, and the
// same for the classes it gives palettes of their own.
QPalette darkPalette()
{
    QPalette dark;
    // The Disabled group is not set, so the colours of disabled controls are not part of this
    // theme.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x3a, 0x3a, 0x3a));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Button, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

// Puts the theme on the application for the object's lifetime. Declare it before the windows: they
// are then built under the theme and destroyed before the palette is put back.
struct ThemePalette {
    explicit ThemePalette(bool dark)
    {
        // The light pass changes nothing and relies on the standard palette being in force, which
        // the destructor restores after a dark pass.
        if (!dark)
            return;
        QApplication::setPalette(darkPalette());
        // A palette set for a class takes precedence over the application's, so a control that
        // copes with the general one alone could still pick up dark colours from these.
        for (const char* cls : {"QAbstractButton", "QCheckBox", "QLabel", "QGroupBox", "QTabBar", "QLineEdit",
                                "QTextEdit", "QAbstractItemView", "QMenuBar"})
            QApplication::setPalette(darkPalette(), cls);
    }
    // Setting a palette without a class name also drops the palettes set for single classes, so
    // this one call undoes the whole loop above.
    ~ThemePalette() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};
}

TEST(Contrast, EveryCaptionReadsAgainstItsBackgroundInALightAndADarkTheme)
{
    for (bool dark : {false, true}) {
        ThemePalette theme(dark);
        TestPlatform p;
        p.printer.fontLists = {{"Arial"}};
        TestWindow w(p);
        TfrmAbout about(120, w.window.get());
        about.show();
        QList<QWidget*> windows{w.window.get(), &about};
        // The preview sample's text is white on its white box until a preview font shows.
        w->previewInstallPage->setPreviewSampleVisible(true);
        // Counts the captions really compared. The filters below could pass over everything and
        // leave the test green, so the total is checked at the end. The about box stays open and
        // is counted again on each page.
        int checked = 0;
        for (int page = 0; page < w->PageControl1->count(); ++page) {
            w->setActivePageQuietly(w->PageControl1->widget(page));
            QCoreApplication::processEvents();
            for (QWidget* window : windows)
                for (QWidget* widget : window->findChildren<QWidget*>()) {
                    const bool caption = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                                         qobject_cast<QGroupBox*>(widget) || isTextBox(widget);
                    // Controls that cannot be used are exempt, as the accessibility rules have it.
                    if (!caption || !widget->isVisible() || !widget->isEnabled())
                        continue;
                    ++checked;
                    EXPECT_GE(contrast(textOf(widget), backgroundOf(widget)), 4.5)
                        << (dark ? "dark: " : "light: ") << widget->objectName().toStdString() << " "
                        << textOf(widget).name().toStdString() << " on " << backgroundOf(widget).name().toStdString();
                }
        }
        EXPECT_GT(checked, 100);
        // The Show All Selected surface and the enlarged character are drawn white.
        for (QWidget* surface : {static_cast<QWidget*>(w->showAllSelectedPage->pbxSelected),
                                 static_cast<QWidget*>(w->fontMapPage->pnlCurrChar)})
            EXPECT_GE(contrast(surface->palette().color(QPalette::WindowText), Qt::white), 4.5)
                << surface->objectName().toStdString();
    }
}

// Whatever the theme, every control wears the same colours; menus read at 4.5:1 and a
// disabled control's caption at 3:1.
TEST(Contrast, OnePaletteInALightAndADarkThemeWithMenusAndDisabledControlsReadable)
{
    // Filled by the light pass and read by the dark one, so false has to come first in the loop.
    QMap<QString, QString> coloursInLight;
    for (bool dark : {false, true}) {
        ThemePalette theme(dark);
        TestPlatform p;
        p.printer.fontLists = {{"Arial"}};
        TestWindow w(p);
        // The box is never shown. Its children are there for their colours, and being invisible
        // they do not add to the count of disabled captions.
        QMessageBox box(QMessageBox::Question, "Confirm", "Uninstall?", QMessageBox::Yes | QMessageBox::No,
                        w.window.get());
        QMap<QString, QString> colours;
        int disabled = 0;
        for (int page = 0; page < w->PageControl1->count(); ++page) {
            w->setActivePageQuietly(w->PageControl1->widget(page));
            QCoreApplication::processEvents();
            for (QWidget* window : {static_cast<QWidget*>(w.window.get()), static_cast<QWidget*>(&box)})
                for (QWidget* widget : window->findChildren<QWidget*>()) {
                    // The page is part of the key because the whole window is visited again for
                    // each page, and a control's colours may differ by then. Controls with the
                    // same class and name on a page share a key, and the last one visited stands.
                    const QString key =
                        QString("%1 %2 %3").arg(page).arg(widget->metaObject()->className(), widget->objectName());
                    colours[key] = textOf(widget).name() + " on " + backgroundOf(widget).name();
                    const bool caption = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
                    if (caption && widget->isVisible() && !widget->isEnabled()) {
                        ++disabled;
                        EXPECT_GE(contrast(textOf(widget), backgroundOf(widget)), 3.0)
                            << (dark ? "dark: " : "light: ") << key.toStdString() << " " << colours[key].toStdString();
                    }
                }
        }
        EXPECT_GT(disabled, 3);
        for (QWidget* menu : {static_cast<QWidget*>(w->menuBar()), static_cast<QWidget*>(w->fontCommands->Font1)}) {
            const QPalette& palette = menu->palette();
            // The text is held against both roles, so it stays readable whichever of the two a
            // style paints the menu with.
            for (const auto role : {QPalette::Window, QPalette::Button})
                EXPECT_GE(contrast(palette.color(QPalette::WindowText), palette.color(role)), 4.5)
                    << (dark ? "dark: " : "light: ") << menu->metaObject()->className();
            EXPECT_GE(contrast(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)), 4.5);
        }
        if (!dark) {
            coloursInLight = colours;
            continue;
        }
        // value() gives an empty string for an unknown key, so a control met only in the dark pass
        // fails here as well.
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            EXPECT_EQ(it.value(), coloursInLight.value(it.key())) << it.key().toStdString();
    }
}

TEST(AboutBox, CentredOnTheScreen)
{
    TestPlatform p;
    TestWindow w(p);
    // With the parent in the corner, centring on the parent and centring on the screen should give
    // different places.
    w->move(0, 0); // dialogs come up over their parent unless told otherwise
    TfrmAbout about(120, w.window.get());
    about.show();
    QCoreApplication::processEvents();
    const QPoint offset = about.frameGeometry().center() - about.screen()->availableGeometry().center();
    // The length is |x| + |y|, so the allowance of 2 covers one pixel of rounding in each
    // direction, as centres are whole pixels.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_EQ(about.windowTitle(), "About Glyphara");
}

TEST(FolderList, IndentsEntriesWithoutFoldMarksInEitherTheme)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("a/b"));
    for (bool dark : {false, true}) {
        ThemePalette theme(dark);
        DirectoryList list;
        list.resize(400, 600);
        list.setDirectory(dir.path() + "/a/b");
        // The picture is of the viewport, the same coordinates visualItemRect uses, so pixels can
        // be looked up by row.
        const QImage shot = list.viewport()->grab().toImage();
        const QRgb base = list.viewport()->palette().color(QPalette::Base).rgb();
        const QList<QTreeWidgetItem*> entries = list.entries();
        // The loop leaves out the first and last entries, so three is the fewest that give it a
        // row to check.
        ASSERT_GE(entries.size(), 3);
        // Every ancestor but the root holds the next one: the rows where fold marks would be.
        for (qsizetype i = 1; i + 1 < entries.size(); ++i) {
            const QRect row = list.visualItemRect(entries[i]);
            // A row starting at 0 would leave no pixels to its left, and the check below would
            // pass without looking at anything.
            ASSERT_GT(row.left(), 0) << "entry " << i << " is not indented";
            // QRect's bottom() is the last row inside the rectangle, hence <=, while left()
            // already belongs to the entry, hence <.
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = 0; x < row.left(); ++x)
                    ASSERT_EQ(shot.pixel(x, y), base) << "dark " << dark << ", entry " << i << " at " << x << "," << y;
        }
    }
}

namespace {
// Pending events are handled first so that a change of focus or delegate shows in the picture.
// Both pictures get the same format, one without alpha, so comparing them compares colours.
QImage listPicture(ListBox& list)
{
    QCoreApplication::processEvents();
    return list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}

// The font lists draw their entries from text laid out once; what they draw must be what
// the style draws: plain, current and selected, greyed italic, too long for the row (the
// style elides it), right to left, and in a list without the focus.
TEST(ListEntries, AreDrawnAsTheStyleDrawsThem)
{
    ListBox list;
    list.resize(180, 200);
    list.addItems({"Arial", "Bitstream Vera Sans Mono Extra Condensed Oblique", "C059", "\u05d0\u05d1\u05d2 Hebrew",
                   "DejaVu Serif", "Zapf"});
    // Entry 4 is "DejaVu Serif". Entries 2 and 5 are selected below and 2 is also made current,
    // which leaves 0, 1 and 3 plain.
    QListWidgetItem* greyed = list.item(4);
    QFont italic = list.font();
    italic.setItalic(true);
    greyed->setFont(italic);
    greyed->setForeground(list.palette().brush(QPalette::Disabled, QPalette::Text));
    list.item(2)->setSelected(true);
    list.item(5)->setSelected(true);
    // NoUpdate moves the current row without touching the selection just made.
    list.setCurrentRow(2, QItemSelectionModel::NoUpdate);
    list.show();
    list.activateWindow();
    list.setFocus();
    // A list in an inactive window is drawn as one without the focus, so the first pass would not
    // test what it says unless the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    for (const bool focused : {true, false}) {
        if (!focused)
            list.clearFocus();
        const QImage ours = listPicture(list);
        // The view does not own its delegate. The list's own one is kept to be put back, and that
        // must happen before the local delegate goes out of scope at the end of the pass.
        QAbstractItemDelegate* kept = list.itemDelegate();
        QStyledItemDelegate styles;
        list.setItemDelegate(&styles);
        const QImage theStyles = listPicture(list);
        list.setItemDelegate(kept);
        EXPECT_EQ(ours, theStyles) << (focused ? "focused" : "not focused");
        // The pictures are saved only when they differ, for comparing by eye. The names are fixed,
        // so a failure in the second pass overwrites the files of the first.
        if (ours != theStyles) {
            ours.save(QDir::temp().filePath("list-entries-ours.png"));
            theStyles.save(QDir::temp().filePath("list-entries-style.png"));
        }
    }
}
