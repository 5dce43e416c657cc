// TfrmMain, the frame: menu, pages and their navigation, start-up, drops and closing; it holds the page objects.
#pragma once
#include "platform/Platform.h"
#include "printing/PrintJobHost.h"
#include "session/NameList.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/ListBox.h"
#include "widgets/Page.h"
#include "widgets/SpinEdit.h"
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QLineEdit;
class QProgressBar;
class EditSampleTextPage;
class FontCommands;
class FontSwitchCommands;
class LibraryCommands;
class FontMapPage;
class LargeSamplePage;
class MainPage;
class ShowAllSelectedPage;
class TfrmSplash;
class TfrmPrinting;
class TfrmAbout;
class PreviewInstallPage;
class UnicodePage;
struct TFontData;

// The main window's frame. It owns the session the pages share and the page objects,
// each built on its tab; the pages' controls and state are theirs.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The program builds the pages the first picture does not show just after it; tests
    // and benchmarks that reach every control at once build them all at once.
    enum class PageBuilding { AllAtOnce, LaterPagesAfterFirstPaint };
    explicit TfrmMain(Platform& platform, QWidget* parent = nullptr, PageBuilding building = PageBuilding::AllAtOnce);
    ~TfrmMain() override;

    Platform& platform;
    TfrmPrinting* frmPrinting = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmSplash* splash = nullptr;

    // The state the pages share.
    Session session;
    DesignLayout designLayout;

    // Frame (app/Mainform.cpp)
    QTabWidget* PageControl1 = nullptr;
    QWidget* tabMain = nullptr;
    QWidget* tabLargeSample = nullptr;
    QWidget* tabFontMap = nullptr;
    QWidget* tabShowAll = nullptr;
    QWidget* tabEdit = nullptr;
    QWidget* tabInstall = nullptr;
    QWidget* tabUnicode = nullptr;
    QMenu* File2 = nullptr;
    QAction* Exit1 = nullptr;
    // Print preview of the current page's print (app/PrintPreviewCommand.cpp)
    QAction* PrintPreview1 = nullptr;
    void CreatePrintPreviewCommand();
    void PrintPreview1Click();
    // On for the Main page and the Preview/Install page while no job runs.
    void UpdatePrintPreviewCommand();
    QMenu* Help1 = nullptr;
    QAction* UsingGlyphara1 = nullptr;
    QAction* About1 = nullptr;
    void FormCreate();
    void FormShow();
    // Builds the pages left for after the first picture, and fills them as the start
    // fills them; nothing once they are built.
    void buildLaterPages();
    void FormKeyDown(int key);
    void FormClose();
    void Exit1Click();
    void UsingGlyphara1Click();
    void About1Click();
    // Design values are pixels at 120 pixels per inch.
    int scaled(int designPixels) const;
    // Shows the failure of a handler in the standard error box.
    void showError(const QString& message);
    // The window's client size at the design size: its default and its minimum.
    QSize designClientSize() const;
    // A page object made on its tab: it hears of entering, leaving, settings and closing.
    void addPage(Page* page);
    // The page object made on this tab; null before it is made.
    Page* pageOn(QWidget* tab) const;

    // Page navigation (app/PageNavigation.cpp)
    void PageControl1Changing(QWidget* leaving);
    void PageControl1Change();
    // Makes a page active without raising the page events.
    void setActivePageQuietly(QWidget* page);

    // The Edit Sample Text page, which keeps the sample texts in the settings file (settings/EditSampleTextPage.h)
    EditSampleTextPage* editPage = nullptr;
    void CreateEditPage();
    // The settings file the start chose.
    QString settingsPath() const;

    // The Main page (catalogue/MainPage.h) and the Font menu (catalogue/FontCommands.h)
    MainPage* mainPage = nullptr;
    FontCommands* fontCommands = nullptr;
    FontSwitchCommands* fontSwitchCommands = nullptr;
    LibraryCommands* libraryCommands = nullptr;
    // Font > Find... (Ctrl+F): the Main page's find bar, from any page.
    QAction* Find1 = nullptr;
    void Find1Click();
    void CreateMainPage();

    // Large Sample and Font Map pages (catalogue/LargeSamplePage.cpp, catalogue/FontMapPage.cpp)
    LargeSamplePage* largeSamplePage = nullptr;
    FontMapPage* fontMapPage = nullptr;
    void CreateLargeSamplePage();
    void CreateFontMapPage();

    // Unicode page (catalogue/UnicodePage.cpp)
    UnicodePage* unicodePage = nullptr;
    void CreateUnicodePage();

    // Show All Selected page (catalogue/ShowAllSelectedPage.cpp)
    ShowAllSelectedPage* showAllSelectedPage = nullptr;
    void CreateShowAllPage();

    // What print jobs need of the window (app/FramePrintHost.cpp).
    PrintJobHost& printHost();

    // The Preview/Install page (preview/PreviewInstallPage.h)
    PreviewInstallPage* previewInstallPage = nullptr;
    void CreateInstallPage();
    // Font files and folders from the command line or a drop open on that page once the
    // event that hands them over is over.
    void openFontPathsLater(const QStringList& paths);

signals:
    // The pages left for after the first picture are built and filled.
    void laterPagesBuilt();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PageDesign {
        QWidget* TfrmMain::*page;
        const char* name;
        const char* caption;
        void (TfrmMain::*create)();
        bool neededAtFirstPaint;
    };
    static const std::vector<PageDesign>& pageDesigns();
    void CreateMenu();
    void CreatePages();
    void watchForLaterPages(QObject* watched, QEvent* event);
    bool laterPagesPending = false;
    bool laterPagesPosted = false;
    bool shown = false;
    bool settingsRead = false;
    QList<Page*> pageObjects;
    std::unique_ptr<PrintJobHost> framePrintHost;
    // Opens the window where and as large as the last run left it, fitted to this screen.
    void restoreWindowPlacement();
    void keepWindowPlacement();
    int previousPageIndex = 0;
    bool quietPageSwitch = false;
};
