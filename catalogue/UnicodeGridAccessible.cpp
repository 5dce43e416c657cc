// The Unicode grid's table of cells for screen readers.
#include "catalogue/UnicodeGridAccessible.h"
#include "catalogue/UnicodeGrid.h"
#include <QWidget>
#include <QWindow>

// Presents the character grid to screen readers as a table whose children are numbered by
// character index. Cells are made on demand, registered with QAccessible and remembered by id
// until the model is reset or the table goes. A cell holds just the grid and its index and works
// out name, place and state from the grid when asked, so scrolling or a new column count needs no
// update. The grid's current character counts as the selected cell, and as the focused one while
// the grid has the focus.
UnicodeGridAccessible::UnicodeGridAccessible(UnicodeGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

UnicodeGridAccessible::~UnicodeGridAccessible()
{
    dropCells();
}

UnicodeGrid* UnicodeGridAccessible::grid() const
{
    return static_cast<UnicodeGrid*>(widget());
}

// The cast to the table interface must come before the conversion to void*, since that base may
// lie at another address than the object itself.
void* UnicodeGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int UnicodeGridAccessible::childCount() const
{
    return grid()->coverage().size();
}

// Each cell is made when first asked for and kept, so that a screen reader finds the
// same one again.
QAccessibleInterface* UnicodeGridAccessible::child(int index) const
{
    // Other methods pass -1 straight in for a heading, an empty place or no current character, and
    // count on null coming back.
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto it = cells.find(index);
    if (it != cells.end())
        return QAccessible::accessibleInterface(it->second);
    auto* cell = new UnicodeGridCellAccessible(grid(), index);
    // Registering hands the cell to QAccessible's cache, so it is later deleted through its id and
    // not directly.
    cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int UnicodeGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Finds only cells that child has already made; any other interface gives -1.
    if (const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)))
        for (const auto& [index, cellId] : cells)
            if (cellId == id)
                return index;
    return -1;
}

// Screen readers ask in screen coordinates, while the grid looks cells up in those of its
// viewport.
QAccessibleInterface* UnicodeGridAccessible::childAt(int x, int y) const
{
    const QPoint inView = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    return child(grid()->cellIndexAt(inView));
}

QAccessibleInterface* UnicodeGridAccessible::focusChild() const
{
    return grid()->hasFocus() ? child(grid()->currentIndex()) : nullptr;
}

QAccessibleInterface* UnicodeGridAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* UnicodeGridAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* UnicodeGridAccessible::cellAt(int row, int column) const
{
    return child(grid()->layout().indexAtCell(row, column));
}

// Must agree with selectedCells and with the cells' own isSelected, which also go by the current
// index.
int UnicodeGridAccessible::selectedCellCount() const
{
    return grid()->currentIndex() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface*> UnicodeGridAccessible::selectedCells() const
{
    if (QAccessibleInterface* current = child(grid()->currentIndex()))
        return {current};
    return {};
}

QString UnicodeGridAccessible::columnDescription(int) const
{
    return QString();
}

// A row's block, as its heading names it.
QString UnicodeGridAccessible::rowDescription(int row) const
{
    const int first = grid()->layout().indexAtCell(row, 0);
    // A row without a first cell has no block to look up.
    if (first < 0)
        return QString();
    return grid()->coverage().blocks()[grid()->coverage().runOf(first)].name;
}

int UnicodeGridAccessible::selectedColumnCount() const
{
    return 0;
}

int UnicodeGridAccessible::selectedRowCount() const
{
    return 0;
}

int UnicodeGridAccessible::columnCount() const
{
    return grid()->layout().columns();
}

int UnicodeGridAccessible::rowCount() const
{
    return grid()->layout().rowCount();
}

QList<int> UnicodeGridAccessible::selectedColumns() const
{
    return {};
}

QList<int> UnicodeGridAccessible::selectedRows() const
{
    return {};
}

bool UnicodeGridAccessible::isColumnSelected(int) const
{
    return false;
}

bool UnicodeGridAccessible::isRowSelected(int) const
{
    return false;
}

// One character is current at a time: whole rows and columns are never chosen.
bool UnicodeGridAccessible::selectRow(int)
{
    return false;
}

bool UnicodeGridAccessible::selectColumn(int)
{
    return false;
}

bool UnicodeGridAccessible::unselectRow(int)
{
    return false;
}

bool UnicodeGridAccessible::unselectColumn(int)
{
    return false;
}

// Whatever the change, every cell is dropped, as an index may now stand for another character.
void UnicodeGridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    dropCells();
}

void UnicodeGridAccessible::dropCells()
{
    // The ids are needed to delete the interfaces, so the map is cleared afterwards.
    for (const auto& [index, id] : cells)
        QAccessible::deleteAccessibleInterface(id);
    cells.clear();
}

UnicodeGridCellAccessible::UnicodeGridCellAccessible(UnicodeGrid* grid_, int index_) : grid(grid_), index(index_) {}

void* UnicodeGridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

// A cell can outlive the characters it was made for: index 200 is no longer valid once the grid
// shows 150. The methods that look the index up in the grid test this first.
bool UnicodeGridCellAccessible::isValid() const
{
    return grid && index < grid->coverage().size();
}

// A cell is painted and has no QObject of its own, which is why window is answered through the
// grid.
QObject* UnicodeGridCellAccessible::object() const
{
    return nullptr;
}

QWindow* UnicodeGridCellAccessible::window() const
{
    return grid ? grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface* UnicodeGridCellAccessible::parent() const
{
    // Asks QAccessible for the grid's interface, so the cell's parent is the registered table and
    // not a second one.
    return QAccessible::queryAccessibleInterface(grid);
}

QAccessibleInterface* UnicodeGridCellAccessible::child(int) const
{
    return nullptr;
}

int UnicodeGridCellAccessible::childCount() const
{
    return 0;
}

int UnicodeGridCellAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* UnicodeGridCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QString UnicodeGridCellAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return QString();
    return grid->cellName(index);
}

void UnicodeGridCellAccessible::setText(QAccessible::Text, const QString&) {}

QRect UnicodeGridCellAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect inView = grid->cellRectInView(index);
    // Only the corner needs mapping to the screen. A cell scrolled out of sight still gets a
    // rectangle, outside the viewport.
    return QRect(grid->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QAccessible::Role UnicodeGridCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State UnicodeGridCellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.selected = isSelected();
    // The grid widget holds the keyboard focus, and its current cell stands for it.
    s.focused = s.selected && grid->hasFocus();
    s.invisible = !grid->isVisible();
    // A cell partly in sight doesn't count as off screen.
    s.offscreen = !grid->viewport()->rect().intersects(grid->cellRectInView(index));
    return s;
}

bool UnicodeGridCellAccessible::isSelected() const
{
    return isValid() && grid->currentIndex() == index;
}

QList<QAccessibleInterface*> UnicodeGridCellAccessible::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface*> UnicodeGridCellAccessible::rowHeaderCells() const
{
    return {};
}

int UnicodeGridCellAccessible::columnIndex() const
{
    // Read from the present layout, so the answer follows a resize; -1 once the cell is invalid.
    return isValid() ? grid->layout().columnOf(index) : -1;
}

int UnicodeGridCellAccessible::rowIndex() const
{
    return isValid() ? grid->layout().rowOf(index) : -1;
}

int UnicodeGridCellAccessible::columnExtent() const
{
    return 1;
}

int UnicodeGridCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface* UnicodeGridCellAccessible::table() const
{
    return parent();
}
