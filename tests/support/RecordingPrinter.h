// A printer and canvas that record every document and drawing call with its coordinates.
#pragma once
#include "platform/PlatformError.h"
#include "platform/Printer.h"
#include <QList>
#include <functional>

// One drawing call on the recording canvas, with the canvas state it was made in.
struct CanvasOp {
    enum Kind { Text, Line, Rect } kind = Text;
    int x = 0, y = 0;   // TextOut position, line start, rectangle's top-left
    int x2 = 0, y2 = 0; // line end, rectangle's bottom-right (exclusive)
    QString text;
    QString fontName;
    int fontSize = 0;
    FontStyle style;
    int penWidth = 0;
};

struct RecordedDocument {
    enum State { Open, Ended, Aborted } state = Open;
    QList<CanvasOp> ops;
    QList<CanvasOp> texts() const;
};

// A canvas that records every call. Text widths and heights follow a simple rule
// (tests may replace it): each character is half the font's em wide.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int resolutionX, int resolutionY) : dpiX(resolutionX), dpiY(resolutionY), pixelsPerInch(resolutionY)
    {}
    int dpiX;
    int dpiY;
    int pixelsPerInch;
    QString name = "Arial";
    int size = 10;
    FontStyle style;
    int penWidth = 1;
    int penX = 0, penY = 0;
    QList<CanvasOp>* sink = nullptr;
    std::function<int(const QString& text, const RecordingCanvas&)> widthOf;
    // The height drawText answers; by default the em height times the CR LF lines.
    std::function<int(const QRect& rect, const QString& text, const RecordingCanvas&)> heightOf;

    // The em height of the current font in device pixels.
    int emPixels() const;
    void setFont(const QString& n, int s, FontStyle st) override;
    QString fontName() const override { return name; }
    int fontSize() const override { return size; }
    FontStyle fontStyle() const override { return style; }
    int fontPixelsPerInch() const override { return pixelsPerInch; }
    void setPenWidth(int width) override { penWidth = width; }
    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    int drawText(const QRect& rect, const QString& text) override;
    int deviceDpiX() const override { return dpiX; }
    int deviceDpiY() const override { return dpiY; }

private:
    CanvasOp op(CanvasOp::Kind kind) const;
};

// One print job as the recording printer saw it; its documents are those from
// firstDocument up to the next job's first.
struct RecordedJob {
    enum State { Open, Ended, Aborted } state = Open;
    QString title;
    bool held = false;
    int firstDocument = 0;
};

// A printer that keeps every document it was given, begun, ended or aborted.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter(int dpiX = 300, int dpiY = 300) : canvasImpl(dpiX, dpiY) {}
    QStringList names{"Recording printer"};
    int index = 0;
    QList<QStringList> fontLists{QStringList{"Arial", "Courier New", "Times New Roman"}};
    int setIndexCalls = 0;
    // What the setup dialog chooses when it runs.
    std::function<void(RecordingPrinter&)> onSetupDialog;
    // Throws from beginDoc / endDoc when set, as an unreachable printer does.
    QString beginError;
    QString endError;
    QList<RecordedDocument> documents;
    QList<RecordedJob> jobs;
    RecordingCanvas canvasImpl;
    // Where an ended job's file is said to be: the folder, then the job's title.
    QString deliveredFolder = "/home/user/Documents/Glyphara";
    // Throws from endJob when set, as a full disk does.
    QString endJobError;
    // Answers a preview (true: the user chose Print); counts the previews shown.
    std::function<bool(RecordingPrinter&)> onPreview;
    int previews = 0;

    QStringList printerNames() override { return names; }
    int printerIndex() override { return index; }
    void setPrinterIndex(int i) override;
    QStringList fonts() override { return fontLists.value(index); }
    void beginJob(const QString& title, bool held) override;
    PrintJobResult endJob() override;
    void abortJob() override;
    bool previewJob(QWidget* parent, const QString& title) override;
    void beginDoc() override;
    void endDoc() override;
    void abort() override;
    bool printing() override { return !documents.isEmpty() && documents.last().state == RecordedDocument::Open; }
    Canvas& canvas() override { return canvasImpl; }
    // Letter upright with quarter-inch margins unless a test turns the sheet.
    QSizeF page{8.0, 10.5};
    QSizeF pageInches() override { return page; }
    void executeSetupDialog(QWidget*) override;

    QList<RecordedDocument> ended() const;
    // The documents of the job that ended so.
    QList<RecordedDocument> endedOf(int job) const;
};
