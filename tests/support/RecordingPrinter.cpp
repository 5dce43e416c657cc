// The recording canvas's calls and simple text metrics, and the recording printer's document states.
#include "RecordingPrinter.h"
#include <cmath>

// Records drawing calls as a list of operations per document and groups the documents into jobs.
// beginDoc() points the canvas's sink at the new document's list, and endDoc() or abort() clears
// it, so drawing outside a document leaves no record. A job stores only the index of its first
// document; its pages are worked out from that.
QList<CanvasOp> RecordedDocument::texts() const
{
    QList<CanvasOp> list;
    for (const CanvasOp& o : ops)
        if (o.kind == CanvasOp::Text)
            list << o;
    return list;
}

int RecordingCanvas::emPixels() const
{
    // 12 points at 120 dpi make 12 * 120 / 72 = 20 pixels.
    return int(std::lround(double(size) * dpiY / 72.0));
}

void RecordingCanvas::setFont(const QString& n, int s, FontStyle st)
{
    name = n;
    size = s;
    style = st;
}

CanvasOp RecordingCanvas::op(CanvasOp::Kind kind) const
{
    CanvasOp o;
    o.kind = kind;
    o.fontName = name;
    o.fontSize = size;
    o.style = style;
    o.penWidth = penWidth;
    return o;
}

void RecordingCanvas::textOut(int x, int y, const QString& text)
{
    CanvasOp o = op(CanvasOp::Text);
    o.x = x;
    o.y = y;
    o.text = text;
    if (sink)
        sink->append(o);
}

int RecordingCanvas::textWidth(const QString& text)
{
    if (widthOf)
        return widthOf(text, *this);
    // Half an em per character, rounded before multiplying so that widths add up: at 12 points and
    // 120 dpi, 5 characters take 5 * 10 = 50 pixels.
    return int(text.size()) * int(std::lround(double(size) * dpiX / 144.0));
}

void RecordingCanvas::moveTo(int x, int y)
{
    penX = x;
    penY = y;
}

void RecordingCanvas::lineTo(int x, int y)
{
    CanvasOp o = op(CanvasOp::Line);
    o.x = penX;
    o.y = penY;
    o.x2 = x;
    o.y2 = y;
    if (sink)
        sink->append(o);
    // The pen moves even without a sink, so the next line starts where this one ended.
    penX = x;
    penY = y;
}

int RecordingCanvas::drawText(const QRect& rect, const QString& text)
{
    CanvasOp o = op(CanvasOp::Rect);
    o.x = rect.left();
    o.y = rect.top();
    // Left plus width is one past QRect::right(): left 10 and width 100 give 110, not 109.
    o.x2 = rect.left() + rect.width();
    o.y2 = rect.top() + rect.height();
    o.text = text;
    if (sink)
        sink->append(o);
    if (heightOf)
        return heightOf(rect, text, *this);
    // Only "\r\n" starts a new line; text is not wrapped to the rectangle, and empty text counts
    // as one line.
    const int lines = int(text.count("\r\n")) + 1;
    return lines * emPixels();
}

void RecordingPrinter::setPrinterIndex(int i)
{
    ++setIndexCalls;
    index = i;
}

void RecordingPrinter::beginDoc()
{
    if (!beginError.isEmpty())
        throw PlatformError(beginError);
    if (printing())
        throw PlatformError("Printing in progress");
    documents.append(RecordedDocument{});
    // Taken after the append, which may move the documents in memory.
    canvasImpl.sink = &documents.last().ops;
    canvasImpl.pixelsPerInch = canvasImpl.dpiY;
}

void RecordingPrinter::endDoc()
{
    if (!printing())
        throw PlatformError("Printer is not currently printing");
    // Cleared before the error is thrown, so a failed end also stops the recording.
    canvasImpl.sink = nullptr;
    if (!endError.isEmpty()) {
        documents.last().state = RecordedDocument::Aborted;
        throw PlatformError(endError);
    }
    documents.last().state = RecordedDocument::Ended;
}

void RecordingPrinter::abort()
{
    if (!printing())
        return;
    canvasImpl.sink = nullptr;
    documents.last().state = RecordedDocument::Aborted;
}

void RecordingPrinter::executeSetupDialog(QWidget*)
{
    if (onSetupDialog)
        onSetupDialog(*this);
}

QList<RecordedDocument> RecordingPrinter::ended() const
{
    QList<RecordedDocument> list;
    for (const RecordedDocument& d : documents)
        if (d.state == RecordedDocument::Ended)
            list << d;
    return list;
}

void RecordingPrinter::beginJob(const QString& title, bool held)
{
    if (!jobs.isEmpty() && jobs.last().state == RecordedJob::Open)
        throw PlatformError("A print job is already running.");
    // The document count is the index the job's first document will get.
    jobs.append({RecordedJob::Open, title, held, int(documents.size())});
}

PrintJobResult RecordingPrinter::endJob()
{
    // A document still open is aborted first, so it does not count as a page.
    abort();
    if (jobs.isEmpty() || jobs.last().state != RecordedJob::Open)
        return {};
    if (!endJobError.isEmpty()) {
        jobs.last().state = RecordedJob::Aborted;
        throw PlatformError(endJobError);
    }
    jobs.last().state = RecordedJob::Ended;
    PrintJobResult result;
    // Each ended document counts as one page.
    result.pages = int(endedOf(int(jobs.size()) - 1).size());
    if (result.pages > 0)
        result.file = deliveredFolder + "/" + jobs.last().title + ".pdf";
    return result;
}

void RecordingPrinter::abortJob()
{
    abort();
    if (!jobs.isEmpty() && jobs.last().state == RecordedJob::Open)
        jobs.last().state = RecordedJob::Aborted;
}

bool RecordingPrinter::previewJob(QWidget*, const QString&)
{
    ++previews;
    return onPreview ? onPreview(*this) : true;
}

QList<RecordedDocument> RecordingPrinter::endedOf(int job) const
{
    const int first = jobs.value(job).firstDocument;
    // With jobs starting at 0 and 3 and 5 documents in all, job 0 covers 0 to 2 and job 1 covers 3
    // and 4.
    const int last = job + 1 < jobs.size() ? jobs[job + 1].firstDocument : int(documents.size());
    QList<RecordedDocument> list;
    for (int i = first; i < last; ++i)
        if (documents[i].state == RecordedDocument::Ended)
            list << documents[i];
    return list;
}
