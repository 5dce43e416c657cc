// Documents through Qt's PDF writer, whose write failures are read from the file afterwards.
#include "platform/QtPdfEngine.h"
#include "platform/FontEngineRelease.h"
#include "platform/PlatformError.h"
#include <QCoreApplication>
#include <QFileDevice>
#include <QPdfWriter>

QtPdfEngine::QtPdfEngine() = default;

QtPdfEngine::~QtPdfEngine()
{
    discard();
}

void QtPdfEngine::begin(QFileDevice& f, const QPageLayout& layout, int dpi)
{
    file = &f;
    writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(dpi);
    writer->setPageLayout(layout);
    writer->setCreator("Glyphara");
    if (!painter.begin(writer.get())) {
        writer.reset();
        throw PlatformError(QCoreApplication::translate("PdfEngine", "Unable to start a print file."));
    }
    const double scale = fitScale(layout);
    painter.scale(scale, scale);
    painterCanvas.attach(&painter, dpi, dpi);
}

void QtPdfEngine::finish()
{
    painterCanvas.detach();
    painter.end();
    writer.reset();
    // Qt's writer does not look at what its writes return; the file remembers a failure.
    const bool written = file->flush() && file->error() == QFileDevice::NoError;
    const QString cause = file->errorString();
    file = nullptr;
    if (!written)
        throw PlatformError(cause);
}

void QtPdfEngine::discard()
{
    if (!writer)
        return;
    painterCanvas.detach();
    painter.end();
    writer.reset();
    file = nullptr;
}

// Qt's font cache keeps every face drawn for the life of the process.
void QtPdfEngine::releaseDrawnFonts()
{
    releaseFontEngines();
}
