// Painting, scrolling, mouse and keys of the Unicode page's character grid.
#include "catalogue/UnicodeGrid.h"
#include "catalogue/UnicodeGridAccessible.h"
#include "catalogue/UnicodeSearch.h"
#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QToolTip>
#include <algorithm>

namespace {
// Glyphs drawn ahead per idle moment: about a millisecond's work.
constexpr int kPrefetchBatch = 24;

// Screen readers see the grid as a table of its characters, whose description names
// the current one.
QAccessibleInterface* gridAccessible(const QString& className, QObject* object)
{
    // Null for any other class leaves the object to Qt's other factories.
    if (className == QLatin1String("UnicodeGrid"))
        if (auto* grid = qobject_cast<UnicodeGrid*>(object))
            return new UnicodeGridAccessible(grid);
    return nullptr;
}
}

// The header declares characters and columnCount before cells, so both have their values when this
// first, empty layout is built, and layout() has something to return before setCoverage is called.
UnicodeGrid::UnicodeGrid(int cellWidth_, int cellHeight_, int headingHeight_, QWidget* parent)
    : QAbstractScrollArea(parent), cellWidth(cellWidth_), cellHeight(cellHeight_), headingHeight(headingHeight_),
      cells(std::make_unique<UnicodeGridLayout>(characters, columnCount, cellWidth_, cellHeight_, headingHeight_))
{
    // A local static runs once, however many grids are made. The comma expression gives it a
    // value, as installFactory returns none.
    static const bool factoryInstalled = (QAccessible::installFactory(gridAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the width for cells independent of the content's height,
    // which fittingColumns counts on when it subtracts the bar.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

// Replaces the characters and then what was derived from the old ones: columns, layout, current
// index and the glyphs queued for drawing ahead. No currentChanged is emitted, so a caller that
// shows the current character has to read it afterwards.
void UnicodeGrid::setCoverage(UnicodeCoverage coverage, const QFont& glyphFont)
{
    characters = std::move(coverage);
    columnCount = fittingColumns();
    cells = std::make_unique<UnicodeGridLayout>(characters, columnCount, cellWidth, cellHeight, headingHeight);
    viewport()->setFont(glyphFont);
    current = characters.size() > 0 ? 0 : -1;
    // The queued numbers are indexes into the old characters and could lie past the end of the new
    // ones when timerEvent looks them up.
    prefetchQueue.clear();
    prefetchTimer.stop();
    // No scroll position is negative, so the next paint queues neighbours even if the view stays
    // at the same height.
    prefetchedTop = -1;
    // The reset reaches UnicodeGridAccessible::modelChange, which drops the cells made for the old
    // characters, before announceCurrent names a cell of the new ones.
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    announceCurrent();
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Gives 0 when the grid has no characters.
char32_t UnicodeGrid::currentCode() const
{
    return current >= 0 ? characters.codes()[current] : 0;
}

// Scrolling comes first, so that both repaints below are worked out from the final scroll
// position. The signal comes last, when current already holds the new index for whoever reads it.
// An index out of range changes nothing.
void UnicodeGrid::setCurrentIndex(int index)
{
    if (index < 0 || index >= characters.size())
        return;
    scrollIntoView(cells->cellRect(index));
    // Choosing the current character again still brings it back into view, but repaints, announces
    // and signals nothing.
    if (index == current)
        return;
    if (current >= 0)
        viewport()->update(cells->cellRect(current).translated(0, -verticalScrollBar()->value()));
    current = index;
    viewport()->update(cells->cellRect(current).translated(0, -verticalScrollBar()->value()));
    announceCurrent();
    emit currentChanged();
}

// The index must be valid; it is not checked here.
QString UnicodeGrid::cellName(int index) const
{
    return unicodeCodeAndName(characters.codes()[index]);
}

// The layout measures from the top of the whole content, the viewport from the scroll position: a
// cell at 500 with the bar at 480 lies at 20. cellIndexAt goes the other way.
QRect UnicodeGrid::cellRectInView(int index) const
{
    return cells->cellRect(index).translated(0, -verticalScrollBar()->value());
}

int UnicodeGrid::cellIndexAt(QPoint inView) const
{
    return cells->indexAt(inView + QPoint(0, verticalScrollBar()->value()));
}

void UnicodeGrid::announceCurrent()
{
    setAccessibleDescription(current >= 0 ? cellName(current) : QString());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    focusCurrentCell();
}

// A move made from elsewhere, as by the Find box, leaves the focus where it is.
void UnicodeGrid::focusCurrentCell()
{
    if (current < 0 || !hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index makes the event speak of the cell instead of the grid as a whole.
    focus.setChild(current);
    QAccessible::updateAccessibility(&focus);
}

// Qt tells screen readers of the grid's own focus once this returns; the current cell's
// focus follows it, so that the cell is what is read.
void UnicodeGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    QMetaObject::invokeMethod(this, &UnicodeGrid::focusCurrentCell, Qt::QueuedConnection);
}

// The heading is scrolled to the top before the first character is chosen, and setCurrentIndex
// then moves the bar only if that cell is not wholly in view. Near the end of the content the
// bar's maximum can leave the heading lower down.
void UnicodeGrid::showRun(int run)
{
    if (run < 0 || run >= int(characters.blocks().size()))
        return;
    verticalScrollBar()->setValue(cells->headingRect(run).top());
    setCurrentIndex(characters.blocks()[run].first);
}

// Content 5000 high in a viewport of 600 scrolls from 0 to 4400; content shorter than the viewport
// gives 0 to 0. It has to be called again after a change of layout or viewport height.
void UnicodeGrid::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, qMax(0, cells->height() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(cellHeight);
}

// Moves the bar no further than needed. QRect's bottom is the last pixel inside: a cell from 580
// to 619 in a viewport of 600 at scroll 0 moves the bar to 619 + 1 - 600 = 20.
void UnicodeGrid::scrollIntoView(const QRect& rect)
{
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < bar->value())
        bar->setValue(rect.top());
    else if (rect.bottom() >= bar->value() + viewport()->height())
        bar->setValue(rect.bottom() + 1 - viewport()->height());
}

// At least one, so that Page Up and Page Down still move in a viewport lower than a cell.
int UnicodeGrid::visibleRows() const
{
    return qMax(1, viewport()->height() / cellHeight);
}

// With 500 pixels of width, a bar of 16 and cells of 40, 484 / 40 gives 12 columns. A grid
// narrower than a cell still gets one.
int UnicodeGrid::fittingColumns() const
{
    return qMax(1, (contentsRect().width() - verticalScrollBar()->sizeHint().width()) / cellWidth);
}

void UnicodeGrid::fitColumns()
{
    const int columns = fittingColumns();
    // Most steps of a resize leave the column count alone, and the layout with it.
    if (columns == columnCount)
        return;
    columnCount = columns;
    cells = std::make_unique<UnicodeGridLayout>(characters, columnCount, cellWidth, cellHeight, headingHeight);
    // The same scroll position now shows other characters, so their neighbours have to be queued
    // anew.
    prefetchedTop = -1;
    // The range must fit the new height before the current cell is scrolled to, or the bar would
    // cut the position off at its old maximum.
    updateScrollRange();
    if (current >= 0)
        scrollIntoView(cells->cellRect(current));
    viewport()->update();
}

void UnicodeGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitColumns();
    // fitColumns returns early when the columns stay the same, yet a change of height alone still
    // alters the range.
    updateScrollRange();
}

void UnicodeGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value();
    // From here on everything is in content coordinates, as the layout gives them; the painter's
    // shift puts it in the right place in the viewport.
    const QRect exposed = event->rect().translated(0, top);
    painter.translate(0, -top);
    const QPalette& pal = palette();
    // Every property set, so the painter does not take the rest from the glyph font.
    QFont headingFont = font();
    headingFont.setFamilies(font().families());
    // Three fifths of the heading's height, so 20 gives 12 pixels; a pixel size must be above
    // zero.
    headingFont.setPixelSize(qMax(1, headingHeight * 3 / 5));
    headingFont.setBold(true);
    painter.setFont(headingFont);
    const auto& runs = characters.blocks();
    for (int run = cells->runAtHeight(exposed.top()); run < int(runs.size()); ++run) {
        QRect heading = cells->headingRect(run);
        // The cells may leave less than a column free at the right; the heading spans it.
        heading.setWidth(qMax(heading.width(), viewport()->width()));
        if (heading.top() > exposed.bottom())
            break;
        // The first run may have its heading above the exposed strip while its cells reach into
        // it.
        if (!heading.intersects(exposed))
            continue;
        painter.fillRect(heading, pal.color(QPalette::Button));
        painter.setPen(pal.color(QPalette::ButtonText));
        painter.drawText(heading.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString("%1 (%2)").arg(runs[run].name).arg(runs[run].count));
    }
    // Set before the cells, because drawGlyphInCell measures with the painter's own font.
    painter.setFont(viewport()->font());
    cells->forEachCellIn(exposed.top(), exposed.bottom(), [&](int index, const QRect& cell) {
        const bool isCurrent = index == current;
        if (isCurrent)
            painter.fillRect(cell, pal.color(QPalette::Highlight));
        painter.setPen(pal.color(QPalette::Mid));
        // drawRect's one-pixel outline reaches a pixel beyond the rectangle's width and height, so
        // it is drawn one smaller to stay inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(pal.color(isCurrent ? QPalette::HighlightedText : QPalette::Text));
        const char32_t code = characters.codes()[index];
        drawGlyphInCell(painter, cell, QString::fromUcs4(&code, 1));
    });
    // Queued after the visible cells are drawn, so what is in sight comes first.
    schedulePrefetch();
}

void UnicodeGrid::drawGlyphInCell(QPainter& painter, const QRect& cell, const QString& text)
{
    const double scale = glyphScaleToFit(painter.fontMetrics().horizontalAdvance(text), cell.width());
    if (scale == 1.0) {
        painter.drawText(cell, Qt::AlignCenter, text);
        return;
    }
    // A wide glyph is drawn smaller about the cell's centre, and never past its edges.
    painter.save();
    painter.setClipRect(cell);
    painter.translate(QRectF(cell).center());
    painter.scale(scale, scale);
    // The cell's size in the scaled coordinates, about the origin: a 40 by 50 cell at scale 0.5
    // becomes (-40, -50, 80, 100), which the scale brings back to 40 by 50.
    const QRectF unscaled(-cell.width() / (2 * scale), -cell.height() / (2 * scale), cell.width() / scale,
                          cell.height() / scale);
    painter.drawText(unscaled, Qt::AlignCenter, text);
    painter.restore();
}

void UnicodeGrid::schedulePrefetch()
{
    const int top = verticalScrollBar()->value();
    // Repaints without scrolling, as when the current cell changes, leave the running queue alone.
    if (top == prefetchedTop)
        return;
    prefetchedTop = top;
    const int page = viewport()->height();
    // At scroll 1200 with a page of 600, the queue takes the cells from 1800 to 2400 and then
    // those from 600 to 1199. What was left for the former position is dropped.
    prefetchQueue.clear();
    // The page below first, where reading goes on, then the page above.
    for (const auto& [from, to] : {std::pair{top + page, top + 2 * page}, std::pair{top - page, top - 1}})
        cells->forEachCellIn(qMax(0, from), to, [this](int index, const QRect&) { prefetchQueue.push_back(index); });
    // timerEvent takes glyphs from the back, which is cheap in a vector, so the reversal makes the
    // page below come first.
    std::reverse(prefetchQueue.begin(), prefetchQueue.end());
    if (!prefetchQueue.empty())
        prefetchTimer.start(0, this);
}

// Draws a few glyphs of the neighbouring pages off screen at each idle moment: the
// glyph cache then holds them when a scroll brings them into view.
void UnicodeGrid::timerEvent(QTimerEvent* event)
{
    // The base class may have timers of its own.
    if (event->timerId() != prefetchTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // The image is thrown away; the drawing matters only for the glyph cache, so the font must be
    // the one paintEvent uses for the cells.
    QImage scratch(cellWidth, cellHeight, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    painter.setFont(viewport()->font());
    const QRect cell(0, 0, cellWidth, cellHeight);
    // The batch keeps each event short, so input and painting get their turn: 600 glyphs take 25
    // events.
    for (int n = 0; n < kPrefetchBatch && !prefetchQueue.empty(); ++n) {
        const char32_t code = characters.codes()[prefetchQueue.back()];
        prefetchQueue.pop_back();
        painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&code, 1));
    }
    if (prefetchQueue.empty())
        prefetchTimer.stop();
}

void UnicodeGrid::mousePressEvent(QMouseEvent* event)
{
    const int index = cellIndexAt(event->position().toPoint());
    if (index >= 0)
        setCurrentIndex(index);
    QAbstractScrollArea::mousePressEvent(event);
}

// The character becomes current before the signal, so that a receiver reading currentCode copies
// the one clicked. A heading or empty space copies nothing.
void UnicodeGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = cellIndexAt(event->position().toPoint());
    if (index < 0)
        return;
    setCurrentIndex(index);
    emit copyRequested();
}

void UnicodeGrid::keyPressEvent(QKeyEvent* event)
{
    // Copy is taken before the test for a current character, so the key is used up even in an
    // empty grid.
    if (event->matches(QKeySequence::Copy)) {
        if (current >= 0)
            emit copyRequested();
        return;
    }
    // The moves below look up the current character's run, which needs a valid index.
    if (current < 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentIndex(qMax(0, current - 1));
        break;
    case Qt::Key_Right:
        setCurrentIndex(qMin(characters.size() - 1, current + 1));
        break;
    case Qt::Key_Up:
        setCurrentIndex(cells->rowsAway(current, -1));
        break;
    case Qt::Key_Down:
        setCurrentIndex(cells->rowsAway(current, 1));
        break;
    case Qt::Key_PageUp:
        setCurrentIndex(cells->rowsAway(current, -visibleRows()));
        break;
    case Qt::Key_PageDown:
        setCurrentIndex(cells->rowsAway(current, visibleRows()));
        break;
    case Qt::Key_Home:
        // Home and End stay within the current block; with Control they go to the first and last
        // character of the face.
        setCurrentIndex(control ? 0 : characters.blocks()[characters.runOf(current)].first);
        break;
    case Qt::Key_End: {
        const UnicodeBlockRun& run = characters.blocks()[characters.runOf(current)];
        // A run that starts at 95 with 96 characters ends at 95 + 96 - 1 = 190.
        setCurrentIndex(control ? characters.size() - 1 : run.first + run.count - 1);
        break;
    }
    // Other keys go to the scroll area, and the return value of its handling is left in the event.
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
}

bool UnicodeGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = cellIndexAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), cellName(index), viewport());
        else
            QToolTip::hideText();
        // The event is dealt with here even over a heading, where an old tooltip is hidden.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
