// Where each block heading and character cell of a face's coverage lies in a grid
// of fixed columns, each block starting on a row of its own under its heading.
#pragma once
#include "catalogue/UnicodeCoverage.h"
#include <QRect>
#include <functional>
#include <vector>

class UnicodeGridLayout {
public:
    UnicodeGridLayout(const UnicodeCoverage& coverage, int columns, int cellWidth, int cellHeight, int headingHeight);
    int height() const { return totalHeight; }
    int width() const { return columnCount * cellW; }
    int columns() const { return columnCount; }
    // The heading of a run of the coverage's blocks().
    QRect headingRect(int run) const;
    QRect cellRect(int index) const;
    // The character cell at a point, -1 for a heading or empty space.
    int indexAt(QPoint point) const;
    // The first run whose heading or cells reach below this height.
    int runAtHeight(int y) const;
    // Calls back for every character cell that reaches into the band of heights
    // from top to bottom, in order, and returns without looking at the cells below it.
    void forEachCellIn(int top, int bottom, const std::function<void(int index, const QRect& cell)>& visit) const;
    // The rows of cells over all runs, headings left out, and a cell's row among them.
    int rowCount() const { return totalRows; }
    int rowOf(int index) const;
    int columnOf(int index) const;
    // The cell at a row and column, -1 past the end of its run's last row.
    int indexAtCell(int row, int column) const;
    // The character as many rows down (up for negative rows) in the same column, or
    // the nearest one of a shorter row; stays within the coverage.
    int rowsAway(int index, int rows) const;

private:
    int rowsOf(int run) const;
    const UnicodeCoverage& coverage;
    int columnCount;
    int cellW;
    int cellH;
    int headingH;
    std::vector<int> runTops;      // top of each run's heading
    std::vector<int> runFirstRows; // row of each run's first cells
    int totalHeight = 0;
    int totalRows = 0;
};

// The scale that keeps a glyph of this width inside a cell of this width with a margin
// at each side: 1 for a glyph that fits, smaller for a wide one (‱, ₨).
double glyphScaleToFit(int glyphWidth, int cellWidth);
