// The Preview/Install page: drive and folder choice, and loading the names of a folder's font files.
#include "fontfiles/FolderHandle.h"
#include "fontfiles/TrueTypeNames.h"
#include "preview/DirectoryList.h"
#include "preview/InstanceEntries.h"
#include "preview/PreviewEntries.h"
#include "preview/PreviewInstallPage.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
#include "widgets/WidgetBuilders.h"
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
QPushButton* button(const char* name, const QString& caption, bool enabled, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setEnabled(enabled);
    return b;
}

// A progress bar repaints at once at each new value; this one is painted when events are
// next let through, every 50 ms of a loading, instead of at each of its hundred steps.
void setValueWhenPainted(QProgressBar* bar, int value)
{
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true);
}

void selectDrive(QComboBox* drives, const QString& drive)
{
    const QSignalBlocker quiet(drives);
    drives->setCurrentIndex(drives->findText(drive));
}
}

void PreviewInstallPage::createFolderControls()
{
    QWidget* page = tab();
    pageTitle = label("Label21", tr("Preview and Install Fonts"), page);
    QFont titleFont = pageTitle->font();
    titleFont.setPixelSize(layout.scaled(20));
    titleFont.setBold(true);
    pageTitle->setFont(titleFont);
    layout.place(pageTitle, 8, 6, 400, 26);
    folderCaption = label("Label24", tr("Directory/Drive"), page);
    layout.place(folderCaption, 8, 40, 233, 16);
    driveBox = new QComboBox(page);
    driveBox->setObjectName("Drive1");
    driveBox->setAccessibleName(tr("Drive"));
    // On Linux a combo box's accessible name is its value; the label names it.
    folderCaption->setBuddy(driveBox);
    driveBox->addItems(platform.volumes->drives());
    selectDrive(driveBox, platform.volumes->currentDrive());
    layout.place(driveBox, 8, 58, 233, 24);
    connect(driveBox, &QComboBox::currentIndexChanged, this, &PreviewInstallPage::Drive1Change);
    folderTree = new DirectoryList(page);
    folderTree->setObjectName("Dir1");
    folderTree->setAccessibleName(tr("Directory"));
    layout.place(folderTree, 8, 88, 233, 300, Grow::Tall);
    connect(folderTree, &DirectoryList::directoryChanged, this, &PreviewInstallPage::Dir1Change);
    lblFontFiles = label("lblFontFiles", tr("Font Files: %1").arg(0), page);
    layout.place(lblFontFiles, 8, 396, 233, 16, Grow::Down);
    cmdPreview = button("cmdPreview", tr("&Preview Fonts"), false, page);
    layout.place(cmdPreview, 8, 416, 121, 33, Grow::Down);
    connect(cmdPreview, &QPushButton::clicked, this, &PreviewInstallPage::cmdPreviewClick);
    lblPAvailable = label("lblPAvailable", tr("Available Fonts: %1").arg(0), page);
    layout.place(lblPAvailable, 256, 40, 225, 16);
    lblPSelected = label("lblPSelected", tr("Selected Fonts: %1").arg(0), page);
    // Over the Selected list, which moves by half the added width.
    layout.place(lblPSelected, 536, 40, 225, 16, Growth{0.5, 0, 0, 0});
}

// Docked at the page's foot, as wide as the page.
void PreviewInstallPage::createLoadingPanel()
{
    QWidget* page = tab();
    pnlLoading = new QFrame(page);
    pnlLoading->setObjectName("pnlLoading");
    pnlLoading->setFixedHeight(layout.scaled(33));
    pnlLoading->hide();
    auto* dock = new QVBoxLayout(page);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->addStretch();
    dock->addWidget(pnlLoading);
    lblLoading = label("lblLoading", tr("Loading fonts"), pnlLoading);
    layout.place(lblLoading, 8, 8, 150, 16);
    gaugeLoading = new QProgressBar(pnlLoading);
    gaugeLoading->setObjectName("gaugeLoading");
    gaugeLoading->setAccessibleName(tr("Loading fonts"));
    gaugeLoading->setRange(0, 100);
    gaugeLoading->setValue(0);
    gaugeLoading->setTextVisible(true);
    gaugeLoading->setStyleSheet(
        "QProgressBar { background-color: yellow; color: black; border: none; text-align: center; }"
        "QProgressBar::chunk { background-color: #000080; }");
    // The bar's style fills every pixel of it: nothing behind it, the panel and the lists,
    // needs painting again each time it is. The style sheet's polish clears the flag, so it
    // is set once the bar is polished.
    gaugeLoading->ensurePolished();
    gaugeLoading->setAttribute(Qt::WA_OpaquePaintEvent);
    layout.place(gaugeLoading, 164, 6, 480, 21, Grow::Wide);
    cmdPreviewCancel = button("cmdPreviewCancel", tr("&Cancel"), true, pnlLoading);
    layout.place(cmdPreviewCancel, 664, 4, 97, 25, Grow::Right);
    connect(cmdPreviewCancel, &QPushButton::clicked, this, &PreviewInstallPage::cmdPreviewCancelClick);
}

void PreviewInstallPage::UpdatePreviewCounts()
{
    lblPAvailable->setText(tr("Available Fonts: %1").arg(lstPreview->count()));
    lblPSelected->setText(tr("Selected Fonts: %1").arg(lstSelected->count()));
}

void PreviewInstallPage::Drive1Change()
{
    platform.pump->beginBusyCursor();
    const QString drive = driveBox->currentText();
    if (platform.volumes->isReadable(drive)) {
        folderTree->setDrive(drive);
    } else {
        platform.dialogs->messageDlg(tr("Error reading drive %1").arg(drive), MsgType::Error, MsgButtons::Ok);
        selectDrive(driveBox, folderTree->drive());
    }
    platform.pump->endBusyCursor();
}

void PreviewInstallPage::Dir1Change()
{
    platform.pump->beginBusyCursor();
    // A loading still running belongs to the folder before; it stops at its next file.
    ++previewLoadRun;
    {
        const QSignalBlocker quietAvailable(lstPreview);
        const QSignalBlocker quietSelected(lstSelected);
        lstPreview->clear();
        lstSelected->clear();
    }
    loadedEntries.clear();
    for (QPushButton* b : {cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll, cmdInstall, cmdPreviewPrint})
        b->setEnabled(false);
    lblPreviewSample->setText(tr("Sample"));
    setPreviewSampleVisible(false);
    cmdPreview->setEnabled(false);
    fontFileList = folderTree->fontFiles();
    lblFontFiles->setText(tr("Font Files: %1").arg(fontFileList.size()));
    cmdPreview->setEnabled(!fontFileList.isEmpty());
    cmdCheckFiles->setEnabled(!fontFileList.isEmpty());
    UpdatePreviewCounts();
    platform.pump->endBusyCursor();
}

void PreviewInstallPage::cmdPreviewClick()
{
    PreviewLoading = true;
    const int run = ++previewLoadRun;
    // A change of folder meanwhile replaces the page's list; this loading goes on with its own.
    const QStringList files = fontFileList;
    const int count = int(files.size());
    lblLoading->setText(tr("Loading %1 fonts").arg(count));
    gaugeLoading->setValue(0);
    // A second click while this loading runs would start another inside it.
    cmdPreview->setEnabled(false);
    pnlLoading->show();
    pnlLoading->repaint();
    PreviewDir = folderTree->directory() + "/";
    unreadFiles.clear();
    const FolderHandle folder(PreviewDir);
    for (int i = 0; i < count; ++i) {
        // Events are let through before the first file, so the panel shows at once, and
        // then every 50 ms, when the bar repaints: after each file they would cost more
        // than the reading, and Cancel still answers at once.
        if (i == 0)
            platform.pump->processMessages();
        else
            platform.pump->processMessagesAtMostEvery(50);
        // A change of folder or leaving the page replaced the lists meanwhile.
        const bool stale = run != previewLoadRun || !isCurrentPage();
        if (!PreviewLoading || stale)
            break;
        LoadPreviewFile(folder, files[i], kTrueTypeRecordSizes);
        const int percent = int(std::trunc(double(i) / count * 100));
        // Most files leave the percentage as it was; the bar changes only for a change.
        if (percent != gaugeLoading->value())
            setValueWhenPainted(gaugeLoading, percent);
    }
    pnlLoading->hide();
    if (run != previewLoadRun || !isCurrentPage())
        return;
    {
        const QSignalBlocker quiet(lstPreview);
        replaceWithSortedEntries(lstPreview, std::exchange(loadedEntries, {}));
    }
    const bool loaded = lstPreview->count() > 0;
    setPreviewSampleVisible(loaded);
    if (loaded) {
        {
            const QSignalBlocker quiet(lstPreview);
            lstPreview->setFocus();
            lstPreview->setCurrentRow(0);
        }
        lstPreviewClick();
    }
    cmdAdd->setEnabled(loaded);
    cmdAddAll->setEnabled(loaded);
    cmdPreview->setEnabled(!loaded);
    UpdatePreviewCounts();
    // Otherwise "Font Files: 11" and "Available Fonts: 10" would disagree without a word.
    if (!unreadFiles.isEmpty())
        platform.dialogs->messageDlg(tr("These font files could not be read:\n%1").arg(unreadFiles.join('\n')),
                                     MsgType::Warning, MsgButtons::Ok);
}

void PreviewInstallPage::cmdPreviewCancelClick()
{
    PreviewLoading = false;
}

QString PreviewInstallPage::previewFilePath(const QString& fileName) const
{
    return PreviewDir + fileName;
}

void PreviewInstallPage::LoadPreviewFile(const FolderHandle& folder, const QString& FileName,
                                         const TrueTypeRecordSizes& sizes)
{
    // A collection gives one entry per face, a variable face one per named instance.
    const QList<PreviewEntry> entries = ReadPreviewFontFile(folder, FileName, sizes);
    if (entries.isEmpty()) {
        unreadFiles << tr("%1: %2").arg(FileName, whyUnread(previewFilePath(FileName)));
        return;
    }
    const bool variable =
        std::any_of(entries.cbegin(), entries.cend(), [](const PreviewEntry& entry) { return entry.Variable; });
    // The path is made only for the few files that need it.
    loadedEntries.append(variable ? withNamedInstances(previewFilePath(FileName), entries) : entries);
}

QString PreviewInstallPage::whyUnread(const QString& path)
{
    // Opening a FIFO or a device would block or read endlessly.
    if (!QFileInfo(path).isFile())
        return tr("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return tr("it holds no font this program can read");
}

// The sample's text stays in the box; white on white hides it.
void PreviewInstallPage::setPreviewSampleVisible(bool visible)
{
    QPalette pal = memDispPreview->palette();
    pal.setColor(QPalette::Text, visible ? Qt::black : Qt::white);
    memDispPreview->setPalette(pal);
}
