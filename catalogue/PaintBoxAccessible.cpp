// The paint box's drawn text as a read-only accessible document.
#include "catalogue/PaintBoxAccessible.h"
#include "catalogue/PaintBox.h"

// Presents a PaintBox to screen readers as a document whose text is fetched from the box on each
// call. The reading position is the only state kept here, so offsets are clamped to the text as it
// stands when asked.
PaintBoxAccessible::PaintBoxAccessible(PaintBox* box) : QAccessibleWidget(box, QAccessible::Document) {}

// The cast picks the text-interface base. With two bases and a void* result, returning plain this
// would hand the caller the wrong subobject.
void* PaintBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PaintBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
}

QString PaintBoxAccessible::drawnText() const
{
    // The cast holds because the constructor accepts only a PaintBox.
    return static_cast<const PaintBox*>(widget())->drawnText();
}

void PaintBoxAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int PaintBoxAccessible::selectionCount() const
{
    return 0;
}

// The surface has no selection: the text is there to be read.
void PaintBoxAccessible::addSelection(int, int) {}
void PaintBoxAccessible::removeSelection(int) {}
void PaintBoxAccessible::setSelection(int, int, int) {}

int PaintBoxAccessible::cursorPosition() const
{
    // The text may have shrunk since the position was set: a stored 40 over 25 characters answers
    // 25.
    return qMin(cursor, characterCount());
}

// A screen reader moves its reading point through the text.
void PaintBoxAccessible::setCursorPosition(int position)
{
    cursor = qBound(0, position, characterCount());
}

QString PaintBoxAccessible::text(int startOffset, int endOffset) const
{
    // One copy serves both the bounds and the cut. A negative end means the end of the text, and
    // an end before the start gives an empty string: of 10 characters, (4, -1) yields 4 to 10 and
    // (8, 3) yields nothing.
    const QString all = drawnText();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int PaintBoxAccessible::characterCount() const
{
    return int(drawnText().size());
}

// Positions on the surface are not tracked per character.
QRect PaintBoxAccessible::characterRect(int) const
{
    return QRect();
}

int PaintBoxAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void PaintBoxAccessible::scrollToSubstring(int, int) {}

QString PaintBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}

void installPaintBoxAccessibility()
{
    // Answering null for other objects lets Qt go on to its other factories.
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* box = qobject_cast<PaintBox*>(object);
        return box ? new PaintBoxAccessible(box) : nullptr;
    });
}
