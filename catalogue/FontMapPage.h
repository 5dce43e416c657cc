// FontMapPage, the Font Map page: the grid of byte codes 32 to 255 in the current font and the character picked in it.
#pragma once
#include "widgets/Page.h"

class ByteGlyphDelegate;
class DesignLayout;
class QCheckBox;
class QFrame;
class QLabel;
class QTableWidget;
struct Session;

// Every visit shows the current font afresh, on "A", in its regular style.
class FontMapPage : public Page {
    Q_OBJECT
public:
    FontMapPage(QWidget* tab, Session& session, DesignLayout& layout);

    QLabel* lblGridHeading = nullptr;
    QFrame* gridPanel = nullptr;
    QTableWidget* grdFontMap = nullptr;
    ByteGlyphDelegate* grdFontMapGlyphs = nullptr;
    QLabel* lblCurrChar = nullptr;
    QLabel* pnlCurrChar = nullptr;
    QFrame* styleBevel = nullptr;
    QCheckBox* chkGridBold = nullptr;
    QCheckBox* chkGridItalic = nullptr;

    void entered() override;
    void FillFontMap();
    void ShowFontMap();
    void grdFontMapClick();
    void chkGridBoldClick();
    void chkGridItalicClick();

private:
    void createGrid(DesignLayout& layout);
    void createCurrentCharacter(DesignLayout& layout);
    // The cells share the grid's room: rows as the design sets them, columns filling its width.
    void fitCellsToGrid();
    // A symbol face's glyphs are drawn smaller in the current-character panel.
    void sizeCurrentCharacter();
    Session& session;
    // Whether the map's face keeps its glyphs at U+F000 + code.
    bool FontMapSymbolFace = false;
};
