#include "app/Mainform.h"
#include "platform/Charset.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>

namespace {
constexpr int kMapColumns = 32;
constexpr int kMapRows = 7;
}

void TfrmMain::CreateLargeSamplePage()
{
    QWidget* page = tabLargeSample;
    lblLargeSample = new QLabel("Font Name", page);
    lblLargeSample->setObjectName("lblLargeSample");
    lblLargeSample->move(scaled(8), scaled(8));
    memLargeSample = new QTextEdit(page);
    memLargeSample->setObjectName("memLargeSample");
    memLargeSample->setAccessibleName("Large sample");
    memLargeSample->setAcceptRichText(false);
    place(memLargeSample, 2, 44, 767, 444);
}

void TfrmMain::CreateFontMapPage()
{
    QWidget* page = tabFontMap;
    lblGridHeading = new QLabel("Font Name", page);
    lblGridHeading->setObjectName("lblGridHeading");
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    place(lblGridHeading, 0, 12, 771, 26);
    grdFontMap = new QTableWidget(kMapRows, kMapColumns, page);
    grdFontMap->setObjectName("grdFontMap");
    grdFontMap->setAccessibleName("Font map");
    grdFontMap->horizontalHeader()->hide();
    grdFontMap->verticalHeader()->hide();
    grdFontMap->horizontalHeader()->setDefaultSectionSize(scaled(22));
    grdFontMap->verticalHeader()->setDefaultSectionSize(scaled(30));
    grdFontMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFontMap->setSelectionMode(QAbstractItemView::SingleSelection);
    place(grdFontMap, 32, 48, 710, 217);
    pnlCurrChar = new QLabel("A", page);
    pnlCurrChar->setObjectName("pnlCurrChar");
    pnlCurrChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlCurrChar->setAlignment(Qt::AlignCenter);
    place(pnlCurrChar, 340, 300, 93, 83);
}

void TfrmMain::FillFontMap()
{
    QFont gridFont = grdFontMap->font();
    gridFont.setPointSize(12);
    gridFont.setBold(false);
    gridFont.setItalic(false);
    grdFontMap->setFont(gridFont);
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            auto* cell = new QTableWidgetItem(QString(Charset::byteToChar(32 + 32 * r + c)));
            cell->setTextAlignment(Qt::AlignCenter);
            grdFontMap->setItem(r, c, cell);
        }
}

void TfrmMain::ShowFontMap()
{
    lblGridHeading->setText(CurrentFontName);
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    QFont panelFont = pnlCurrChar->font();
    panelFont.setFamilies({CurrentFontName});
    panelFont.setBold(false);
    panelFont.setItalic(false);
    panelFont.setStyleStrategy(QFont::NoFontMerging);
    pnlCurrChar->setFont(panelFont);
    QFont gridFont = grdFontMap->font();
    gridFont.setFamilies({CurrentFontName});
    gridFont.setBold(false);
    gridFont.setItalic(false);
    gridFont.setStyleStrategy(QFont::NoFontMerging);
    grdFontMap->setFont(gridFont);
    grdFontMap->setCurrentCell(1, 1);
}
