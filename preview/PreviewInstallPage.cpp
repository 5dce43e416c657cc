// The Preview/Install page: its controls in the design's order, and what leaving, the settings and closing do to it.
#include "preview/PreviewInstallPage.h"
#include "preview/DirectoryList.h"
#include "preview/Instmsg.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/ListBox.h"
#include "widgets/MemoText.h"
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// Builds the page's controls, then keeps them in step with the fonts the page has added to the
// system. Those are the sample's file in TempFontFile and the last printout's files in
// PreviewFonts; leaving, closing and an uninstallation each withdraw both. The drive is set last,
// when the lists, buttons and sample box it may affect exist.
PreviewInstallPage::PreviewInstallPage(QWidget* tab, Session& session_, DesignLayout& layout_, PrintJobHost& host)
    : Page(tab), session(session_), platform(session_.platform), layout(layout_), printHost(host)
{
    createFolderControls();
    createLoadingPanel();
    CreatePreviewLists();
    createCommandButtons();
    createCheckButton();
    // Never shown: it only holds entries whose file names UnloadPreviewFonts reads, so it must
    // exist before that is called.
    PreviewFonts = new QListWidget(tab);
    PreviewFonts->setObjectName("PreviewFonts");
    PreviewFonts->hide();
    frmInstalling = new TfrmInstalling(layout, tab);
    connect(frmInstalling, &TfrmInstalling::cancelled, this, [this] { InstallCancelled = true; });
    // Uninstalling may delete the very files this page has added.
    connect(&session.selection, &FontSelection::aboutToRemoveFontFiles, this, [this] {
        RemoveTempFont();
        UnloadPreviewFonts();
    });
    QFont previewFont = memDispPreview->font();
    // ShowPreviewSample takes its size from this font's pointSize(), which is -1 for a font set in
    // pixels; 12 also matches the number given to spnPreviewSize.
    previewFont.setPointSize(12);
    memDispPreview->setFont(previewFont);
    folderTree->setDrive(platform.volumes->currentDrive());
}

void PreviewInstallPage::createCommandButtons()
{
    QWidget* page = tab();
    cmdInstall = new QPushButton(tr("&Install"), page);
    cmdInstall->setObjectName("cmdInstall");
    // UpdatePreviewButtons turns it on once the Selected list has an entry.
    cmdInstall->setEnabled(false);
    layout.place(cmdInstall, 552, 416, 97, 33, Grow::RightDown);
    connect(cmdInstall, &QPushButton::clicked, this, &PreviewInstallPage::cmdInstallClick);
    cmdPreviewPrint = new QPushButton(tr("&Print"), page);
    cmdPreviewPrint->setObjectName("cmdPreviewPrint");
    cmdPreviewPrint->setEnabled(false);
    layout.place(cmdPreviewPrint, 664, 416, 97, 33, Grow::RightDown);
    connect(cmdPreviewPrint, &QPushButton::clicked, this, &PreviewInstallPage::cmdPreviewPrintClick);
    // Off while a job runs; after it, on with the selected list, which may have changed.
    connect(&session.printJob, &PrintJobState::runningChanged, this,
            [this](bool running) { cmdPreviewPrint->setEnabled(!running && lstSelected->count() > 0); });
}

bool PreviewInstallPage::isCurrentPage() const
{
    // isHidden() asks about the tab itself, so the page counts as current even before the main
    // window is shown, when isVisible() would be false.
    return !tab()->isHidden();
}

void PreviewInstallPage::leaving()
{
    platform.pump->beginBusyCursor();
    lstPreview->clear();
    loadedEntries.clear();
    lstSelected->clear();
    // The folder's file list outlives the visit, so the same folder can be loaded again on return.
    cmdPreview->setEnabled(!fontFileList.isEmpty());
    for (QPushButton* button : {cmdInstall, cmdPreviewPrint, cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll})
        button->setEnabled(false);
    lblPreviewSample->setText(tr("Sample"));
    setPreviewSampleVisible(false);
    // Comes after both lists are emptied, so that the counts are taken from the empty lists.
    UpdatePreviewCounts();
    RemoveTempFont();
    UnloadPreviewFonts();
    platform.pump->endBusyCursor();
}

// The sample's text needs the settings' sample line.
void PreviewInstallPage::settingsLoaded()
{
    setMemoText(memDispPreview,
                "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nabcdefghijklmnopqrstuvwxyz1234567890\r\n" + session.texts.sample);
    setPreviewSampleVisible(false);
}

void PreviewInstallPage::closing()
{
    // Both calls do nothing when no font is left to withdraw, so closing after leaving() is
    // harmless.
    RemoveTempFont();
    UnloadPreviewFonts();
}
