#include "app/Mainform.h"
#include "preview/DirectoryList.h"
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

void TfrmMain::CreateInstallPage()
{
    QWidget* page = tabInstall;
    Dir1 = new DirectoryList(page);
    Dir1->setObjectName("Dir1");
    Dir1->setAccessibleName("Directory");
    place(Dir1, 8, 72, 233, 290);
    File1 = new QListWidget(page);
    File1->setObjectName("File1");
    File1->hide();
    lblFontFiles = new QLabel("Font Files: 0", page);
    lblFontFiles->setObjectName("lblFontFiles");
    lblFontFiles->move(scaled(8), scaled(372));
    cmdPreview = new QPushButton("&Preview Fonts", page);
    cmdPreview->setObjectName("cmdPreview");
    cmdPreview->setEnabled(false);
    place(cmdPreview, 8, 400, 121, 33);
    lstPreview2 = new QListWidget(page);
    lstPreview2->setObjectName("lstPreview2");
    lstPreview2->hide();
    lblPAvailable = new QLabel("Available Fonts: 0", page);
    lblPAvailable->setObjectName("lblPAvailable");
    lblPAvailable->move(scaled(256), scaled(48));
    lblPSelected = new QLabel("Selected Fonts: 0", page);
    lblPSelected->setObjectName("lblPSelected");
    lblPSelected->move(scaled(520), scaled(48));

    lstPreview = new ListBox(page);
    lstPreview->setObjectName("lstPreview");
    lstPreview->setSelectionMode(QAbstractItemView::SingleSelection);
    place(lstPreview, 256, 72, 225, 217);
    lstSelected = new ListBox(page);
    lstSelected->setObjectName("lstSelected");
    lstSelected->setSelectionMode(QAbstractItemView::SingleSelection);
    place(lstSelected, 536, 72, 225, 217);
    auto smallButton = [this, page](const char* name, const QString& caption, int top) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(name);
        b->setEnabled(false);
        place(b, 490, top, 38, 33);
        return b;
    };
    cmdAdd = smallButton("cmdAdd", ">", 88);
    cmdAddAll = smallButton("cmdAddAll", ">>", 128);
    cmdRemove = smallButton("cmdRemove", "<", 168);
    cmdRemoveAll = smallButton("cmdRemoveAll", "<<", 208);
    lblPreviewSample = new QLabel("Sample", page);
    lblPreviewSample->setObjectName("lblPreviewSample");
    lblPreviewSample->move(scaled(256), scaled(298));
    memDispPreview = new QTextEdit(page);
    memDispPreview->setObjectName("memDispPreview");
    memDispPreview->setAccessibleName("Sample");
    memDispPreview->setAcceptRichText(false);
    place(memDispPreview, 256, 320, 505, 100);
    cmdInstall = new QPushButton("&Install", page);
    cmdInstall->setObjectName("cmdInstall");
    cmdInstall->setEnabled(false);
    place(cmdInstall, 536, 440, 105, 33);
    cmdPreviewPrint = new QPushButton("&Print", page);
    cmdPreviewPrint->setObjectName("cmdPreviewPrint");
    cmdPreviewPrint->setEnabled(false);
    place(cmdPreviewPrint, 656, 440, 105, 33);
}

void TfrmMain::setDir1Folder(const QString& folder)
{
    Dir1->setDirectory(folder);
}

void TfrmMain::UpdatePreviewCounts()
{
    lblPAvailable->setText(QString("Available Fonts: %1").arg(lstPreview->count()));
    lblPAvailable->adjustSize();
    lblPSelected->setText(QString("Selected Fonts: %1").arg(lstSelected->count()));
    lblPSelected->adjustSize();
}

// The sample's text stays in the box; white on white hides it.
void TfrmMain::setPreviewSampleVisible(bool visible)
{
    QPalette pal = memDispPreview->palette();
    pal.setColor(QPalette::Text, visible ? Qt::black : Qt::white);
    memDispPreview->setPalette(pal);
}
