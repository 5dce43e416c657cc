#include "platform/PdfEngine.h"
#include "platform/CairoPdfEngine.h"
#include "platform/QtPdfEngine.h"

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
