// The Large Sample and Font Map pages: the big sample box and the grid of byte codes 32 to 255.
#include "app/Mainform.h"
#include "catalogue/ByteGlyphDelegate.h"
#include "platform/Charset.h"
#include "platform/DesignFonts.h"
#include "platform/SymbolFaces.h"
#include "widgets/FixedColours.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>

namespace {
// 32 columns by 7 rows make 224 cells, the codes 32 to 255.
constexpr int kMapColumns = 32;
constexpr int kMapRows = 7;
constexpr int kFirstMapCode = 32;

QCheckBox* checkBox(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

}

// Builds the controls and connects them; the sample box itself comes last.
void TfrmMain::CreateLargeSamplePage()
{
    QWidget* page = tabLargeSample;
    lblLargeSample = label("lblLargeSample", tr("Font Name"), page);
    setBoldPixelFont(lblLargeSample, scaled(20));
    lblLargeSample->move(scaled(8), scaled(10));
    spnLargeSample = pointSizeBox(designLayout, page, "spnLargeSample", 24, Label2, "Label2", 470, Grow::None);
    // This handler and the two for the check boxes write to memLargeSample, which is created
    // further down: nothing before that point may change these controls.
    connect(spnLargeSample, &SpinEdit::changed, this, &TfrmMain::spnLargeSampleChange);
    chkLargeBold = checkBox("chkLargeBold", tr("&Bold"), page);
    place(chkLargeBold, 630, 12, 64, 22);
    chkLargeItalic = checkBox("chkLargeItalic", tr("&Italic"), page);
    place(chkLargeItalic, 698, 12, 70, 22);
    connect(chkLargeBold, &QCheckBox::toggled, this, &TfrmMain::chkLargeBoldClick);
    connect(chkLargeItalic, &QCheckBox::toggled, this, &TfrmMain::chkLargeItalicClick);

    Panel4 = whitePanel("Panel4", page);
    place(Panel4, 0, 44, 771, 444);
    memLargeSample = new QTextEdit(Panel4);
    memLargeSample->setObjectName("memLargeSample");
    memLargeSample->setAccessibleName(tr("Large sample"));
    // Pasted text loses its formatting, so the box keeps to the one font the controls set.
    memLargeSample->setAcceptRichText(false);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the box.
    memLargeSample->setTabChangesFocus(true);
    memLargeSample->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the wrapping width the same whether or not the text
    // overflows.
    memLargeSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLargeSample->setGeometry(Panel4->contentsRect());
    memLargeSample->setFont(designFont(kDesignSansSerif, scaled(40), false));
}

// At the top right of the page, from 4 to 60 points, the caption ending just before the box.
void TfrmMain::CreateFontMapPage()
{
    QWidget* page = tabFontMap;
    lblGridHeading = label("lblGridHeading", tr("Font Name"), page);
    setBoldPixelFont(lblGridHeading, scaled(20));
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    place(lblGridHeading, 0, 10, 771, 28);

    Panel6 = whitePanel("Panel6", page);
    // The cells stay empty until FillFontMap puts an item in each.
    grdFontMap = new QTableWidget(kMapRows, kMapColumns, Panel6);
    grdFontMap->setObjectName("grdFontMap");
    grdFontMap->setAccessibleName(tr("Font map"));
    grdFontMap->horizontalHeader()->hide();
    grdFontMap->verticalHeader()->hide();
    // Without this the style's own minimum section size could make the columns and rows larger
    // than the sizes set below, and the grid would outgrow its fixed geometry with no scroll bars
    // to reach the rest.
    grdFontMap->horizontalHeader()->setMinimumSectionSize(1);
    grdFontMap->verticalHeader()->setMinimumSectionSize(1);
    grdFontMap->horizontalHeader()->setDefaultSectionSize(scaled(22));
    grdFontMap->verticalHeader()->setDefaultSectionSize(scaled(30));
    grdFontMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFontMap->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid; the arrow keys move within it.
    grdFontMap->setTabKeyNavigation(false);
    grdFontMapGlyphs = new ByteGlyphDelegate(grdFontMap);
    grdFontMap->setItemDelegate(grdFontMapGlyphs);
    const int frame = grdFontMap->frameWidth();
    // The width is exactly 32 columns plus the frame on both sides, as there is no horizontal
    // scroll bar to reach a cut-off column.
    grdFontMap->setGeometry(scaled(2), scaled(2), kMapColumns * scaled(22) + 2 * frame, scaled(217));
    // The panel leaves a margin of 2 design units around the grid, and starts 2 to the left so
    // that the grid itself begins at 32.
    Panel6->setGeometry(scaled(32) - scaled(2), scaled(44), grdFontMap->width() + 2 * scaled(2),
                        grdFontMap->height() + 2 * scaled(2));
    // Follows the current cell rather than mouse clicks, so moving with the arrow keys updates the
    // labels as well.
    connect(grdFontMap, &QTableWidget::currentCellChanged, this, &TfrmMain::grdFontMapClick);

    lblCurrChar = label("lblCurrChar", tr("Current Character"), page);
    setBoldPixelFont(lblCurrChar, scaled(13));
    lblCurrChar->move(scaled(300), scaled(284));
    lblCurrChar->adjustSize();
    pnlCurrChar = label("pnlCurrChar", "A", page);
    pnlCurrChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlCurrChar->setLineWidth(2);
    pnlCurrChar->setAlignment(Qt::AlignCenter);
    fillFixedWindowColours(pnlCurrChar, Qt::white);
    pnlCurrChar->setFont(designFont(kDesignSansSerif, scaled(50), false));
    place(pnlCurrChar, 300, 306, 93, 83);

    Bevel3 = new QFrame(page);
    Bevel3->setObjectName("Bevel3");
    Bevel3->setFrameStyle(QFrame::Box | QFrame::Sunken);
    place(Bevel3, 430, 306, 110, 83);
    chkGridBold = checkBox("chkGridBold", tr("&Bold"), page);
    place(chkGridBold, 446, 320, 84, 22);
    chkGridItalic = checkBox("chkGridItalic", tr("&Italic"), page);
    place(chkGridItalic, 446, 352, 84, 22);
    connect(chkGridBold, &QCheckBox::toggled, this, &TfrmMain::chkGridBoldClick);
    connect(chkGridItalic, &QCheckBox::toggled, this, &TfrmMain::chkGridItalicClick);
}

// Gives each cell its character and spoken text. The table owns its items and deletes the one it
// replaces, so filling it again leaks nothing.
void TfrmMain::FillFontMap()
{
    QFont gridFont = grdFontMap->font();
    gridFont.setPointSize(12);
    gridFont.setBold(false);
    gridFont.setItalic(false);
    grdFontMap->setFont(gridFont);
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            // Row 1, column 1 is 32 + 32 + 1 = 65, the "A" that ShowFontMap selects.
            const int code = kFirstMapCode + 32 * r + c;
            const QString character(Charset::byteToChar(code));
            auto* cell = new QTableWidgetItem(character);
            cell->setTextAlignment(Qt::AlignCenter);
            // Read out as the current-character label shows it: the code, then the character.
            cell->setData(Qt::AccessibleTextRole, (QString::number(code) + "  " + character).trimmed());
            grdFontMap->setItem(r, c, cell);
        }
    // The labels keep their design captions until the page is first visited.
    const QSignalBlocker quiet(grdFontMap);
    // Moving the current cell would run grdFontMapClick and overwrite the captions, so it happens
    // with the table's signals blocked.
    grdFontMap->setCurrentCell(0, 0);
}

// Shows the session's current font in the heading, the grid and the large character panel, with
// bold and italic cleared and the cell of "A" current.
void TfrmMain::ShowFontMap()
{
    lblGridHeading->setText(session.selection.CurrentFontName);
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    // Clearing a ticked box emits toggled, and its handler takes the style off the grid and the
    // panel; a box already clear emits nothing.
    chkGridBold->setChecked(false);
    chkGridItalic->setChecked(false);
    // Set before the cell moves below, because grdFontMapClick reads it to choose the panel's
    // character.
    FontMapSymbolFace = isSymbolFace(*platform.fonts, session.selection.CurrentFontName);
    grdFontMapGlyphs->setSymbolFace(FontMapSymbolFace);
    setFontFace(pnlCurrChar, session.selection.CurrentFontName);
    setFontFace(grdFontMap, session.selection.CurrentFontName);
    // Has to be read before the moves, after which the current cell is 1, 1 in every case.
    const bool alreadyOnA = grdFontMap->currentRow() == 1 && grdFontMap->currentColumn() == 1;
    // From row 0, column 0 this goes to 0, 1 and then to 1, 1, running the handler at each move.
    // From 1, 5 the first call already arrives and the second does nothing.
    grdFontMap->setCurrentCell(grdFontMap->currentRow(), 1);
    grdFontMap->setCurrentCell(1, 1);
    // The panel's glyph depends on the face's character set: show "A" afresh for the
    // new face even when no move ran the click handler.
    if (alreadyOnA)
        grdFontMapClick();
}

// Runs on each change of the current cell, and directly from ShowFontMap when the cell stays but
// the face changes.
void TfrmMain::grdFontMapClick()
{
    QTableWidgetItem* cell = grdFontMap->currentItem();
    if (!cell)
        return;
    // Both labels show their text as it is, so a lone "&" needs no doubling.
    const QString t = cell->text();
    // The unsigned cast keeps bytes above 127 positive: 0xE9 shows as 233 where a signed char
    // would give -23. Taking at(0) relies on the cell's text yielding at least one byte.
    const auto code = static_cast<unsigned char>(Charset::toBytes(t).at(0));
    // The panel's character is worked out again from the code with the symbol flag, while the
    // caption below shows the cell's own text.
    pnlCurrChar->setText(QString(Charset::byteToChar(code, FontMapSymbolFace)));
    lblCurrChar->setText(tr("Current Character:  %1  %2").arg(QString::number(code), t));
    lblCurrChar->adjustSize();
}

void TfrmMain::spnLargeSampleChange()
{
    // A number out of range, as may occur while one is being typed, leaves the sample at its last
    // size.
    if (!spnLargeSample->valueInRange())
        return;
    const int v = spnLargeSample->value();
    setFontPointSize(memLargeSample, v);
}

void TfrmMain::chkLargeBoldClick()
{
    setFontBold(memLargeSample, chkLargeBold->isChecked());
}
void TfrmMain::chkLargeItalicClick()
{
    setFontItalic(memLargeSample, chkLargeItalic->isChecked());
}

// The grid and the large character change together, so that the panel keeps showing the current
// cell in the grid's style.
void TfrmMain::chkGridBoldClick()
{
    setFontBold(grdFontMap, chkGridBold->isChecked());
    setFontBold(pnlCurrChar, chkGridBold->isChecked());
}

void TfrmMain::chkGridItalicClick()
{
    setFontItalic(grdFontMap, chkGridItalic->isChecked());
    setFontItalic(pnlCurrChar, chkGridItalic->isChecked());
}
