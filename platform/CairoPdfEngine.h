// Documents drawn on cairo's PDF surface through the cairo canvas.
#pragma once
#include "platform/CairoCanvas.h"
#include "platform/PdfEngine.h"

using cairo_surface_t = struct _cairo_surface;

class CairoPdfEngine : public PdfEngine, private JobPages {
public:
    ~CairoPdfEngine() override;
    void begin(QFileDevice& file, const QPageLayout& layout, int dpi) override;
    Canvas& canvas() override { return cairoCanvas; }
    void finish() override;
    void discard() override;
    JobPages* jobPages() override { return this; }

private:
    // Each page is drawn into a group, painted onto the document when it ends.
    void beginPage() override;
    void endPage() override;
    void discardPage() override;
    // Fails with the cause when the document or its file is in error.
    void checkWritten();
    void close();

    QFileDevice* file = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    CairoCanvas cairoCanvas;
};
