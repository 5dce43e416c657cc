// A one-line field that shows a value to read and copy, never to edit.
#pragma once
#include <QAccessibleWidget>
#include <QLineEdit>

// Qt's line edit tells screen readers it is editable even when it is read-only, so a
// screen reader offers to type in it; this one says it is read-only and not editable.
class ReadOnlyLine : public QLineEdit {
    Q_OBJECT
public:
    explicit ReadOnlyLine(QWidget* parent = nullptr);
};

// The field's text as a read-only text to read, select and copy.
class ReadOnlyLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyLineAccessible(ReadOnlyLine* line);
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLineEdit* line() const;
};
