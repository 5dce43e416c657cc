// A read-only field that screen readers read as read-only.
#include "widgets/ReadOnlyLine.h"

namespace {
// Qt asks its factories with the object's class name and then those of its base classes, so a
// class derived from ReadOnlyLine gets here too. A null return leaves any other object to the
// remaining factories.
QAccessibleInterface* readOnlyLineAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("ReadOnlyLine"))
        if (auto* line = qobject_cast<ReadOnlyLine*>(object))
            return new ReadOnlyLineAccessible(line);
    return nullptr;
}
}

ReadOnlyLine::ReadOnlyLine(QWidget* parent) : QLineEdit(parent)
{
    // A static local is initialised once, so the first field built installs the factory and later
    // ones skip it. The comma expression gives the bool its value, as installFactory returns
    // nothing.
    static const bool factoryInstalled = (QAccessible::installFactory(readOnlyLineAccessible), true);
    Q_UNUSED(factoryInstalled);
    setReadOnly(true);
}

ReadOnlyLineAccessible::ReadOnlyLineAccessible(ReadOnlyLine* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

QLineEdit* ReadOnlyLineAccessible::line() const
{
    // The cast holds because the constructor accepts only a ReadOnlyLine, which is a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

void* ReadOnlyLineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the text base must come before the change to void*: with two bases, a plain
    // "this" would carry the address of the wrong one.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ReadOnlyLineAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return line()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State ReadOnlyLineAccessible::state() const
{
    // Starts from the widget's own state, so that flags such as focus and visibility are kept.
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.selectableText = true;
    return s;
}

void ReadOnlyLineAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // Any index but 0, or no selection, leaves both offsets at 0. With "ell" selected in "hello",
    // the start is 1 and the end 1 + 3 = 4, one past the last character.
    if (selectionIndex != 0 || !line()->hasSelectedText())
        return;
    *startOffset = line()->selectionStart();
    *endOffset = *startOffset + line()->selectionLength();
}

int ReadOnlyLineAccessible::selectionCount() const
{
    return line()->hasSelectedText() ? 1 : 0;
}

// One selection at most, as in the field itself.
void ReadOnlyLineAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyLineAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        line()->deselect();
}

void ReadOnlyLineAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The field wants a start and a length, so offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        line()->setSelection(startOffset, endOffset - startOffset);
}

int ReadOnlyLineAccessible::cursorPosition() const
{
    return line()->cursorPosition();
}

void ReadOnlyLineAccessible::setCursorPosition(int position)
{
    line()->setCursorPosition(position);
}

QString ReadOnlyLineAccessible::text(int startOffset, int endOffset) const
{
    const QString all = line()->text();
    const int start = qBound(0, startOffset, int(all.size()));
    // A negative end means the end of the text, and an end before the start is raised to it, so
    // the length is never negative. In "hello", 3 to 99 gives "lo" and 4 to 2 gives nothing.
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int ReadOnlyLineAccessible::characterCount() const
{
    return int(line()->text().size());
}

// The field does not tell where each character is drawn.
QRect ReadOnlyLineAccessible::characterRect(int) const
{
    return QRect();
}

int ReadOnlyLineAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point comes in screen coordinates, while the field looks up positions in its own.
    return line()->cursorPositionAt(line()->mapFromGlobal(point));
}

// The cursor moved over the text brings it into view.
void ReadOnlyLineAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end goes first so that the cursor finishes at the start, which is then sure to be in
    // view even when the whole range does not fit.
    line()->setCursorPosition(endIndex);
    line()->setCursorPosition(startIndex);
}

QString ReadOnlyLineAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}
