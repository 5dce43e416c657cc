// Draws one printed document into a PDF file, on Qt's PDF engine or on cairo's.
#pragma once
#include "platform/Canvas.h"
#include <QPageLayout>
#include <memory>

class QFileDevice;

// The pages of one document, each shown only once it ends: a page can be dropped whole.
class JobPages {
public:
    virtual ~JobPages() = default;
    virtual void beginPage() = 0;
    // Fails with a PlatformError giving the cause when the page's bytes did not reach the file.
    virtual void endPage() = 0;
    virtual void discardPage() = 0;
};

// One engine serves every document of a printer in turn; its canvas lives as long as
// the engine, so a font set on it stays set from one document to the next.
class PdfEngine {
public:
    virtual ~PdfEngine() = default;
    // Starts a document written into the open file; fails with a PlatformError.
    virtual void begin(QFileDevice& file, const QPageLayout& layout, int dpi) = 0;
    virtual Canvas& canvas() = 0;
    // Completes the document; fails with a PlatformError giving the cause when any of
    // its bytes did not reach the file.
    virtual void finish() = 0;
    // Drops the open document; the file holds nothing usable afterwards.
    virtual void discard() = 0;
    // The pages of the open document, for an engine that can keep a print job's pages in
    // one document; none for one whose documents are a page each.
    virtual JobPages* jobPages() { return nullptr; }
    // Lets go of the fonts a finished document drew with, for an engine that keeps them
    // beyond the document; one that owns its faces per page has nothing to do.
    virtual void releaseDrawnFonts() {}
    // The print job is over: faces kept from one of its documents to the next may go.
    virtual void releaseJobFaces() {}
};

// The printouts lay themselves out over the printable area's width and height, but
// their lines need 7.5 inches across. A narrower printable area (A5 upright) gets the
// pages drawn smaller by this factor, so that nothing falls off the sheet; 1 otherwise.
double fitScale(const QPageLayout& layout);
// The printable area in inches as the printouts see it, at the fit scale.
QSizeF layoutInches(const QPageLayout& layout);

enum class PdfEngineKind { Cairo, Qt };

// Cairo unless GLYPHARA_PRINT_CANVAS is "qt": the tests run the printing tests on both.
PdfEngineKind pdfEngineKindFromEnvironment();
std::unique_ptr<PdfEngine> makePdfEngine(PdfEngineKind kind);
