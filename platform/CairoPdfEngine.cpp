// A PDF surface per document at device pixels from the printable corner; faces kept for the document.
#include "platform/CairoPdfEngine.h"
#include "platform/PlatformError.h"
#include <QCoreApplication>
#include <QFileDevice>
#include <cairo-pdf.h>
#include <cairo.h>

namespace {

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length)
{
    auto* file = static_cast<QFileDevice*>(closure);
    if (file->write(reinterpret_cast<const char*>(data), length) != qint64(length))
        return CAIRO_STATUS_WRITE_ERROR;
    return CAIRO_STATUS_SUCCESS;
}

}

CairoPdfEngine::~CairoPdfEngine()
{
    discard();
}

void CairoPdfEngine::begin(QFileDevice& f, const QPageLayout& layout, int dpi)
{
    file = &f;
    const QRectF paper = layout.fullRectPoints();
    const QRectF printable = layout.paintRectPoints();
    surface = cairo_pdf_surface_create_for_stream(writeToFile, file, paper.width(), paper.height());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Glyphara");
    context = cairo_create(surface);
    if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        const QString cause = QString::fromUtf8(cairo_status_to_string(cairo_status(context)));
        close();
        throw PlatformError(QCoreApplication::translate("PdfEngine", "Unable to start a print file: %1").arg(cause));
    }
    // Device pixels from the printable area's corner, as the printouts place things.
    cairo_translate(context, printable.left(), printable.top());
    const double scale = fitScale(layout) * 72.0 / dpi;
    cairo_scale(context, scale, scale);
    cairoCanvas.attach(context, dpi, dpi);
}

void CairoPdfEngine::close()
{
    cairoCanvas.detach();
    cairoCanvas.releaseFaces();
    if (context)
        cairo_destroy(context);
    context = nullptr;
    if (surface)
        cairo_surface_destroy(surface);
    surface = nullptr;
}

void CairoPdfEngine::finish()
{
    cairo_status_t status = cairo_status(context);
    cairoCanvas.detach();
    // The document holds what it drew with until it is finished; no later document
    // draws from these bytes.
    cairoCanvas.releaseFaces();
    cairo_destroy(context);
    context = nullptr;
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    surface = nullptr;
    const bool flushed = file->flush() && file->error() == QFileDevice::NoError;
    // A failed write shows in the file's error, which names the cause best.
    const QString cause = flushed ? QString::fromUtf8(cairo_status_to_string(status)) : file->errorString();
    file = nullptr;
    if (!flushed || status != CAIRO_STATUS_SUCCESS)
        throw PlatformError(cause);
}

void CairoPdfEngine::beginPage()
{
    cairo_save(context);
    cairo_push_group(context);
}

void CairoPdfEngine::endPage()
{
    cairo_pop_group_to_source(context);
    cairo_paint(context);
    cairo_restore(context);
    cairo_show_page(context);
    // Cairo's faces stay for the document's later pages (it embeds each once, at the end,
    // from the bytes read for its first page); what the page measured with goes.
    cairoCanvas.pageEnded();
    checkWritten();
}

void CairoPdfEngine::discardPage()
{
    cairo_pattern_destroy(cairo_pop_group(context));
    cairo_restore(context);
    cairoCanvas.pageEnded();
}

void CairoPdfEngine::checkWritten()
{
    const cairo_status_t status =
        cairo_status(context) != CAIRO_STATUS_SUCCESS ? cairo_status(context) : cairo_surface_status(surface);
    if (file->error() != QFileDevice::NoError)
        throw PlatformError(file->errorString());
    if (status != CAIRO_STATUS_SUCCESS)
        throw PlatformError(QString::fromUtf8(cairo_status_to_string(status)));
}

void CairoPdfEngine::discard()
{
    if (!surface)
        return;
    close();
    file = nullptr;
}
