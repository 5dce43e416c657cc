// The Unicode page's character grid: a scrolled view over a face's coverage that
// draws only the headings and cells in sight, in as many columns as its width holds.
#pragma once
#include "catalogue/UnicodeCoverage.h"
#include "catalogue/UnicodeGridLayout.h"
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <memory>

class QPainter;

class UnicodeGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The glyph centred in its cell, shrunk to the cell's width when wider.
    static void drawGlyphInCell(QPainter& painter, const QRect& cell, const QString& text);
    UnicodeGrid(int cellWidth, int cellHeight, int headingHeight, QWidget* parent = nullptr);
    // Shows these characters in this font; the first becomes current without a signal.
    void setCoverage(UnicodeCoverage characters, const QFont& glyphFont);
    const UnicodeCoverage& coverage() const { return characters; }
    const UnicodeGridLayout& layout() const { return *cells; }
    int currentIndex() const { return current; }
    char32_t currentCode() const;
    // Makes the character current and scrolls it into view; emits currentChanged when
    // it changes.
    void setCurrentIndex(int index);
    // Scrolls the run's heading to the top and makes its first character current.
    void showRun(int run);
    // "U+0041 LATIN CAPITAL LETTER A": what the tooltip shows and a screen reader reads.
    QString cellName(int index) const;
    // Where a character's cell lies in the viewport, and the cell at a point of it (-1
    // for a heading or empty space).
    QRect cellRectInView(int index) const;
    int cellIndexAt(QPoint inView) const;
    // Whether glyphs of the neighbouring pages are still being drawn ahead.
    bool prefetching() const { return prefetchTimer.isActive(); }

signals:
    void currentChanged();
    void copyRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // The columns whole cells fill beside the scroll bar, from the grid's own size: a
    // hidden grid's viewport is laid out only when it shows.
    int fittingColumns() const;
    // Lays the cells out again in the columns the width holds, the current one kept in view.
    void fitColumns();
    void updateScrollRange();
    void scrollIntoView(const QRect& rect);
    int visibleRows() const;
    void schedulePrefetch();
    // Tells screen readers of the new current cell: its description, and its focus
    // while the grid has the focus.
    void announceCurrent();
    void focusCurrentCell();
    int columnCount = 1;
    int cellWidth;
    int cellHeight;
    int headingHeight;
    UnicodeCoverage characters;
    std::unique_ptr<UnicodeGridLayout> cells;
    int current = -1;
    std::vector<int> prefetchQueue; // the next glyph to draw ahead last
    QBasicTimer prefetchTimer;
    int prefetchedTop = -1; // the scroll position whose neighbours were drawn ahead
};
