// The Unicode grid as screen readers see it: a table of character cells.
#pragma once
#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

class UnicodeGrid;

// A table whose children are the grid's characters in order, so that child n is the
// cell of character n; rows and columns are those drawn, block headings left out.
class UnicodeGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit UnicodeGridAccessible(UnicodeGrid* grid);
    ~UnicodeGridAccessible() override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    // New characters: the cells handed out so far are dropped.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    UnicodeGrid* grid() const;
    void dropCells();
    mutable std::unordered_map<int, QAccessible::Id> cells;
};

// One character's cell: its code and Unicode name, current when selected, focused
// while the grid has the focus.
class UnicodeGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    UnicodeGridCellAccessible(UnicodeGrid* grid, int index);
    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override;

private:
    QPointer<UnicodeGrid> grid;
    int index;
};
