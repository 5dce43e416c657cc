// Row and cell arithmetic of the Unicode page's grid.
#include "catalogue/UnicodeGridLayout.h"
#include <algorithm>

// Turns a coverage's runs into pixel and row positions for a grid with a fixed number of columns.
// The constructor walks the runs once and records where each heading and each first row of cells
// starts; the lookups go from a character to its run and offset, or back by binary search over
// those two ascending tables. The coverage is held by reference, so it must outlive the layout,
// and the tables fit the runs it had at construction. The column count is raised to at least 1
// because the arithmetic divides by it.
UnicodeGridLayout::UnicodeGridLayout(const UnicodeCoverage& coverage_, int columns, int cellWidth, int cellHeight,
                                     int headingHeight)
    : coverage(coverage_), columnCount(qMax(1, columns)), cellW(cellWidth), cellH(cellHeight), headingH(headingHeight)
{
    const auto& runs = coverage.blocks();
    runTops.reserve(runs.size());
    runFirstRows.reserve(runs.size());
    for (int run = 0; run < int(runs.size()); ++run) {
        runTops.push_back(totalHeight);
        runFirstRows.push_back(totalRows);
        totalHeight += headingH + rowsOf(run) * cellH;
        totalRows += rowsOf(run);
    }
}

int UnicodeGridLayout::rowsOf(int run) const
{
    // Rounds up so that a partly filled last row counts: 17 characters in 16 columns take (17 +
    // 15) / 16 = 2 rows.
    return (coverage.blocks()[run].count + columnCount - 1) / columnCount;
}

QRect UnicodeGridLayout::headingRect(int run) const
{
    return QRect(0, runTops[run], width(), headingH);
}

QRect UnicodeGridLayout::cellRect(int index) const
{
    const int run = coverage.runOf(index);
    const int offset = index - coverage.blocks()[run].first;
    return QRect((offset % columnCount) * cellW, runTops[run] + headingH + (offset / columnCount) * cellH, cellW,
                 cellH);
}

int UnicodeGridLayout::rowOf(int index) const
{
    const int run = coverage.runOf(index);
    return runFirstRows[run] + (index - coverage.blocks()[run].first) / columnCount;
}

int UnicodeGridLayout::columnOf(int index) const
{
    return (index - coverage.blocks()[coverage.runOf(index)].first) % columnCount;
}

int UnicodeGridLayout::indexAtCell(int row, int column) const
{
    if (row < 0 || row >= totalRows || column < 0 || column >= columnCount)
        return -1;
    // The last run that starts at or before the row: with first rows 0, 3 and 5, row 4 gives
    // position 2, less 1 is run 1.
    const int run = int(std::upper_bound(runFirstRows.begin(), runFirstRows.end(), row) - runFirstRows.begin()) - 1;
    const int offset = (row - runFirstRows[run]) * columnCount + column;
    const UnicodeBlockRun& block = coverage.blocks()[run];
    return offset < block.count ? block.first + offset : -1;
}

int UnicodeGridLayout::runAtHeight(int y) const
{
    const auto it = std::upper_bound(runTops.begin(), runTops.end(), y);
    // Heights above the first heading fall to run 0. An empty layout gives 0 too, so callers check
    // that the run exists.
    return qMax(0, int(it - runTops.begin()) - 1);
}

int UnicodeGridLayout::indexAt(QPoint point) const
{
    if (runTops.empty() || point.x() < 0 || point.x() >= width() || point.y() < 0 || point.y() >= totalHeight)
        return -1;
    const int run = runAtHeight(point.y());
    // Negative inside the heading. This is tested before the division, which rounds toward zero
    // and would take -5 / 30 for row 0.
    const int inRun = point.y() - runTops[run] - headingH;
    if (inRun < 0)
        return -1;
    const int offset = (inRun / cellH) * columnCount + point.x() / cellW;
    const UnicodeBlockRun& block = coverage.blocks()[run];
    return offset < block.count ? block.first + offset : -1;
}

void UnicodeGridLayout::forEachCellIn(int top, int bottom,
                                      const std::function<void(int index, const QRect& cell)>& visit) const
{
    const auto& runs = coverage.blocks();
    for (int run = runAtHeight(top); run < int(runs.size()) && runTops[run] <= bottom; ++run) {
        const int cellsTop = runTops[run] + headingH;
        const int firstRow = qMax(0, (top - cellsTop) / cellH);
        // A band that ends inside the heading can still give row 0 here, again by rounding toward
        // zero; the loop's own test against bottom drops it.
        const int lastRow = qMin(rowsOf(run) - 1, (bottom - cellsTop) / cellH);
        for (int row = firstRow; row <= lastRow && cellsTop + row * cellH <= bottom; ++row)
            for (int column = 0; column < columnCount && row * columnCount + column < runs[run].count; ++column)
                visit(runs[run].first + row * columnCount + column,
                      QRect(column * cellW, cellsTop + row * cellH, cellW, cellH));
    }
}

int UnicodeGridLayout::rowsAway(int index, int rows) const
{
    if (coverage.size() == 0)
        return -1;
    int run = coverage.runOf(index);
    int row = (index - coverage.blocks()[run].first) / columnCount;
    const int column = (index - coverage.blocks()[run].first) % columnCount;
    const int lastRun = int(coverage.blocks().size()) - 1;
    // Goes one row at a time and counts rows toward zero. Leaving a run enters the next at its
    // first row, or the previous at its last, and at either end of the coverage the walk stops
    // early.
    for (int step = rows > 0 ? 1 : -1; rows != 0; rows -= step) {
        if (row + step >= 0 && row + step < rowsOf(run)) {
            row += step;
        } else if (run + step >= 0 && run + step <= lastRun) {
            run += step;
            row = step > 0 ? 0 : rowsOf(run) - 1;
        } else {
            break;
        }
    }
    const UnicodeBlockRun& block = coverage.blocks()[run];
    // The column is kept from the start, so a short last row may lack it: column 9 of row 1 in 16
    // columns is offset 25, which a run of 20 characters cuts to 19.
    return block.first + qMin(row * columnCount + column, block.count - 1);
}

double glyphScaleToFit(int glyphWidth, int cellWidth)
{
    const int room = cellWidth - 4;
    if (glyphWidth <= room || glyphWidth <= 0)
        return 1.0;
    // A glyph 52 wide in a cell of 30 has room for 26 and gets 0.5. The floor of 1 keeps the scale
    // above zero in cells of 4 or less.
    return std::max(room, 1) / double(glyphWidth);
}
