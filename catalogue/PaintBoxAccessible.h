// Exposes the text a paint box draws to screen readers.
#pragma once
#include <QAccessibleWidget>

class PaintBox;

// A read-only document whose text is the paint box's drawn text, read afresh on each
// request so that it always matches the picture.
class PaintBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaintBoxAccessible(PaintBox* box);
    void* interface_cast(QAccessible::InterfaceType type) override;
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
    using QAccessibleWidget::text;

private:
    QString drawnText() const;
    int cursor = 0;
};

// Makes every paint box answer with the interface above (a box without a text source
// reads as empty).
void installPaintBoxAccessibility();
