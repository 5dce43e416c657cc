// The main window's frame: menu, pages, start-up, settings on first show, keys, dropped files and closing.
#include "app/Mainform.h"
#include "app/About.h"
#include "app/SharedAccelerators.h"
#include "app/Splash.h"
#include "app/WindowPlacement.h"
#include "catalogue/FontCommands.h"
#include "catalogue/FontMapPage.h"
#include "catalogue/FontSwitchCommands.h"
#include "catalogue/LargeSamplePage.h"
#include "catalogue/LibraryCommands.h"
#include "catalogue/MainPage.h"
#include "catalogue/PaintBoxAccessible.h"
#include "catalogue/ShowAllSelectedPage.h"
#include "catalogue/UnicodePage.h"
#include "platform/DesignFonts.h"
#include "platform/FontRegistrations.h"
#include "preview/PreviewInstallPage.h"
#include "settings/EditSampleTextPage.h"
#include "widgets/ComboBoxAccessible.h"
#include "widgets/FixedColours.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <algorithm>

TfrmMain::TfrmMain(Platform& platform_, QWidget* parent, PageBuilding building)
    : QMainWindow(parent), platform(platform_), session(platform_), designLayout(platform_.screen->pixelsPerInch()),
      laterPagesPending(building == PageBuilding::LaterPagesAfterFirstPaint)
{
    setObjectName("frmMain");
    // Dialogs and message boxes take the application's font: the design face as well.
    QApplication::setFont(designFont(kDesignSansSerif, scaled(13), false));
    setWindowTitle("Glyphara");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // One palette for every window and control, whichever the desktop's theme.
    applyDesignPalette();
    setAcceptDrops(true);
    setFont(designFont(kDesignSansSerif, scaled(13), true));
    CreateMenu();
    CreatePages();
    // The design size is where the window opens and the least it can be made.
    const QSize designSize = designClientSize() + QSize(0, menuBar()->sizeHint().height());
    setMinimumSize(designSize);
    resize(designSize);
    move(scaled(133), scaled(87));
    // Keyboard preview: the window sees every key before the focused control.
    QCoreApplication::instance()->installEventFilter(this);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // The focused control's focus-out handlers (a number box correcting its value) run
    // now, while the state they touch is whole, not once the fields are gone.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

int TfrmMain::scaled(int designPixels) const
{
    return designLayout.scaled(designPixels);
}

QSize TfrmMain::designClientSize() const
{
    return QSize(scaled(773), scaled(521));
}

QString TfrmMain::settingsPath() const
{
    return session.places.SettingsFile;
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (centralWidget())
        designLayout.setExtraRoom(centralWidget()->size() - designClientSize());
}

void TfrmMain::addPage(Page* page)
{
    pageObjects << page;
    if (settingsRead)
        page->settingsLoaded();
}

Page* TfrmMain::pageOn(QWidget* tab) const
{
    for (Page* page : pageObjects)
        if (page->tab() == tab)
            return page;
    return nullptr;
}

void TfrmMain::CreateInstallPage()
{
    previewInstallPage = new PreviewInstallPage(tabInstall, session, designLayout, printHost());
    addPage(previewInstallPage);
    connect(previewInstallPage, &PreviewInstallPage::wantsToBeShown, this,
            [this] { setActivePageQuietly(tabInstall); });
}

void TfrmMain::openFontPathsLater(const QStringList& paths)
{
    // Loading lets events run; a drop or the start must be over first.
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
            buildLaterPages();
            previewInstallPage->OpenFontPaths(paths);
        },
        Qt::QueuedConnection);
}

void TfrmMain::CreateLargeSamplePage()
{
    largeSamplePage = new LargeSamplePage(tabLargeSample, session, designLayout);
    addPage(largeSamplePage);
}

void TfrmMain::CreateFontMapPage()
{
    fontMapPage = new FontMapPage(tabFontMap, session, designLayout);
    addPage(fontMapPage);
}

void TfrmMain::showError(const QString& message)
{
    platform.dialogs->messageDlg(message, MsgType::Error, MsgButtons::Ok);
}

void TfrmMain::CreateMenu()
{
    File2 = menuBar()->addMenu(tr("&File"));
    File2->setObjectName("File2");
    CreatePrintPreviewCommand();
    Exit1 = File2->addAction(tr("E&xit"), this, &TfrmMain::Exit1Click);
    Exit1->setObjectName("Exit1");
    fontCommands = new FontCommands(menuBar(), session, this);
    fontSwitchCommands = new FontSwitchCommands(fontCommands->Font1, fontCommands->lstFontsMenu, session, this);
    libraryCommands = new LibraryCommands(fontCommands->Font1, session, *fontSwitchCommands, this);
    Help1 = menuBar()->addMenu(tr("&Help"));
    Help1->setObjectName("Help1");
    UsingGlyphara1 = Help1->addAction(tr("&Using Glyphara"), this, &TfrmMain::UsingGlyphara1Click);
    UsingGlyphara1->setObjectName("UsingGlyphara1");
    Help1->addSeparator()->setObjectName("N1");
    About1 = Help1->addAction(tr("&About"), this, &TfrmMain::About1Click);
    About1->setObjectName("About1");
}

void TfrmMain::CreatePages()
{
    installPaintBoxAccessibility();
    installComboBoxAccessibility();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName("PageControl1");
    designLayout.place(PageControl1, 0, 0, 777, 520, Grow::Both);
    PageControl1->setFont(designFont(kDesignSansSerif, scaled(13), false));
    // Tabs are 128 design pixels wide, wider where a caption needs it: never cut short.
    PageControl1->tabBar()->setElideMode(Qt::ElideNone);
    PageControl1->tabBar()->setUsesScrollButtons(false);
    const std::vector<PageDesign>& pages = pageDesigns();
    // Seven tabs of 128 would pass the window's edge: they share its width instead.
    const int tabWidth = qMin(scaled(128), PageControl1->width() / int(std::size(pages)));
    // On the tab bar alone: a style sheet stops the pages from taking the window's colours.
    PageControl1->tabBar()->setStyleSheet(
        QString("QTabBar::tab { min-width: %1px; padding: 3px 2px; }").arg(tabWidth - 6));
    for (const PageDesign& design : pages) {
        QWidget* page = this->*design.page = new QWidget;
        page->setObjectName(design.name);
        page->setAutoFillBackground(true);
        PageControl1->addTab(page, tr(design.caption));
    }
    for (const PageDesign& design : pages)
        if (design.neededAtFirstPaint || !laterPagesPending)
            (this->*design.create)();
    new SharedAccelerators(PageControl1, this);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmMain::UpdatePrintPreviewCommand);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // A page chosen by an assistive tool's action, not by input, before it is built.
        buildLaterPages();
        QWidget* leaving = PageControl1->widget(previousPageIndex);
        previousPageIndex = index;
        if (quietPageSwitch)
            return;
        PageControl1Changing(leaving);
        PageControl1Change();
    });
}

const std::vector<TfrmMain::PageDesign>& TfrmMain::pageDesigns()
{
    // The first picture shows the Main page; the Edit page holds the settings that the
    // Main page's sample shows.
    static const std::vector<PageDesign> pages = {
        {&TfrmMain::tabMain, "tabMain", QT_TR_NOOP("&Main"), &TfrmMain::CreateMainPage, true},
        {&TfrmMain::tabLargeSample, "tabLargeSample", QT_TR_NOOP("&Large Sample"), &TfrmMain::CreateLargeSamplePage,
         false},
        {&TfrmMain::tabFontMap, "tabFontMap", QT_TR_NOOP("F&ont Map"), &TfrmMain::CreateFontMapPage, false},
        {&TfrmMain::tabShowAll, "tabShowAll", QT_TR_NOOP("Show &All Selected"), &TfrmMain::CreateShowAllPage, false},
        {&TfrmMain::tabEdit, "tabEdit", QT_TR_NOOP("&Edit Sample Text"), &TfrmMain::CreateEditPage, true},
        {&TfrmMain::tabInstall, "tabInstall", QT_TR_NOOP("Preview/&Install"), &TfrmMain::CreateInstallPage, false},
        {&TfrmMain::tabUnicode, "tabUnicode", QT_TR_NOOP("&Unicode"), &TfrmMain::CreateUnicodePage, false},
    };
    return pages;
}

void TfrmMain::CreateMainPage()
{
    mainPage = new MainPage(tabMain, session, designLayout, printHost());
    addPage(mainPage);
    connect(mainPage->lstFonts, &QWidget::customContextMenuRequested, fontCommands, &FontCommands::lstFontsContextMenu);
    connect(mainPage->cmdEnableFont, &QPushButton::clicked, fontSwitchCommands, &FontSwitchCommands::Enable1Click);
    Find1 =
        fontCommands->Font1->addAction(tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), this, &TfrmMain::Find1Click);
    Find1->setObjectName("Find1");
    connect(this, &TfrmMain::laterPagesBuilt, mainPage, &MainPage::startFaceIndex);
}

void TfrmMain::Find1Click()
{
    // The page rules may keep the user where they are; the bar opens only on the Main page.
    if (PageControl1->currentWidget() != tabMain)
        PageControl1->setCurrentWidget(tabMain);
    if (PageControl1->currentWidget() == tabMain)
        mainPage->openFindBar();
}

void TfrmMain::CreateEditPage()
{
    editPage = new EditSampleTextPage(tabEdit, session, designLayout);
    addPage(editPage);
}

void TfrmMain::CreateUnicodePage()
{
    unicodePage = new UnicodePage(tabUnicode, session, designLayout);
    addPage(unicodePage);
}

void TfrmMain::CreateShowAllPage()
{
    showAllSelectedPage = new ShowAllSelectedPage(tabShowAll, session, designLayout);
    addPage(showAllSelectedPage);
}

void TfrmMain::buildLaterPages()
{
    if (!laterPagesPending)
        return;
    laterPagesPending = false;
    // Built while hidden, a page's controls show with it, as on the pages built at once.
    QWidget* current = PageControl1->currentWidget();
    const std::vector<PageDesign>& pages = pageDesigns();
    const bool currentIsLater = std::any_of(pages.cbegin(), pages.cend(), [&](const PageDesign& design) {
        return this->*design.page == current && !design.neededAtFirstPaint;
    });
    if (currentIsLater)
        current->hide();
    for (const PageDesign& design : pages)
        if (!design.neededAtFirstPaint)
            (this->*design.create)();
    if (currentIsLater)
        current->show();
    // An uninstall cut short is mended before the user can act; the walk through the
    // fonts folder would otherwise delay the first picture.
    fontCommands->finishInterruptedUninstalls();
    emit laterPagesBuilt();
}

namespace {
// What the user does to a window, as against what the window does to itself.
bool isUserAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
}

// The pages the first picture does not show are built just after it, or at once when
// the user acts on the window before that: no handler meets a page not yet built.
void TfrmMain::watchForLaterPages(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == tabMain) {
        if (!laterPagesPosted) {
            laterPagesPosted = true;
            QTimer::singleShot(0, this, &TfrmMain::buildLaterPages);
        }
    } else if (isUserAction(event->type()) && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == this) {
        buildLaterPages();
    }
}

void TfrmMain::setActivePageQuietly(QWidget* page)
{
    quietPageSwitch = true;
    PageControl1->setCurrentWidget(page);
    previousPageIndex = PageControl1->currentIndex();
    quietPageSwitch = false;
}

void TfrmMain::FormCreate()
{
    mainPage->loadAtStart();
    session.texts.HeadingFontName = "Arial";
    session.texts.SampleLines[0] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    session.texts.SampleLines[1] = "abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?";
    session.places.AppDir = QCoreApplication::applicationDirPath() + "/";
    session.places.SettingsFile = platform.folders->settingsFile(session.places.AppDir);
    setActivePageQuietly(tabMain);
    session.places.FontsDir = FontRegistrations::fontsFolder(*platform.registry) + "/";
    session.places.FontsRegistryKey = FontRegistrations::fontsKey(*platform.registry);
    // Built whole at once, the window mends an uninstall cut short now; otherwise once
    // its first picture is up.
    if (!laterPagesPending)
        fontCommands->finishInterruptedUninstalls();
    if (platform.screen->width() <= 800)
        move(0, 0);
    restoreWindowPlacement();
}

void TfrmMain::restoreWindowPlacement()
{
    const std::optional<WindowPlacement> kept = readWindowPlacement(*platform.profile, settingsPath());
    if (!kept)
        return;
    setGeometry(fitToScreen(kept->geometry, platform.screen->availableGeometry(), minimumSize()));
    if (kept->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::keepWindowPlacement()
{
    // A window never shown has no place to keep, and a settings file made for it alone
    // would hold no sample texts.
    if (!settingsRead)
        return;
    // Losing the size is no reason to hold up closing: the next start opens at the design size.
    writeWindowPlacement(*platform.profile, settingsPath(), {normalGeometry(), isMaximized()});
}

void TfrmMain::FormShow()
{
    bool settingsReadable = true;
    platform.profile->removeLeftovers(settingsPath());
    try {
        if (!platform.profile->fileExists(settingsPath()))
            editPage->WriteDefaultSettings();
    } catch (const PlatformError& error) {
        // Go on with the defaults; the first Save that works writes the file.
        showError(error.text);
        settingsReadable = false;
    }
    if (settingsReadable)
        editPage->LoadSettings();
    else
        editPage->ShowDefaultSettings();
    settingsRead = true;
    for (Page* page : pageObjects)
        page->settingsLoaded();
    session.texts.SampleLines[2] = session.texts.sample;
    if (splash) {
        delete splash;
        splash = nullptr;
    }
    mainPage->showFirstFont();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void TfrmMain::FormKeyDown(int key)
{
    if (PageControl1->currentWidget() == tabShowAll)
        showAllSelectedPage->scrollByPageKey(key);
}

namespace {
// The local files and folders a drag carries.
QStringList localPaths(const QMimeData* data)
{
    QStringList paths;
    for (const QUrl& url : data ? data->urls() : QList<QUrl>())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (laterPagesPending)
        watchForLaterPages(watched, event);
    // Files dropped anywhere on the window open on the Preview/Install page, whichever
    // control is under the pointer (a text box would take them as text).
    const QEvent::Type type = event->type();
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (!paths.isEmpty()) {
            drop->acceptProposedAction();
            if (type == QEvent::Drop)
                openFontPathsLater(paths);
            return true;
        }
    }
    // A key that the focused control leaves travels on to its parents; act on it once.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    // Ctrl+Tab and Ctrl+Shift+Tab change pages from any control, even one (a combo box)
    // that would take the key for itself.
    if (type == QEvent::KeyPress && watched == target && target != PageControl1 && target->window() == this &&
        PageControl1->isAncestorOf(target)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
            QCoreApplication::sendEvent(PageControl1, key);
            if (key->isAccepted())
                return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == target && target->window() == this) {
        FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::FormClose()
{
    platform.pump->beginBusyCursor();
    keepWindowPlacement();
    for (Page* page : pageObjects)
        page->closing();
    platform.help->closeWindow();
    platform.pump->endBusyCursor();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
    QMainWindow::closeEvent(event);
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::UsingGlyphara1Click()
{
    platform.help->showContents(session.places.AppDir + "GLYPHARA.HLP");
}

void TfrmMain::About1Click()
{
    // Chosen before the later pages were made, the box is made with them now.
    buildLaterPages();
    if (frmAbout)
        frmAbout->exec();
}
