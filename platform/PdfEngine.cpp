// Chooses cairo's or Qt's PDF engine (GLYPHARA_PRINT_CANVAS=qt), and the page's fit scale.
#include "platform/PdfEngine.h"
#include "platform/CairoPdfEngine.h"
#include "platform/QtPdfEngine.h"
#include <algorithm>

// Works out how far pages shrink to fit the paper, and picks the engine that draws them.
double fitScale(const QPageLayout& layout)
{
    // 7.5 inches are 540 points: a printable width of 405 gives 0.75.
    return std::min(1.0, layout.paintRectPoints().width() / (7.5 * 72));
}

QSizeF layoutInches(const QPageLayout& layout)
{
    // Dividing by the scale widens those 405 points back to 7.5 inches.
    return layout.paintRect(QPageLayout::Point).size() / (72 * fitScale(layout));
}

PdfEngineKind pdfEngineKindFromEnvironment()
{
    return qgetenv("GLYPHARA_PRINT_CANVAS") == "qt" ? PdfEngineKind::Qt : PdfEngineKind::Cairo;
}

std::unique_ptr<PdfEngine> makePdfEngine(PdfEngineKind kind)
{
    if (kind == PdfEngineKind::Qt)
        return std::make_unique<QtPdfEngine>();
    return std::make_unique<CairoPdfEngine>();
}
