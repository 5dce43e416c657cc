// Records a page's canvas calls and replays them onto another canvas.
#include "platform/PageRecording.h"

// Keeps a page's drawing calls as a list of operations and plays them back on another canvas. The
// recorder sits in front of a real canvas: it notes each drawing call in the current page, if
// there is one, then passes it on, so the inner canvas draws the same either way.
void PageRecording::replay(Canvas& canvas) const
{
    for (const Op& op : ops) {
        switch (op.kind) {
        case Op::Font:
            canvas.setFont(op.text, op.size, op.style);
            break;
        case Op::Pen:
            canvas.setPenWidth(op.size);
            break;
        case Op::Text:
            canvas.textOut(op.rect.x(), op.rect.y(), op.text);
            break;
        case Op::Move:
            canvas.moveTo(op.rect.x(), op.rect.y());
            break;
        case Op::Line:
            canvas.lineTo(op.rect.x(), op.rect.y());
            break;
        case Op::Rect:
            canvas.drawText(op.rect, op.text);
            break;
        }
    }
}

QStringList PageRecording::texts() const
{
    QStringList list;
    for (const Op& op : ops)
        if (op.kind == Op::Text || op.kind == Op::Rect)
            list << op.text;
    return list;
}

// The font is read back from the inner canvas, the pen width from the recorder's own copy. With a
// null page both calls record nothing.
void PageRecorder::recordInto(PageRecording* p)
{
    page = p;
    record({PageRecording::Op::Font, QRect(), inner.fontName(), inner.fontSize(), inner.fontStyle()});
    record({PageRecording::Op::Pen, QRect(), QString(), penWidth, {}});
}

void PageRecorder::record(PageRecording::Op op)
{
    // The page is borrowed, so it must outlive the recording or be replaced through recordInto
    // first.
    if (page)
        page->ops.append(std::move(op));
}

void PageRecorder::setFont(const QString& name, int size, FontStyle style)
{
    record({PageRecording::Op::Font, QRect(), name, size, style});
    inner.setFont(name, size, style);
}

void PageRecorder::setPenWidth(int width)
{
    // Kept even while no page is recorded: after a width of 3, the next page begun opens with a
    // pen of 3.
    penWidth = width;
    record({PageRecording::Op::Pen, QRect(), QString(), width, {}});
    inner.setPenWidth(width);
}

void PageRecorder::textOut(int x, int y, const QString& text)
{
    record({PageRecording::Op::Text, QRect(x, y, 0, 0), text, 0, {}});
    inner.textOut(x, y, text);
}

void PageRecorder::moveTo(int x, int y)
{
    record({PageRecording::Op::Move, QRect(x, y, 0, 0), QString(), 0, {}});
    inner.moveTo(x, y);
}

void PageRecorder::lineTo(int x, int y)
{
    record({PageRecording::Op::Line, QRect(x, y, 0, 0), QString(), 0, {}});
    inner.lineTo(x, y);
}

int PageRecorder::drawText(const QRect& rect, const QString& text)
{
    record({PageRecording::Op::Rect, rect, text, 0, {}});
    // The inner canvas supplies the height returned; replay ignores the one its own canvas gives.
    return inner.drawText(rect, text);
}
