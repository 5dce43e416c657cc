// Painting, scrolling, mouse and keys of the Unicode page's character grid.
#include "catalogue/UnicodeGrid.h"
#include "platform/UnicodeData.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {
// Screen readers see the grid as a table whose description names the current character.
QAccessibleInterface* gridAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("UnicodeGrid") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Table);
    return nullptr;
}

QString describe(char32_t code)
{
    return QString("U+%1 %2").arg(uint(code), 4, 16, QChar('0')).toUpper().arg(UnicodeData::characterName(code));
}
}

UnicodeGrid::UnicodeGrid(int columns, int cellWidth_, int cellHeight_, int headingHeight_, QWidget* parent)
    : QAbstractScrollArea(parent), columnCount(columns), cellWidth(cellWidth_), cellHeight(cellHeight_),
      headingHeight(headingHeight_),
      cells(std::make_unique<UnicodeGridLayout>(characters, columns, cellWidth_, cellHeight_, headingHeight_))
{
    static const bool factoryInstalled = (QAccessible::installFactory(gridAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void UnicodeGrid::setCoverage(UnicodeCoverage coverage, const QFont& glyphFont)
{
    characters = std::move(coverage);
    cells = std::make_unique<UnicodeGridLayout>(characters, columnCount, cellWidth, cellHeight, headingHeight);
    viewport()->setFont(glyphFont);
    current = characters.size() > 0 ? 0 : -1;
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

char32_t UnicodeGrid::currentCode() const
{
    return current >= 0 ? characters.codes()[current] : 0;
}

void UnicodeGrid::setCurrentIndex(int index)
{
    if (index < 0 || index >= characters.size())
        return;
    scrollIntoView(cells->cellRect(index));
    if (index == current)
        return;
    if (current >= 0)
        viewport()->update(cells->cellRect(current).translated(0, -verticalScrollBar()->value()));
    current = index;
    viewport()->update(cells->cellRect(current).translated(0, -verticalScrollBar()->value()));
    setAccessibleDescription(describe(currentCode()));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit currentChanged();
}

void UnicodeGrid::showRun(int run)
{
    if (run < 0 || run >= int(characters.blocks().size()))
        return;
    verticalScrollBar()->setValue(cells->headingRect(run).top());
    setCurrentIndex(characters.blocks()[run].first);
}

void UnicodeGrid::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, qMax(0, cells->height() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(cellHeight);
}

void UnicodeGrid::scrollIntoView(const QRect& rect)
{
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < bar->value())
        bar->setValue(rect.top());
    else if (rect.bottom() >= bar->value() + viewport()->height())
        bar->setValue(rect.bottom() + 1 - viewport()->height());
}

int UnicodeGrid::visibleRows() const
{
    return qMax(1, viewport()->height() / cellHeight);
}

void UnicodeGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void UnicodeGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const int top = verticalScrollBar()->value();
    const QRect exposed = event->rect().translated(0, top);
    painter.translate(0, -top);
    const QPalette& pal = palette();
    // Every property set, so the painter does not take the rest from the glyph font.
    QFont headingFont = font();
    headingFont.setFamilies(font().families());
    headingFont.setPixelSize(qMax(1, headingHeight * 3 / 5));
    headingFont.setBold(true);
    const QFont glyphFont = viewport()->font();
    const auto& runs = characters.blocks();
    for (int run = cells->runAtHeight(exposed.top()); run < int(runs.size()); ++run) {
        const QRect heading = cells->headingRect(run);
        if (heading.top() > exposed.bottom())
            break;
        if (heading.intersects(exposed)) {
            painter.fillRect(heading, pal.color(QPalette::Button));
            painter.setPen(pal.color(QPalette::ButtonText));
            painter.setFont(headingFont);
            painter.drawText(heading.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QString("%1 (%2)").arg(runs[run].name).arg(runs[run].count));
        }
        // Only the rows of this run that meet the exposed area are drawn.
        const int cellsTop = heading.bottom() + 1;
        const int firstRow = qMax(0, (exposed.top() - cellsTop) / cellHeight);
        const int lastRow = (exposed.bottom() - cellsTop) / cellHeight;
        painter.setFont(glyphFont);
        for (int row = firstRow; row <= lastRow; ++row) {
            const int rowStart = row * columnCount;
            if (rowStart >= runs[run].count)
                break;
            for (int column = 0; column < columnCount && rowStart + column < runs[run].count; ++column) {
                const int index = runs[run].first + rowStart + column;
                const QRect cell(column * cellWidth, cellsTop + row * cellHeight, cellWidth, cellHeight);
                const bool isCurrent = index == current;
                if (isCurrent)
                    painter.fillRect(cell, pal.color(QPalette::Highlight));
                painter.setPen(pal.color(QPalette::Mid));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
                painter.setPen(pal.color(isCurrent ? QPalette::HighlightedText : QPalette::Text));
                const char32_t code = characters.codes()[index];
                painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&code, 1));
            }
        }
    }
}

void UnicodeGrid::mousePressEvent(QMouseEvent* event)
{
    const int index = cells->indexAt(event->position().toPoint() + QPoint(0, verticalScrollBar()->value()));
    if (index >= 0)
        setCurrentIndex(index);
    QAbstractScrollArea::mousePressEvent(event);
}

void UnicodeGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = cells->indexAt(event->position().toPoint() + QPoint(0, verticalScrollBar()->value()));
    if (index < 0)
        return;
    setCurrentIndex(index);
    emit copyRequested();
}

void UnicodeGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (current >= 0)
            emit copyRequested();
        return;
    }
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
        setCurrentIndex(control ? 0 : characters.blocks()[characters.runOf(current)].first);
        break;
    case Qt::Key_End: {
        const UnicodeBlockRun& run = characters.blocks()[characters.runOf(current)];
        setCurrentIndex(control ? characters.size() - 1 : run.first + run.count - 1);
        break;
    }
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
}

bool UnicodeGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = cells->indexAt(help->pos() + QPoint(0, verticalScrollBar()->value()));
        if (index >= 0)
            QToolTip::showText(help->globalPos(), describe(characters.codes()[index]), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
