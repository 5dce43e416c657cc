// Documents drawn by Qt's PDF writer through the painter canvas.
#pragma once
#include "platform/PainterCanvas.h"
#include "platform/PdfEngine.h"
#include <QPainter>

// Carries one document at a time: begin creates the writer and attaches the canvas to the painter,
// drawing goes through canvas(), and finish or discard detaches the canvas, ends painting and
// destroys the writer, in that order.
class QPdfWriter;

class QtPdfEngine : public PdfEngine {
public:
    QtPdfEngine();
    ~QtPdfEngine() override;
    void begin(QFileDevice& file, const QPageLayout& layout, int dpi) override;
    Canvas& canvas() override { return painterCanvas; }
    void finish() override;
    void discard() override;
    void releaseDrawnFonts() override;
    void releaseJobFaces() override { painterCanvas.releaseFaces(); }

private:
    QFileDevice* file = nullptr;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    PainterCanvas painterCanvas;
};
