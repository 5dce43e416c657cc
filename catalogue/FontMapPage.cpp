// The Font Map page: the grid of byte codes 32 to 255, the current character, and its bold and italic boxes.
#include "catalogue/FontMapPage.h"
#include "catalogue/ByteGlyphDelegate.h"
#include "catalogue/UnicodeSearch.h"
#include "platform/Charset.h"
#include "platform/DesignFonts.h"
#include "platform/SymbolFaces.h"
#include "session/Session.h"
#include "widgets/DesignLayout.h"
#include "widgets/FixedColours.h"
#include "widgets/WidgetBuilders.h"
#include "widgets/WidgetFont.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
// Lays out byte codes 32 to 255 as a table of 7 rows by 32 columns and shows the picked cell
// enlarged, with its code, below it. The constructor fills the cells once; each visit goes through
// entered to ShowFontMap, which only changes the face and returns to "A". A change of current cell
// runs grdFontMapClick, which turns the cell's text back into its byte. FontMapSymbolFace steers
// both the panel and the grid's delegate, so it has to be set before the current cell moves.
constexpr int kMapColumns = 32;
constexpr int kMapRows = 7;
constexpr int kFirstMapCode = 32;
}

FontMapPage::FontMapPage(QWidget* page, Session& session_, DesignLayout& layout) : Page(page), session(session_)
{
    lblGridHeading = label("lblGridHeading", tr("Font Name"), page);
    setBoldPixelFont(lblGridHeading, layout.scaled(20));
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    // Centred over the grid, at any width.
    layout.place(lblGridHeading, 0, 10, 771, 28, Grow::Wide);
    createGrid(layout);
    createCurrentCharacter(layout);
    FillFontMap();
    // The signal connected next reports later changes only, so the first size is set by hand, once
    // the panel exists.
    sizeCurrentCharacter();
    connect(&session.selection, &FontSelection::currentFontChanged, this, &FontMapPage::sizeCurrentCharacter);
}

void FontMapPage::createGrid(DesignLayout& layout)
{
    gridPanel = whitePanel("Panel6", tab());
    grdFontMap = new QTableWidget(kMapRows, kMapColumns, gridPanel);
    grdFontMap->setObjectName("grdFontMap");
    grdFontMap->setAccessibleName(tr("Font map"));
    grdFontMap->horizontalHeader()->hide();
    grdFontMap->verticalHeader()->hide();
    // Otherwise the style decides the smallest section allowed, which may be wider than a cell.
    grdFontMap->horizontalHeader()->setMinimumSectionSize(1);
    grdFontMap->verticalHeader()->setMinimumSectionSize(1);
    grdFontMap->horizontalHeader()->setDefaultSectionSize(layout.scaled(22));
    grdFontMap->verticalHeader()->setDefaultSectionSize(layout.scaled(30));
    grdFontMap->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdFontMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFontMap->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then moves on to the next control instead of stepping through 224 cells.
    grdFontMap->setTabKeyNavigation(false);
    grdFontMapGlyphs = new ByteGlyphDelegate(grdFontMap);
    grdFontMap->setItemDelegate(grdFontMapGlyphs);
    const int frame = grdFontMap->frameWidth();
    const int margin = layout.scaled(2);
    // Scaling one column and then multiplying keeps the starting width a whole number of equal
    // columns.
    grdFontMap->setGeometry(margin, margin, kMapColumns * layout.scaled(22) + 2 * frame, layout.scaled(217));
    // The panel starts a margin further left and the grid sits a margin inside it, so the grid's
    // own edge falls at the scaled 32.
    gridPanel->setGeometry(layout.scaled(32) - margin, layout.scaled(44), grdFontMap->width() + 2 * margin,
                           grdFontMap->height() + 2 * margin);
    // Both take the room from their design size: the grid fills its panel at any size.
    layout.anchor(gridPanel, Grow::Both);
    layout.anchor(grdFontMap, Grow::Both);
    fitCellsToGrid();
    connect(&layout, &DesignLayout::roomChanged, this, &FontMapPage::fitCellsToGrid);
    connect(grdFontMap, &QTableWidget::currentCellChanged, this, &FontMapPage::grdFontMapClick);
}

// Below the grid, they keep their distance to the page's bottom edge.
void FontMapPage::createCurrentCharacter(DesignLayout& layout)
{
    QWidget* page = tab();
    lblCurrChar = label("lblCurrChar", tr("Current Character"), page);
    setBoldPixelFont(lblCurrChar, layout.scaled(13));
    lblCurrChar->move(layout.scaled(300), layout.scaled(284));
    lblCurrChar->adjustSize();
    layout.anchor(lblCurrChar, Grow::Down);
    // The same character as cell (1, 1), code 32 + 32 + 1 = 65, which each visit selects.
    pnlCurrChar = label("pnlCurrChar", "A", page);
    pnlCurrChar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlCurrChar->setLineWidth(2);
    pnlCurrChar->setAlignment(Qt::AlignCenter);
    fillFixedWindowColours(pnlCurrChar, Qt::white);
    pnlCurrChar->setFont(designFont(kDesignSansSerif, layout.scaled(50), false));
    layout.place(pnlCurrChar, 300, 306, 93, 83, Grow::Down);

    styleBevel = new QFrame(page);
    styleBevel->setObjectName("Bevel3");
    styleBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    layout.place(styleBevel, 430, 306, 110, 83, Grow::Down);
    chkGridBold = checkBox("chkGridBold", tr("&Bold"), page);
    layout.place(chkGridBold, 446, 320, 84, 22, Grow::Down);
    chkGridItalic = checkBox("chkGridItalic", tr("&Italic"), page);
    layout.place(chkGridItalic, 446, 352, 84, 22, Grow::Down);
    connect(chkGridBold, &QCheckBox::toggled, this, &FontMapPage::chkGridBoldClick);
    connect(chkGridItalic, &QCheckBox::toggled, this, &FontMapPage::chkGridItalicClick);
}

void FontMapPage::fitCellsToGrid()
{
    // Dividing in integers rounds down, so seven rows never exceed the room: a height of 217 gives
    // 211 / 7 = 30, with one pixel left over.
    grdFontMap->verticalHeader()->setDefaultSectionSize((grdFontMap->height() - 6) / kMapRows);
    // The width's remainder goes a pixel to each of the first columns: no strip is left blank.
    const int width = grdFontMap->width() - 2 * grdFontMap->frameWidth();
    // With 710 pixels, 710 / 32 is 22, remainder 6: columns 0 to 5 get 23 and the other 26 get 22,
    // which adds up to 710 again.
    for (int c = 0; c < kMapColumns; ++c)
        grdFontMap->horizontalHeader()->resizeSection(c, width / kMapColumns + (c < width % kMapColumns ? 1 : 0));
}

void FontMapPage::sizeCurrentCharacter()
{
    // The outer test asks whether the kind of face is known, the inner one what it is. While it is
    // unknown, the panel keeps its size.
    if (session.selection.currentFaceIsSymbol)
        setFontPointSize(pnlCurrChar, *session.selection.currentFaceIsSymbol ? 20 : 30);
}

void FontMapPage::FillFontMap()
{
    QFont gridFont = grdFontMap->font();
    gridFont.setPointSize(12);
    gridFont.setBold(false);
    gridFont.setItalic(false);
    grdFontMap->setFont(gridFont);
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c) {
            // Row 2, column 5 gives 32 + 64 + 5 = 101, the code of "e"; the last cell, row 6,
            // column 31, gives 255.
            const int code = kFirstMapCode + 32 * r + c;
            const QString character(Charset::byteToChar(code));
            auto* cell = new QTableWidgetItem(character);
            cell->setTextAlignment(Qt::AlignCenter);
            // Read out by the byte code the current-character label shows, then the
            // character's Unicode code and name.
            cell->setData(Qt::AccessibleTextRole,
                          QString::number(code) + "  " + unicodeCodeAndName(character.at(0).unicode()));
            grdFontMap->setItem(r, c, cell);
        }
    // The labels keep their design captions until the page is first visited.
    const QSignalBlocker quiet(grdFontMap);
    // Starting on the space, not on "A", means that the first visit really moves the current cell
    // and so runs the click handler.
    grdFontMap->setCurrentCell(0, 0);
}

void FontMapPage::entered()
{
    ShowFontMap();
}

void FontMapPage::ShowFontMap()
{
    const QString& font = session.selection.CurrentFontName;
    lblGridHeading->setText(font);
    lblGridHeading->setAlignment(Qt::AlignHCenter);
    // Unticking a ticked box emits toggled, whose handler takes the style off the grid and the
    // panel; a box already clear emits nothing.
    chkGridBold->setChecked(false);
    chkGridItalic->setChecked(false);
    // Must come before the cell moves below, because grdFontMapClick reads this flag to choose the
    // panel's character.
    FontMapSymbolFace = isSymbolFace(*session.platform.fonts, font);
    grdFontMapGlyphs->setSymbolFace(FontMapSymbolFace);
    setFontFace(pnlCurrChar, font);
    setFontFace(grdFontMap, font);
    // Has to be read before the two moves, after which it would be true in any case.
    const bool alreadyOnA = grdFontMap->currentRow() == 1 && grdFontMap->currentColumn() == 1;
    grdFontMap->setCurrentCell(grdFontMap->currentRow(), 1);
    grdFontMap->setCurrentCell(1, 1);
    // The panel's glyph depends on the face's character set: show "A" afresh for the
    // new face even when no move ran the click handler.
    if (alreadyOnA)
        grdFontMapClick();
}

void FontMapPage::grdFontMapClick()
{
    // There is no item when no cell is current.
    QTableWidgetItem* cell = grdFontMap->currentItem();
    if (!cell)
        return;
    // Both labels show their text as it is, so a lone "&" needs no doubling.
    const QString t = cell->text();
    // Where char is signed, a code above 127 would come out negative without the cast: 233 would
    // read as -23.
    const auto code = static_cast<unsigned char>(Charset::toBytes(t).at(0));
    pnlCurrChar->setText(QString(Charset::byteToChar(code, FontMapSymbolFace)));
    // This label does not take on the map's face, so it gets the cell's own text and not the
    // character chosen for the panel. Passing both values in one arg call keeps a "%" in the text
    // from being taken for a place marker.
    lblCurrChar->setText(tr("Current Character:  %1  %2").arg(QString::number(code), t));
    lblCurrChar->adjustSize();
}

void FontMapPage::chkGridBoldClick()
{
    // The grid and the panel change together, so the enlarged character always matches its cell.
    setFontBold(grdFontMap, chkGridBold->isChecked());
    setFontBold(pnlCurrChar, chkGridBold->isChecked());
}

void FontMapPage::chkGridItalicClick()
{
    setFontItalic(grdFontMap, chkGridItalic->isChecked());
    setFontItalic(pnlCurrChar, chkGridItalic->isChecked());
}
