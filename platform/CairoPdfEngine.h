// Documents drawn on cairo's PDF surface through the cairo canvas.
#pragma once
#include "platform/CairoCanvas.h"
#include "platform/PdfEngine.h"

using cairo_surface_t = struct _cairo_surface;

class CairoPdfEngine : public PdfEngine {
public:
    ~CairoPdfEngine() override;
    void begin(QFileDevice& file, const QPageLayout& layout, int dpi) override;
    Canvas& canvas() override { return cairoCanvas; }
    void finish() override;
    void discard() override;

private:
    void close();

    QFileDevice* file = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    CairoCanvas cairoCanvas;
};
