// The start: the pages the first picture does not show are built just after it, as
// they would have been at once, or before the first thing that needs them.
#include "PreviewFixtures.h"
#include "TestPlatform.h"
#include "app/Mainform.h"
#include "catalogue/MainPage.h"
#include "catalogue/PrintOptionsPanel.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "platform/FileFaceLine.h"
#include "platform/PdfJoin.h"
#include "preview/DirectoryList.h"
#include "printing/Printmsg.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <link.h>

using namespace PreviewFixtures;

namespace {
// A window that builds its later pages after the first picture, as the program starts.
struct StartingWindow {
    explicit StartingWindow(TestPlatform& platform) : services(platform.bundle())
    {
        window = std::make_unique<TfrmMain>(services, nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
        window->frmPrinting = new TfrmPrinting(window.get(), window->designLayout);
    }
    Platform services;
    std::unique_ptr<TfrmMain> window;
    TfrmMain* operator->() const { return window.get(); }
};

QString valueOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text() + (button->isChecked() ? " [x]" : "");
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return QString("%1 of %2").arg(combo->currentText()).arg(combo->count());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return QString("%1 rows").arg(view->model() ? view->model()->rowCount() : -1);
    return {};
}

enum class Parts { NamedControls, Everything };

// The controls of a page: kind, name, place, state, font and value. Qt lays out the
// parts of its own controls (a scroll area's bars) when they are first shown.
QStringList describe(const QWidget* page, Parts parts)
{
    QStringList lines;
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        if (parts == Parts::NamedControls && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
            continue;
        const QRect r = widget->geometry();
        lines << QString("%1 %2 %3,%4 %5x%6 %7%8 %9 | %10")
                     .arg(widget->metaObject()->className(), widget->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(widget->isVisibleTo(page) ? "shown" : "hidden", widget->isEnabled() ? "" : " off",
                          widget->font().toString(), valueOf(widget));
    }
    return lines;
}

// Runs a check when a widget is first painted, before it paints.
struct PaintWatch : QObject {
    PaintWatch(QWidget* watched, std::function<void()> check_) : check(std::move(check_))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            check();
        }
        return false;
    }
    std::function<void()> check;
    bool painted = false;
};

// Whether a library whose file name holds the text is loaded in this process.
bool libraryLoaded(const char* name)
{
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void* text) {
                   return std::strstr(info->dlpi_name, static_cast<const char*>(text)) ? 1 : 0;
               },
               const_cast<char*>(name)) != 0;
}

int tabIndexOf(const TfrmMain& main, const QWidget* page)
{
    return main.PageControl1->indexOf(const_cast<QWidget*>(page));
}
}

TEST(StartUp, LaterPagesAreBuiltJustAfterTheFirstPictureAsTheyAreAtOnce)
{
    TestPlatform atOnce;
    TestWindow reference(atOnce);
    TestPlatform starting;
    StartingWindow w(starting);
    const QList<QWidget*> later = {w->tabLargeSample, w->tabFontMap, w->tabShowAll, w->tabInstall, w->tabUnicode};
    for (QWidget* page : later)
        EXPECT_TRUE(page->findChildren<QWidget*>().isEmpty()) << page->objectName().toStdString();
    EXPECT_FALSE(w->tabMain->findChildren<QWidget*>().isEmpty());

    // What the later pages hold when the Main page is first drawn.
    QStringList laterAtFirstPaint;
    int builtSignals = 0;
    PaintWatch watch(w->tabMain, [&] {
        for (QWidget* page : later)
            if (!page->findChildren<QWidget*>().isEmpty())
                laterAtFirstPaint << page->objectName();
        EXPECT_EQ(builtSignals, 0);
    });
    QObject::connect(w.window.get(), &TfrmMain::laterPagesBuilt, [&] { ++builtSignals; });
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.painted; }));
    EXPECT_TRUE(laterAtFirstPaint.isEmpty()) << laterAtFirstPaint.join(", ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->tabInstall->findChildren<QWidget*>().isEmpty(); }));
    EXPECT_EQ(builtSignals, 1);

    const auto sameAsReference = [&](Parts parts) {
        for (int i = 0; i < w->PageControl1->count(); ++i) {
            const QWidget* page = w->PageControl1->widget(i);
            EXPECT_EQ(describe(page, parts).join("\n").toStdString(),
                      describe(reference->PageControl1->widget(i), parts).join("\n").toStdString())
                << page->objectName().toStdString();
        }
    };
    sameAsReference(Parts::NamedControls);
    // As the user meets each page.
    for (int i = 0; i < w->PageControl1->count(); ++i) {
        w->PageControl1->setCurrentIndex(i);
        reference->PageControl1->setCurrentIndex(i);
    }
    sameAsReference(Parts::Everything);
    EXPECT_EQ(w->showAllSelectedPage->PageScrollStep, reference->showAllSelectedPage->PageScrollStep);
    EXPECT_EQ(w->previewInstallPage->folderTree->directory(), reference->previewInstallPage->folderTree->directory());
}

// qpdf, with what it pulls in, loads when pages are first joined, not with the program.
TEST(StartUp, ThePdfJoinerLoadsAtTheFirstJoinNotBefore)
{
    TestPlatform p;
    StartingWindow w(p);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->tabInstall->findChildren<QWidget*>().isEmpty(); }));
    EXPECT_FALSE(libraryLoaded("libqpdf"));

    QTemporaryDir folder;
    QStringList parts;
    for (const char* name : {"one.pdf", "two.pdf"}) {
        parts << folder.filePath(name);
        QPdfWriter writer(parts.last());
        QPainter painter(&writer);
        painter.drawText(100, 100, name);
    }
    joinPdfs(parts, folder.filePath("joined.pdf"));
    EXPECT_TRUE(libraryLoaded("libqpdf"));
    EXPECT_GT(QFileInfo(folder.filePath("joined.pdf")).size(), 0);
}

// Input reaches the window before the later pages are built: they are built first.
TEST(StartUp, InputBeforeTheLaterPagesMeetsThemBuilt)
{
    TestPlatform p;
    p.printer.fontLists = {{"Font 01", "Font 02"}};
    StartingWindow w(p);
    w->show();
    // Print turns the Preview/Install page's Print button off while it runs.
    w->mainPage->printOptions->chkSample->setChecked(true);
    QTest::mouseClick(w->mainPage->cmdPrint, Qt::LeftButton);
    EXPECT_FALSE(w->tabInstall->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(p.printer.jobs.size(), 1);

    QTabBar* tabs = w->PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabIndexOf(*w.window, w->tabInstall)).center());
    ASSERT_EQ(w->PageControl1->currentWidget(), w->tabInstall);
    EXPECT_TRUE(w->previewInstallPage->folderTree->isVisible());
    EXPECT_TRUE(w->previewInstallPage->cmdPreview->isVisible());
    EXPECT_FALSE(w->previewInstallPage->pnlLoading->isVisible());
}

// Commands reached before the later pages and the print dialog exist (a shortcut that
// no page saw, an assistive tool) find them made.
TEST(StartUp, PrintPreviewAndAboutChosenBeforeTheLaterPagesWork)
{
    TestPlatform p;
    p.printer.fontLists = {{"Font 01", "Font 02"}};
    Platform services = p.bundle();
    TfrmMain window(services, nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
    ASSERT_EQ(window.frmPrinting, nullptr);
    ASSERT_EQ(window.previewInstallPage, nullptr);
    int aboutMade = 0;
    QObject::connect(&window, &TfrmMain::laterPagesBuilt, &window, [&] { ++aboutMade; });
    window.mainPage->printOptions->chkSample->setChecked(true);
    p.printer.onPreview = [](RecordingPrinter&) { return false; };
    window.PrintPreview1->trigger();
    EXPECT_EQ(p.printer.jobs.size(), 1);
    EXPECT_NE(window.frmPrinting, nullptr);
    EXPECT_NE(window.previewInstallPage, nullptr);
    EXPECT_EQ(aboutMade, 1);

    TfrmMain second(services, nullptr, TfrmMain::PageBuilding::LaterPagesAfterFirstPaint);
    int secondBuilt = 0;
    QObject::connect(&second, &TfrmMain::laterPagesBuilt, &second, [&] { ++secondBuilt; });
    second.About1->trigger();
    EXPECT_EQ(secondBuilt, 1) << "the About box is made with the later pages";
}

// An assistive tool chooses a page by an action, with no input event.
TEST(StartUp, APageChosenWithoutInputBeforeTheLaterPagesShowsWhole)
{
    TestPlatform p;
    StartingWindow w(p);
    w->show();
    w->PageControl1->setCurrentWidget(w->tabShowAll);
    EXPECT_TRUE(w->showAllSelectedPage->listScrollBox->isVisible());
    EXPECT_TRUE(w->showAllSelectedPage->spnSelected->isVisible());
}

TEST(StartUp, AFontGivenAtStartOpensBeforeTheLaterPagesAreBuilt)
{
    QTemporaryDir folder;
    writeFont(folder.path(), "a.ttf", "Alpha", "Alpha Regular");
    writeFont(folder.path(), "b.ttf", "Beta", "Beta Bold");
    TestPlatform p;
    StartingWindow w(p);
    // As the program starts: the paths wait for the event loop, which a window system
    // may enter before it asks for the first picture.
    w->openFontPathsLater({folder.filePath("b.ttf")});
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->PageControl1->currentWidget(), w->tabInstall);
    EXPECT_EQ(w->previewInstallPage->folderTree->directory(), folder.path());
    EXPECT_EQ(texts(w->previewInstallPage->lstPreview), (QStringList{"Alpha Regular", "Beta Bold"}));
    EXPECT_TRUE(w->previewInstallPage->lstPreview->isVisible());
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

namespace {
QImage lineImage(const std::function<void(QPainter&)>& draw)
{
    QImage image(454, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    draw(painter);
    return image;
}

QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}
}

// The splash's lines come from the faces' files, before Qt has listed any font: they
// stand where Qt's own centred line stands, within a pixel of its ink.
TEST(SplashLineReal, DrawnFromTheFileWhereQtsCentredLineStands)
{
    struct Case {
        const char* family;
        bool bold;
        int pixels;
        const char* text;
    };
    const Case cases[] = {{"DejaVu Serif", true, 64, "Glyphara"}, {"DejaVu Sans", false, 14, "Version 3.2"}};
    const QRect box(0, 0, 454, 84);
    for (const Case& c : cases) {
        bool drawn = false;
        const QImage fromFile =
            lineImage([&](QPainter& p) { drawn = drawFileFaceLine(p, c.family, c.bold, c.pixels, box, c.text); });
        ASSERT_TRUE(drawn) << c.family;
        const QImage byQt = lineImage([&](QPainter& p) {
            QFont font(c.family);
            font.setPixelSize(c.pixels);
            font.setBold(c.bold);
            p.setFont(font);
            p.drawText(box, Qt::AlignCenter, c.text);
        });
        const QRect ours = inkOf(fromFile);
        const QRect qts = inkOf(byQt);
        ASSERT_FALSE(qts.isEmpty()) << c.family;
        for (const auto& [a, b] : {std::pair{ours.left(), qts.left()},
                                   {ours.right(), qts.right()},
                                   {ours.top(), qts.top()},
                                   {ours.bottom(), qts.bottom()}})
            EXPECT_LE(std::abs(a - b), 1)
                << c.family << ": " << ours.x() << "," << ours.y() << " " << ours.width() << "x" << ours.height()
                << " against " << qts.x() << "," << qts.y() << " " << qts.width() << "x" << qts.height();
    }
}

// A raw font reads the first face of a file: a collection's later face is left to Qt.
TEST(SplashLineReal, ACollectionsLaterFaceIsLeftToQt)
{
    bool drawn = true;
    const QImage image = lineImage([&](QPainter& p) {
        drawn = drawFileFaceLine(p, "WenQuanYi Micro Hei Mono", false, 20, QRect(0, 0, 454, 84), "x");
    });
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(inkOf(image).isEmpty());
}
