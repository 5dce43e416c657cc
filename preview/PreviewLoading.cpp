// The Preview/Install page: drive and folder choice, and loading the names of a folder's font files.
#include "app/Mainform.h"
#include "fontfiles/TrueTypeNames.h"
#include "preview/DirectoryList.h"
#include "preview/FontFileNames.h"
#include "preview/PreviewEntries.h"
#include "preview/PreviewItem.h"
#include "widgets/WidgetBuilders.h"
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {
QPushButton* button(const char* name, const QString& caption, bool enabled, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setEnabled(enabled);
    return b;
}

void selectDrive(QComboBox* drives, const QString& drive)
{
    const QSignalBlocker quiet(drives);
    drives->setCurrentIndex(drives->findText(drive));
}
}

void TfrmMain::CreateInstallPage()
{
    QWidget* page = tabInstall;
    Label21 = label("Label21", tr("Preview and Install Fonts"), page);
    QFont titleFont = Label21->font();
    titleFont.setPixelSize(scaled(20));
    titleFont.setBold(true);
    Label21->setFont(titleFont);
    place(Label21, 8, 6, 400, 26);
    Label24 = label("Label24", tr("Directory/Drive"), page);
    place(Label24, 8, 40, 233, 16);
    Drive1 = new QComboBox(page);
    Drive1->setObjectName("Drive1");
    Drive1->setAccessibleName(tr("Drive"));
    // On Linux a combo box's accessible name is its value; the label names it.
    Label24->setBuddy(Drive1);
    Drive1->addItems(platform.volumes->drives());
    selectDrive(Drive1, platform.volumes->currentDrive());
    place(Drive1, 8, 58, 233, 24);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &TfrmMain::Drive1Change);
    Dir1 = new DirectoryList(page);
    Dir1->setObjectName("Dir1");
    Dir1->setAccessibleName(tr("Directory"));
    place(Dir1, 8, 88, 233, 300);
    connect(Dir1, &DirectoryList::directoryChanged, this, &TfrmMain::Dir1Change);
    File1 = new QListWidget(page);
    File1->setObjectName("File1");
    File1->hide();
    lblFontFiles = label("lblFontFiles", tr("Font Files: %1").arg(0), page);
    place(lblFontFiles, 8, 396, 233, 16);
    cmdPreview = button("cmdPreview", tr("&Preview Fonts"), false, page);
    place(cmdPreview, 8, 416, 121, 33);
    connect(cmdPreview, &QPushButton::clicked, this, &TfrmMain::cmdPreviewClick);
    lstPreview2 = new QListWidget(page);
    lstPreview2->setObjectName("lstPreview2");
    lstPreview2->hide();
    lblPAvailable = label("lblPAvailable", tr("Available Fonts: %1").arg(0), page);
    place(lblPAvailable, 256, 40, 225, 16);
    lblPSelected = label("lblPSelected", tr("Selected Fonts: %1").arg(0), page);
    place(lblPSelected, 536, 40, 225, 16);

    pnlLoading = new QFrame(page);
    pnlLoading->setObjectName("pnlLoading");
    pnlLoading->setFixedHeight(scaled(33));
    pnlLoading->hide();
    auto* dock = new QVBoxLayout(page);
    dock->setContentsMargins(0, 0, 0, 0);
    dock->addStretch();
    dock->addWidget(pnlLoading);
    lblLoading = label("lblLoading", tr("Loading fonts"), pnlLoading);
    place(lblLoading, 8, 8, 150, 16);
    gaugeLoading = new QProgressBar(pnlLoading);
    gaugeLoading->setObjectName("gaugeLoading");
    gaugeLoading->setAccessibleName(tr("Loading fonts"));
    gaugeLoading->setRange(0, 100);
    gaugeLoading->setValue(0);
    gaugeLoading->setTextVisible(true);
    gaugeLoading->setStyleSheet(
        "QProgressBar { background-color: yellow; color: black; border: none; text-align: center; }"
        "QProgressBar::chunk { background-color: #000080; }");
    place(gaugeLoading, 164, 6, 480, 21);
    cmdPreviewCancel = button("cmdPreviewCancel", tr("&Cancel"), true, pnlLoading);
    place(cmdPreviewCancel, 664, 4, 97, 25);
    connect(cmdPreviewCancel, &QPushButton::clicked, this, &TfrmMain::cmdPreviewCancelClick);

    CreatePreviewLists(page);
    cmdInstall = button("cmdInstall", tr("&Install"), false, page);
    place(cmdInstall, 552, 416, 97, 33);
    connect(cmdInstall, &QPushButton::clicked, this, &TfrmMain::cmdInstallClick);
    cmdPreviewPrint = button("cmdPreviewPrint", tr("&Print"), false, page);
    place(cmdPreviewPrint, 664, 416, 97, 33);
    connect(cmdPreviewPrint, &QPushButton::clicked, this, &TfrmMain::cmdPreviewPrintClick);
    // Off while a job runs; after it, on with the selected list, which may have changed.
    connect(&session.printJob, &PrintJobState::runningChanged, this,
            [this](bool running) { cmdPreviewPrint->setEnabled(!running && lstSelected->count() > 0); });
}

void TfrmMain::setDir1Folder(const QString& folder)
{
    Dir1->setDrive(folder);
}

void TfrmMain::UpdatePreviewCounts()
{
    lblPAvailable->setText(tr("Available Fonts: %1").arg(lstPreview->count()));
    lblPSelected->setText(tr("Selected Fonts: %1").arg(lstSelected->count()));
}

void TfrmMain::Drive1Change()
{
    platform.pump->beginBusyCursor();
    const QString drive = Drive1->currentText();
    if (platform.volumes->isReadable(drive)) {
        Dir1->setDrive(drive);
    } else {
        platform.dialogs->messageDlg(tr("Error reading drive %1").arg(drive), MsgType::Error, MsgButtons::Ok);
        selectDrive(Drive1, Dir1->drive());
    }
    platform.pump->endBusyCursor();
}

void TfrmMain::Dir1Change()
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
    lstPreview2->clear();
    for (QPushButton* b : {cmdAdd, cmdAddAll, cmdRemove, cmdRemoveAll, cmdInstall, cmdPreviewPrint})
        b->setEnabled(false);
    lblPreviewSample->setText(tr("Sample"));
    setPreviewSampleVisible(false);
    cmdPreview->setEnabled(false);
    File1->clear();
    File1->addItems(fontFileNames(Dir1->directory()));
    lblFontFiles->setText(tr("Font Files: %1").arg(File1->count()));
    cmdPreview->setEnabled(File1->count() > 0);
    UpdatePreviewCounts();
    platform.pump->endBusyCursor();
}

void TfrmMain::cmdPreviewClick()
{
    PreviewLoading = true;
    const int run = ++previewLoadRun;
    const int count = File1->count();
    lblLoading->setText(tr("Loading %1 fonts").arg(count));
    gaugeLoading->setValue(0);
    // A second click while this loading runs would start another inside it.
    cmdPreview->setEnabled(false);
    pnlLoading->show();
    pnlLoading->repaint();
    PreviewDir = Dir1->directory() + "/";
    for (int i = 0; i < count; ++i) {
        // Events are let through before the first file, so the panel shows at once, and
        // then every 15 ms: after each file they would cost more than the reading.
        if (i == 0)
            platform.pump->processMessages();
        else
            platform.pump->processMessagesAtMostEvery(15);
        // A change of folder or leaving the page replaced the lists meanwhile.
        const bool stale = run != previewLoadRun || PageControl1->currentWidget() != tabInstall;
        if (!PreviewLoading || stale || i >= File1->count())
            break;
        LoadPreviewFile(File1->item(i)->text(), kTrueTypeRecordSizes);
        const int percent = int(std::trunc(double(i) / count * 100));
        // Most files leave the percentage as it was; the bar repaints only for a change.
        if (percent != gaugeLoading->value())
            gaugeLoading->setValue(percent);
    }
    pnlLoading->hide();
    lstPreview2->reset();
    if (run != previewLoadRun || PageControl1->currentWidget() != tabInstall)
        return;
    {
        const QSignalBlocker quiet(lstPreview);
        copyEntriesSorted(lstPreview2, lstPreview);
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
}

void TfrmMain::cmdPreviewCancelClick()
{
    PreviewLoading = false;
}

QString TfrmMain::previewFilePath(const QString& fileName) const
{
    return PreviewDir + fileName;
}

void TfrmMain::LoadPreviewFile(const QString& FileName, const TrueTypeRecordSizes& sizes)
{
    // A collection gives one entry per face.
    const QList<PreviewEntry> entries = ReadPreviewFontFile(previewFilePath(FileName), FileName, sizes);
    // The list is never shown: its view hears of the entries once, when the loading ends.
    const QSignalBlocker quiet(lstPreview2->model());
    for (const PreviewEntry& entry : entries)
        lstPreview2->addItem(previewEntry(entry.FullName, entry.Data));
}

// The sample's text stays in the box; white on white hides it.
void TfrmMain::setPreviewSampleVisible(bool visible)
{
    QPalette pal = memDispPreview->palette();
    pal.setColor(QPalette::Text, visible ? Qt::black : Qt::white);
    memDispPreview->setPalette(pal);
}
